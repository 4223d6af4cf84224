// The example project "Multiplikation" in examples/: a small machine whose program multiplies two
// bytes by repeated addition. This file is also the generator of the example's four files: the
// project is built here, field by field, and the committed files must hold exactly its bytes. To
// write them anew, run the test with TREVOLIN_BEISPIELE_SCHREIBEN=1 in the environment.
#include "fakes.h"
#include "projektbefehle.h"
#include "projektdateien.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace trevolin {
namespace {

namespace fs = std::filesystem;

// One microinstruction of the example and its remark (what each phase does).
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
};

// Registers: R0 is the program counter PC, R1 the accumulator A. Every machine instruction returns to
// the fetch segment 01H at 004H. Bytes are one byte wide throughout (byte format 00).
const Mikro kMikrocode[] = {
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

struct Mnemonik {
    int segment;
    const char* text;
};

const Mnemonik kMnemoniks[] = {
    {0x00, "START PC:=0"}, {0x01, "LOAD-INC-EXECUTE"}, {0x02, "LDA n"}, {0x03, "ADD n"},
    {0x04, "SUB n"},       {0x05, "STA n"},            {0x06, "JNZ n"}, {0x0E, "(JNZ-Sprung/jump)"},
    {0x0F, "HALT"},
};

// The machine program: [42H] := [40H] * [41H] by repeated addition; [41H] counts down to 0.
const int kProgramm[] = {
    0x02, 0x42,  // 00H LDA 42H
    0x03, 0x40,  // 02H ADD 40H
    0x05, 0x42,  // 04H STA 42H
    0x02, 0x41,  // 06H LDA 41H
    0x04, 0x43,  // 08H SUB 43H
    0x05, 0x41,  // 0AH STA 41H
    0x06, 0x00,  // 0CH JNZ 00H
    0x0F,        // 0EH HALT
};
constexpr int kFaktor = 0x40, kZaehler = 0x41, kErgebnis = 0x42, kEins = 0x43;

Projektabbild Beispielprojekt() {
    Projektabbild p = NeuesProjekt();
    for (const Mikro& m : kMikrocode) {
        Mikrocodebefehl& b = p.Mikrocode[static_cast<std::size_t>(m.adresse)];
        b.MC = m.mc;
        b.MCN.Sprungmode = std::string(m.mcn).substr(0, 2);
        b.MCN.Maske = std::string(m.mcn).substr(2, 4);
        b.ALUFC = m.alufc;
        b.XBus = m.xbus;
        b.YBus = m.ybus;
        b.ZBus = m.zbus;
        b.IOSchalter.SetzeText(m.io);
        b.Byteformat = "00";
        Bemerkung& r = p.Bemerkungen[static_cast<std::size_t>(m.adresse)];
        r.Markierung = '*';
        r.Text = FesteBreite(std::string("Phase 1: ") + m.phase1 + "\r\n\r\nPhase 2: " + m.phase2 +
                                 "\r\n\r\nPhase 3: " + m.phase3 + "\r\n",
                             kBemerkungBreite);
    }
    for (const Mnemonik& n : kMnemoniks)
        p.Mnemoniks[static_cast<std::size_t>(n.segment)] = FesteBreite(n.text, kMnemonikBreite);
    int a = 0;
    for (int byte : kProgramm) p.RAMSpeicher[static_cast<std::size_t>(a++)].Wert = byte;
    p.RAMSpeicher[kFaktor].Wert = 5;
    p.RAMSpeicher[kZaehler].Wert = 3;
    p.RAMSpeicher[kErgebnis].Wert = 0;
    p.RAMSpeicher[kEins].Wert = 1;
    return p;
}

fs::path Beispielbasis() { return fs::path(__FILE__).parent_path() / ".." / ".." / "examples" / "Multiplikation"; }

std::string Lesen(const fs::path& pfad) {
    std::string bytes;
    Dateifehler f;
    EXPECT_TRUE(DateiLesen(pfad.string(), bytes, f)) << pfad;
    return bytes;
}

class Beispiel : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* s = std::getenv("TREVOLIN_BEISPIELE_SCHREIBEN"); s && std::string(s) == "1") {
            Dateifehler f;
            ASSERT_TRUE(ProjektSchreiben(Beispielbasis().string(), Beispielprojekt(), f)) << f.datei;
        }
        // Work on a copy, so that no run changes the example itself.
        ordner_ = fs::temp_directory_path() / ("trevolin_beispiel_" + std::to_string(::getpid()));
        fs::create_directories(ordner_);
        for (const char* endung : {".ROM", ".RAM", ".MNE", ".BES"}) {
            fs::copy_file(Beispielbasis().string() + endung, ordner_ / (std::string("Multiplikation") + endung),
                          fs::copy_options::overwrite_existing);
        }
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // Opens the copy through the file menu's Open, as the user does, and resets.
    void OeffnenUndZuruecksetzen() {
        p_.dialoge.dateien.push_back((ordner_ / "Multiplikation.ROM").string());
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

TEST_F(Beispiel, DateienHaltenDasErzeugteProjekt) {
    const Projektabbild p = Beispielprojekt();
    EXPECT_EQ(Lesen(Beispielbasis().string() + ".ROM"), ROMBytes(p.Mikrocode));
    EXPECT_EQ(Lesen(Beispielbasis().string() + ".RAM"), RAMBytes(p.RAMSpeicher));
    EXPECT_EQ(Lesen(Beispielbasis().string() + ".MNE"), MNEBytes(p.Mnemoniks));
    EXPECT_EQ(Lesen(Beispielbasis().string() + ".BES"), BESBytes(p.Bemerkungen));
}

TEST_F(Beispiel, SegmenteFuerZyklusUndHalt) {
    OeffnenUndZuruecksetzen();
    EXPECT_EQ(FetchSegment(p_.z()), 0x01);
    EXPECT_EQ(BreakSegment(p_.z()), 0x0F);
}

// A break-point run from reset executes the whole program and stops at the HALT segment.
TEST_F(Beispiel, BreakPointLaufRechnetFuenfMalDrei) {
    OeffnenUndZuruecksetzen();
    p_.maschine.BreakPointClick();
    EXPECT_EQ(p_.z().Haltadresse, 0x03C);
    EXPECT_EQ(p_.z().ProgrammLaeuft, 1);
    const int ticks = Laufen();
    ASSERT_FALSE(p_.uhr.aktiv) << "the run did not reach HALT";
    EXPECT_GT(ticks, 50);
    const Zustand& z = p_.z();
    EXPECT_EQ(z.ProgrammLaeuft, 0);
    EXPECT_EQ(z.MCARWert, 0x03C);
    EXPECT_EQ(z.Phase, 3);
    EXPECT_EQ(RAM(kErgebnis), 15);
    EXPECT_EQ(RAM(kZaehler), 0);
    EXPECT_EQ(RAM(kFaktor), 5);
    EXPECT_EQ(RAM(kEins), 1);
    for (int a = 0; a < static_cast<int>(std::size(kProgramm)); ++a) EXPECT_EQ(RAM(a), kProgramm[a]) << a;
    EXPECT_EQ(z.AllzweckregisterWert[0], 0x0F);  // PC behind HALT
    EXPECT_EQ(z.AllzweckregisterWert[1], 0);     // A: the counter after its last SUB
    EXPECT_EQ(z.CCRegisterWert, 8);              // zero
    EXPECT_EQ(z.MCOPWert, 0x0F);
    EXPECT_EQ(z.MARWert, 0x0E);
    EXPECT_EQ(z.ProjektGeaendert, 1);
    EXPECT_EQ(p_.anzeige.Text(Feld::MnemonikLabel), FesteBreite("HALT", kMnemonikBreite));
}

// A cycle run executes one machine instruction: the first from reset only reaches the fetch segment,
// the second runs LDA 42H and stops back at 004H.
TEST_F(Beispiel, ZyklusLaufFuehrtEinenBefehlAus) {
    OeffnenUndZuruecksetzen();
    p_.maschine.LoadIncExecZyklusClick();
    Laufen();
    EXPECT_EQ(p_.z().MCARWert, 0x004);
    EXPECT_EQ(p_.z().AllzweckregisterWert[0], 0);
    p_.z().AllzweckregisterWert[1] = 99;
    p_.maschine.LoadIncExecZyklusClick();
    Laufen();
    EXPECT_FALSE(p_.uhr.aktiv);
    EXPECT_EQ(p_.z().MCARWert, 0x004);
    EXPECT_EQ(p_.z().AllzweckregisterWert[0], 2);  // PC at the next instruction
    EXPECT_EQ(p_.z().AllzweckregisterWert[1], 0);  // A := [42H]
    EXPECT_EQ(p_.z().ZyklusLaeuft, 0);
}

}  // namespace
}  // namespace trevolin
