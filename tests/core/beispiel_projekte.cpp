// The example projects in examples/. This file is also the generator of their files: each project is
// built here, field by field, and the committed files must hold exactly its bytes. To write them
// anew, run the tests with TREVOLIN_BEISPIELE_SCHREIBEN=1 in the environment.
//
// "Multiplikation" multiplies two bytes by repeated addition; "Summe" adds a table of four 32-bit
// words with a four-byte MDR, the loop index R3 and the data pointer R6. Each test opens a copy of
// the committed files as the user does, resets, makes a break-point run to HALT and checks the RAM
// and the registers it must leave.
#include "fakes.h"
#include "projektbefehle.h"
#include "projektdateien.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace trevolin {
namespace {

namespace fs = std::filesystem;

// One microinstruction of an example and its remark (what each phase does).
struct Mikro {
    int adresse;
    const char* mc;
    const char* mcn;  // jump mode and mask
    const char* alufc;
    const char* xbus;
    const char* ybus;
    const char* zbus;
    const char* io;   // IO1 .. IO8
    const char* phase1;
    const char* phase2;
    const char* phase3;
    const char* byteformat = "00";
};

// ---------------------------------------------------------------- Multiplikation
// Registers: R0 is the program counter PC, R1 the accumulator A. Every machine instruction returns to
// the fetch segment 01H at 004H. Bytes are one byte wide throughout (byte format 00).
const Mikro kMultiplikationMikrocode[] = {
    // Segment 00H: after reset the program counter starts at 0.
    {0x000, "00", "000001", "0100000", "00000000", "00000000", "10000000", "00000000",
     "-", "X:=0, Z:=X", "PC (R0) := 0; weiter bei 004H / next 004H"},
    // Segment 01H: the load-increment-execute cycle.
    {0x004, "01", "000000", "0000010", "10000000", "00000000", "00000000", "10000000",
     "X := PC", "Z := X", "MAR := PC (Adresse des Opcodes / address of the opcode)"},
    {0x005, "11", "000000", "0001001", "10000000", "00000000", "10000000", "00001001",
     "MDR := [MAR] (lesen / reading); MCOP := MDR; X := PC",
     "Z := X+1; naechste Adresse / next address 4*MCOP", "PC := Z"},
    // Segment 02H: LDA n, A := [n].
    {0x008, "01", "000000", "0000010", "10000000", "00000000", "00000000", "10000000",
     "X := PC", "Z := X", "MAR := PC (Adresse von n / address of n)"},
    {0x009, "01", "000000", "0001001", "10000000", "00000000", "10000000", "00000001",
     "MDR := n (lesen / reading); X := PC", "Z := X+1", "PC := Z"},
    {0x00A, "01", "000000", "0000100", "00000000", "00000000", "00000000", "10010000",
     "Y := MDR = n", "Z := Y", "MAR := n"},
    {0x00B, "00", "000001", "0000000", "00000000", "00000000", "01000000", "00100001",
     "MDR := [n] (lesen / reading)", "-", "Z := MDR; A (R1) := Z; weiter bei / next 004H"},
    // Segment 03H: ADD n, A := A + [n], loads the CC register.
    {0x00C, "01", "000000", "0000010", "10000000", "00000000", "00000000", "10000000",
     "X := PC", "Z := X", "MAR := PC (Adresse von n / address of n)"},
    {0x00D, "01", "000000", "0001001", "10000000", "00000000", "10000000", "00000001",
     "MDR := n (lesen / reading); X := PC", "Z := X+1", "PC := Z"},
    {0x00E, "01", "000000", "0000100", "00000000", "00000000", "00000000", "10010000",
     "Y := MDR = n", "Z := Y", "MAR := n"},
    {0x00F, "00", "000001", "1001011", "01000000", "00000000", "01000000", "00010001",
     "MDR := [n] (lesen / reading); Y := MDR; X := A", "Z := X+Y, CC", "A := Z; weiter bei / next 004H"},
    // Segment 04H: SUB n, A := A - [n], loads the CC register.
    {0x010, "01", "000000", "0000010", "10000000", "00000000", "00000000", "10000000",
     "X := PC", "Z := X", "MAR := PC (Adresse von n / address of n)"},
    {0x011, "01", "000000", "0001001", "10000000", "00000000", "10000000", "00000001",
     "MDR := n (lesen / reading); X := PC", "Z := X+1", "PC := Z"},
    {0x012, "01", "000000", "0000100", "00000000", "00000000", "00000000", "10010000",
     "Y := MDR = n", "Z := Y", "MAR := n"},
    {0x013, "00", "000001", "1001100", "01000000", "00000000", "01000000", "00010001",
     "MDR := [n] (lesen / reading); Y := MDR; X := A", "Z := X-Y, CC", "A := Z; weiter bei / next 004H"},
    // Segment 05H: STA n, [n] := A.
    {0x014, "01", "000000", "0000010", "10000000", "00000000", "00000000", "10000000",
     "X := PC", "Z := X", "MAR := PC (Adresse von n / address of n)"},
    {0x015, "01", "000000", "0001001", "10000000", "00000000", "10000000", "00000001",
     "MDR := n (lesen / reading); X := PC", "Z := X+1", "PC := Z"},
    {0x016, "01", "000000", "0000100", "00000000", "00000000", "00000000", "10010000",
     "Y := MDR = n", "Z := Y", "MAR := n"},
    {0x017, "00", "000001", "0000010", "01000000", "00000000", "00000000", "01000010",
     "X := A", "Z := X", "MDR := Z; [n] := MDR (schreiben / writing); weiter bei / next 004H"},
    // Segment 06H: JNZ n, jumps to n when the CC register says positive or negative. The jump
    // itself is segment 0EH: its number goes through the MDR into MCOP, and the conditional
    // next-address mode goes to 4*MCOP or on to 01BH.
    {0x018, "01", "000000", "0000010", "10000000", "00000000", "00000000", "10000000",
     "X := PC", "Z := X", "MAR := PC (Adresse von n / address of n)"},
    {0x019, "01", "000000", "0101110", "00000000", "00000000", "00000000", "01000000",
     "-", "X := 0EH, Z := X", "MDR := Z = 0EH"},
    {0x01A, "11", "010110", "0000000", "00000000", "00000000", "00000000", "00001000",
     "MCOP := MDR = 0EH", "(CC AND 0110B)<>0: 4*MCOP = 038H, sonst / else 01BH", "-"},
    {0x01B, "00", "000001", "0001001", "10000000", "00000000", "10000000", "00000000",
     "X := PC", "Z := X+1 (n ueberspringen / skip n)", "PC := Z; weiter bei / next 004H"},
    // Segment 0EH: the jump of JNZ, PC := n.
    {0x038, "00", "000001", "0000000", "00000000", "00000000", "10000000", "00100001",
     "MDR := n (lesen / reading)", "-", "Z := MDR; PC := Z; weiter bei / next 004H"},
    // Segment 0FH: HALT, the break segment; stays where it is.
    {0x03C, "00", "001111", "0000000", "00000000", "00000000", "00000000", "00000000",
     "-", "-", "weiter bei / next 03CH"},
};

// The machine program: [42H] := [40H] * [41H] by repeated addition; [41H] counts down to 0.
const std::vector<std::pair<int, int>> kMultiplikationRAM = {
    {0x00, 0x02}, {0x01, 0x42},  // 00H LDA 42H
    {0x02, 0x03}, {0x03, 0x40},  // 02H ADD 40H
    {0x04, 0x05}, {0x05, 0x42},  // 04H STA 42H
    {0x06, 0x02}, {0x07, 0x41},  // 06H LDA 41H
    {0x08, 0x04}, {0x09, 0x43},  // 08H SUB 43H
    {0x0A, 0x05}, {0x0B, 0x41},  // 0AH STA 41H
    {0x0C, 0x06}, {0x0D, 0x00},  // 0CH JNZ 00H
    {0x0E, 0x0F},                // 0EH HALT
    {0x40, 5}, {0x41, 3}, {0x42, 0}, {0x43, 1},
};

// ---------------------------------------------------------------- Summe
// Registers: R0 PC, R1 accumulator A, R3 loop index I, R6 data pointer DP. The words are four bytes,
// the most significant at the lowest address.
const Mikro kSummeMikrocode[] = {
    // Segment 00H: after reset the program counter starts at 0.
    {0x000, "00", "000001", "0100000", "00000000", "00000000", "10000000", "00000000",
     "-", "X:=0, Z:=X", "PC (R0) := 0; weiter bei / next 004H"},
    // Segment 01H: the load-increment-execute cycle.
    {0x004, "01", "000000", "0000010", "10000000", "00000000", "00000000", "10000000",
     "X := PC", "Z := X", "MAR := PC"},
    {0x005, "11", "000000", "0001001", "10000000", "00000000", "10000000", "00001001",
     "MDR := [MAR] (lesen / reading); MCOP := MDR; X := PC",
     "Z := X+1; naechste Adresse / next address 4*MCOP", "PC := Z"},
    // Segment 02H: LDP n, DP := n.
    {0x008, "01", "000000", "0000010", "10000000", "00000000", "00000000", "10000000",
     "X := PC", "Z := X", "MAR := PC (Adresse von n / address of n)"},
    {0x009, "01", "000000", "0001001", "10000000", "00000000", "10000000", "00000001",
     "MDR := n (lesen / reading); X := PC", "Z := X+1", "PC := Z"},
    {0x00A, "00", "000001", "0000100", "00000000", "00000000", "00000010", "00010000",
     "Y := MDR = n", "Z := Y", "DP (R6) := Z; weiter bei / next 004H"},
    // Segment 03H: LDC n, I := n.
    {0x00C, "01", "000000", "0000010", "10000000", "00000000", "00000000", "10000000",
     "X := PC", "Z := X", "MAR := PC (Adresse von n / address of n)"},
    {0x00D, "01", "000000", "0001001", "10000000", "00000000", "10000000", "00000001",
     "MDR := n (lesen / reading); X := PC", "Z := X+1", "PC := Z"},
    {0x00E, "00", "000001", "0000100", "00000000", "00000000", "00010000", "00010000",
     "Y := MDR = n", "Z := Y", "I (R3) := Z; weiter bei / next 004H"},
    // Segment 04H: CLA, A := 0.
    {0x010, "00", "000001", "0100000", "00000000", "00000000", "01000000", "00000000",
     "-", "X:=0, Z:=X", "A (R1) := Z; weiter bei / next 004H"},
    // Segment 05H: ADW, A := A + [DP] (a word of four bytes), DP := DP + 4.
    {0x014, "01", "000000", "0000010", "00000010", "00000000", "00000000", "10000000",
     "X := DP", "Z := X", "MAR := DP"},
    {0x015, "01", "000000", "1001011", "01000000", "00000000", "01000000", "00010001",
     "MDR := [DP..DP+3] (lesen, 4 Byte / reading, 4 bytes); Y := MDR; X := A", "Z := X+Y, CC", "A := Z",
     "11"},
    {0x016, "01", "000000", "0110100", "00000000", "00000000", "00000000", "00000000",
     "-", "Y:=4H, Z:=Y", "-"},
    {0x017, "00", "000001", "0001011", "00000010", "00000000", "00000010", "00000000",
     "X := DP", "Z := X+Y = DP+4", "DP := Z; weiter bei / next 004H"},
    // Segment 06H: LOOP n, I := I - 1, and back to n while I is not 0. The jump is segment 0EH (its
    // number goes through the MDR into MCOP); when I is 0 the microcode goes on at 01CH.
    {0x018, "01", "000000", "1001010", "00010000", "00000000", "00010000", "00000000",
     "X := I", "Z := X-1, CC", "I := Z"},
    {0x019, "01", "000000", "0000010", "10000000", "00000000", "00000000", "10000000",
     "X := PC", "Z := X", "MAR := PC (Adresse von n / address of n)"},
    {0x01A, "01", "000000", "0101110", "00000000", "00000000", "00000000", "01000000",
     "-", "X := 0EH, Z := X", "MDR := Z = 0EH"},
    {0x01B, "11", "010110", "0000000", "00000000", "00000000", "00000000", "00001000",
     "MCOP := MDR = 0EH", "(CC AND 0110B)<>0: 4*MCOP = 038H, sonst / else 01CH", "-"},
    // Segment 07H: the end of LOOP, PC := PC + 1 (skips n).
    {0x01C, "00", "000001", "0001001", "10000000", "00000000", "10000000", "00000000",
     "X := PC", "Z := X+1", "PC := Z; weiter bei / next 004H"},
    // Segment 08H: STW n, [n..n+3] := A.
    {0x020, "01", "000000", "0000010", "10000000", "00000000", "00000000", "10000000",
     "X := PC", "Z := X", "MAR := PC (Adresse von n / address of n)"},
    {0x021, "01", "000000", "0001001", "10000000", "00000000", "10000000", "00000001",
     "MDR := n (lesen / reading); X := PC", "Z := X+1", "PC := Z"},
    {0x022, "01", "000000", "0000100", "00000000", "00000000", "00000000", "10010000",
     "Y := MDR = n", "Z := Y", "MAR := n"},
    {0x023, "00", "000001", "0000010", "01000000", "00000000", "00000000", "01000010",
     "X := A", "Z := X", "MDR := Z (4 Byte / 4 bytes); [n..n+3] := MDR (schreiben / writing)", "11"},
    // Segment 0EH: the jump of LOOP, PC := n.
    {0x038, "00", "000001", "0000000", "00000000", "00000000", "10000000", "00100001",
     "MDR := n (lesen / reading)", "-", "Z := MDR; PC := Z; weiter bei / next 004H"},
    // Segment 0FH: HALT, the break segment; stays where it is.
    {0x03C, "00", "001111", "0000000", "00000000", "00000000", "00000000", "00000000",
     "-", "-", "weiter bei / next 03CH"},
};

// The machine program: [50H] := the sum of the four words at 40H, 44H, 48H and 4CH.
const std::vector<std::pair<int, int>> kSummeRAM = {
    {0x00, 0x02}, {0x01, 0x40},  // 00H LDP 40H
    {0x02, 0x03}, {0x03, 0x04},  // 02H LDC 04H
    {0x04, 0x04},                // 04H CLA
    {0x05, 0x05},                // 05H ADW
    {0x06, 0x06}, {0x07, 0x05},  // 06H LOOP 05H
    {0x08, 0x08}, {0x09, 0x50},  // 08H STW 50H
    {0x0A, 0x0F},                // 0AH HALT
    // 1000, 2000, 70000 and -1
    {0x40, 0x00}, {0x41, 0x00}, {0x42, 0x03}, {0x43, 0xE8},
    {0x44, 0x00}, {0x45, 0x00}, {0x46, 0x07}, {0x47, 0xD0},
    {0x48, 0x00}, {0x49, 0x01}, {0x4A, 0x11}, {0x4B, 0x70},
    {0x4C, 0xFF}, {0x4D, 0xFF}, {0x4E, 0xFF}, {0x4F, 0xFF},
};

// ---------------------------------------------------------------- the projects

struct Beispielprojekt {
    const char* name;
    const Mikro* mikrocode;
    std::size_t mikrocodeAnzahl;
    std::vector<std::pair<int, const char*>> mnemoniks;
    const std::vector<std::pair<int, int>>* ram;
    // What the break-point run must leave.
    int haltadresse;
    std::vector<std::pair<int, double>> register_;
    std::vector<std::pair<int, int>> ramDanach;
    int ccRegister;
};

// The project's name in test names and failure messages, not a dump of its bytes.
void PrintTo(const Beispielprojekt& b, std::ostream* os) { *os << b.name; }

const Beispielprojekt kProjekte[] = {
    {"Multiplikation", kMultiplikationMikrocode, std::size(kMultiplikationMikrocode),
     {{0x00, "START PC:=0"}, {0x01, "LOAD-INC-EXECUTE"}, {0x02, "LDA n"}, {0x03, "ADD n"},
      {0x04, "SUB n"}, {0x05, "STA n"}, {0x06, "JNZ n"}, {0x0E, "(JNZ-Sprung/jump)"}, {0x0F, "HALT"}},
     &kMultiplikationRAM, 0x03C,
     {{0, 0x0F}, {1, 0}},  // PC behind HALT; A: the counter after its last SUB
     {{0x40, 5}, {0x41, 0}, {0x42, 15}, {0x43, 1}},
     8},
    {"Summe", kSummeMikrocode, std::size(kSummeMikrocode),
     {{0x00, "START PC:=0"}, {0x01, "LOAD-INC-EXECUTE"}, {0x02, "LDP n"}, {0x03, "LDC n"},
      {0x04, "CLA"}, {0x05, "ADW"}, {0x06, "LOOP n"}, {0x07, "(LOOP-Ende/end)"}, {0x08, "STW n"},
      {0x0E, "(LOOP-Sprung/jump)"}, {0x0F, "HALT"}},
     &kSummeRAM, 0x03C,
     {{0, 0x0B}, {1, 72999}, {3, 0}, {6, 0x50}},
     {{0x50, 0x00}, {0x51, 0x01}, {0x52, 0x1D}, {0x53, 0x27}, {0x54, 0x00}},
     8},
};

Projektabbild Erzeugen(const Beispielprojekt& b) {
    Projektabbild p = NeuesProjekt();
    for (std::size_t i = 0; i < b.mikrocodeAnzahl; ++i) {
        const Mikro& m = b.mikrocode[i];
        Mikrocodebefehl& w = p.Mikrocode[static_cast<std::size_t>(m.adresse)];
        w.MC = m.mc;
        w.MCN.Sprungmode = std::string(m.mcn).substr(0, 2);
        w.MCN.Maske = std::string(m.mcn).substr(2, 4);
        w.ALUFC = m.alufc;
        w.XBus = m.xbus;
        w.YBus = m.ybus;
        w.ZBus = m.zbus;
        w.IOSchalter.SetzeText(m.io);
        w.Byteformat = m.byteformat;
        Bemerkung& r = p.Bemerkungen[static_cast<std::size_t>(m.adresse)];
        r.Markierung = '*';
        r.Text = FesteBreite(std::string("Phase 1: ") + m.phase1 + "\r\n\r\nPhase 2: " + m.phase2 +
                                 "\r\n\r\nPhase 3: " + m.phase3 + "\r\n",
                             kBemerkungBreite);
    }
    for (const auto& [segment, text] : b.mnemoniks)
        p.Mnemoniks[static_cast<std::size_t>(segment)] = FesteBreite(text, kMnemonikBreite);
    for (const auto& [adresse, byte] : *b.ram) p.RAMSpeicher[static_cast<std::size_t>(adresse)].Wert = byte;
    return p;
}

std::string Basis(const char* name) {
    return (fs::path(__FILE__).parent_path() / ".." / ".." / "examples" / name).string();
}

std::string Lesen(const std::string& pfad) {
    std::string bytes;
    Dateifehler f;
    EXPECT_TRUE(DateiLesen(pfad, kBESHoechstens, bytes, f)) << pfad;
    return bytes;
}

class Beispiel : public ::testing::TestWithParam<Beispielprojekt> {
protected:
    void SetUp() override {
        const char* name = GetParam().name;
        if (const char* s = std::getenv("TREVOLIN_BEISPIELE_SCHREIBEN"); s && std::string(s) == "1") {
            Dateifehler f;
            ASSERT_TRUE(ProjektSchreiben(Basis(name), Erzeugen(GetParam()), f)) << f.datei;
        }
        // Work on a copy, so that no run changes the example itself.
        ordner_ = fs::temp_directory_path() / ("trevolin_beispiel_" + std::to_string(::getpid()) + "_" + name);
        fs::create_directories(ordner_);
        for (const char* endung : {".ROM", ".RAM", ".MNE", ".BES"}) {
            fs::copy_file(Basis(name) + endung, ordner_ / (std::string(name) + endung),
                          fs::copy_options::overwrite_existing);
        }
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // Opens the copy through the file menu's Open, as the user does, and resets.
    void OeffnenUndZuruecksetzen() {
        p_.dialoge.dateien.push_back((ordner_ / (std::string(GetParam().name) + ".ROM")).string());
        DateiOeffnen(p_.maschine);
        ASSERT_TRUE(p_.dialoge.meldungen.empty()) << p_.dialoge.meldungen.front().text;
        ASSERT_EQ(p_.z().ErkundungsmodusAktiv, 0);
        p_.maschine.GrundzustandHerstellen();
    }

    // Ticks the run timer until the run has ended.
    int Laufen() {
        int ticks = 0;
        while (p_.uhr.aktiv && ticks < 100000) {
            p_.maschine.TaktgeberTick();
            ++ticks;
        }
        return ticks;
    }

    int RAM(int adresse) { return p_.z().RAMSpeicher[static_cast<std::size_t>(adresse)].Wert; }

    fs::path ordner_;
    test::Pruefstand p_{0};
};

TEST_P(Beispiel, DateienHaltenDasErzeugteProjekt) {
    const Projektabbild p = Erzeugen(GetParam());
    const std::string basis = Basis(GetParam().name);
    EXPECT_EQ(Lesen(basis + ".ROM"), ROMBytes(p.Mikrocode));
    EXPECT_EQ(Lesen(basis + ".RAM"), RAMBytes(p.RAMSpeicher));
    EXPECT_EQ(Lesen(basis + ".MNE"), MNEBytes(p.Mnemoniks));
    EXPECT_EQ(Lesen(basis + ".BES"), BESBytes(p.Bemerkungen));
}

TEST_P(Beispiel, SegmenteFuerZyklusUndHalt) {
    OeffnenUndZuruecksetzen();
    EXPECT_EQ(FetchSegment(p_.z()), 0x01);
    EXPECT_EQ(BreakSegment(p_.z()), 0x0F);
}

// A break-point run from reset executes the whole program and stops at the HALT segment.
TEST_P(Beispiel, BreakPointLaufBisHALT) {
    const Beispielprojekt& b = GetParam();
    OeffnenUndZuruecksetzen();
    p_.maschine.BreakPointClick();
    EXPECT_EQ(p_.z().Haltadresse, b.haltadresse);
    EXPECT_EQ(p_.z().ProgrammLaeuft, 1);
    const int ticks = Laufen();
    ASSERT_FALSE(p_.uhr.aktiv) << "the run did not reach HALT";
    EXPECT_GT(ticks, 20);
    const Zustand& z = p_.z();
    EXPECT_EQ(z.ProgrammLaeuft, 0);
    EXPECT_EQ(z.MCARWert, b.haltadresse);
    EXPECT_EQ(z.Phase, 3);
    for (const auto& [r, wert] : b.register_) EXPECT_EQ(z.AllzweckregisterWert[static_cast<std::size_t>(r)], wert) << "R" << r;
    for (const auto& [a, byte] : b.ramDanach) EXPECT_EQ(RAM(a), byte) << a;
    // The program itself stays as it was.
    for (const auto& [a, byte] : *b.ram) {
        if (a < 0x40) {
            EXPECT_EQ(RAM(a), byte) << a;
        }
    }
    EXPECT_EQ(z.CCRegisterWert, b.ccRegister);
    EXPECT_EQ(z.MCOPWert, 0x0F);
    EXPECT_EQ(z.RAMGeaendert, 1);
    EXPECT_EQ(p_.anzeige.Text(Feld::MnemonikLabel), FesteBreite("HALT", kMnemonikBreite));
}

TEST(BeispielNamen, ParameterDruckenIhrenNamen) {
    for (const Beispielprojekt& b : kProjekte) EXPECT_EQ(::testing::PrintToString(b), b.name);
}

INSTANTIATE_TEST_SUITE_P(Projekte, Beispiel, ::testing::ValuesIn(kProjekte),
                         [](const ::testing::TestParamInfo<Beispielprojekt>& i) { return std::string(i.param.name); });

// A cycle run executes one machine instruction: the first from reset only reaches the fetch segment,
// the second runs LDA 42H and stops back at 004H.
TEST(BeispielMultiplikation, ZyklusLaufFuehrtEinenBefehlAus) {
    test::Pruefstand p(0);
    const Projektabbild abbild = Erzeugen(kProjekte[0]);
    p.z().Mikrocode = abbild.Mikrocode;
    p.z().Mnemoniks = abbild.Mnemoniks;
    p.z().RAMSpeicher = abbild.RAMSpeicher;
    p.Simulation();
    auto laufen = [&p] {
        for (int i = 0; p.uhr.aktiv && i < 10000; ++i) p.maschine.TaktgeberTick();
    };
    p.maschine.LoadIncExecZyklusClick();
    laufen();
    EXPECT_EQ(p.z().MCARWert, 0x004);
    EXPECT_EQ(p.z().AllzweckregisterWert[0], 0);
    p.z().AllzweckregisterWert[1] = 99;
    p.maschine.LoadIncExecZyklusClick();
    laufen();
    EXPECT_FALSE(p.uhr.aktiv);
    EXPECT_EQ(p.z().MCARWert, 0x004);
    EXPECT_EQ(p.z().AllzweckregisterWert[0], 2);  // PC at the next instruction
    EXPECT_EQ(p.z().AllzweckregisterWert[1], 0);  // A := [42H]
    EXPECT_EQ(p.z().ZyklusLaeuft, 0);
}

// The last word of Summe is -1: four MDR bytes give a negative Y, and the sum comes out right.
TEST(BeispielSumme, VierByteWortMitVorzeichen) {
    test::Pruefstand p(1);
    const Projektabbild abbild = Erzeugen(kProjekte[1]);
    p.z().Mikrocode = abbild.Mikrocode;
    p.z().Mnemoniks = abbild.Mnemoniks;
    p.z().RAMSpeicher = abbild.RAMSpeicher;
    p.Simulation();
    // Run until the last ADW has read its word (DP at 4CH, MAR = 4CH, get phase of 015H).
    for (int i = 0; i < 5000; ++i) {
        p.maschine.Einzelphase();
        if (p.z().Phase == 1 && p.z().MCARWert == 0x015 && p.z().MARWert == 0x4C) break;
    }
    ASSERT_EQ(p.z().MARWert, 0x4C);
    EXPECT_EQ(p.z().ByteAnzahlWert, 4);
    EXPECT_EQ(p.z().MDRZiffern, "FFFFFFFF");
    EXPECT_EQ(p.z().YWert, -1);
}

}  // namespace
}  // namespace trevolin
