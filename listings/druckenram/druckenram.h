// The dialog of the RAM listing: range 000H to 7FFH, the disassembly and the machine-code table.
#pragma once

#include "listendialog.h"

namespace trevolin {

class DruckenRAM : public Listendialog {
    Q_OBJECT
public:
    DruckenRAM(Maschine& maschine, QPrinter& drucker, QWidget* eltern = nullptr);

    // The captions for `Sprache`; called by the load only.
    void DruckenRAMBeschriftungaendern();

protected:
    void Beschriftungaendern() override { DruckenRAMBeschriftungaendern(); }
    std::vector<std::string> Zeilen(Listenziel ziel) const override;

private:
    QCheckBox* maschinencodetabelle_;
    QCheckBox* disassemblerTabelle_;
};

}  // namespace trevolin
