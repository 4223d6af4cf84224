/*
 * Gives the machine state its start values and holds the operations that keep parts of it
 * consistent. The initialisers write straight into the Zustand passed to them;
 * SpeicherInitialisieren begins by clearing the current microinstruction, because it uses that
 * register as the template for the whole ROM. Names, remarks and mnemonics written here go through
 * FesteBreite, so their column widths hold in characters even with umlauts. The MDR's digits and
 * its value change together in MDRZiffernSetzen, which MDRByteanzahlAendern also uses. The segment
 * searches read the mnemonics afresh on each call, so an edited mnemonic counts at once.
 */
#include "zustand.h"

#include "zahlen.h"

#include <stdexcept>

namespace trevolin {

// ---------------------------------------------------------------- IOSchalterFeld

char& IOSchalterFeld::operator[](int k) {
    switch (k) {
    case 1: return IO1;
    case 2: return IO2;
    case 3: return IO3;
    case 4: return IO4;
    case 5: return IO5;
    case 6: return IO6;
    case 7: return IO7;
    case 8: return IO8;
    default: throw std::out_of_range("IO switch number outside 1 to 8");
    }
}

char IOSchalterFeld::operator[](int k) const {
    // Casting const away only reuses the switch above: the character is copied out, nothing is
    // written, and an index outside 1 to 8 throws here too.
    return const_cast<IOSchalterFeld&>(*this)[k];
}

std::string IOSchalterFeld::Text() const {
    return std::string{IO1, IO2, IO3, IO4, IO5, IO6, IO7, IO8};
}

// Character k - 1 goes to switch k: "101" sets IO1 and IO3, and the five missing positions become
// '0'. Characters after the eighth are not read.
void IOSchalterFeld::SetzeText(const std::string& acht) {
    for (int k = 1; k <= 8; ++k) {
        (*this)[k] = static_cast<std::size_t>(k) <= acht.size() ? acht[static_cast<std::size_t>(k - 1)] : '0';
    }
}

// The address takes part, so equal switch settings at two ROM addresses still compare as
// different.
bool Mikrocodebefehl::operator==(const Mikrocodebefehl& o) const {
    return Adresse == o.Adresse && MC == o.MC && MCN.Sprungmode == o.MCN.Sprungmode &&
           MCN.Maske == o.MCN.Maske && ALUFC == o.ALUFC && XBus == o.XBus && YBus == o.YBus &&
           ZBus == o.ZBus && IOSchalter.Text() == o.IOSchalter.Text() && Byteformat == o.Byteformat;
}

// ---------------------------------------------------------------- text helpers

namespace {
// In UTF-8 the second and later bytes of a character have the form 10xxxxxx. "Ü" is C3 9C: C3
// masks to C0 and starts a character, 9C masks to 80 and continues it.
bool IstFolgebyte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

int Zeichenanzahl(const std::string& utf8) {
    int n = 0;
    for (char c : utf8) {
        if (!IstFolgebyte(c)) ++n;
    }
    return n;
}

std::string FesteBreite(const std::string& utf8, int breite) {
    if (breite <= 0) return std::string();
    int n = 0;
    std::string::size_type i = 0;
    // Stopping only at a first byte keeps a character's bytes together. "aÜb" cut to 2 stops at
    // byte 3 with n = 2 and keeps "aÜ"; a shorter text runs to its end, and n is then its length.
    for (; i < utf8.size(); ++i) {
        if (!IstFolgebyte(utf8[i])) {
            if (n == breite) break;  // cut before the (breite + 1)-th character
            ++n;
        }
    }
    std::string text = utf8.substr(0, i);
    // n never exceeds breite, so the difference cannot turn negative before the cast to an
    // unsigned size.
    text.append(static_cast<std::size_t>(breite - n), ' ');
    return text;
}

std::string OhneEndLeerzeichen(const std::string& text) {
    std::string::size_type e = text.find_last_not_of(' ');
    // npos means that the text is empty or all blanks; both give an empty text.
    return e == std::string::npos ? std::string() : text.substr(0, e + 1);
}

std::string StandardBemerkungstext() {
    const std::string zeilenende = "\r\n";
    std::string text = "Phase 1:" + zeilenende + zeilenende + "Phase 2:" + zeilenende + zeilenende +
                       "Phase 3:";
    // CR and LF count as characters: the text is 42 long here, so 470 blanks follow.
    for (int i = 0; i < 5; ++i) text += zeilenende;
    return FesteBreite(text, kBemerkungBreite);
}

// ---------------------------------------------------------------- initialisers

void MikrocodeRegisterLoeschen(Zustand& z) {
    z.AktuellerMikrocodebefehl = Mikrocodebefehl{};
}

void BemerkungenInitialisieren(Zustand& z) {
    const std::string text = StandardBemerkungstext();
    for (int a = 0; a < kROMGroesse; ++a) {
        Bemerkung& b = z.MikrocodeBemerkungen[static_cast<std::size_t>(a)];
        b.Adresse = a;
        b.Text = text;
        b.Markierung = ' ';
    }
}

void SpeicherInitialisieren(Zustand& z) {
    MikrocodeRegisterLoeschen(z);
    for (int a = 0; a < kROMGroesse; ++a) {
        Mikrocodebefehl& m = z.Mikrocode[static_cast<std::size_t>(a)];
        // The copy must come before the address, since it brings the template's "000H" with it.
        // The last cell, 1023, becomes "3FFH".
        m = z.AktuellerMikrocodebefehl;
        m.Adresse = ZahlInSystemzahl(a, 16, 3) + "H";
    }
    // Only the addresses are set; the stored bytes keep their values.
    for (int a = 0; a < kRAMGroesse; ++a) z.RAMSpeicher[static_cast<std::size_t>(a)].Adresse = a;
    for (int s = 0; s < kSegmente; ++s) {
        z.Mnemoniks[static_cast<std::size_t>(s)] =
            FesteBreite("Opcode " + ZahlInSystemzahl(s, 16, 2) + "H", kMnemonikBreite);
    }
}

void ALUBefehleInitialisieren(Zustand& z) {
    static const char* const kNamen[32] = {
        "Z:=Z (Wait)", "Z:=-Z",         "Z:=X",          "Z:=-X",
        "Z:=Y",        "Z:=-Y",         "Z:=Y, X<->Y",   "Z:=X, X<->Y",
        "Z:=Y, Y->X",  "Z:=X+1",        "Z:=X-1",        "Z:=X+Y",
        "Z:=X-Y",      "Z:=X MUL Y",    "Z:=X DIV Y",    "Z:=X MOD Y",
        "Z:=X SAL Y",  "Z:=X SAR Y",    "Z:=CMP arith. X,Y", "Z:=X AND Y",
        "Z:=X NAND Y", "Z:=X OR Y",     "Z:=X NOR Y",    "Z:=X XOR Y",
        "Z:=X NXOR Y", "Z:=X SLL Y",    "Z:=X SLR Y",    "Z:=CMP log. X,Y",
        "X:=00000000H", "X:=FFFFFFFFH", "Y:=00000000H",  "Y:=FFFFFFFFH",
    };
    // The order has to be ascending: codes 64 to 127 are built from the finished names of codes 0
    // to 63.
    for (int c = 0; c < kALUBefehle; ++c) {
        std::string name;
        if (c < 32) {
            name = kNamen[c];
        } else if (c < 48) {
            // Code 42 gives "X:=0000000AH, Z:=X".
            name = "X:=" + ZahlInSystemzahl(c - 32, 16, 8) + "H, Z:=X";
        } else if (c < 64) {
            name = "Y:=" + ZahlInSystemzahl(c - 48, 16, 8) + "H, Z:=Y";
        } else {
            // The stored name is already padded to 30 characters; without stripping the blanks, ",
            // CC" would land behind the width and be cut off again. Code 113 takes the name of
            // code 49 and becomes "Y:=00000001H, Z:=Y, CC".
            name = OhneEndLeerzeichen(z.ALUBefehle[static_cast<std::size_t>(c - 64)].Name) + ", CC";
        }
        ALUBefehl& b = z.ALUBefehle[static_cast<std::size_t>(c)];
        b.Code = c;
        b.Name = FesteBreite(name, kALUNameBreite);
    }
}

void MCARModiInitialisieren(Zustand& z) {
    // Any other language number leaves the table as it was. Only the fifth text depends on the
    // language.
    if (z.Sprache != 0 && z.Sprache != 1) return;
    const char* const namen[kMCARModi] = {
        "MCAR:=4xMCN", "MCAR:=MCAR+1+4xMCN", "MCAR:=MCAR+1-4xMCN", "MCAR:=4xMCOP(abs.)",
        z.Sprache == 0 ? "MCAR:=4xMCOP(bed.)" : "MCAR:=4xMCOP(cond.)",
    };
    for (int i = 0; i < kMCARModi; ++i) {
        z.MCARModi[static_cast<std::size_t>(i)] = FesteBreite(namen[i], kMCARModusBreite);
    }
}

// ---------------------------------------------------------------- MDR

void MDRZiffernSetzen(Zustand& z, const std::string& ziffern) {
    z.MDRZiffern = ziffern;
    z.MDRWert = SystemzahlInZahlMitVorzeichen(ziffern, 16);
}

// Widening pads with zeros and does not extend the sign, so the value can change: "FF" is -1, but
// with n = 2 it becomes "00FF", which is 255. Narrowing "12FF" to one byte gives "FF" and thus -1.
void MDRByteanzahlAendern(Zustand& z, int n) {
    if (n < 1) n = 1;
    if (n > 4) n = 4;
    // The eight zeros guarantee at least 2 * 4 digits, so the start position below cannot
    // underflow, even when the MDR text is still empty.
    const std::string t = "00000000" + z.MDRZiffern;
    MDRZiffernSetzen(z, t.substr(t.size() - static_cast<std::size_t>(2 * n)));
}

// ---------------------------------------------------------------- segment markers

namespace {
std::string Gross(const std::string& text) {
    std::string g = text;
    for (char& c : g) {
        // Only ASCII letters are raised; the bytes of an umlaut lie outside this range and stay
        // intact. The markers searched for are plain ASCII.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return g;
}

bool Enthaelt(const std::string& text, const char* teil) {
    return text.find(teil) != std::string::npos;
}
}  // namespace

int FetchSegment(const Zustand& z) {
    for (int s = 0; s < kSegmente; ++s) {
        const std::string g = Gross(z.Mnemoniks[static_cast<std::size_t>(s)]);
        // The three parts may stand in any order and anywhere in the mnemonic, but all must occur.
        // The lowest matching segment wins.
        if (Enthaelt(g, "LOAD") && Enthaelt(g, "INC") && Enthaelt(g, "EXE")) return s;
    }
    return -1;
}

int BreakSegment(const Zustand& z) {
    for (int s = 0; s < kSegmente; ++s) {
        const std::string g = Gross(z.Mnemoniks[static_cast<std::size_t>(s)]);
        // One part is enough here, also inside a longer word: "nonstop" matches through "STOP".
        if (Enthaelt(g, "BREAK") || Enthaelt(g, "HALT") || Enthaelt(g, "STOP")) return s;
    }
    return -1;
}

}  // namespace trevolin
