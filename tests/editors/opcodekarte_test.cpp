// The opcode map's state: which segments count as free, which cell a press finds, where a cell
// lies, and that exactly one segment is marked.
#include "opcodeuebersicht/opcodekarte.h"

#include <gtest/gtest.h>

using namespace trevolin;

namespace {

TEST(OpcodeKarte, FreiNurMitOpcodeInDenZwanzigZeichen) {
    struct Fall {
        const char* mnemonik;
        bool frei;
    };
    const Fall faelle[] = {
        {"Opcode 5", true},                  // a new project's mnemonic
        {"Opcode", true},
        {"  xOpcodex", true},                // anywhere in the text
        {"opcode 5", false},                 // lower case counts as used
        {"OPCODE 5", false},
        {"Op code", false},
        {"", false},
        {"LOAD INC EXE", false},
        {"12345678901234Opcode", true},      // ends at the 20th character
        {"123456789012345Opcode", false},    // runs past the 20 characters
        {"ÄÖÜäöüßÄÖÜäöüOpcode", true},        // 19 characters, more bytes than 20
        {"ÄÖÜäöüßÄÖÜäöüßÄOpcode", false},     // 21 characters: cut to 20
    };
    for (const Fall& f : faelle) EXPECT_EQ(SegmentFrei(f.mnemonik), f.frei) << f.mnemonik;
}

TEST(OpcodeKarte, PressInTwipsFindetZelleOderKeine) {
    struct Fall {
        int x, y, segment;
    };
    const Fall faelle[] = {
        {0, 0, 0},        {99, 99, 0},     {100, 0, 1},      {0, 100, 16},
        {1599, 1599, 255}, {1500, 0, 15},  {0, 1500, 240},   {1050, 250, 0x2A},
        {1600, 0, -1},    {0, 1600, -1},   {1600, 1600, -1}, {1694, 10, -1},
        {-1, 0, -1},      {0, -1, -1},
    };
    for (const Fall& f : faelle) EXPECT_EQ(SegmentBei(f.x, f.y), f.segment) << f.x << "," << f.y;
}

// With a conversion the press is found in the converted unit, by the same cell borders the cells
// are drawn with (here 96 dpi: 100 twips are 6.67 pixels, rounded per border).
int Px96(int twips) { return (twips * 96 + 720) / 1440; }

TEST(OpcodeKarte, PressInPixelnFolgtDenGezeichnetenGrenzen) {
    for (int s = 0; s < kSegmente; ++s) {
        const Twipsrechteck r = Segmentrechteck(s);
        const int links = Px96(r.links), oben = Px96(r.oben);
        const int rechts = Px96(r.links + r.breite) - 1, unten = Px96(r.oben + r.hoehe) - 1;
        ASSERT_EQ(SegmentBei(links, oben, &Px96), s);
        ASSERT_EQ(SegmentBei(rechts, unten, &Px96), s);
    }
    EXPECT_EQ(SegmentBei(Px96(1600), 0, &Px96), -1);
    EXPECT_EQ(SegmentBei(Px96(1600) - 1, Px96(1600) - 1, &Px96), 255);
}

TEST(OpcodeKarte, ZellenrechteckNachSpalteUndZeile) {
    EXPECT_EQ(Segmentrechteck(0), (Twipsrechteck{0, 0, 100, 100}));
    EXPECT_EQ(Segmentrechteck(0x2A), (Twipsrechteck{1000, 200, 100, 100}));
    EXPECT_EQ(Segmentrechteck(255), (Twipsrechteck{1500, 1500, 100, 100}));
    for (int s = 0; s < kSegmente; ++s) {
        const Twipsrechteck r = Segmentrechteck(s);
        ASSERT_EQ(SegmentBei(r.links + 50, r.oben + 50), s);
    }
}

TEST(OpcodeKarte, GenauEinMarkiertesSegment) {
    Zustand z;
    for (int s = 0; s < kSegmente; ++s) z.Mnemoniks[s] = FesteBreite("Opcode " + std::to_string(s), kMnemonikBreite);
    z.Mnemoniks[7] = FesteBreite("ADD A,B", kMnemonikBreite);
    OpcodeKarte karte;
    const auto gelbe = [&] {
        int n = 0;
        for (int s = 0; s < kSegmente; ++s) n += karte.Farbe(z, s) == Zellenfarbe::Markiert ? 1 : 0;
        return n;
    };
    EXPECT_EQ(karte.MarkiertesSegment(), 0);
    EXPECT_EQ(gelbe(), 1);
    EXPECT_EQ(karte.Farbe(z, 1), Zellenfarbe::Frei);
    EXPECT_EQ(karte.Farbe(z, 7), Zellenfarbe::Belegt);

    EXPECT_TRUE(karte.Markieren(7));
    EXPECT_EQ(karte.Farbe(z, 7), Zellenfarbe::Markiert);  // used, but marked: yellow
    EXPECT_EQ(karte.Farbe(z, 0), Zellenfarbe::Frei);
    EXPECT_EQ(gelbe(), 1);

    EXPECT_FALSE(karte.Markieren(7));    // already marked
    EXPECT_FALSE(karte.Markieren(-1));   // no segment: the mark stays
    EXPECT_FALSE(karte.Markieren(256));
    EXPECT_EQ(karte.MarkiertesSegment(), 7);
    EXPECT_EQ(gelbe(), 1);
}

}  // namespace
