// Calculate phase: every ALU operation with its flags, the CC register and the next address.
#include "fakes.h"
#include "zahlen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trevolin {
namespace {

using test::Pruefstand;

// Register values are doubles, so 2^31 and 2^32 are held exactly and the rows can sit right on the
// edges of the 32-bit range.
const double k32 = 4294967296.0;
const double k31 = 2147483648.0;

// One row: registers before, registers after, expected flags. The two groups are ordered
// differently, X, Y, Z before but Z, X, Y after, so a new row must be typed with care. "Z:=X then
// swap" starts with 1, 2, 0 and ends with 1, 2, 1, which means Z = 1, X = 2, Y = 1.
struct ALUFall {
    const char* was;
    int code;
    double x, y, z;          // before
    double zNeu, xNeu, yNeu;  // after
    // A sum of bits: 8 zero, 4 positive, 2 negative, 1 overflow. X+1 from 2^31 - 1 gives 2^31,
    // positive and out of range, hence 4 + 1 = 5.
    int flags;
};

// Shift rows take the count from Y modulo 32, so 32 shifts by 0 and -1 by 31, and read the 32-bit
// result as signed. The logical compare works modulo 2^36 instead: 2^40 is a multiple of that and
// compares equal to 0, while 2^35 + 1 becomes -2^35 + 1. Codes from 64 on repeat the operation of
// code - 64, as 78 = 64 + 14 does for DIV.
const ALUFall kALUFaelle[] = {
    {"wait keeps Z, flags from Z", 0, 1, 2, -3, -3, 1, 2, 2},
    {"negate Z", 1, 0, 0, 5, -5, 0, 0, 2},
    {"Z:=X", 2, 7, 1, 0, 7, 7, 1, 4},
    {"Z:=-X", 3, 7, 1, 0, -7, 7, 1, 2},
    {"Z:=Y", 4, 7, 0, 3, 0, 7, 0, 8},
    {"Z:=-Y", 5, 7, 1, 0, -1, 7, 1, 2},
    {"Z:=Y then swap", 6, 1, 2, 0, 2, 2, 1, 4},
    {"Z:=X then swap", 7, 1, 2, 0, 1, 2, 1, 4},
    {"Z:=Y, Y->X", 8, 1, 2, 0, 2, 2, 2, 4},
    {"X+1 leaves the 32-bit range", 9, k31 - 1, 0, 0, k31, k31 - 1, 0, 5},
    {"X-1", 10, 0, 0, 9, -1, 0, 0, 2},
    {"X+Y", 11, 3, 4, 0, 7, 3, 4, 4},
    {"X-Y to exactly -2^31 is no overflow", 12, 0, k31, 0, -k31, 0, k31, 2},
    {"MUL keeps the full product", 13, k32 - 1, k32 - 1, 0, (k32 - 1) * (k32 - 1), k32 - 1, k32 - 1, 5},
    {"DIV truncates toward zero", 14, -7, 2, 0, -3, -7, 2, 2},
    {"DIV of 1 by 2^32-1", 14, 1, k32 - 1, 9, 0, 1, k32 - 1, 8},
    {"DIV of 2^50 by 1 has no overflow bit", 14, std::ldexp(1.0, 50), 1, 0, std::ldexp(1.0, 50), std::ldexp(1.0, 50), 1, 4},
    {"DIV by zero, Z = 0", 14, 5, 0, 0, 0, 5, 0, 9},
    {"DIV by zero, Z = 5", 14, 5, 0, 5, 5, 5, 0, 5},
    {"MOD takes the sign of X", 15, -7, 2, 0, -1, -7, 2, 2},
    {"MOD by zero", 15, 7, 0, -2, -2, 7, 0, 3},
    {"SAL by 1", 16, 0x40000000, 1, 0, -k31, 0x40000000, 1, 2},
    {"SAL by Y = 32 shifts by 0", 16, k32 - 1, 32, 0, -1, k32 - 1, 32, 2},
    {"SAL by Y = -1 shifts by 31", 16, 1, -1, 0, -k31, 1, -1, 2},
    {"SAR brings in zeros", 17, 0x80000000u, 1, 0, 0x40000000, 0x80000000u, 1, 4},
    {"SAR by 31", 17, -1, 31, 0, 1, -1, 31, 4},
    {"CMP arith. compares the values, not the texts", 18, k32 - 1, -1, 0, k32, k32 - 1, -1, 5},
    {"CMP arith. equal", 18, 3, 3, 1, 0, 3, 3, 8},
    {"CMP arith. less", 18, 2, 3, 1, -1, 2, 3, 2},
    {"AND", 19, 0xF0F0, 0xFF00, 0, 0xF000, 0xF0F0, 0xFF00, 4},
    {"NAND of zeros", 20, 0, 0, 0, -1, 0, 0, 2},
    {"OR over two's complement", 21, -k31, 1, 0, -k31 + 1, -k31, 1, 2},
    {"NOR", 22, -1, 0, 5, 0, -1, 0, 8},
    {"XOR", 23, 0xFF, 0x0F, 0, 0xF0, 0xFF, 0x0F, 4},
    {"NXOR", 24, 0, 0, 0, -1, 0, 0, 2},
    {"SLL rotates", 25, 0x80000000u, 1, 0, 1, 0x80000000u, 1, 4},
    {"SLL by 0", 25, 5, 64, 0, 5, 5, 64, 4},
    {"SLR rotates", 26, 1, 1, 0, -k31, 1, 1, 2},
    {"CMP log. reduces to 36 bits, no overflow bit", 27, std::ldexp(1.0, 35) + 1, 0, 0, -std::ldexp(1.0, 35) + 1,
     std::ldexp(1.0, 35) + 1, 0, 2},
    {"CMP log. of huge equal values", 27, std::ldexp(1.0, 40), 0, 5, 0, std::ldexp(1.0, 40), 0, 8},
    {"X:=0 keeps Z", 28, 9, 9, k32, k32, 0, 9, 5},
    {"X:=FFFFFFFFH", 29, 9, 9, 1, 1, k32 - 1, 9, 4},
    {"Y:=0", 30, 9, 9, 0, 0, 9, 0, 8},
    {"Y:=FFFFFFFFH", 31, 9, 9, -1, -1, 9, k32 - 1, 2},
    {"X:=0, Z:=X", 32, 9, 9, 9, 0, 0, 9, 8},
    {"X:=15, Z:=X", 47, 0, 0, 0, 15, 15, 0, 4},
    {"Y:=0, Z:=Y", 48, 0, 9, 9, 0, 0, 0, 8},
    {"Y:=15, Z:=Y", 63, 0, 0, 0, 15, 0, 15, 4},
    {"code 96 loads X like 32", 96, 7, 7, 7, 0, 0, 7, 8},
    {"code 127 loads Y like 63", 127, 0, 0, 0, 15, 0, 15, 4},
    {"code 78 divides like 14", 78, 1, 0, 0, 0, 1, 0, 9},
    {"code 82 compares like 18", 82, 1, 2, 0, -1, 1, 2, 2},
    {"code 91 compares like 27", 91, std::ldexp(1.0, 36), 0, 1, 0, std::ldexp(1.0, 36), 0, 8},
    // Results beyond floating point leave Z and set the overflow bit.
    {"MUL to infinity", 13, 1e200, 1e200, 7, 7, 1e200, 1e200, 5},
    {"ADD to infinity", 11, 1.7e308, 1.7e308, -2, -2, 1.7e308, 1.7e308, 3},
    {"CMP arith. to infinity", 18, 1.7e308, -1.7e308, 0, 0, 1.7e308, -1.7e308, 5},
    {"shift of a huge X", 16, 1e300, 1, 0, 0, 1e300, 1, 8},
};

TEST(Rechenphase, ALUOperationenUndFlags) {
    for (const ALUFall& f : kALUFaelle) {
        // A fresh bench per row keeps registers and display texts of one case from leaking into
        // the next.
        Pruefstand p;
        Zustand& z = p.z();
        z.ALUFCWert = f.code;
        z.XWert = f.x;
        z.YWert = f.y;
        z.ZWert = f.z;
        // Starting from 0 makes a CC load visible: the rows' flags are never 0, so a register
        // still at 0 was not written.
        z.CCRegisterWert = 0;
        z.Phase = 2;
        p.maschine.Rechenphase();
        SCOPED_TRACE(f.was);
        // Exact comparison of doubles is intended, since the rows name exactly representable
        // results or repeat the same double arithmetic, as the MUL product does.
        EXPECT_EQ(z.ZWert, f.zNeu);
        EXPECT_EQ(z.XWert, f.xNeu);
        EXPECT_EQ(z.YWert, f.yNeu);
        EXPECT_EQ(z.CCRegisterALUWert, f.flags);
        // Codes above 63 also copy the flags into CC; below that the register must keep its old
        // value.
        EXPECT_EQ(z.CCRegisterWert, f.code > 63 ? f.flags : 0);
        EXPECT_EQ(p.anzeige.Text(Feld::CC_Register_ALU), BinText(f.flags, 4));
        // The display shows just the low 32 bits while ZWert keeps the full number: the MUL row
        // holds about 2^64 but shows 00000000H.
        EXPECT_EQ(p.anzeige.Text(Feld::Z_Register), HexText(f.zNeu, 8));
    }
}

TEST(Rechenphase, ZeigtZXYDannFlagsDannCC) {
    Pruefstand p(0);
    Zustand& z = p.z();
    z.ALUFCWert = 64 + 11;  // X+Y, CC
    // The sum is -1 + 2^32 = 4294967295, positive but above 2^31 - 1, so the flags are 4 + 1 =
    // 0101B even though Z reads FFFFFFFFH. Y = 2^32 reads 00000000H for the same reason.
    z.XWert = -1;
    z.YWert = k32;
    z.Phase = 2;
    // MC 01 means MCAR + 1 + 4 x MCN. The two MCN parts join to 000010, so the next address is 5 +
    // 1 + 4 x 2 = 14 = 00EH.
    z.MCARWert = 5;
    z.AktuellerMikrocodebefehl.MC = "01";
    z.AktuellerMikrocodebefehl.MCN = {"00", "0010"};
    p.maschine.Rechenphase();
    const std::vector<std::string> erwartet = {
        "Einzelphasetaste=Bringphase Phase &3",
        "Bezeichnung_AktuellerMC=Mikrocode-Anweisung 000H für die Phase 3:",
        "Z_Register=FFFFFFFFH",
        "X_Register=FFFFFFFFH",
        "Y_Register=00000000H",
        "CC_Register_ALU=0101B",
        "MCAR_CC_Register=0101B",
        "CC_Register=0101B",
        "NextMCAR_Adressrechner=00EH",
    };
    // The whole log is compared, so an extra, missing or reordered display write fails the test.
    EXPECT_EQ(p.anzeige.Protokoll(), erwartet);
    EXPECT_EQ(z.MCNWert, 2);
    EXPECT_EQ(p.uhr.wartezeiten, std::vector<int>{0});
}

// Input and result of the address calculation. With MC 00, 01 or 10, sprungmode and maske together
// form the six-bit MCN; with MC 11 they are read apart, as jump mode and as the mask tested
// against CC.
struct AdressFall {
    const char* was;
    const char* mc;
    const char* sprungmode;
    const char* maske;
    int mcar, mcop, cc, alufc;
    double z;  // Z before (for the flags of an ALU code above 63)
    // The rows that compute an address start from 7, which none of them expects, so a forgotten
    // write shows. The keep modes start from 321 and must end there.
    int naechsteVorher;
    int naechste;
    const char* faktor;  // nullptr: the factor field is not written
};

// Addresses wrap modulo 1024: 0 + 1 - 4 = -3 becomes 3FDH. A conditional jump goes to 4 x MCOP if
// mask and CC share a bit, else to MCAR + 1: CC 0111 with mask 1000 gives 17 + 1 = 18, with mask
// 0010 it gives 4 x 3 = 12. In the row with ALU code 64, Z = 0 sets CC to 8 before the mask is
// tested, so the jump is taken.
const AdressFall kAdressFaelle[] = {
    {"4 x MCN", "00", "11", "1111", 100, 0, 0, 0, 0, 7, 252, nullptr},
    {"MCAR + 1 + 4 x MCN wraps at the top", "01", "00", "0000", 1023, 0, 0, 0, 0, 7, 0, nullptr},
    {"MCAR + 1 - 4 x MCN below zero", "10", "00", "0001", 0, 0, 0, 0, 0, 7, 0x3FD, nullptr},
    {"an edited MCAR of 4095 is reduced", "01", "00", "0001", 4095, 0, 0, 0, 0, 7, 4, nullptr},
    {"absolute jump by MCOP", "11", "00", "0000", 17, 0xFF, 0, 0, 0, 7, 1020, "1"},
    {"MCOP beyond a byte is reduced", "11", "00", "0000", 17, 0x101, 0, 0, 0, 7, 4, "1"},
    {"conditional jump not taken", "11", "01", "1000", 17, 3, 7, 0, 0, 7, 18, " 0"},
    {"conditional jump taken", "11", "01", "0010", 17, 3, 7, 0, 0, 7, 12, " 1"},
    {"the CC loaded by this very operation decides", "11", "01", "1000", 17, 3, 0, 64, 0, 7, 12, " 1"},
    {"mode 10 keeps the next address", "11", "10", "1111", 17, 3, 15, 0, 0, 321, 321, nullptr},
    {"mode 11 keeps the next address", "11", "11", "1111", 17, 3, 15, 0, 0, 321, 321, nullptr},
    {"garbage in MC reads as its low bits", "2x", "00", "0000", 3, 0, 0, 0, 0, 7, 0, nullptr},
};

TEST(Rechenphase, NaechsteAdresse) {
    for (const AdressFall& f : kAdressFaelle) {
        Pruefstand p;
        Zustand& z = p.z();
        Mikrocodebefehl& m = z.AktuellerMikrocodebefehl;
        m.MC = f.mc;
        m.MCN = {f.sprungmode, f.maske};
        z.MCARWert = f.mcar;
        z.MCOPWert = f.mcop;
        z.CCRegisterWert = f.cc;
        z.ALUFCWert = f.alufc;
        z.ZWert = f.z;
        z.NextMCARWert = f.naechsteVorher;
        // 55 and 9 are markers that no row produces. They reveal which of MCN and mask the phase
        // wrote and which it left alone.
        z.MCNWert = 55;
        z.MaskeWert = 9;
        p.maschine.Rechenphase();
        SCOPED_TRACE(f.was);
        EXPECT_EQ(z.NextMCARWert, f.naechste);
        // Holds for the keep modes too: the unchanged address is still shown, 321 as 141H.
        EXPECT_EQ(p.anzeige.Text(Feld::NextMCAR_Adressrechner), HexText(f.naechste, 3));
        if (f.faktor) {
            EXPECT_EQ(p.anzeige.Text(Feld::MCAR_Faktor), f.faktor);
        } else {
            EXPECT_EQ(p.anzeige.Anzahl(Feld::MCAR_Faktor), 0);
        }
        // Jumps store the mask and leave MCN alone; other modes do the reverse. The row with MC
        // "2x" counts as no jump.
        const bool sprung = std::string(f.mc) == "11";
        EXPECT_EQ(z.MCNWert, sprung ? 55 : SystemzahlInZahl(std::string(f.sprungmode) + f.maske, 2));
        EXPECT_EQ(z.MaskeWert, sprung ? SystemzahlInZahl(f.maske, 2) : 9);
    }
}

TEST(Rechenphase, UnmaskierterALUCodeIstHarmlos) {
    Pruefstand p;
    Zustand& z = p.z();
    z.ALUFCWert = 200 + 128 * 3;  // not a code: reduced to its seven bits (72 = 8 + CC)
    z.XWert = 1;
    z.YWert = 2;
    p.maschine.Rechenphase();
    // The reduced code is written back to the state, not just used for the calculation. Code 8
    // then sets Z and X to Y = 2, and the added 64 loads CC with 4 for a positive result.
    EXPECT_EQ(z.ALUFCWert, 72);
    EXPECT_EQ(z.XWert, 2);
    EXPECT_EQ(z.CCRegisterWert, 4);
}

}  // namespace
}  // namespace trevolin
