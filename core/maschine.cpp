/*
 * Simulates a microprogrammed machine whose work is split into three phases: get, calculate and
 * put. The get phase loads X, Y, the MDR and MCOP, the calculate phase computes Z, the flags and
 * the next microcode address, and the put phase moves Z onward and fetches the next instruction.
 * All machine state lives in the shared `Zustand`; each phase writes its results there and to the
 * display, so the phases depend on running in that order. Single steps, three-phase steps and
 * timer-driven runs all go through `EinzelphaseAusfuehren`, and `phaseLaeuft_` keeps them from
 * interleaving.
 */
#include "maschine.h"

#include "zahlen.h"

#include <cmath>
#include <cstdint>

namespace trevolin {

namespace {

// The registers are held as doubles, which represent all these powers of two exactly. A sum or
// product beyond 32 bits therefore survives in Z and can be recognised by `Ueberlauf32`; wrapping
// to 32 bits happens only in the logical operations.
constexpr double kZwei32 = 4294967296.0;
constexpr double kZwei36 = 68719476736.0;
constexpr double kZwei35 = 34359738368.0;
constexpr double kGroessterInt32 = 2147483647.0;
constexpr double kKleinsterInt32 = -2147483648.0;

// Character i (from 0) of a switch row is "1". A row that is too short has "0" there.
bool Bit(const std::string& zeile, std::size_t i) {
    return i < zeile.size() && zeile[i] == '1';
}

// A bit field read as a binary number, reduced to `bits` bits.
int Binaer(const std::string& feld, int bits) {
    return SystemzahlInZahl(feld, 2) & ((1 << bits) - 1);
}

// `a` is the high bit and `b` the low one, so '1','0' gives 2. Any character other than '1' counts
// as 0.
int Binaer(char a, char b) {
    return (a == '1' ? 2 : 0) + (b == '1' ? 1 : 0);
}

// The value modulo 2^32 as an unsigned 32-bit word (its 32-character binary text).
std::uint32_t Wort32(double v) {
    // Converting an infinite or NaN double to an integer is undefined in C++, so such a value is
    // turned into 0 first. `fmod` keeps the sign of its argument, hence the correction after it:
    // -1 becomes 4294967295, and 4294967301 becomes 5.
    if (!std::isfinite(v)) return 0;
    double r = std::fmod(std::trunc(v), kZwei32);
    if (r < 0) r += kZwei32;
    return static_cast<std::uint32_t>(r);
}

// A 32-bit word read as two's complement.
double Vorzeichenbehaftet(std::uint32_t w) {
    return w >= 0x80000000u ? static_cast<double>(w) - kZwei32 : static_cast<double>(w);
}

// The value reduced into -2^35 .. 2^35 - 1 (its nine-digit hexadecimal radix complement read back).
double Reduziert36(double v) {
    // The upper half of the range stands for negative numbers: 2^35 - 1 stays as it is, while 2^35
    // comes back as -2^35.
    if (!std::isfinite(v)) return 0;
    double r = std::fmod(std::trunc(v), kZwei36);
    if (r < 0) r += kZwei36;
    return r >= kZwei35 ? r - kZwei36 : r;
}

// One of three bits is set: 8 for zero, 4 for positive, 2 for negative. Bit 1 is left free for the
// caller, which adds it for an overflow or a division by zero. The mask of a conditional jump is
// compared with this same layout.
int Vorzeichenflags(double z) {
    return z == 0 ? 8 : (z > 0 ? 4 : 2);
}

bool Ueberlauf32(double z) {
    return z > kGroessterInt32 || z < kKleinsterInt32;
}

std::string Dezimal(int v) {
    return std::to_string(v);
}

}  // namespace

Maschine::Maschine(Zustand& zustand, Anzeige& anzeige, Dialoge& dialoge, Uhr& uhr, Zufall& zufall)
    : z_(zustand), anzeige_(anzeige), dialoge_(dialoge), uhr_(uhr), zufall_(zufall) {}

// ---------------------------------------------------------------- display formats

std::string Maschine::MikrocodeText(const Mikrocodebefehl& m, bool doppelteLuecken) const {
    // `doppelteLuecken` widens only the gaps around the middle group, from the ALU code to the Z
    // bus. The put phase shows the wide form, the reset the narrow one.
    const char* luecke = doppelteLuecken ? "  " : " ";
    std::string t;
    t.reserve(60);
    t += m.MC;
    t += ' ';
    t += m.MCN.Sprungmode;
    t += ' ';
    t += m.MCN.Maske;
    t += luecke;
    t += m.ALUFC;
    t += ' ';
    t += m.XBus;
    t += ' ';
    t += m.YBus;
    t += ' ';
    t += m.ZBus;
    t += luecke;
    t += m.IOSchalter.Text();
    t += ' ';
    t += m.Byteformat;
    return t;
}

std::string Maschine::IOStatusText() const {
    static const char* const kDeutsch[4] = {"Wartend", "Lesend", "Schreibend", "Wartend"};
    static const char* const kEnglisch[4] = {"Waiting", "Reading", "Writing", "Waiting"};
    // The mask keeps the index inside the four entries. Status 1 is a read and 2 a write; 0 and 3
    // both count as waiting, which matches the comparisons in `Holphase` and `Bringphase`.
    const int s = z_.IOStatusWert & 3;
    if (z_.Sprache == 0) return kDeutsch[s];
    if (z_.Sprache == 1) return kEnglisch[s];
    return std::string();
}

std::string Maschine::PhasenTasteText(int phase) const {
    static const char* const kDeutsch[3] = {"Holphase Phase &", "Rechenphase Phase &", "Bringphase Phase &"};
    static const char* const kEnglisch[3] = {"Get Phase &", "Calculate Phase &", "Put Phase &"};
    if (!SpracheGueltig()) return std::string();
    // Brings any phase number into 1 to 3, so 4 gives 1 and 0 gives 3. The digit is appended
    // directly behind the "&" that ends each caption.
    const int n = ModuloPositiv(phase - 1, 3) + 1;
    return std::string(z_.Sprache == 0 ? kDeutsch[n - 1] : kEnglisch[n - 1]) + Dezimal(n);
}

std::string Maschine::AktuellerMCText(int phase) const {
    if (!SpracheGueltig()) return std::string();
    const int n = ModuloPositiv(phase - 1, 3) + 1;
    const std::string& adresse = z_.AktuellerMikrocodebefehl.Adresse;
    if (z_.Sprache == 0) return "Mikrocode-Anweisung " + adresse + " für die Phase " + Dezimal(n) + ":";
    return "Microcode Instruction " + adresse + " in Phase " + Dezimal(n) + ":";
}

std::string Maschine::MCOperationText() const {
    // Modes 0 to 2 of the MC field name themselves; mode 3 is split by the jump mode. For MC "11"
    // with jump mode "01" the name is entry 3 + 1 = 4.
    const Mikrocodebefehl& m = z_.AktuellerMikrocodebefehl;
    const int mc = Binaer(m.MC, 2);
    int name = mc;
    if (mc == 3) {
        const int j = Binaer(m.MCN.Sprungmode, 2);
        if (j >= 2) return std::string();  // these two modes keep the next address and have no name
        name = 3 + j;
    }
    return OhneEndLeerzeichen(z_.MCARModi[static_cast<std::size_t>(name)]);
}

void Maschine::MikrocodeFelderZeigen() {
    const Mikrocodebefehl& m = z_.AktuellerMikrocodebefehl;
    Zeige(Feld::MC, m.MC);
    Zeige(Feld::MCNext, m.MCN.Sprungmode + m.MCN.Maske);
    Zeige(Feld::ALU_FC, m.ALUFC);
    Zeige(Feld::X_Bus, m.XBus);
    Zeige(Feld::Y_Bus, m.YBus);
    Zeige(Feld::Z_Bus, m.ZBus);
    Zeige(Feld::IOSchalter, m.IOSchalter.Text());
    Zeige(Feld::IOModus, m.Byteformat);
}

// English has different captions for a run that was stopped and one that reached its halt address,
// while German uses one text for both. `art` therefore has to say how the run ended. A language
// other than 0 or 1 gives an empty text.
std::string Maschine::ZyklusTasteText(LaufText art) const {
    if (z_.Sprache == 0) {
        return art == LaufText::Laeuft ? "&Zyklus anhalten!" : "&Load-Inc.-Execute Zyklus";
    }
    if (z_.Sprache == 1) {
        switch (art) {
        case LaufText::Laeuft: return "Stop &Cycle!";
        case LaufText::Angehalten: return "&Load-Inc.-Execute Cycle";
        case LaufText::Erreicht: return "&Load Inc. Execute Cycle";
        }
    }
    return std::string();
}

std::string Maschine::BreakPointTasteText(LaufText art) const {
    if (z_.Sprache == 0) {
        return art == LaufText::Laeuft ? "&Programm anhalten!" : "&Break-Point-Ablauf";
    }
    if (z_.Sprache == 1) {
        switch (art) {
        case LaufText::Laeuft: return "&Stop program!";
        case LaufText::Angehalten: return "&Break Point Run";
        case LaufText::Erreicht: return "&Break Point Running";
        }
    }
    return std::string();
}

double Maschine::MDRWertAus(const std::string& ziffern) {
    return SystemzahlInZahlMitVorzeichen(ziffern, 16);
}

void Maschine::MCDRSpeicherZeigen(const std::string& text) {
    // The copy is what `Holphase` falls back on when the display cannot supply the text of this
    // field.
    mcdrSpeicherText_ = text;
    Zeige(Feld::MCDR_Speicher, text);
}

// ---------------------------------------------------------------- MDR

void Maschine::MDRAusRAMLesen() {
    // The byte count is clamped to 1 to 4 and the address wraps at the end of the RAM, so a read
    // of two bytes at the last address continues at address 0. The lowest address supplies the
    // leading digits: bytes 12 and 34 (hexadecimal) give "1234".
    const int n = z_.ByteAnzahlWert < 1 ? 1 : (z_.ByteAnzahlWert > 4 ? 4 : z_.ByteAnzahlWert);
    const int mar = ModuloPositiv(z_.MARWert, kRAMGroesse);
    std::string ziffern;
    for (int i = 0; i < n; ++i) {
        const int wert = z_.RAMSpeicher[static_cast<std::size_t>((mar + i) % kRAMGroesse)].Wert;
        ziffern += ZahlInSystemzahl(ModuloPositiv(wert, 256), 16, 2);
    }
    MDRZiffernSetzen(z_, ziffern);
}

void Maschine::MDRBytesAnpassen(int n) {
    MDRByteanzahlAendern(z_, n);
}

// ---------------------------------------------------------------- phases

void Maschine::Phasenvorspann() {
    if (SpracheGueltig()) {
        // `EinzelphaseAusfuehren` has already set `Phase` to the phase now starting, so this
        // yields the one after it. During the get phase `Phase` is 1 and the button announces
        // phase 2; during the put phase it is 3 and the button announces phase 1.
        const int n = ModuloPositiv(z_.Phase, 3) + 1;
        Zeige(Feld::Einzelphasetaste, PhasenTasteText(n));
        Zeige(Feld::Bezeichnung_AktuellerMC, AktuellerMCText(n));
    }
    // The upper limit equals the largest delay that `VerzoegerungFuerSchieber` returns. The wait
    // comes after the captions and before the phase touches any register.
    uhr_.Warten(z_.Verzoegerung < 0 ? 0 : (z_.Verzoegerung > 2880 ? 2880 : z_.Verzoegerung));
}

void Maschine::Holphase() {
    Phasenvorspann();
    const Mikrocodebefehl& m = z_.AktuellerMikrocodebefehl;
    const int mar = ModuloPositiv(z_.MARWert, kRAMGroesse);

    // The status was decoded from this instruction at the end of the previous put phase, or by the
    // reset. The read must come first, because the moves from the MDR to Y and to MCOP below use
    // the bytes it brings in.
    if (z_.IOStatusWert == 1) {
        MDRAusRAMLesen();
        anzeige_.RAMZeileWaehlen(mar / 8);
        Zeige(Feld::MDR, z_.MDRZiffern + "H");
    }

    // The bits are taken from left to right and each set one overwrites X, so with several set the
    // register with the highest number wins. With none set X keeps its value. The Y bus works the
    // same way.
    for (std::size_t k = 0; k < 8; ++k) {
        if (Bit(m.XBus, k)) z_.XWert = z_.AllzweckregisterWert[k];
    }
    Zeige(Feld::X_Register, HexText(z_.XWert, 8));
    for (std::size_t k = 0; k < 8; ++k) {
        if (Bit(m.YBus, k)) z_.YWert = z_.AllzweckregisterWert[k];
    }
    Zeige(Feld::Y_Register, HexText(z_.YWert, 8));

    // Runs after the Y bus and so takes precedence over it. The digits are padded with zeros to
    // eight, so a one-byte MDR "FF" is converted as "000000FF", not as a negative byte.
    if (m.IOSchalter.IO4 == '1') {
        const std::string t = "00000000" + z_.MDRZiffern;
        z_.YWert = SystemzahlInZahlMitVorzeichen(t.substr(t.size() - 8), 16);
        Zeige(Feld::Y_Register, HexText(z_.YWert, 8));
    }

    if (m.IOSchalter.IO5 == '1') {
        // The last byte of the MDR, 0 to 255, whatever the byte count.
        const std::string t = "00" + z_.MDRZiffern;
        // An MDR of "12AB" gives AB, which is 171. The calculate phase turns this into the jump
        // target 4 x 171 = 684.
        z_.MCOPWert = SystemzahlInZahl(t.substr(t.size() - 2), 16) & 255;
        Zeige(Feld::MCOP, HexText(z_.MCOPWert, 2));
        anzeige_.DisassemblerZeileWaehlen(mar);
    }

    Zeige(Feld::MCN, m.MCN.Sprungmode + m.MCN.Maske + "B");
    Zeige(Feld::MCAR_Maske, m.MCN.Maske + "B");

    // Seven bits, 0 to 127, used as an index into `ALUBefehle`. The low six select the operation
    // in `Rechenphase`; the top one (64) decides whether the flags are also copied into the CC
    // register.
    z_.ALUFCWert = Binaer(m.ALUFC, 7);
    Zeige(Feld::ALU_Operation, OhneEndLeerzeichen(z_.ALUBefehle[static_cast<std::size_t>(z_.ALUFCWert)].Name));

    // The text shown in the memory field is preferred, and the stored copy is used only when the
    // display does not deliver one.
    std::string angezeigt;
    if (!anzeige_.AngezeigterText(Feld::MCDR_Speicher, angezeigt)) angezeigt = mcdrSpeicherText_;
    Zeige(Feld::MCDR_Adressrechner, angezeigt);

    Zeige(Feld::MCAR_Adressrechner, HexText(z_.MCARWert, 3));
}

void Maschine::Rechenphase() {
    Phasenvorspann();
    const Mikrocodebefehl& m = z_.AktuellerMikrocodebefehl;

    z_.ALUFCWert &= 127;
    const int op = z_.ALUFCWert & 63;
    // These are references into the state, so an operation that assigns X or Y changes the
    // register at once. Z is changed only after the switch, through `ergebnis`.
    double& X = z_.XWert;
    double& Y = z_.YWert;
    double& Z = z_.ZWert;
    // The shift count is fixed before the switch can alter Y, and is always 0 to 31: a Y of 33
    // shifts by 1, a Y of -1 by 31.
    const int k = ModuloPositiv(Y, 32);

    // The new Z; `neu` stays false where Z keeps its value.
    bool neu = true;
    bool divisionDurchNull = false;
    double ergebnis = Z;
    // Logical results are read back as signed 32-bit numbers, so the complement of 0 arrives in Z
    // as -1 and sets the negative flag.
    auto logisch = [&](std::uint32_t w) { ergebnis = Vorzeichenbehaftet(w); };
    const std::uint32_t x32 = Wort32(X), y32 = Wort32(Y);
    const unsigned kk = static_cast<unsigned>(k);

    switch (op) {
    case 0: neu = false; break;
    case 1: ergebnis = -Z; break;
    case 2: ergebnis = X; break;
    case 3: ergebnis = -X; break;
    case 4: ergebnis = Y; break;
    case 5: ergebnis = -Y; break;
    case 6:
    case 7: {
        // The result is chosen before the exchange: operation 6 puts the old Y into Z, operation 7
        // the old X. With X = 3 and Y = 8 both leave X = 8 and Y = 3, and Z becomes 8 or 3.
        ergebnis = op == 6 ? Y : X;
        const double t = X;
        X = Y;
        Y = t;
        break;
    }
    case 8: ergebnis = Y; X = Y; break;
    case 9: ergebnis = X + 1; break;
    case 10: ergebnis = X - 1; break;
    case 11: ergebnis = X + Y; break;
    case 12: ergebnis = X - Y; break;
    case 13: ergebnis = X * Y; break;
    case 14:
        if (Y == 0) { neu = false; divisionDurchNull = true; }
        else ergebnis = Abschneiden(X / Y);
        break;
    // Uses the same `Abschneiden` as the division above, so quotient times Y plus remainder gives
    // X again. A zero Y leaves Z untouched and is reported through the flags.
    case 15:
        if (Y == 0) { neu = false; divisionDurchNull = true; }
        else ergebnis = X - Abschneiden(X / Y) * Y;
        break;
    case 16: logisch(kk == 0 ? x32 : x32 << kk); break;
    case 17: logisch(kk == 0 ? x32 : x32 >> kk); break;
    case 18: ergebnis = X - Y; break;
    case 19: logisch(x32 & y32); break;
    case 20: logisch(~(x32 & y32)); break;
    case 21: logisch(x32 | y32); break;
    case 22: logisch(~(x32 | y32)); break;
    case 23: logisch(x32 ^ y32); break;
    case 24: logisch(~(x32 ^ y32)); break;
    // A count of 0 needs its own branch, because the opposite shift would then be by 32, which is
    // undefined for a 32-bit word.
    case 25: logisch(kk == 0 ? x32 : (x32 << kk) | (x32 >> (32u - kk))); break;
    case 26: logisch(kk == 0 ? x32 : (x32 >> kk) | (x32 << (32u - kk))); break;
    case 27: ergebnis = Reduziert36(X) - Reduziert36(Y); break;
    // Operations 28 to 31 load only X or Y. Z stays as it was, and the flags below are then formed
    // from that old Z.
    case 28: X = 0; neu = false; break;
    case 29: X = kZwei32 - 1; neu = false; break;
    case 30: Y = 0; neu = false; break;
    case 31: Y = kZwei32 - 1; neu = false; break;
    default:
        // The operation number itself carries a constant from 0 to 15. Operation 37 loads 5 into X
        // and Z, operation 53 loads 5 into Y and Z.
        if (op < 48) { X = op - 32; ergebnis = X; }
        else { Y = op - 48; ergebnis = Y; }
        break;
    }

    // A result beyond the range of floating point leaves Z as it was and is marked like a division
    // by zero.
    bool nichtEndlich = false;
    if (neu) {
        if (std::isfinite(ergebnis)) Z = ergebnis;
        else nichtEndlich = true;
    }

    Zeige(Feld::Z_Register, HexText(Z, 8));
    Zeige(Feld::X_Register, HexText(X, 8));
    Zeige(Feld::Y_Register, HexText(Y, 8));

    int flags;
    if (divisionDurchNull || nichtEndlich) {
        // Z was not replaced here, so its sign flags describe the old value. Only the comparison
        // (operation 18) takes its flags from X and Y directly. The added 1 marks the failure; a
        // division by zero with an old Z of 7 gives 4 + 1 = 5.
        flags = (op == 18 ? (X == Y ? 8 : (X > Y ? 4 : 2)) : Vorzeichenflags(Z)) + 1;
    } else if (op == 14 || op == 15 || op == 27) {
        // Division, remainder and the 36-bit subtraction report only zero or the sign; bit 1 stays
        // clear even when Z lies outside the 32-bit range.
        flags = Vorzeichenflags(Z);
    } else if (op == 18) {
        flags = (X == Y ? 8 : (X > Y ? 4 : 2)) + (Ueberlauf32(Z) ? 1 : 0);
    } else {
        flags = Vorzeichenflags(Z) + (Ueberlauf32(Z) ? 1 : 0);
    }
    z_.CCRegisterALUWert = flags;
    Zeige(Feld::CC_Register_ALU, BinText(flags, 4));

    // Has to happen before the next address is chosen: a conditional jump in the same instruction
    // then tests the flags just computed. Without bit 64 it tests those kept from an earlier
    // instruction.
    if (z_.ALUFCWert > 63) {
        z_.CCRegisterWert = flags;
        Zeige(Feld::MCAR_CC_Register, BinText(flags, 4));
        Zeige(Feld::CC_Register, BinText(flags, 4));
    }

    const int mc = Binaer(m.MC, 2);
    const int mcar = ModuloPositiv(z_.MCARWert, kROMGroesse);
    const int mcop = z_.MCOPWert & 255;
    int ziel;
    if (mc < 3) {
        // Jump mode and mask together form one six-bit number here, counted in steps of four
        // addresses. From address 10 with the number 2, mode 0 goes to 8, mode 1 to 10 + 1 + 8 =
        // 19 and mode 2 to 10 + 1 - 8 = 3.
        z_.MCNWert = Binaer(m.MCN.Sprungmode + m.MCN.Maske, 6);
        if (mc == 0) ziel = 4 * z_.MCNWert;
        else if (mc == 1) ziel = mcar + 1 + 4 * z_.MCNWert;
        else ziel = mcar + 1 - 4 * z_.MCNWert;
    } else {
        z_.MaskeWert = Binaer(m.MCN.Maske, 4);
        const int j = Binaer(m.MCN.Sprungmode, 2);
        if (j == 0) {
            ziel = 4 * mcop;
            Zeige(Feld::MCAR_Faktor, "1");
        } else if (j == 1) {
            // One common bit is enough for the jump. Mask "1000" jumps on zero, "1100" on zero or
            // positive, and "0000" never does, so execution goes on at the following address.
            const int faktor = (z_.MaskeWert & z_.CCRegisterWert) != 0 ? 1 : 0;
            Zeige(Feld::MCAR_Faktor, " " + Dezimal(faktor));
            ziel = faktor == 1 ? 4 * mcop : mcar + 1;
        } else {
            // The previous put phase copied this same value into the MCAR, so keeping it makes the
            // instruction repeat. Directly after a reset it is instead the random address drawn
            // there.
            ziel = z_.NextMCARWert;
        }
    }
    // Targets outside the ROM wrap around: address 0 with mode 2 and the number 1 gives -3, which
    // becomes the third address from the end.
    z_.NextMCARWert = ModuloPositiv(ziel, kROMGroesse);
    Zeige(Feld::NextMCAR_Adressrechner, HexText(z_.NextMCARWert, 3));
}

void Maschine::Bringphase() {
    Phasenvorspann();
    // The moves use the byte count of the microinstruction being executed.
    const int n = z_.ByteAnzahlWert < 1 ? 1 : (z_.ByteAnzahlWert > 4 ? 4 : z_.ByteAnzahlWert);
    {
        const Mikrocodebefehl& m = z_.AktuellerMikrocodebefehl;
        const IOSchalterFeld& io = m.IOSchalter;

        // The order of the moves below matters. MAR and MDR take Z first, then Z may be reloaded
        // from the MDR or the MAR, then the RAM is written with the new MAR and MDR, and last the
        // registers take the final Z.
        if (io.IO1 == '1') {
            z_.MARWert = ModuloPositiv(z_.ZWert, kRAMGroesse);
            Zeige(Feld::MAR, HexText(z_.MARWert, 3));
        }
        if (io.IO2 == '1') {
            const std::string z8 = ZahlInSystemzahlMitVorzeichen(z_.ZWert, 16, 8);
            // Keeps the low `n` bytes of Z. With Z = 12345678 (hexadecimal) and two bytes the MDR
            // becomes "5678". The clamp of `n` to 1 to 4 keeps the start position within 0 to 6.
            MDRZiffernSetzen(z_, z8.substr(8 - static_cast<std::size_t>(2 * n)));
            Zeige(Feld::MDR, z_.MDRZiffern + "H");
        }
        // With IO2 set as well, Z comes back cut to the byte count: 12345678 (hexadecimal) with
        // two bytes ends as 00005678.
        if (io.IO3 == '1') {
            const std::string t = "00000000" + z_.MDRZiffern;
            z_.ZWert = SystemzahlInZahlMitVorzeichen(t.substr(t.size() - 8), 16);
            Zeige(Feld::Z_Register, HexText(z_.ZWert, 8));
        }

        const int naechste = ModuloPositiv(z_.NextMCARWert, kROMGroesse);
        // Four neighbouring ROM addresses form a segment and share one mnemonic, so address 684
        // belongs to segment 171.
        z_.AktuelleMnemonik = z_.Mnemoniks[static_cast<std::size_t>(naechste / 4)];
        Zeige(Feld::MnemonikLabel, z_.AktuelleMnemonik);

        // Runs after the move from the MDR, so if both switches are set Z ends up holding the MAR.
        if (io.IO6 == '1') {
            z_.ZWert = z_.MARWert;
            Zeige(Feld::Z_Register, HexText(z_.ZWert, 8));
        }

        // Still the status of the instruction being executed; it is replaced further down, once
        // the next instruction is known.
        if (z_.IOStatusWert == 2) {
            const int mar = ModuloPositiv(z_.MARWert, kRAMGroesse);
            for (int i = 0; i < n; ++i) {
                const std::size_t p = static_cast<std::size_t>(2 * i);
                // The leading digit pair goes to the lowest address, the same byte order in which
                // `MDRAusRAMLesen` reads. A pair missing from the MDR is written as 00.
                const std::string paar = p + 2 <= z_.MDRZiffern.size() ? z_.MDRZiffern.substr(p, 2) : "00";
                z_.RAMSpeicher[static_cast<std::size_t>((mar + i) % kRAMGroesse)].Wert = SystemzahlInZahl(paar, 16) & 255;
            }
            // Up to four bytes can reach into a second row of eight: four bytes from address 6
            // touch rows 0 and 1. Hence a second address, just behind the last byte and wrapped at
            // the end of the RAM.
            anzeige_.RAMInhalterneuern(mar);
            anzeige_.RAMInhalterneuern((mar + n) % kRAMGroesse);
            anzeige_.RAMZeileWaehlen(mar / 8);
            anzeige_.RAMZeileZeigen(mar / 8);
            anzeige_.DisassembleButtonAktivieren();
            z_.RAMGeaendert = 1;
        }

        // Every set bit stores Z, so one result can go to several registers at once, unlike the X
        // and Y buses, where one source wins.
        for (std::size_t k = 0; k < 8; ++k) {
            if (Bit(m.ZBus, k)) {
                z_.AllzweckregisterWert[k] = z_.ZWert;
                Zeige(AllzweckregisterFeld(static_cast<int>(k)), HexText(z_.ZWert, 8));
            }
        }
    }

    // From here on the next instruction is in force. All moves of the old one have to be finished,
    // since the following lines overwrite the current instruction, the IO status and the byte
    // count.
    z_.MCARWert = ModuloPositiv(z_.NextMCARWert, kROMGroesse);
    anzeige_.ROMZeileFolgen(z_.MCARWert);

    // In this mode the address advances but the instruction is not fetched from the ROM, so the
    // one already in `AktuellerMikrocodebefehl` is executed again.
    if (z_.ErkundungsmodusAktiv != 1) {
        z_.AktuellerMikrocodebefehl = z_.Mikrocode[static_cast<std::size_t>(z_.MCARWert)];
    }
    const Mikrocodebefehl& m = z_.AktuellerMikrocodebefehl;
    MikrocodeFelderZeigen();
    MCDRSpeicherZeigen(MikrocodeText(m, true));

    z_.IOStatusWert = Binaer(m.IOSchalter.IO7, m.IOSchalter.IO8);
    if (SpracheGueltig()) Zeige(Feld::IOStatus, IOStatusText());

    // The two bits encode 1 to 4 bytes, "00" being one. The MDR is then brought to the new width,
    // so that the next get phase already finds it matching the instruction.
    z_.ByteAnzahlWert = Binaer(m.Byteformat, 2) + 1;
    Zeige(Feld::ByteAnzahl, " " + Dezimal(z_.ByteAnzahlWert) + " Byte");
    MDRBytesAnpassen(z_.ByteAnzahlWert);
    Zeige(Feld::MDR, z_.MDRZiffern + "H");

    Zeige(Feld::MCAR_Speicher, HexText(z_.MCARWert, 3));

    // The current instruction does not come from the ROM address in this mode, so remark 0 is
    // shown instead of the remark of that address.
    const int bemerkung = z_.ErkundungsmodusAktiv == 1 ? 0 : z_.MCARWert;
    Zeige(Feld::Beschreibung, z_.MikrocodeBemerkungen[static_cast<std::size_t>(bemerkung)].Text);

    if (SpracheGueltig()) {
        Zeige(Feld::Beschreibungsfeldueberschrift, (z_.Sprache == 0 ? "Mikrocode " : "Microcode ") + m.Adresse);
        Zeige(Feld::Bezeichnung_AktuellerMC, AktuellerMCText(ModuloPositiv(z_.Phase, 3) + 1));
    }

    z_.AktuelleMnemonik = z_.Mnemoniks[static_cast<std::size_t>(z_.MCARWert / 4)];
    Zeige(Feld::MnemonikLabel, z_.AktuelleMnemonik);

    z_.ALUFCWert = Binaer(m.ALUFC, 7);
    Zeige(Feld::ALU_Operation, OhneEndLeerzeichen(z_.ALUBefehle[static_cast<std::size_t>(z_.ALUFCWert)].Name));

    Zeige(Feld::MC_Operation, MCOperationText());
}

// ---------------------------------------------------------------- clock

namespace {
// Marks a phase (or a whole three-phase step) as running for as long as it lives.
class PhasenWaechter {
public:
    explicit PhasenWaechter(bool& laeuft) : laeuft_(laeuft), vorher_(laeuft) { laeuft_ = true; }
    // Puts back the earlier value instead of simply clearing the flag. As a destructor it also
    // runs when a phase throws, so the machine cannot remain blocked.
    ~PhasenWaechter() { laeuft_ = vorher_; }
    PhasenWaechter(const PhasenWaechter&) = delete;
    PhasenWaechter& operator=(const PhasenWaechter&) = delete;

private:
    bool& laeuft_;
    bool vorher_;
};
// A run that cannot start for want of its segment: the box in the current language, then one
// three-phase step, and no run.
void OhneLaufEinTakt(Maschine& m, const char* titelDe, const char* textDe, const char* titelEn,
                     const char* textEn) {
    Zustand& z = m.zustand();
    if (z.Sprache == 0) m.dialoge().Meldung(Symbol::Information, titelDe, textDe);
    else if (z.Sprache == 1) m.dialoge().Meldung(Symbol::Information, titelEn, textEn);
    m.DreiphasentaktAusfuehren();
    if (z.ZyklusLaeuft != 0 || z.ProgrammLaeuft != 0) {
        // The timer goes off: a run of the other button that was going ends too, and both
        // buttons say so.
        m.LaufAnhalten();
    } else {
        m.uhr().TaktgeberAktivieren(false);
    }
    z.Haltadresse = 0;
}
}  // namespace

// `Phase` holds the phase executed last, 1 to 3. A value of 3 gives k = 0, so the get phase runs
// and `Phase` becomes 1. It is set before the call because the phase derives its captions from it.
// `Leitungen` receives the number of the phase that comes next. There is no check of
// `phaseLaeuft_` here; callers must hold the guard.
void Maschine::EinzelphaseAusfuehren() {
    const int k = ModuloPositiv(z_.Phase, 3);
    z_.Phase = k + 1;
    switch (k) {
    case 0: Holphase(); anzeige_.Leitungen(2); break;
    case 1: Rechenphase(); anzeige_.Leitungen(3); break;
    default: Bringphase(); anzeige_.Leitungen(1); break;
    }
}

void Maschine::Einzelphase() {
    if (phaseLaeuft_) return;
    PhasenWaechter waechter(phaseLaeuft_);
    EinzelphaseAusfuehren();
}

void Maschine::DreiphasentaktIntern() {
    // Runs only up to the end of the put phase. After a single get phase (`Phase` 1) two phases
    // remain, after the calculate phase one, and from the put phase a whole round of three. Any
    // other value runs nothing.
    int anzahl = 0;
    switch (z_.Phase) {
    case 1: anzahl = 2; break;
    case 2: anzahl = 1; break;
    case 3: anzahl = 3; break;
    default: anzahl = 0; break;
    }
    PhasenWaechter waechter(phaseLaeuft_);
    for (int i = 0; i < anzahl; ++i) EinzelphaseAusfuehren();
}

void Maschine::DreiphasentaktAusfuehren() {
    if (phaseLaeuft_) return;
    DreiphasentaktIntern();
}

void Maschine::Laufbeschriftung(LaufText zyklus, LaufText programm) {
    if (!SpracheGueltig()) return;
    Zeige(Feld::LoadIncExecZyklus, ZyklusTasteText(zyklus));
    Zeige(Feld::Break_Point, BreakPointTasteText(programm));
}

// The button works as a switch: it ends a running cycle or starts one that halts at the first
// address of the fetch segment. Both kinds of run share the one timer and the one `Haltadresse`,
// so the run started last determines where the timer stops.
void Maschine::LoadIncExecZyklusClick() {
    if (phaseLaeuft_) return;
    if (z_.ZyklusLaeuft == 1) {
        uhr_.TaktgeberAktivieren(false);
        z_.ZyklusLaeuft = 0;
        if (SpracheGueltig()) Zeige(Feld::LoadIncExecZyklus, ZyklusTasteText(LaufText::Angehalten));
        return;
    }
    const int s = FetchSegment(z_);
    if (s >= 0) {
        z_.ZyklusLaeuft = 1;
        if (SpracheGueltig()) Zeige(Feld::LoadIncExecZyklus, ZyklusTasteText(LaufText::Laeuft));
        // The first step is taken before the timer starts. `TaktgeberTick` compares the address
        // before stepping, so without it a run beginning at the halt address itself would end at
        // its first tick.
        DreiphasentaktIntern();
        uhr_.TaktgeberAktivieren(true);
        z_.Haltadresse = 4 * s;
        return;
    }
    OhneLaufEinTakt(*this, "Kein Zyklus gefunden!",
                    "Der Mikrocodesimulator konnte kein Segment finden, dessen Mnemonik die Bezeichnung "
                    "'LOAD-INC-EXECUTE' enthält! Deshalb wird nur ein 3-Phasentakt abgearbeitet!",
                    "No cycle was found!",
                    "The Microcodesimulator could not find a segment which contains the mnemonic "
                    "'LOAD-INC-EXECUTE'! Sorry, only a 3-phase tact will be performed!");
}

void Maschine::BreakPointClick() {
    if (!SpracheGueltig() || phaseLaeuft_) return;
    if (z_.ProgrammLaeuft == 1) {
        uhr_.TaktgeberAktivieren(false);
        z_.ProgrammLaeuft = 0;
        Zeige(Feld::Break_Point, BreakPointTasteText(LaufText::Angehalten));
        return;
    }
    // A break-point run also requires a fetch segment, although only the break segment supplies
    // the halt address. Each missing segment has its own message.
    if (FetchSegment(z_) < 0) {
        OhneLaufEinTakt(*this, "Kein Zyklus gefunden!",
                        "Der Mikrocodesimulator konnte kein Segment finden, dessen Mnemonik die Bezeichnung "
                        "UCase$(Mnemonic)='LOAD-INC-EXECUTE' enthält! Deshalb wird nur ein "
                        "3-Phasentakt abgearbeitet!",
                        "No cycle found!",
                        "The Microcodesimulator has not found a segment, which mnemonic has got the "
                        "substring 'LOAD-INC-EXECUTE'! Thus, only a 3-phase-tact is going on!");
        return;
    }
    const int b = BreakSegment(z_);
    if (b >= 0) {
        z_.ProgrammLaeuft = 1;
        Zeige(Feld::Break_Point, BreakPointTasteText(LaufText::Laeuft));
        DreiphasentaktIntern();
        uhr_.TaktgeberAktivieren(true);
        z_.Haltadresse = 4 * b;
        return;
    }
    OhneLaufEinTakt(*this, "Kein Break-Point gefunden!",
                    "Der Mikrocodesimulator konnte kein Segment finden, dessen Mnemonik die Bezeichnung "
                    "'BREAK', 'HALT' bzw. 'STOP' enthält! Deshalb wird nur ein 3-Phasentakt "
                    "abgearbeitet!",
                    "No break-point-segment found!",
                    "The Microcodesimulator has not found a segment, which mnemonic has got the substring "
                    "'BREAK', 'HALT' or 'STOP'! Thus, only a 3-phase-tact is going on!");
}

void Maschine::TaktgeberTick() {
    // A tick delivered while a phase runs (a nested event loop during the wait or a message box)
    // is dropped; the run goes on with the next tick.
    if (!SpracheGueltig() || phaseLaeuft_) return;
    // The check precedes the step, so the instruction at the halt address has been fetched but not
    // executed when the run ends. Since both runs share the timer, both flags are cleared.
    if (z_.MCARWert == z_.Haltadresse) {
        uhr_.TaktgeberAktivieren(false);
        z_.ZyklusLaeuft = 0;
        z_.ProgrammLaeuft = 0;
        Laufbeschriftung(LaufText::Erreicht, LaufText::Erreicht);
        return;
    }
    // The timer is off for the length of the step, so ticks do not pile up when the phase delays
    // take longer than its interval.
    uhr_.TaktgeberAktivieren(false);
    DreiphasentaktIntern();
    uhr_.TaktgeberAktivieren(true);
}

void Maschine::LaufAnhalten() {
    uhr_.TaktgeberAktivieren(false);
    z_.ZyklusLaeuft = 0;
    z_.ProgrammLaeuft = 0;
    Laufbeschriftung(LaufText::Angehalten, LaufText::Angehalten);
}

void Maschine::LaufBeschriftungen() {
    // Derives both captions from the run flags and changes neither the flags nor the timer.
    Laufbeschriftung(z_.ZyklusLaeuft == 1 ? LaufText::Laeuft : LaufText::Angehalten,
                     z_.ProgrammLaeuft == 1 ? LaufText::Laeuft : LaufText::Angehalten);
}

// ---------------------------------------------------------------- reset

void Maschine::GrundzustandHerstellen() {
    // Counts as if a put phase had just ended, so the next step begins with the get phase.
    z_.Phase = 3;
    z_.NextMCARWert = 0;
    z_.MCARWert = 0;
    if (z_.ErkundungsmodusAktiv != 1) z_.AktuellerMikrocodebefehl = z_.Mikrocode[0];
    const Mikrocodebefehl& m = z_.AktuellerMikrocodebefehl;
    MikrocodeFelderZeigen();

    if (SpracheGueltig()) {
        Zeige(Feld::Einzelphasetaste, PhasenTasteText(1));
        Zeige(Feld::Bezeichnung_AktuellerMC, AktuellerMCText(1));
    }

    // The seed is fixed, and every value below takes exactly one draw. Adding, removing or
    // reordering a draw changes all the values that follow it.
    zufall_.Saat(255);
    auto zufallsregister = [this]() {
        const double r = zufall_.Naechste();
        // Squaring the draw favours small numbers: r = 0.5 gives a quarter of the range,
        // 1073741823.75 before `Abschneiden`.
        return Abschneiden((kZwei32 - 1) * r * r);
    };
    for (int i = 0; i < 8; ++i) {
        z_.AllzweckregisterWert[static_cast<std::size_t>(i)] = zufallsregister();
        anzeige_.RegisterZentrieren(i);
        Zeige(AllzweckregisterFeld(i), HexText(z_.AllzweckregisterWert[static_cast<std::size_t>(i)], 8));
    }

    z_.ALUFCWert = Binaer(m.ALUFC, 7);
    Zeige(Feld::ALU_Operation, OhneEndLeerzeichen(z_.ALUBefehle[static_cast<std::size_t>(z_.ALUFCWert)].Name));

    z_.ZWert = zufallsregister();
    Zeige(Feld::Z_Register, HexText(z_.ZWert, 8));
    z_.YWert = zufallsregister();
    Zeige(Feld::Y_Register, HexText(z_.YWert, 8));
    z_.XWert = zufallsregister();
    Zeige(Feld::X_Register, HexText(z_.XWert, 8));

    z_.IOStatusWert = Binaer(m.IOSchalter.IO7, m.IOSchalter.IO8);
    z_.ByteAnzahlWert = Binaer(m.Byteformat, 2) + 1;
    if (SpracheGueltig()) Zeige(Feld::IOStatus, IOStatusText());
    Zeige(Feld::ByteAnzahl, " " + Dezimal(z_.ByteAnzahlWert) + " Byte");

    // For a draw from 0 up to but not including 1 this gives 0 to 14.
    z_.CCRegisterWert = static_cast<int>(std::floor(15 * zufall_.Naechste()));
    z_.CCRegisterALUWert = static_cast<int>(std::floor(15 * zufall_.Naechste()));
    Zeige(Feld::CC_Register, BinText(z_.CCRegisterWert, 4));
    Zeige(Feld::MCAR_CC_Register, BinText(z_.CCRegisterWert, 4));
    Zeige(Feld::CC_Register_ALU, BinText(z_.CCRegisterALUWert, 4));

    z_.MARWert = static_cast<int>(std::floor(2047 * zufall_.Naechste()));
    Zeige(Feld::MAR, HexText(z_.MARWert, 3));

    // Needs the MAR and the byte count set above, since they determine which cells are read and
    // how many.
    MDRAusRAMLesen();
    Zeige(Feld::MDR, z_.MDRZiffern + "H");

    // Rounded to the nearest whole number, a half to the even neighbour.
    z_.NextMCARWert = static_cast<int>(std::nearbyint(1023 * zufall_.Naechste()));

    Zeige(Feld::MCAR_Speicher, HexText(z_.MCARWert, 3));
    Zeige(Feld::MCAR_Adressrechner, HexText(ModuloPositiv(z_.NextMCARWert - 1, kROMGroesse), 3));
    Zeige(Feld::NextMCAR_Adressrechner, HexText(z_.NextMCARWert, 3));

    Zeige(Feld::MCN, m.MCN.Sprungmode + m.MCN.Maske + "B");
    Zeige(Feld::MCAR_Maske, m.MCN.Maske + "B");
    const int faktor = (Binaer(m.MCN.Maske, 4) & z_.CCRegisterWert) != 0 ? 1 : 0;
    Zeige(Feld::MCAR_Faktor, " " + Dezimal(faktor));

    Zeige(Feld::MC_Operation, MCOperationText());

    const std::string text = MikrocodeText(m, false);
    MCDRSpeicherZeigen(text);
    Zeige(Feld::MCDR_Adressrechner, text);

    z_.MCOPWert = z_.MCARWert / 4;
    Zeige(Feld::MCOP, HexText(z_.MCOPWert, 2));
    z_.AktuelleMnemonik = z_.Mnemoniks[static_cast<std::size_t>(z_.MCOPWert & 255)];
    Zeige(Feld::MnemonikLabel, z_.AktuelleMnemonik);

    Zeige(Feld::Beschreibung, z_.MikrocodeBemerkungen[static_cast<std::size_t>(z_.MCARWert)].Text);
    if (SpracheGueltig()) {
        Zeige(Feld::Beschreibungsfeldueberschrift, (z_.Sprache == 0 ? "Mikrocode " : "Microcode ") + m.Adresse);
    }

    static const char* const kFreigeben[] = {
        "Einzelphasetaste", "Dreiphasentakt", "LoadIncExecZyklus", "Break_Point", "ExternerSpeicher",
        "Mikrocodespeicher", "Beschreibung", "Grundzustand", "Button_MCROM_MCAR", "Button_MCN",
        "Button_MCAR_MCAR", "Button_MCAR_Next", "Button_MCOP", "Button_Maske", "Button_CC", "Button_MAR",
        "Button_MDR", "Button_CC_Register", "Button_X_Register", "Button_Y_Register", "Button_Z_Register",
        "Button_CC_Register_ALU", "Button_Maschinenbefehle", "Button_Register(0)", "Button_Register(1)",
        "Button_Register(2)", "Button_Register(3)", "Button_Register(4)", "Button_Register(5)",
        "Button_Register(6)", "Button_Register(7)", "MC_Button", "MCNext_Button", "ALU_FC_Button",
        "X_Bus_Button", "Y_Bus_Button", "Z_Bus_Button", "IOSchalter_Button", "IOModus_Button",
    };
    for (const char* name : kFreigeben) anzeige_.Aktivieren(name, true);
    // In the other mode these run and step buttons are not made visible here, and the listed file,
    // print and microcode controls are not enabled.
    if (z_.ErkundungsmodusAktiv != 1) {
        for (const char* name : {"LoadIncExecZyklus", "Break_Point", "Dreiphasentakt"}) anzeige_.Sichtbar(name, true);
        for (const char* name : {"Datei_Sichern_als", "Datei_Sichern", "Druck_RAM", "Druck_MikrocodeROM",
                                 "MCDR_Speicher", "MCDR_Adressrechner", "Speedbar"}) {
            anzeige_.Aktivieren(name, true);
        }
    }

    anzeige_.Leitungen(1);
}

// ---------------------------------------------------------------- step delay

int Maschine::VerzoegerungFuerSchieber(int v) {
    // The slider is limited to 0 to 31. Adding 2 before the integer division by 5 rounds to the
    // nearest whole number: v = 3 gives (16 x 4 + 2) / 5 = 13 for an exact 12.8, and v = 31 gives
    // the maximum of 2880.
    if (v < 0) v = 0;
    if (v > 31) v = 31;
    const int q = (v - 1) * (v - 1);
    return (16 * q + 2) / 5;  // 3.2 x (v - 1)^2 rounded; the exact value never ends in .5
}

void Maschine::SpeedbarChange(int v) {
    if (v < 0) v = 0;
    if (v > 31) v = 31;
    // The number shown is the square of the slider position, 0 to 961, and not the delay that is
    // stored next.
    Zeige(Feld::Speeddisplay, " " + Dezimal(v * v));
    z_.Verzoegerung = VerzoegerungFuerSchieber(v);
}

}  // namespace trevolin
