// The opcode map's own state, without widgets: 16 × 16 cells of 100 twips, one per microcode
// segment (segment s in column s mod 16, row s / 16), each free, used or the one marked segment.
#pragma once

#include "zustand.h"

#include <string>

namespace trevolin {

constexpr int kZelleTwips = 100;
constexpr int kKarteSpalten = 16;
constexpr int kKarteTwips = kZelleTwips * kKarteSpalten;  // the cells cover 0 to 1600 twips
constexpr int kUebersichtTwips = 1695;                     // the black picture around them

// Free means the 20-character mnemonic holds "Opcode" (case-sensitive); anything else is used.
bool SegmentFrei(const std::string& mnemonik);

struct Twipsrechteck {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;
    bool operator==(const Twipsrechteck& o) const {
        return links == o.links && oben == o.oben && breite == o.breite && hoehe == o.hoehe;
    }
};

// The square of segment s in twips of the picture (s from 0 to 255).
Twipsrechteck Segmentrechteck(int s);

// The segment under the point (x, y), -1 outside the cells. `Umrechnung` maps a twips place to the
// unit of x and y; the widget passes its twips-to-pixel conversion, so a press finds exactly the cell
// that was drawn under it. Without one, x and y are twips: 0 <= x, y < 1600.
using Umrechnung = int (*)(int twips);
int SegmentBei(int x, int y, Umrechnung umrechnung = nullptr);

enum class Zellenfarbe { Belegt, Frei, Markiert };

// The marked segment of one map: 0 when the window loads, exactly one at any time.
class OpcodeKarte {
public:
    int MarkiertesSegment() const { return markiert_; }
    // Marks s; false (nothing changes) when s is already marked or no segment.
    bool Markieren(int s);
    // The colour cell s shows now: the marked one yellow, the others from their mnemonic.
    Zellenfarbe Farbe(const Zustand& z, int s) const;

private:
    int markiert_ = 0;
};

}  // namespace trevolin
