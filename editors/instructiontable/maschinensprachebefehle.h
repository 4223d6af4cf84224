// The machine-instruction table: a small modeless window that lists the 256 machine opcodes with
// their mnemonics beside the opcode map, so that the user sees which opcodes are still free. It
// only shows; nothing in it changes the machine or the project.
#pragma once

#include "maschine.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace trevolin {

class OpcodeUebersicht;

// Line k of the list: "0AH: " and the mnemonic's 20 characters.
QString Befehlszeile(const Zustand& z, int k);

class Maschinensprachebefehle : public QWidget {
    Q_OBJECT
public:
    // Builds the window hidden, centred, with its list filled from the current mnemonics.
    explicit Maschinensprachebefehle(Maschine& maschine);

    // The captions for `Sprache`; any other value changes nothing.
    void MaschinenCodeBeschriftungaendern();

    int MarkiertesSegment() const;
    int Fensterbreitenstufe() const { return fensterbreitenstufe_; }

public slots:
    // Segment s's mnemonic was edited: its list line and map cell show the new text and colour.
    void MnemonikGeaendert(int s);

protected:
    // The user's close (title bar, system menu) only toggles the width; the program's goes through.
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void TabelleClick(int s);
    void UebersichtBildMouseDown(int s);
    void BeendenClick();
    void HilfeClick();
    void EnterGedrueckt();

    Maschine& m_;
    Zustand& z_;
    OpcodeUebersicht* uebersichtBild_ = nullptr;
    QListWidget* tabelle_ = nullptr;
    QLabel* uebersichtstafelLabel_ = nullptr;
    QLabel* mnemonikListenLabel_ = nullptr;
    QLabel* belegtesLabel_ = nullptr;
    QLabel* freiesLabel_ = nullptr;
    QLabel* ausgewaehltesLabel_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    QPushButton* beenden_ = nullptr;
    int fensterbreitenstufe_ = 0;
};

}  // namespace trevolin
