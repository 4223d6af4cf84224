// The dialog of the ROM listing: range 000H to 3FFH and the optional parts of the microcode listing.
#pragma once

#include "listendialog.h"

namespace trevolin {

class DruckenROM : public Listendialog {
    Q_OBJECT
public:
    DruckenROM(Maschine& maschine, QPrinter& drucker, QWidget* eltern = nullptr);

    // The captions for `Sprache`; called by the load only.
    void DruckenROMBeschriftungaendern();

protected:
    void Beschriftungaendern() override { DruckenROMBeschriftungaendern(); }
    std::vector<std::string> Zeilen(Listenziel ziel) const override;

private:
    QCheckBox* segmentkennzeichen_;
    QCheckBox* zeilennummern_;
    QCheckBox* mnemonic_;
    QCheckBox* bemerkungen_;
    QCheckBox* maschinencodetabelle_;
};

}  // namespace trevolin
