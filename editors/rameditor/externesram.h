// The RAM editor window `ExternesRAM`: the 256-row RAM table, the address of the selected row, the
// eight byte boxes with the row's characters, the reset of the row, the 2048-line disassembly list,
// and the buttons for saving the ".RAM" file, the machine-instruction table, help and minimising.
// It keeps no copy of the RAM: every edit goes into `RAMSpeicher` at once. The phases reach it
// through the five hooks.
#pragma once

#include "maschine.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace trevolin {

class Bytebox;
class DisassemblerModell;
class RAMListe;
class RAMTabellenModell;

class ExternesRAM : public QWidget {
    Q_OBJECT
public:
    // Loads the window hidden: rows, disassembly and members from the machine's state.
    explicit ExternesRAM(Maschine& maschine, QWidget* eltern = nullptr);
    ~ExternesRAM() override;

    void ExternesRAMBeschriftungaendern();

    // Hooks of the phases.
    // The RAM table selects row `zeile`; the byte boxes, `Adresse` and `AsciiDump` show it too, so
    // that the next keystroke writes into the row that is shown.
    void RAMZeileWaehlen(int zeile);
    // Selects the disassembly line of `adresse` and runs its click handling.
    void DisassemblerZeileWaehlen(int adresse);
    // Rebuilds the row holding `adresse`; `Adresse` and `AsciiDump` name that row.
    void RAMInhalterneuern(int adresse);
    // The byte boxes show row `zeile` (display only); `Adresse` and `AsciiDump` name it.
    void RAMZeileZeigen(int zeile);
    void DisassembleButtonAktivieren();

    // Rewrites every line of the disassembly list from the RAM and the mnemonics.
    void Disassembler();

    int AktuelleAdresse() const { return aktuelleAdresse_; }
    int AktuelleZeile() const { return aktuelleZeile_; }
    const DisassemblerModell& Disassemblermodell() const { return *disassemblerModell_; }

public slots:
    // A mnemonic was edited in the ROM editor: the disassembly no longer matches.
    void MnemonikGeaendert(int s);

signals:
    void MaschinenspracheGewuenscht();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // Outer sizes in twips; the client area is smaller by the frame. At load the window is as high as
    // the close box's full height, so the disassembly list and the buttons are not cut off.
    static constexpr int kBreite = 5745;
    static constexpr int kHoeheVoll = 5235;  // the close box's toggle: full and short height
    static constexpr int kHoeheKurz = 3100;
    static constexpr int kRahmenBreite = 60;   // left and right border together
    static constexpr int kRahmenHoehe = 375;   // title bar and borders

    void Aufbauen();
    void Verbinden();
    void Laden();

    // Selecting a disassembly line (its click handling): the row that holds it, its bytes.
    void DisassemblerZeileGewaehlt();
    void DisassemblerZeileSetzen(int adresse);
    void RAMTabelleAuswaehlen(int zeile);
    // Boxes, `Adresse` and `AsciiDump` show row `zeile`.
    void ZeileAnzeigen(int zeile);
    void AdresseUndAsciiZeigen(int zeile);

    // Handlers of the controls.
    void RAMTabelleTasteLos();
    void RAMTabelleGedrueckt(int zeile, Qt::KeyboardModifiers tasten);
    void RAMTabelleLosgelassen(int zeile, Qt::KeyboardModifiers tasten);
    void InhaltGeaendert(int k);
    void InhaltFokussiert(int k);
    void ResettenClick();
    void SpeichernClick();
    void DisassembleButtonClick();
    void HilfeClick();
    void AbbrechenClick();
    void Fensterhoehe();

    Maschine& m_;
    Zustand& z_;

    int aktuelleAdresse_ = 0;      // AktuelleAdresse: the selected disassembly line
    int aktuelleZeile_ = 0;        // AktuelleZeile: the row last taken from the table's selection
    int fensterhoehenstufe_ = 0;   // Fensterhoehenstufe
    int quellZeile_ = -1;          // the row where the left button went down in the table
    bool disassemblerSetzen_ = false;  // the program sets the disassembly line (no second click handling)

    RAMTabellenModell* ramModell_ = nullptr;
    DisassemblerModell* disassemblerModell_ = nullptr;

    QLabel* tabellenkopfLabel_ = nullptr;
    RAMListe* ramTabelle_ = nullptr;
    QLabel* tabellenfussLabel1_ = nullptr;
    QLabel* tabellenfussLabel2_ = nullptr;
    QLineEdit* adresse_ = nullptr;
    std::array<Bytebox*, 8> inhalt_{};
    QLineEdit* asciiDump_ = nullptr;
    QLabel* adresselabel_ = nullptr;
    QLabel* inhaltLabel_ = nullptr;
    QPushButton* resetten_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QPushButton* maschinenspracheButton_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
    QLabel* disassemblerLabel_ = nullptr;
    QPushButton* disassembleButton_ = nullptr;
    QListView* disassemblerTabelle_ = nullptr;
};

}  // namespace trevolin
