// What the two listing dialogs share: the range frame with its two buttons and labels, the frame of
// the optional parts, the buttons Hilfe, Abbrechen, Drucken and File, the range check before any
// output, printing and the text export. Each dialog adds its own places, captions and check boxes.
#pragma once

#include "listenzeilen.h"
#include "maschine.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;

namespace trevolin {

// A place in twips: left, top, width, height (inside a frame: from the frame's corner).
struct Twipsplatz {
    int links, oben, breite, hoehe;
};

// Where a dialog puts the shared controls, and what differs besides.
struct Listendialogplan {
    const char* name;            // the window's name
    int breite, hoehe;           // the window, in twips
    const char* designtitel;     // the caption as designed, before the load relabels it
    Twipsplatz druckbereichRahmen, vonAdresse, anfangsadresse, endeKnopf, endadresse, optionalRahmen;
    const char* endeKnopfName;   // "bisAdresse" or "bisadresse"
    const char* endadresseText;  // the design text of `Endadresse`: the end of the full range
    Twipsplatz hilfe, abbrechen, drucken, file;
    int hoechsteAdresse;         // 1023 or 2047
    int hilfeKontext;            // the context of the help button
};

class Listendialog : public QDialog {
    Q_OBJECT
public:
    ~Listendialog() override;

    // The range; every load sets it to the full range.
    int Druckanfang = 0;
    int Druckende = 0;

    // The Click events.
    void vonAdresseClick();
    void EndeKnopfClick();
    void DruckenClick();
    void FileClick();
    void HilfeClick();

protected:
    Listendialog(Maschine& maschine, QPrinter& drucker, const Listendialogplan& plan, QWidget* eltern);

    // A check box of the optional frame, checked, `breite` twips wide.
    QCheckBox* NeuesKaestchen(const char* name, const char* text, int links, int oben, int breite);

    // The Load event's common part: the full range, the captions the derived dialog's relabel sets
    // (through `Beschriftungaendern`, for `Sprache` 0 or 1), the window centred. Called by the
    // derived constructor.
    void Laden();
    virtual void Beschriftungaendern() = 0;
    // The captions that both dialogs share.
    void GemeinsameBeschriftungen(const char* titelDeutsch, const char* titelEnglisch,
                                  const char* druckbereichEnglisch);

    // The lines of the listing, from the state and the check boxes of this moment.
    virtual std::vector<std::string> Zeilen(Listenziel ziel) const = 0;

    Maschine& m_;
    Zustand& z_;

private:
    void AdresseFestlegen(int& adresse, QLabel* label, const char* titel);

    QPrinter& drucker_;
    const Listendialogplan& plan_;
    QGroupBox* druckbereichRahmen_;
    QGroupBox* optionalRahmen_;
    QPushButton* vonAdresse_;
    QPushButton* endeKnopf_;
    QLabel* anfangsadresse_;
    QLabel* endadresse_;
    QPushButton* hilfe_;
    QPushButton* abbrechen_;
    QPushButton* drucken_;
    QPushButton* file_;
};

}  // namespace trevolin
