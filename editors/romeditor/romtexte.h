// Texts of the microcode ROM editor that need no window: the table line of a ROM address, the
// segment-list line, the items of the five drop-down lists, the captions of both languages and the
// questions the editor asks.
//
// Every text is UTF-8 and counted in characters. The table line and the segment-list line keep every
// field in its full width, so the columns stand under each other in the fixed-pitch font.
#pragma once

#include "zustand.h"

#include <string>
#include <vector>

namespace trevolin {

constexpr int kTabellenzeilenBreite = 84;

// The table line of ROM address a (0 to 1023): address, ": ", the bit fields separated by blanks, the
// eight IO switches without separators, the byte format and the segment's 20-character mnemonic.
std::string Tabellenzeile(const Zustand& z, int a);

// The segment-list line of segment s: two hex digits, "H: " and the 20-character mnemonic.
std::string Segmentzeile(const Zustand& z, int s);

// The drop-down lists. Their items are built once, in the language of the window's load; an item's
// index is the value of the bits that choosing it writes.
enum class Auswahlliste { MC, MCNextMode, ALU_FC, IOStatus, Bytemodus };
constexpr int kAuswahllisten = 5;

// The items of a list in language `sprache` (0 German, 1 English; any other value gives English, the
// start language of a program without argument). ALU_FC takes its 128 names from `ALUBefehle`.
std::vector<std::string> Listeneintraege(Auswahlliste liste, const Zustand& z, int sprache);

// The object name of a list's control ("MC", "MCNextMode", "ALU_FC", "IOStatus", "Bytemodus").
const char* ListenName(Auswahlliste liste);

// The text a list shows in place of an item when the record's bits are not all "0" and "1" (a damaged
// file): it names the bits as they stand, so the user sees what is wrong.
std::string UngueltigeBitsText(const std::string& bits, int sprache);

// ---------------------------------------------------------------- captions

// The controls whose caption the relabel operation sets, by object name.
struct Beschriftung {
    const char* steuerelement;
    std::string text;
};

// The window title ("Mikrocode-ROM" / "Microcode ROM") for `sprache`; empty for any other value.
std::string ROMFenstertitel(int sprache);
// Every caption of the relabel table except the window and `Resetten`; empty for any other language.
std::vector<Beschriftung> ROMBeschriftungen(int sprache);
// The caption of `Resetten` for address a; empty for a language other than 0 and 1.
std::string ResettenText(int sprache, int a);

// ---------------------------------------------------------------- questions

struct Frage {
    std::string titel;
    std::string text;
};

// The question before a reset of a microinstruction.
Frage ResetFrage(int sprache);
// The question before a move (kopieren false) or copy (true) of line s to line t.
Frage MausaktionFrage(int sprache, bool kopieren, int s, int t);

}  // namespace trevolin
