// Machine state: text helpers, the five initialisers and the segment markers.
#include "zustand.h"

#include <gtest/gtest.h>

#include <memory>

namespace trevolin {
namespace {

// Widths count UTF-8 characters, not bytes: "für" has four bytes but three characters, so width 4
// adds one space. A width of 0 or less gives an empty text.
TEST(Texthilfen, ZeichenanzahlUndFesteBreiteZaehlenZeichen) {
    EXPECT_EQ(Zeichenanzahl(""), 0);
    EXPECT_EQ(Zeichenanzahl("für"), 3);  // "für"
    struct Fall { const char* text; int breite; const char* ergebnis; };
    const Fall faelle[] = {
        {"abc", 5, "abc  "},
        {"abcdef", 3, "abc"},
        {"für", 4, "für "},
        {"üüü", 2, "üü"},  // never cuts inside a character
        {"", 2, "  "},
        {"abc", 0, ""},
        {"abc", -1, ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(FesteBreite(f.text, f.breite), f.ergebnis) << f.text << " / " << f.breite;
    }
    EXPECT_EQ(OhneEndLeerzeichen("  a b  "), "  a b");
    EXPECT_EQ(OhneEndLeerzeichen("   "), "");
}

// The headings and line breaks take 12 + 12 + 18 = 42 bytes; spaces fill the remaining 470 of the
// fixed 512.
TEST(Texthilfen, StandardBemerkungstext) {
    const std::string t = StandardBemerkungstext();
    EXPECT_EQ(t.size(), 512u);
    EXPECT_EQ(t.substr(0, 42),
              "Phase 1:\r\n\r\nPhase 2:\r\n\r\nPhase 3:\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(t.find_first_not_of(' ', 42), std::string::npos);
}

// Switches are numbered from 1 to 8, and number 1 is the leftmost character of the text. Index 0
// and 9 throw.
TEST(IOSchalterFeld, IndexTextUndSetzeText) {
    IOSchalterFeld f;
    f[1] = '1';
    f[8] = '1';
    EXPECT_EQ(f.IO1, '1');
    EXPECT_EQ(f.Text(), "10000001");
    // A short text fills up with '0' instead of keeping old switches, so switch 8 goes off here.
    // Characters past the eighth are dropped.
    f.SetzeText("011");
    EXPECT_EQ(f.Text(), "01100000");
    f.SetzeText("1111111100");
    EXPECT_EQ(f.Text(), "11111111");
    EXPECT_THROW(f[0], std::out_of_range);
    EXPECT_THROW(f[9], std::out_of_range);
}

class Initialisierung : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the state starts fresh; the heap keeps its
    // large arrays off the stack.
    std::unique_ptr<Zustand> z = std::make_unique<Zustand>();
};

// Initialising resets the microcode, the current instruction and the mnemonics, but for the RAM it
// sets the addresses and leaves the stored bytes alone.
TEST_F(Initialisierung, SpeicherInitialisierenLaesstRAMBytesStehen) {
    z->RAMSpeicher[100].Wert = 0xAB;
    z->AktuellerMikrocodebefehl.ALUFC = "1111111";
    z->Mikrocode[5].XBus = "11111111";
    SpeicherInitialisieren(*z);
    EXPECT_EQ(z->RAMSpeicher[100].Wert, 0xAB);
    EXPECT_EQ(z->RAMSpeicher[2047].Adresse, 2047);
    EXPECT_EQ(z->AktuellerMikrocodebefehl, Mikrocodebefehl{});
    EXPECT_EQ(z->Mikrocode[5].XBus, "00000000");
    EXPECT_EQ(z->Mikrocode[0].Adresse, "000H");
    EXPECT_EQ(z->Mikrocode[1023].Adresse, "3FFH");
    EXPECT_EQ(z->Mnemoniks[0], "Opcode 00H          ");
    EXPECT_EQ(z->Mnemoniks[255], "Opcode FFH          ");
}

TEST_F(Initialisierung, Bemerkungen) {
    z->MikrocodeBemerkungen[7].Markierung = '*';
    BemerkungenInitialisieren(*z);
    EXPECT_EQ(z->MikrocodeBemerkungen[7].Markierung, ' ');
    EXPECT_EQ(z->MikrocodeBemerkungen[1023].Adresse, 1023);
    EXPECT_EQ(z->MikrocodeBemerkungen[1023].Text, StandardBemerkungstext());
}

TEST_F(Initialisierung, ALUNamen) {
    ALUBefehleInitialisieren(*z);
    struct Fall { int code; const char* name; };
    // Codes 32 to 47 load X with code - 32, codes 48 to 63 load Y with code - 48, and 64 more
    // appends ", CC". So 127 = 64 + 63 is the Y load of 15 with CC.
    const Fall faelle[] = {
        {0, "Z:=Z (Wait)"}, {18, "Z:=CMP arith. X,Y"}, {31, "Y:=FFFFFFFFH"},
        {32, "X:=00000000H, Z:=X"}, {47, "X:=0000000FH, Z:=X"}, {48, "Y:=00000000H, Z:=Y"},
        {63, "Y:=0000000FH, Z:=Y"}, {64, "Z:=Z (Wait), CC"}, {82, "Z:=CMP arith. X,Y, CC"},
        {127, "Y:=0000000FH, Z:=Y, CC"},
    };
    for (const Fall& f : faelle) {
        const ALUBefehl& b = z->ALUBefehle[static_cast<std::size_t>(f.code)];
        EXPECT_EQ(b.Code, f.code);
        EXPECT_EQ(b.Name, FesteBreite(f.name, 30)) << f.code;
    }
}

// The texts are stored in the language current at the call. After a language switch they stay as
// they were until the initialiser runs again.
TEST_F(Initialisierung, MCARModiBleibenInDerSpracheDesAufrufs) {
    z->Sprache = 0;
    MCARModiInitialisieren(*z);
    EXPECT_EQ(z->MCARModi[4], FesteBreite("MCAR:=4xMCOP(bed.)", 27));
    z->Sprache = 7;  // no language: nothing changes
    MCARModiInitialisieren(*z);
    EXPECT_EQ(z->MCARModi[4], FesteBreite("MCAR:=4xMCOP(bed.)", 27));
    z->Sprache = 1;
    MCARModiInitialisieren(*z);
    EXPECT_EQ(z->MCARModi[0], FesteBreite("MCAR:=4xMCN", 27));
    EXPECT_EQ(z->MCARModi[2], FesteBreite("MCAR:=MCAR+1-4xMCN", 27));
    EXPECT_EQ(z->MCARModi[4], FesteBreite("MCAR:=4xMCOP(cond.)", 27));
}

// The search ignores case and returns the lowest matching index, or -1. Segment 3 lacks the "exe"
// part, so 9 wins over 200. A break word may stand inside a longer one: "nonstop" at 20 counts and
// comes before "Halt" at 50.
TEST_F(Initialisierung, FetchUndBreakSegment) {
    SpeicherInitialisieren(*z);
    EXPECT_EQ(FetchSegment(*z), -1);  // the default mnemonics mark nothing
    EXPECT_EQ(BreakSegment(*z), -1);
    z->Mnemoniks[9] = "load inc exe";
    z->Mnemoniks[3] = "LOAD-INC only";
    z->Mnemoniks[200] = "Load-Inc-Execute";
    EXPECT_EQ(FetchSegment(*z), 9);
    z->Mnemoniks[40] = "jmp n";
    z->Mnemoniks[50] = "Halt";
    z->Mnemoniks[20] = "nonstop";
    EXPECT_EQ(BreakSegment(*z), 20);
}

}  // namespace
}  // namespace trevolin

namespace trevolin {
namespace {

// Two hex digits make a byte, and the count is held to 1 .. 4, so 9 acts as 4 and 0 as 1. Bytes
// are dropped or zeros added on the left.
TEST(MDRBytes, ByteanzahlAendernBehaeltNiedrigeBytes) {
    struct Fall { const char* vorher; int n; const char* nachher; double wert; };
    const Fall faelle[] = {
        {"11223344", 1, "44", 0x44}, {"44", 2, "0044", 0x44}, {"F4", 1, "F4", -12},
        {"", 4, "00000000", 0}, {"ABCD", 9, "0000ABCD", 0xABCD}, {"ABCD", 0, "CD", -51},
    };
    for (const Fall& f : faelle) {
        auto z = std::make_unique<Zustand>();
        MDRZiffernSetzen(*z, f.vorher);
        MDRByteanzahlAendern(*z, f.n);
        EXPECT_EQ(z->MDRZiffern, f.nachher) << f.vorher << " to " << f.n;
        // The value is read anew from the resulting digits, with the first digit giving the sign:
        // "CD" is 205 - 256 = -51, while "0000ABCD" stays positive.
        EXPECT_EQ(z->MDRWert, f.wert) << f.vorher << " to " << f.n;
    }
}

}  // namespace
}  // namespace trevolin
