/*
 * Supplies what the ROM listing adds to the shared Listendialog: a layout plan, five check boxes
 * for the optional parts, their captions and the lines to output. The constructor creates the
 * boxes and then lets Laden set captions and range. Zeilen is called back by the base class when
 * the user prints or exports.
 */
#include "druckenrom.h"

#include <QCheckBox>

namespace trevolin {

namespace {

// Values are matched to fields by position, with places in twips. "3FFH" is only the label's
// starting text; the number used for the range is kROMGroesse - 1, so the two must agree.
const Listendialogplan kPlan = {
    "DruckenROM",
    4560, 3375,
    "Drucken des ROMs",
    {120, 120, 2985, 1215},   // DruckbereichRahmen
    {120, 330, 2085, 285},    // vonAdresse
    {2190, 330, 735, 285},    // anfangsadresse
    {120, 720, 2085, 285},    // bisAdresse
    {2190, 720, 735, 285},    // Endadresse
    {120, 1440, 2985, 1815},  // OptionalRahmen
    "bisAdresse",
    "3FFH",
    {3240, 180, 1215, 465},   // Hilfe
    {3240, 780, 1215, 465},   // Abbrechen
    {3240, 2130, 1245, 465},  // Drucken
    {3240, 2760, 1245, 465},  // File
    kROMGroesse - 1,
    10,
};

// The check boxes stand one under the other in the optional frame, as wide as the frame allows.
constexpr int kKaestchenLinks = 120;
// 120 + 2745 = 2865 of the frame's 2985 twips, the same margin of 120 on both sides.
constexpr int kKaestchenBreite = 2745;

}  // namespace

DruckenROM::DruckenROM(Maschine& maschine, QPrinter& drucker, QWidget* eltern)
    : Listendialog(maschine, drucker, kPlan, eltern) {
    // The boxes are 285 twips high and 300 apart. The last one ends at 1440 + 285 = 1725, within
    // the frame's height of 1815; a sixth would need a taller frame.
    segmentkennzeichen_ = NeuesKaestchen("Segmentkennzeichen", "&Segmentkennzeichen", kKaestchenLinks, 240, kKaestchenBreite);
    zeilennummern_ = NeuesKaestchen("Zeilennummern", "&Zeilennummern", kKaestchenLinks, 540, kKaestchenBreite);
    mnemonic_ = NeuesKaestchen("Mnemonic", "&Mnemoniks", kKaestchenLinks, 840, kKaestchenBreite);
    bemerkungen_ = NeuesKaestchen("Bemerkungen", "B&emerkungen", kKaestchenLinks, 1140, kKaestchenBreite);
    maschinencodetabelle_ =
        NeuesKaestchen("Maschinencodetabelle", "Maschinencode-Tabelle", kKaestchenLinks, 1440, kKaestchenBreite);
    Laden();
}

// Laden calls this only for languages 0 and 1; otherwise the captions given in the constructor
// remain.
void DruckenROM::DruckenROMBeschriftungaendern() {
    const bool de = z_.Sprache == 0;
    GemeinsameBeschriftungen("Drucken des ROM-Inhalts", "Printing of the ROM contents", "Print Range");
    bemerkungen_->setText(de ? QStringLiteral("Bemerkungen") : QStringLiteral("Remarks"));
    mnemonic_->setText(QStringLiteral("Mnemonics"));
    zeilennummern_->setText(de ? QStringLiteral("Zeilennummern") : QStringLiteral("Row Numbers"));
    segmentkennzeichen_->setText(de ? QStringLiteral("Segementkennzeichen") : QStringLiteral("Segment Identification"));
    maschinencodetabelle_->setText(de ? QStringLiteral("Maschinencode-Tabelle") : QStringLiteral("Machinecode Table"));
}

// The boxes are read at the moment of output, so the listing follows their current state. The
// range has already passed the base class's check by then.
std::vector<std::string> DruckenROM::Zeilen(Listenziel ziel) const {
    ROMListenauswahl a;
    a.Druckanfang = Druckanfang;
    a.Druckende = Druckende;
    a.Segmentkennzeichen = segmentkennzeichen_->isChecked();
    a.Zeilennummern = zeilennummern_->isChecked();
    a.Mnemonic = mnemonic_->isChecked();
    a.Bemerkungen = bemerkungen_->isChecked();
    a.Maschinencodetabelle = maschinencodetabelle_->isChecked();
    return ROMListe(z_, a, ziel);
}

}  // namespace trevolin
