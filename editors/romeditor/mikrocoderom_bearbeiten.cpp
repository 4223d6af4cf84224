// The ROM editor's edits: drop-down lists, bit boxes, mnemonic, remark, reset, and move and copy by
// dragging in the table. Each edit is committed at once into the state and rebuilds its line alone.
#include "mikrocoderom.h"

#include "editorspeichern.h"
#include "romverschieben.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace trevolin {

void MikrocodeROM::MikrocodezeileErneuern(int a) {
    tabellenmodell_->ZeileErneuern(a);
    ROMGeaendertSetzen(z_);
}

void MikrocodeROM::ListeGewaehlt(Auswahlliste liste, int index) {
    if (fuellt_) return;
    Mikrocodebefehl& m = z_.Mikrocode[static_cast<std::size_t>(aktuelleAdresse_)];
    if (!ListeSchreiben(m, liste, index)) return;
    listen_[static_cast<std::size_t>(liste)]->setPlaceholderText(QString());
    MikrocodezeileErneuern(aktuelleAdresse_);
}

void MikrocodeROM::BitboxGeaendert(Bitbox art, const std::string& bits) {
    if (fuellt_) return;
    BitboxSchreiben(z_.Mikrocode[static_cast<std::size_t>(aktuelleAdresse_)], art, bits);
    MikrocodezeileErneuern(aktuelleAdresse_);
}

void MikrocodeROM::MnemonicBearbeitet(const QString& text) {
    if (fuellt_) return;
    const Mnemonikeingabe e = MnemonikEingabe(text.toStdString(), mnemonic_->cursorPosition());
    const QString neu = QString::fromStdString(e.text);
    if (neu != text) {
        // The box stays a 20-character field; the caret stays where the user typed.
        const QSignalBlocker sperre(mnemonic_);
        mnemonic_->setText(neu);
        mnemonic_->setCursorPosition(e.caret);
    }
    const int s = aktuelleAdresse_ / 4;
    MnemonikSpeichern(z_, aktuelleAdresse_, e.text);
    segmentmodell_->ZeileErneuern(s);
    for (int a = 4 * s; a < 4 * s + 4; ++a) MikrocodezeileErneuern(a);
    karte_->SegmentNeuZeichnen(s);
    emit MnemonikGeaendert(s);
}

void MikrocodeROM::BemerkungenGeaendert() {
    if (!fuellt_) bemerkungSpeichern_->setEnabled(true);
}

void MikrocodeROM::BemerkungSpeichernClick() {
    BemerkungSpeichern(z_, bemerkungsAdresse_, bemerkungen_->toPlainText().toStdString());
    bemerkungSpeichern_->setEnabled(false);
    // The box shows what was stored: characters the project files cannot hold became "?".
    const QString gespeichert = QString::fromStdString(
        BemerkungFuerBox(z_.MikrocodeBemerkungen[static_cast<std::size_t>(bemerkungsAdresse_)].Text));
    if (gespeichert != bemerkungen_->toPlainText()) {
        const QSignalBlocker sperre(bemerkungen_);
        bemerkungen_->setPlainText(gespeichert);
    }
}

void MikrocodeROM::ResettenClick() {
    const Frage frage = ResetFrage(z_.Sprache);
    if (frage.text.empty()) return;
    LaufVorFrageAnhalten(m_);
    if (m_.dialoge().FrageJaNeinStandardNein(frage.titel, frage.text) != Antwort::Ja) return;
    AenderungenUebernehmen();
    MikrocodeResetten(z_, aktuelleAdresse_);
    MikrocodezeileErneuern(aktuelleAdresse_);
    FelderFuellen(aktuelleAdresse_);
}

void MikrocodeROM::TabelleLosgelassen(int ziel, Qt::KeyboardModifiers modifikatoren) {
    const int s = aktuelleAdresse_;
    const int umschalt = Zeilenliste::Umschaltzustand(modifikatoren);
    const Frage frage = MausaktionFrage(z_.Sprache, umschalt == 2, s, ziel);
    if (umschalt == 0 || ziel < 0 || frage.text.empty()) {
        tabelle_->ZeileMarkieren(s);  // the highlight returns to the line the fields show
        return;
    }
    LaufVorFrageAnhalten(m_);
    // Unlike the reset question, this one has Yes as its default button: Enter moves or copies.
    if (m_.dialoge().FrageJaNein(frage.titel, frage.text) != Antwort::Ja) {
        tabelle_->ZeileMarkieren(s);
        return;
    }
    AenderungenUebernehmen();
    const std::vector<int> zeilen =
        umschalt == 1 ? MikrocodeVerschieben(z_, s, ziel) : MikrocodeKopierenNach(z_, s, ziel);
    for (int a : zeilen) MikrocodezeileErneuern(a);
    // The fields, the current address, the mark and the reset button follow the target.
    bemerkungSpeichern_->setEnabled(false);
    AdresseWaehlen(ziel);
}

}  // namespace trevolin
