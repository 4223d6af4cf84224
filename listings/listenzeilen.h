// The lines of the ROM and RAM listings, for the printer and for the project's text file. Plain C++
// over the machine state: the dialogs choose the range and the parts, these functions give the lines.
#pragma once

#include "zustand.h"

#include <string>
#include <vector>

namespace trevolin {

// The printed listing and the text file differ in a few lines.
enum class Listenziel { Drucker, Textdatei };

// What the dialog of the ROM listing chose: the range (checked before) and the optional parts.
struct ROMListenauswahl {
    int Druckanfang = 0;
    int Druckende = kROMGroesse - 1;
    bool Segmentkennzeichen = true;
    bool Zeilennummern = true;
    bool Mnemonic = true;
    bool Bemerkungen = true;
    bool Maschinencodetabelle = true;
};

// What the dialog of the RAM listing chose.
struct RAMListenauswahl {
    int Druckanfang = 0;
    int Druckende = kRAMGroesse - 1;
    bool DisassemblerTabelle = true;
    bool Maschinencodetabelle = true;
};

// The lines of a listing in the order they are printed or written, UTF-8, without line ends. A
// separator stands as two empty lines. The RAM listing disassembles the RAM as it is now, so that
// its disassembly never contradicts its own data lines.
std::vector<std::string> ROMListe(const Zustand& z, const ROMListenauswahl& a, Listenziel ziel);
std::vector<std::string> RAMListe(const Zustand& z, const RAMListenauswahl& a, Listenziel ziel);

// The 64-character line of the microinstruction at ROM address `adresse`, its fields in full width.
std::string MikrobefehlZeile(const Zustand& z, int adresse);

// The data line of sixteen bytes from `anfang`: "hhhH: " and "hhH " per byte. A line never reads
// past the last RAM address: near the end it holds the bytes up to 7FFH only.
std::string RAMDatenzeile(const Zustand& z, int anfang);

// A remark as the printer prints it: its lines joined by "; ", cut into lines of at most 80
// characters, at the first blank from the 60th character on where there is one, else hard.
std::vector<std::string> BemerkungDruckzeilen(const std::string& text);

}  // namespace trevolin
