// The handlers of the RAM editor's controls: the table's keys and mouse, the byte boxes, the reset
// of the row, the buttons and the close box.
#include "externesram.h"

#include "bytebox.h"
#include "geometrie.h"
#include "hilfe.h"
#include "editorspeichern.h"
#include "rammodelle.h"
#include "ramlisten.h"
#include "ramspeichern.h"
#include "ramzeilen.h"

#include <algorithm>

#include <QCloseEvent>
#include <QListView>
#include <QPushButton>

namespace trevolin {

// The current index has row -1 when the table has none, and then nothing changes. Otherwise the
// row and its first address are stored before the disassembly follows; row 5 gives address 40.
void ExternesRAM::RAMTabelleTasteLos() {
    const int zeile = ramTabelle_->currentIndex().row();
    if (zeile < 0) return;
    aktuelleZeile_ = zeile;
    aktuelleAdresse_ = 8 * zeile;
    ZeileAnzeigen(zeile);
    DisassemblerZeileWaehlen(aktuelleAdresse_);
}

// Stores the pressed row, also -1, so that `RAMTabelleLosgelassen` knows where a drag began. The
// disassembly is left for the release to update.
void ExternesRAM::RAMTabelleGedrueckt(int zeile, Qt::KeyboardModifiers tasten) {
    quellZeile_ = zeile;
    if (zeile < 0) return;
    aktuelleZeile_ = zeile;
    aktuelleAdresse_ = 8 * zeile;
    ZeileAnzeigen(zeile);
    // The keypad flag is dropped so that a plain Shift or Ctrl still compares equal; with both
    // held the pointer keeps its shape.
    const Qt::KeyboardModifiers t = tasten & ~Qt::KeypadModifier;
    if (t == Qt::ShiftModifier || t == Qt::ControlModifier) {
        ramTabelle_->viewport()->setCursor(t == Qt::ShiftModifier ? Qt::DragMoveCursor : Qt::DragCopyCursor);
    }
}

// Whatever rows the drag crossed, the source row counts as the current one again, unless a
// confirmed move or copy makes it the target row.
void ExternesRAM::RAMTabelleLosgelassen(int zeile, Qt::KeyboardModifiers tasten) {
    const int s = quellZeile_;
    quellZeile_ = -1;
    ramTabelle_->viewport()->unsetCursor();
    if (s < 0) return;  // the press was not on a row
    const Mausaktion aktion = MausaktionBeiLoslassen(tasten & Qt::ShiftModifier, tasten & Qt::ControlModifier,
                                                     tasten & Qt::AltModifier, tasten & Qt::MetaModifier);
    Meldungstext frage;
    aktuelleZeile_ = s;
    aktuelleAdresse_ = 8 * s;
    // A release outside the rows, no fitting modifier or an unsupported language asks nothing and
    // leaves the RAM alone.
    if (zeile >= 0 && RAMMausaktionFrage(z_.Sprache, aktion, s, zeile, frage)) {
        LaufVorFrageAnhalten(m_);
        if (m_.dialoge().FrageJaNein(frage.titel, frage.text) == Antwort::Ja) {
            const int d = zeile;
            if (aktion == Mausaktion::Verschieben) {
                ZeileVerschieben(z_, s, d);
                // A move shifts the rows between source and target too, so all of them are
                // redrawn: from 5 to 2 that is rows 2 to 5.
                for (int r = std::min(s, d); r <= std::max(s, d); ++r) RAMInhalterneuern(8 * r);
            } else {
                ZeileKopieren(z_, s, d);
                RAMInhalterneuern(8 * d);
            }
            aktuelleZeile_ = d;
            aktuelleAdresse_ = 8 * d;
            // The disassembly no longer matches the RAM.
            disassembleButton_->setEnabled(true);
        }
    }
    DisassemblerZeileWaehlen(aktuelleAdresse_);
}

void ExternesRAM::InhaltGeaendert(int k) {
    Bytebox* box = inhalt_[static_cast<std::size_t>(k)];
    // Without a current row in the table the edit goes to the row stored last.
    int zeile = ramTabelle_->currentIndex().row();
    if (zeile < 0) zeile = aktuelleZeile_;
    aktuelleZeile_ = zeile;
    aktuelleAdresse_ = 8 * zeile;
    // The box and the stored byte both come from this one normalised text: "a" becomes "A0",
    // stored as 160.
    const std::string t = ByteboxText(box->text().toStdU32String());
    box->Normalisieren(QString::fromLatin1(t));
    ByteSchreiben(z_, zeile, k, ByteboxWert(t));
    ramModell_->ZeileErneuern(zeile);
    AdresseUndAsciiZeigen(zeile);
    disassembleButton_->setEnabled(true);
}

void ExternesRAM::InhaltFokussiert(int k) { DisassemblerZeileWaehlen(8 * aktuelleZeile_ + k); }

void ExternesRAM::ResettenClick() {
    Meldungstext frage;
    if (!RAMResetFrage(z_.Sprache, frage)) return;
    LaufVorFrageAnhalten(m_);
    if (m_.dialoge().FrageJaNeinStandardNein(frage.titel, frage.text) != Antwort::Ja) return;
    // A box already at "00" is passed over, so resetting a row of zeros does not mark the RAM as
    // changed.
    for (Bytebox* box : inhalt_) {
        if (box->text() != QLatin1String("00")) box->setText(QStringLiteral("00"));  // runs the change handling
    }
}

void ExternesRAM::SpeichernClick() { RAMSpeichern(m_); }

void ExternesRAM::DisassembleButtonClick() {
    disassembleButton_->setEnabled(false);
    const auto sanduhr = m_.dialoge().SanduhrZeigen();
    Disassembler();
}

void ExternesRAM::HilfeClick() { HilfeAnzeigen(z_.Sprache, Hilfedatei::Dokumentation, 2, kHilfeKontext); }

void ExternesRAM::AbbrechenClick() { showMinimized(); }

void ExternesRAM::closeEvent(QCloseEvent* e) {
    // The user's close box changes the height; the program's own close goes ahead.
    if (!e->spontaneous()) {
        QWidget::closeEvent(e);
        return;
    }
    e->ignore();
    Fensterhoehe();
}

void ExternesRAM::Fensterhoehe() {
    // Stage 0 means full height, so the first click shortens the window: 3100 less 375 for the
    // frame leaves 2725 twips.
    const int aussen = fensterhoehenstufe_ == 0 ? kHoeheKurz : kHoeheVoll;
    setFixedHeight(Px(aussen - kRahmenHoehe));
    fensterhoehenstufe_ = 1 - fensterhoehenstufe_;
}

}  // namespace trevolin
