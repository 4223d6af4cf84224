/*
 * Turns the fields of a microinstruction into short texts of "0" and "1" and back, and shapes
 * mnemonics and remarks to a fixed width before they are stored. BitboxTaste and BitboxEinfuegen
 * change only the Bitboxinhalt on screen; the record changes when its text is passed to
 * BitboxSchreiben. The functions that take an address ignore one outside the ROM and mark the
 * change themselves. BitboxSchreiben and ListeSchreiben see only the record, so calling
 * ROMGeaendertSetzen is left to their caller.
 */
#include "romfelder.h"

#include "projektdateien.h"
#include "zahlen.h"

#include <algorithm>

namespace trevolin {

void ROMGeaendertSetzen(Zustand& z) {
    z.ROMGeaendert = 1;
}

// ---------------------------------------------------------------- bit boxes

namespace {

struct Bitboxart {
    const char* name;
    int breite;
};

// Indexed by the value of Bitbox, so the rows must keep the order of that enum. The bound is still
// the header's constant, because the array's own name, which hides it in this namespace, only
// exists after the declarator.
const Bitboxart kBitboxen[kBitboxen] = {
    {"MCNextCC", 4}, {"X_Register", 8}, {"Y_Register", 8}, {"Z_Register", 8}, {"ZtoMAR", 1},
    {"ZToMDR", 1},   {"MDRtoZ", 1},     {"MDRtoY", 1},     {"MDRtoMCOP", 1},  {"MARtoZ", 1},
};

const Bitboxart& Art(Bitbox box) { return kBitboxen[static_cast<int>(box)]; }

// The IO switch of a one-character box: IO1 for ZtoMAR to IO6 for MARtoZ.
int IONummer(Bitbox box) { return static_cast<int>(box) - static_cast<int>(Bitbox::ZtoMAR) + 1; }

// The lower bound wins if the bounds cross, since max is applied last.
int Begrenzt(int wert, int unten, int oben) { return std::max(unten, std::min(wert, oben)); }

}  // namespace

int BitboxBreite(Bitbox box) { return Art(box).breite; }
const char* BitboxName(Bitbox box) { return Art(box).name; }

std::string BitboxLesen(const Mikrocodebefehl& m, Bitbox box) {
    switch (box) {
    case Bitbox::MCNextCC: return m.MCN.Maske;
    case Bitbox::X_Register: return m.XBus;
    case Bitbox::Y_Register: return m.YBus;
    case Bitbox::Z_Register: return m.ZBus;
    // The six one-character boxes share this branch, so a new Bitbox value without its own case
    // would be taken for an IO switch.
    default: return std::string(1, m.IOSchalter[IONummer(box)]);
    }
}

void BitboxSchreiben(Mikrocodebefehl& m, Bitbox box, const std::string& text) {
    // Normalising to the box's width also guarantees that bits[0] exists below: an empty text for
    // a one-character box becomes "0".
    const std::string bits = BinaerstringNormieren(text, BitboxBreite(box));
    switch (box) {
    case Bitbox::MCNextCC: m.MCN.Maske = bits; break;
    case Bitbox::X_Register: m.XBus = bits; break;
    case Bitbox::Y_Register: m.YBus = bits; break;
    case Bitbox::Z_Register: m.ZBus = bits; break;
    default: m.IOSchalter[IONummer(box)] = bits[0]; break;
    }
}

// Short text is filled on the left, long text loses its right end: with n = 4, "101" gives "0101"
// and "10110" gives "1011". Works on bytes, so a multi-byte character yields several "0"s.
std::string BinaerstringNormieren(const std::string& text, int n) {
    if (n <= 0) return std::string();
    std::string ergebnis;
    const int laenge = static_cast<int>(text.size());
    if (laenge < n) ergebnis.assign(static_cast<std::size_t>(n - laenge), '0');
    for (char c : text) ergebnis += c == '1' ? '1' : '0';
    return ergebnis.substr(0, static_cast<std::size_t>(n));
}

namespace {

// A box's text after an edit: exactly `breite` characters, "0" padded on the right, then normalised.
std::string Breitenrichtig(std::string text, int breite) {
    // The right padding has to come before BinaerstringNormieren, which would fill on the left and
    // move the remaining bits: "111" at width 4 must become "1110", not "0111".
    if (static_cast<int>(text.size()) > breite) text.resize(static_cast<std::size_t>(breite));
    text.append(static_cast<std::size_t>(breite - static_cast<int>(text.size())), '0');
    return BinaerstringNormieren(text, breite);
}

int Breite(const Bitboxinhalt& box) { return std::max(1, static_cast<int>(box.text.size())); }

}  // namespace

void BitboxTaste(Bitboxinhalt& box, Bittaste taste, char zeichen) {
    const int breite = Breite(box);
    int& a = box.auswahl;
    // The stored selection may lie outside the text; it is pulled in first because the cases below
    // use it as an index.
    a = Begrenzt(a, 0, breite - 1);
    switch (taste) {
    case Bittaste::Links: a = std::max(0, a - 1); break;
    case Bittaste::Rechts: a = std::min(breite - 1, a + 1); break;
    case Bittaste::Pos1: a = 0; break;
    case Bittaste::Ende: a = breite - 1; break;
    // With "1011" and selection 1, the parts "1" and "11" join to "111", which is padded to
    // "1110". The selection stays, so repeated Delete keeps pulling bits in from the right.
    case Bittaste::Entfernen:
        box.text = Breitenrichtig(box.text.substr(0, static_cast<std::size_t>(a)) +
                                      box.text.substr(static_cast<std::size_t>(a) + 1),
                                  breite);
        break;
    case Bittaste::Tippen:
        box.text = Breitenrichtig(box.text, breite);
        box.text[static_cast<std::size_t>(a)] = zeichen == '1' ? '1' : '0';
        break;
    }
}

void BitboxEinfuegen(Bitboxinhalt& box, const std::string& text) {
    const int breite = Breite(box);
    const int a = Begrenzt(box.auswahl, 0, breite - 1);
    // Each character of a UTF-8 text counts once: "ä" pasted is one "0", not two.
    std::string zeichen;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) zeichen += c == '1' ? '1' : '0';
    }
    // Longer input pushes the tail out on the right: "11" into "1010" at selection 1 gives
    // "11110", cut to "1111".
    box.text = Breitenrichtig(box.text.substr(0, static_cast<std::size_t>(a)) + zeichen +
                                  box.text.substr(static_cast<std::size_t>(a) + 1),
                              breite);
    box.auswahl = a;
}

int BitboxAuswahlBeiCaret(int caret, int breite) {
    // In a box of width 4, caret 3 selects character 2, and caret 0 and caret 1 both select
    // character 0.
    return Begrenzt(caret - 1, 0, std::max(0, breite - 1));
}

// ---------------------------------------------------------------- drop-down lists

std::string ListenBits(const Mikrocodebefehl& m, Auswahlliste liste) {
    switch (liste) {
    case Auswahlliste::MC: return m.MC;
    case Auswahlliste::MCNextMode: return m.MCN.Sprungmode;
    case Auswahlliste::ALU_FC: return m.ALUFC;
    case Auswahlliste::IOStatus: return std::string{m.IOSchalter.IO7, m.IOSchalter.IO8};
    case Auswahlliste::Bytemodus: return m.Byteformat;
    }
    // Reached only by a value outside the enum; ListenIndex then answers -1, as the length does
    // not match.
    return std::string();
}

int ListenLaenge(Auswahlliste liste) { return liste == Auswahlliste::ALU_FC ? kALUBefehle : 4; }

namespace {
// Must agree with ListenLaenge: two bits give the four items 0 to 3.
int Bitanzahl(Auswahlliste liste) { return liste == Auswahlliste::ALU_FC ? 7 : 2; }
}  // namespace

int ListenIndex(const Mikrocodebefehl& m, Auswahlliste liste) {
    const std::string bits = ListenBits(m, liste);
    if (static_cast<int>(bits.size()) != Bitanzahl(liste)) return -1;
    for (char c : bits) {
        if (c != '0' && c != '1') return -1;
    }
    return SystemzahlInZahl(bits, 2);
}

bool ListeSchreiben(Mikrocodebefehl& m, Auswahlliste liste, int index) {
    // Checked before the conversion, so a refused index leaves the record untouched.
    if (index < 0 || index >= ListenLaenge(liste)) return false;
    const std::string bits = ZahlInSystemzahl(index, 2, Bitanzahl(liste));
    switch (liste) {
    case Auswahlliste::MC: m.MC = bits; break;
    case Auswahlliste::MCNextMode: m.MCN.Sprungmode = bits; break;
    case Auswahlliste::ALU_FC: m.ALUFC = bits; break;
    case Auswahlliste::IOStatus:
        m.IOSchalter.IO7 = bits[0];
        m.IOSchalter.IO8 = bits[1];
        break;
    case Auswahlliste::Bytemodus: m.Byteformat = bits; break;
    }
    return true;
}

// ---------------------------------------------------------------- mnemonic and remark

std::string Codepagetext(const std::string& utf8) {
    return Windows1252NachUtf8(Utf8NachWindows1252(utf8));
}

Mnemonikeingabe MnemonikEingabe(const std::string& text, int caret) {
    Mnemonikeingabe e;
    // The code page conversion comes before the cut, so the width is applied to the text as it
    // will be stored.
    e.text = FesteBreite(Codepagetext(text), kMnemonikBreite);
    e.caret = Begrenzt(caret, 0, kMnemonikBreite);
    return e;
}

void MnemonikSpeichern(Zustand& z, int a, const std::string& text) {
    if (a < 0 || a >= kROMGroesse) return;
    // Four consecutive addresses share one mnemonic: 4 to 7 all write entry 1.
    z.Mnemoniks[static_cast<std::size_t>(a / 4)] = FesteBreite(Codepagetext(text), kMnemonikBreite);
    ROMGeaendertSetzen(z);
}

std::string BemerkungFuerBox(const std::string& text) {
    std::string box;
    box.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            box += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            box += text[i];
        }
    }
    return box;
}

std::string BemerkungAusBox(const std::string& boxtext) {
    // The paragraph separator of a rich text box is a line break; the code page has no such sign.
    static const std::string kAbsatz = "\u2029";
    std::string zeilen = boxtext;
    // Replaced before Codepagetext, which would otherwise turn each separator into "?" and lose
    // the line break.
    for (std::size_t p = zeilen.find(kAbsatz); p != std::string::npos; p = zeilen.find(kAbsatz, p + 1)) {
        zeilen.replace(p, kAbsatz.size(), "\n");
    }
    const std::string text = Codepagetext(zeilen);
    std::string bemerkung;
    int zeichen = 0;
    for (std::size_t i = 0; i < text.size() && zeichen < kBemerkungBreite;) {
        if (text[i] == '\n') {
            // With 511 characters taken, a line break no longer fits: the loop ends and one blank
            // fills the field.
            if (zeichen + 2 > kBemerkungBreite) break;  // never the CR without its LF
            bemerkung += "\r\n";
            zeichen += 2;
            ++i;
            continue;
        }
        if (text[i] == '\r') {  // a CR of its own counts as a line break as well
            ++i;
            continue;
        }
        // Takes the continuation bytes along with their lead byte, so a character is never split
        // and counts once towards the width, however many bytes it has.
        std::size_t ende = i + 1;
        while (ende < text.size() && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80) ++ende;
        bemerkung.append(text, i, ende - i);
        ++zeichen;
        i = ende;
    }
    // The count cannot be negative: a line break is added only if both characters fit, any other
    // character only below the limit.
    bemerkung.append(static_cast<std::size_t>(kBemerkungBreite - zeichen), ' ');
    return bemerkung;
}

void BemerkungSpeichern(Zustand& z, int a, const std::string& boxtext) {
    if (a < 0 || a >= kROMGroesse) return;
    Bemerkung& b = z.MikrocodeBemerkungen[static_cast<std::size_t>(a)];
    b.Text = BemerkungAusBox(boxtext);
    b.Markierung = '*';
    ROMGeaendertSetzen(z);
}

// ---------------------------------------------------------------- reset

void MikrocodeResetten(Zustand& z, int a) {
    if (a < 0 || a >= kROMGroesse) return;
    Mikrocodebefehl& m = z.Mikrocode[static_cast<std::size_t>(a)];
    // Copied out first, since the assignment below overwrites the whole record, address included.
    const std::string adresse = m.Adresse;
    m = Mikrocodebefehl{};
    m.Adresse = adresse;
    ROMGeaendertSetzen(z);
}

}  // namespace trevolin
