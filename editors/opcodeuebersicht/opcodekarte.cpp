/*
 * Holds the arithmetic of the opcode map: it turns a segment into its square and a point back into
 * a segment, and picks a cell's colour from the mark and the mnemonic.
 */
#include "opcodekarte.h"

namespace trevolin {

bool SegmentFrei(const std::string& mnemonik) {
    return FesteBreite(mnemonik, kMnemonikBreite).find("Opcode") != std::string::npos;
}

Twipsrechteck Segmentrechteck(int s) {
    return {kZelleTwips * (s % kKarteSpalten), kZelleTwips * (s / kKarteSpalten), kZelleTwips, kZelleTwips};
}

namespace {

// The column (or row) whose band [u(100 k), u(100 k + 100)) holds `wert`, -1 outside.
int Band(int wert, Umrechnung u) {
    const auto grenze = [u](int k) { return u ? u(kZelleTwips * k) : kZelleTwips * k; };
    if (wert < grenze(0) || wert >= grenze(kKarteSpalten)) return -1;
    // Searches from the last column down over converted boundaries, so rounding cannot separate
    // this test from the converted cells. In twips, 250 is below 300 and stops at k = 2.
    int k = kKarteSpalten - 1;
    while (wert < grenze(k)) --k;
    return k;
}

}  // namespace

int SegmentBei(int x, int y, Umrechnung umrechnung) {
    const int spalte = Band(x, umrechnung);
    const int zeile = Band(y, umrechnung);
    if (spalte < 0 || zeile < 0) return -1;
    return kKarteSpalten * zeile + spalte;
}

bool OpcodeKarte::Markieren(int s) {
    if (s < 0 || s >= kSegmente || s == markiert_) return false;
    markiert_ = s;
    return true;
}

Zellenfarbe OpcodeKarte::Farbe(const Zustand& z, int s) const {
    // The mark comes first and hides whether the cell is free or used.
    if (s == markiert_) return Zellenfarbe::Markiert;
    if (s < 0 || s >= kSegmente) return Zellenfarbe::Belegt;
    return SegmentFrei(z.Mnemoniks[s]) ? Zellenfarbe::Frei : Zellenfarbe::Belegt;
}

}  // namespace trevolin
