// The microcode ROM editor `MikrocodeROM`: a modeless tool window in which the user reads and writes
// the microcode ROM one microinstruction at a time. The table of all 1024 microinstructions, the
// fields of the current one, its remark, the opcode map and the segment list are views of the state;
// every edit goes at once into `Mikrocode`, `Mnemoniks` or `MikrocodeBemerkungen`.
//
// The window is built (its Load) by the constructor, hidden; the user never closes it: `Abbrechen`
// minimises it and the close box changes its height. Discarding it means deleting it.
#pragma once

#include "bitboxfeld.h"
#include "maschine.h"
#include "romfelder.h"
#include "opcodeuebersicht/opcodeuebersicht.h"
#include "romtabelle.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace trevolin {

class MikrocodeROM : public QWidget {
    Q_OBJECT
public:
    explicit MikrocodeROM(Maschine& maschine, QWidget* eltern = nullptr);
    ~MikrocodeROM() override;

    // Title and captions for `Sprache` 0 or 1; any other value changes nothing. The drop-down lists
    // keep the language of the load.
    void MikrocodeROMBeschriftungaendern();
    // The put phase's follow of MCAR: in the normal window state the table highlights line `mcar`;
    // nothing else changes. Minimised, or while a mouse button is held on the table, nothing happens.
    void ZeileFolgen(int mcar);
    // Stores an unstored edit of the remark box into the remark of its own address.
    void AenderungenUebernehmen();

    // Shows ROM line `a` in the fields (no edit); an unstored remark edit is stored first. The
    // current address stays: callers set it.
    void MikrocodeLaden(int a);
    // The user chose line `a` (in the table, the segment list or the map): it becomes the current
    // address, the three views mark it, and it is loaded.
    void AdresseWaehlen(int a);

    int AktuelleAdresse() const { return aktuelleAdresse_; }
    int Fensterhoehenstufe() const { return fensterhoehenstufe_; }
    Zeilenmodell& Tabellenmodell() { return *tabellenmodell_; }

    // The window's height of the close-box cycle, outer, in twips (4500, 2450, 6900).
    static int HoeheFuerStufe(int stufe);

signals:
    // The mnemonic of segment `s` was edited.
    void MnemonikGeaendert(int s);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Building (mikrocoderom.cpp).
    void Aufbauen();
    void ListenFuellen();
    QLabel* NeuesLabel(const char* name, int links, int oben, int breite, int hoehe);
    Erklaerungslabel* NeuesErklaerungslabel(const char* name, int links, int oben, int breite, int hoehe);
    QPushButton* NeuerKnopf(const char* name, int links, int oben, int breite, int hoehe);
    void Platzieren(QWidget* w, int links, int oben, int breite, int hoehe);
    void FelderFuellen(int a);
    void ListeZeigen(Auswahlliste liste, const Mikrocodebefehl& m);
    void ResettenBeschriften(int sprache, int a);
    static void Einpassen(QLabel* l);
    static void ListeEinpassen(QComboBox* c);

    // Choosing a line in the table, the segment list or the map (mikrocoderom.cpp).
    void TabelleGewaehlt(int a);
    void SegmentGewaehlt(int s);

    // Edits (mikrocoderom_bearbeiten.cpp).
    void MikrocodezeileErneuern(int a);
    void ListeGewaehlt(Auswahlliste liste, int index);
    void BitboxGeaendert(Bitbox art, const std::string& bits);
    void MnemonicBearbeitet(const QString& text);
    void BemerkungenGeaendert();
    void BemerkungSpeichernClick();
    void ResettenClick();
    void TabelleLosgelassen(int ziel, Qt::KeyboardModifiers modifikatoren);

    // Save, cancel, help, explanations (mikrocoderom_speichern.cpp).
    void SpeichernClick();
    void AbbrechenClick();
    void HilfeClick();
    void ErklaerungZeigen(const QString& steuerelement);

    Maschine& m_;
    Zustand& z_;
    int aktuelleAdresse_ = 0;
    int fensterhoehenstufe_ = 0;
    int ladeSprache_ = 1;       // the drop-down lists keep the language of the load
    int bemerkungsAdresse_ = 0; // whose remark the remark box holds
    bool fuellt_ = false;       // the fields are being filled from the state: no edit

    Zeilenmodell* tabellenmodell_ = nullptr;
    Zeilenmodell* segmentmodell_ = nullptr;
    Zeilenliste* tabelle_ = nullptr;
    Zeilenliste* segmentliste_ = nullptr;
    OpcodeUebersicht* karte_ = nullptr;
    QLineEdit* mcadr_ = nullptr;
    QLineEdit* mnemonic_ = nullptr;
    QPlainTextEdit* bemerkungen_ = nullptr;
    QPushButton* bemerkungSpeichern_ = nullptr;
    QPushButton* resetten_ = nullptr;
    std::array<QComboBox*, kAuswahllisten> listen_{};
    std::array<BitboxFeld*, kBitboxen> bitboxen_{};
};

}  // namespace trevolin
