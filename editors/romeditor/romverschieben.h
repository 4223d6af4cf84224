// Moving and copying microinstructions in the ROM without a window.
//
// A microinstruction travels with every field but its address text, and with the text and marker of
// its remark; the address texts, the remarks' addresses and the segment mnemonics stay in place.
#pragma once

#include "zustand.h"

#include <vector>

namespace trevolin {

// The travelling part of one ROM line: the move buffer of the editor.
struct Verschiebepuffer {
    Mikrocodebefehl befehl;  // its address text is never used
    char markierung = ' ';
    std::string text;
};

void MikrocodeZwischenspeichern(const Zustand& z, int a, Verschiebepuffer& puffer);
void MikrocodeZurueckschreiben(Zustand& z, int a, const Verschiebepuffer& puffer);
void MikrocodeKopieren(Zustand& z, int a, int b);

// Moves line s to line t: the lines from min(s, t) to max(s, t) rotate by one place, the line of s
// ends at t and each line between moves one place toward s. Returns the changed lines in the order in
// which they are to be rebuilt, t last; marks the ROM group changed. Addresses outside 0 to 1023 do
// nothing and return no line.
std::vector<int> MikrocodeVerschieben(Zustand& z, int s, int t);
// Copies line s over line t; returns {t}; marks the ROM group changed.
std::vector<int> MikrocodeKopierenNach(Zustand& z, int s, int t);

}  // namespace trevolin
