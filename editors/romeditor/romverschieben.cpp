/*
 * Moves and copies ROM lines directly in the Zustand. A move lifts line s into a buffer, shifts
 * the lines between by single copies and puts the buffer down at t. Only MikrocodeVerschieben and
 * MikrocodeKopierenNach mark the ROM as changed; whoever calls the smaller functions directly must
 * do that too.
 */
#include "romverschieben.h"

#include "romfelder.h"

namespace trevolin {

namespace {

bool Gueltig(int a) { return a >= 0 && a < kROMGroesse; }
std::size_t I(int a) { return static_cast<std::size_t>(a); }

// Every field of `von` but the address text goes into `nach`.
void Befehlsfelder(const Mikrocodebefehl& von, Mikrocodebefehl& nach) {
    // Copying the whole struct and restoring the address lets a newly added field travel without a
    // change here.
    const std::string adresse = nach.Adresse;
    nach = von;
    nach.Adresse = adresse;
}

}  // namespace

// For an address out of range the buffer keeps its previous content.
void MikrocodeZwischenspeichern(const Zustand& z, int a, Verschiebepuffer& puffer) {
    if (!Gueltig(a)) return;
    puffer.befehl = z.Mikrocode[I(a)];
    puffer.markierung = z.MikrocodeBemerkungen[I(a)].Markierung;
    puffer.text = z.MikrocodeBemerkungen[I(a)].Text;
}

void MikrocodeZurueckschreiben(Zustand& z, int a, const Verschiebepuffer& puffer) {
    if (!Gueltig(a)) return;
    Befehlsfelder(puffer.befehl, z.Mikrocode[I(a)]);
    z.MikrocodeBemerkungen[I(a)].Markierung = puffer.markierung;
    z.MikrocodeBemerkungen[I(a)].Text = puffer.text;
}

void MikrocodeKopieren(Zustand& z, int a, int b) {
    if (!Gueltig(a) || !Gueltig(b) || a == b) return;
    Befehlsfelder(z.Mikrocode[I(a)], z.Mikrocode[I(b)]);
    z.MikrocodeBemerkungen[I(b)].Markierung = z.MikrocodeBemerkungen[I(a)].Markierung;
    z.MikrocodeBemerkungen[I(b)].Text = z.MikrocodeBemerkungen[I(a)].Text;
}

std::vector<int> MikrocodeVerschieben(Zustand& z, int s, int t) {
    if (!Gueltig(s) || !Gueltig(t)) return {};
    Verschiebepuffer puffer;
    MikrocodeZwischenspeichern(z, s, puffer);
    std::vector<int> zeilen;
    // The copies start at the gap left by s, so each line is read before it is overwritten. From 5
    // to 2: 4 goes to 5, 3 to 4, 2 to 3, and the result is {5, 4, 3, 2}.
    if (s > t) {
        for (int i = s; i >= t + 1; --i) {
            MikrocodeKopieren(z, i - 1, i);
            zeilen.push_back(i);
        }
    } else {
        // From 2 to 5 the copies run upward: 3 to 2, 4 to 3, 5 to 4. With s equal to t no copy
        // runs, yet the ROM is still marked changed and {t} returned.
        for (int i = s; i <= t - 1; ++i) {
            MikrocodeKopieren(z, i + 1, i);
            zeilen.push_back(i);
        }
    }
    MikrocodeZurueckschreiben(z, t, puffer);
    zeilen.push_back(t);
    ROMGeaendertSetzen(z);
    return zeilen;
}

std::vector<int> MikrocodeKopierenNach(Zustand& z, int s, int t) {
    if (!Gueltig(s) || !Gueltig(t)) return {};
    MikrocodeKopieren(z, s, t);
    ROMGeaendertSetzen(z);
    return {t};
}

}  // namespace trevolin
