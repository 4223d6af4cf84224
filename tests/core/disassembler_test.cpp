/*
 * Checks how RAM bytes become disassembly text: first the operand count read from a mnemonic, then
 * whole listings of 2048 lines, one per RAM cell. The fixture holds one machine state. A test
 * plants mnemonics and bytes in it, runs the sweep and compares lines by address, because line
 * index and RAM address are the same. An opcode consumes the operand cells behind it, so what one
 * line shows depends on the opcodes before it. The last tests feed the state with texts of wrong
 * length, out-of-range cell values and a changed cell address.
 */
#include "disassembler.h"

#include "zahlen.h"
#include "zustand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trevolin {
namespace {

class DisassemblerTest : public ::testing::Test {
protected:
    // The tests rely on what this leaves behind: zero bytes, cell addresses equal to their index,
    // and default texts such as "Opcode 00H" for opcodes without a mnemonic of their own.
    void SetUp() override { SpeicherInitialisieren(z); }

    // Writes consecutive cells without wrapping, so the start address plus the number of values
    // must not exceed 2048.
    void Bytes(int ab, std::initializer_list<int> werte) {
        for (int w : werte) z.RAMSpeicher[static_cast<std::size_t>(ab++)].Wert = w;
    }
    // Pads or cuts to the fixed mnemonic width. Tests that want a text of wrong length assign to
    // z.Mnemoniks directly instead.
    void Mnemonik(int s, const std::string& text) {
        z.Mnemoniks[static_cast<std::size_t>(s)] = FesteBreite(text, kMnemonikBreite);
    }
    std::vector<std::string> Zeilen() {
        std::vector<std::string> zeilen;
        Disassemblieren(z, zeilen);
        return zeilen;
    }

    Zustand z;
};

TEST(Operandenanzahl, PlatzhalterLaengsterZuerstMitGrenzeAmRAMEnde) {
    struct Fall {
        const char* mnemonik;
        int adresse;
        int anzahl;
    };
    // The last operand may lie at 2046 at most, so the count is the smaller of the placeholder
    // length and 2046 minus the address. "CALL nmlkj" at 2042 would end at 2047 and gets 4, ending
    // at 2046; at 2047 nothing is left and the count is 0.
    const Fall faelle[] = {
        {"NOP", 0, 0},
        {"", 0, 0},
        {"JMP n", 0, 1},
        {"MOV A, nm", 0, 2},
        {"LD nml", 0, 3},
        {"LD nmlk", 0, 4},
        {"CALL nmlkj", 0, 5},
        {"CALL nmlkj", 2041, 5},
        {"CALL nmlkj", 2042, 4},  // falls back to what fits: the last operand at 2046
        {"CALL nmlkj", 2043, 3},
        {"CALL nmlkj", 2044, 2},
        {"CALL nmlkj", 2045, 1},
        {"CALL nmlkj", 2046, 0},
        {"CALL nmlkj", 2047, 0},
        {"LD nmlk", 2042, 4},
        {"LD nmlk", 2043, 3},
        {"MOV A, nm", 2044, 2},
        {"MOV A, nm", 2045, 1},
        {"JMP n", 2045, 1},
        {"JMP n", 2046, 0},
        {"JMP N", 0, 0},         // case-sensitive
        {"JMP NM", 0, 0},
        {"JMP nM", 0, 1},        // " n" holds, " nm" does not
        {"AND not X", 0, 1},     // a word beginning with n after a blank declares one byte
        {"JMPn", 0, 0},          // no leading blank
        {"X nmz nml", 0, 3},     // the longest placeholder anywhere in the text wins
        {" nmlkj", 0, 5},        // at the very beginning
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(OperandenAnzahl(FesteBreite(f.mnemonik, kMnemonikBreite), f.adresse), f.anzahl)
            << '"' << f.mnemonik << "\" at " << f.adresse;
    }
}

// An opcode line is 12 characters of address and byte plus 20 of mnemonic, 32 in all. The default
// text holds no blank followed by a small n, so no cell is taken as an operand.
TEST_F(DisassemblerTest, LeererRAMGibtNurOpcodezeilenMitDemStandardtext) {
    const std::vector<std::string> zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), 2048u);
    EXPECT_EQ(zeilen[0], "[000H]=00H: Opcode 00H          ");
    EXPECT_EQ(zeilen[2047], "[7FFH]=00H: Opcode 00H          ");
    for (int a = 0; a < 2048; ++a) {
        const std::string& zeile = zeilen[static_cast<std::size_t>(a)];
        ASSERT_EQ(Zeichenanzahl(zeile), kOpcodeZeilenBreite) << a;
        ASSERT_EQ(zeile.substr(1, 3), ZahlInSystemzahl(a, 16, 3)) << a;
    }
}

TEST_F(DisassemblerTest, OperandenzeilenFolgenDemOpcodeUndDerNaechsteBefehlDanach) {
    Mnemonik(0x10, "MOV A, nm");
    // The opcode at 0 takes cells 1 and 2, the one at 3 takes cells 4 and 5, and decoding resumes
    // at 6.
    Bytes(0, {0x10, 0x34, 0x12, 0x10, 0x10});
    const std::vector<std::string> zeilen = Zeilen();
    EXPECT_EQ(zeilen[0], "[000H]=10H: MOV A, nm           ");
    EXPECT_EQ(zeilen[1], "[001H]=34H: n");
    EXPECT_EQ(zeilen[2], "[002H]=12H: m");
    EXPECT_EQ(zeilen[3], "[003H]=10H: MOV A, nm           ");
    // The operand byte 10H at 004H is no opcode: the sweep is linear.
    EXPECT_EQ(zeilen[4], "[004H]=10H: n");
    EXPECT_EQ(zeilen[5], "[005H]=00H: m");
    EXPECT_EQ(zeilen[6], "[006H]=00H: Opcode 00H          ");
    EXPECT_EQ(Zeichenanzahl(zeilen[1]), kOperandenZeilenBreite);
}

TEST_F(DisassemblerTest, FuenfOperandenMitAllenBuchstaben) {
    Mnemonik(0xC3, "CALL nmlkj");
    // Operands occupy 101H to 105H and are lettered n, m, l, k, j in address order, so the next
    // opcode is read at 106H.
    Bytes(0x100, {0xC3, 1, 2, 3, 4, 5});
    const std::vector<std::string> zeilen = Zeilen();
    EXPECT_EQ(zeilen[0x100], "[100H]=C3H: CALL nmlkj          ");
    const char* erwartet[] = {"[101H]=01H: n", "[102H]=02H: m", "[103H]=03H: l", "[104H]=04H: k",
                              "[105H]=05H: j"};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(zeilen[static_cast<std::size_t>(0x101 + j)], erwartet[j]);
    EXPECT_EQ(zeilen[0x106], "[106H]=00H: Opcode 00H          ");
}

TEST_F(DisassemblerTest, BefehlAmRAMEndeBekommtNurDieOperandenDieBisSiebenFEPassen) {
    struct Fall {
        int adresse;
        std::vector<std::string> ab7FC;  // lines 7FCH to 7FFH
    };
    // With five operands declared, 7FCH keeps two, 7FDH one, 7FEH and 7FFH none. Cell 7FFH is
    // never an operand, so its line has the opcode form in each case.
    const Fall faelle[] = {
        {0x7FC, {"[7FCH]=C3H: CALL nmlkj          ", "[7FDH]=00H: n", "[7FEH]=00H: m",
                 "[7FFH]=00H: Opcode 00H          "}},
        {0x7FD, {"[7FCH]=00H: Opcode 00H          ", "[7FDH]=C3H: CALL nmlkj          ", "[7FEH]=00H: n",
                 "[7FFH]=00H: Opcode 00H          "}},
        {0x7FE, {"[7FCH]=00H: Opcode 00H          ", "[7FDH]=00H: Opcode 00H          ",
                 "[7FEH]=C3H: CALL nmlkj          ", "[7FFH]=00H: Opcode 00H          "}},
        {0x7FF, {"[7FCH]=00H: Opcode 00H          ", "[7FDH]=00H: Opcode 00H          ",
                 "[7FEH]=00H: Opcode 00H          ", "[7FFH]=C3H: CALL nmlkj          "}},
    };
    Mnemonik(0xC3, "CALL nmlkj");
    for (const Fall& f : faelle) {
        // The state is shared by the cases; without clearing, the C3H of the previous case would
        // still be decoded.
        Bytes(0x7FC, {0, 0, 0, 0});
        Bytes(f.adresse, {0xC3});
        const std::vector<std::string> zeilen = Zeilen();
        ASSERT_EQ(zeilen.size(), 2048u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(zeilen[static_cast<std::size_t>(0x7FC + i)], f.ab7FC[i]) << f.adresse;
    }
}

TEST_F(DisassemblerTest, LeereUndBeschaedigteMnemonikenGebenZwanzigZeichen) {
    // Direct assignment bypasses the padding in Mnemonik, so the disassembler itself has to bring
    // these texts to 20 characters.
    z.Mnemoniks[1] = "";
    z.Mnemoniks[2] = "ÄNDERN nm und noch viel mehr";  // too long, umlaut: cut to 20 characters
    z.Mnemoniks[3] = "LD n";                          // too short
    // Opcode 1 has no operands, opcode 2 at address 1 takes cells 2 and 3 through " nm", and
    // opcode 3 at address 4 takes cell 5.
    Bytes(0, {1, 2, 0x55, 0x66, 3, 0x77});
    const std::vector<std::string> zeilen = Zeilen();
    EXPECT_EQ(zeilen[0], "[000H]=01H:                     ");
    // The cut counts characters, not bytes: the umlaut is one of the 20, which is why the "v"
    // still fits.
    EXPECT_EQ(zeilen[1], "[001H]=02H: ÄNDERN nm und noch v");
    EXPECT_EQ(zeilen[2], "[002H]=55H: n");
    EXPECT_EQ(zeilen[3], "[003H]=66H: m");
    EXPECT_EQ(zeilen[4], "[004H]=03H: LD n                ");
    EXPECT_EQ(zeilen[5], "[005H]=77H: n");
    for (int a = 0; a < 6; ++a) {
        const int n = Zeichenanzahl(zeilen[static_cast<std::size_t>(a)]);
        EXPECT_TRUE(n == kOpcodeZeilenBreite || n == kOperandenZeilenBreite) << a;
    }
}

TEST_F(DisassemblerTest, BytesEinesBeschaedigtenZustandsWerdenAufNullBis255Maskiert) {
    struct Fall {
        int wert;
        int byte;
    };
    // Only the low eight bits count: 1A5H becomes A5H, and -1 becomes FFH, which keeps the index
    // into the 256 opcodes valid.
    const Fall faelle[] = {{0x1A5, 0xA5}, {-1, 0xFF}, {256, 0}, {-256, 0}, {65535, 0xFF}, {0x7FFFFFFF, 0xFF}};
    Mnemonik(0xA5, "OP A5");
    Mnemonik(0xFF, "OP FF");
    for (const Fall& f : faelle) {
        z.RAMSpeicher[7].Wert = f.wert;
        EXPECT_EQ(RAMByte(z.RAMSpeicher[7]), f.byte) << f.wert;
        const std::string zeile = OpcodeZeile(z, 7);
        // Characters 7 and 8 of a line are the two hex digits of the byte; the mnemonic begins at
        // 12.
        EXPECT_EQ(zeile.substr(7, 2), ZahlInSystemzahl(f.byte, 16, 2)) << f.wert;
        EXPECT_EQ(zeile.substr(12), FesteBreite(z.Mnemoniks[static_cast<std::size_t>(f.byte)], 20)) << f.wert;
        std::vector<std::string> zeilen;
        Disassemblieren(z, zeilen);  // must not index past the mnemonics
        EXPECT_EQ(zeilen[7], zeile);
    }
}

TEST_F(DisassemblerTest, AdresseAusDerZelleUndVorhandeneZeilenWerdenErsetzt) {
    z.RAMSpeicher[5].Adresse = 0x123;  // shown as stored
    // Seventeen old lines must vanish; a sweep that appended would return 2065.
    std::vector<std::string> zeilen(17, "alt");
    Disassemblieren(z, zeilen);
    ASSERT_EQ(zeilen.size(), 2048u);
    EXPECT_EQ(zeilen[5].substr(0, 7), "[123H]=");
    EXPECT_EQ(zeilen[16], "[010H]=00H: Opcode 00H          ");
    // The letter comes from the caller, so an operand line can be built without any mnemonic
    // declaring it.
    EXPECT_EQ(OperandenZeile(z, 5, 'k'), "[123H]=00H: k");
}

}  // namespace
}  // namespace trevolin
