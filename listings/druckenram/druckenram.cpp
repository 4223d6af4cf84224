/*
 * Supplies what the RAM listing adds to the shared Listendialog: a layout plan, two check boxes,
 * their captions and the lines to output. The base class handles the range, the buttons and the
 * output, and calls back into Beschriftungaendern and Zeilen.
 */
#include "druckenram.h"

#include <QCheckBox>

namespace trevolin {

namespace {

// The values are matched to the plan's fields by position, so their order must not change. Places
// are in twips; those of the range buttons and labels count from their frame's corner. The text
// "7FFH" and kRAMGroesse - 1 describe the same address and must change together.
const Listendialogplan kPlan = {
    "DruckenRAM",
    4680, 2610,
    "Drucken des RAMs",
    {120, 120, 3135, 1215},   // DruckbereichRahmen
    {120, 330, 2115, 285},    // vonAdresse
    {2190, 330, 855, 285},    // anfangsadresse
    {120, 840, 2115, 285},    // bisadresse
    {2190, 840, 855, 285},    // Endadresse
    {120, 1470, 3165, 1005},  // OptionalRahmen
    "bisadresse",
    "7FFH",
    {3480, 1500, 1095, 465},  // Hilfe
    {3480, 360, 1095, 465},   // Abbrechen
    {3480, 870, 1095, 465},   // Drucken
    {3480, 2010, 1095, 465},  // File
    kRAMGroesse - 1,
    9,
};

// The check boxes stand one under the other in the optional frame, as wide as the frame allows.
constexpr int kKaestchenLinks = 90;
// 90 + 2985 = 3075 of the frame's 3165 twips, which leaves 90 on the right as well.
constexpr int kKaestchenBreite = 2985;

}  // namespace

DruckenRAM::DruckenRAM(Maschine& maschine, QPrinter& drucker, QWidget* eltern)
    : Listendialog(maschine, drucker, kPlan, eltern) {
    maschinencodetabelle_ =
        NeuesKaestchen("Maschinencodetabelle", "Maschinencode-Tabelle", kKaestchenLinks, 270, kKaestchenBreite);
    disassemblerTabelle_ =
        NeuesKaestchen("DisassemblerTabelle", "Disassembler-Tabelle", kKaestchenLinks, 600, kKaestchenBreite);
    // Must come after the boxes are created, because it calls Beschriftungaendern, which uses both
    // pointers.
    Laden();
}

void DruckenRAM::DruckenRAMBeschriftungaendern() {
    const bool de = z_.Sprache == 0;
    GemeinsameBeschriftungen("Drucken des RAM-Inhalts", "Printing of the RAM content", "Print Scope");
    maschinencodetabelle_->setText(de ? QStringLiteral("Maschinencode-Tabelle") : QStringLiteral("Maschinencode Table"));
    disassemblerTabelle_->setText(de ? QStringLiteral("Disassembler-Tabelle") : QStringLiteral("Disassembler Table"));
}

std::vector<std::string> DruckenRAM::Zeilen(Listenziel ziel) const {
    RAMListenauswahl a;
    a.Druckanfang = Druckanfang;
    a.Druckende = Druckende;
    a.DisassemblerTabelle = disassemblerTabelle_->isChecked();
    a.Maschinencodetabelle = maschinencodetabelle_->isChecked();
    return RAMListe(z_, a, ziel);
}

}  // namespace trevolin
