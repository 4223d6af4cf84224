/*
 * Checks the functions behind the RAM editor that work on the plain state, without a window: the
 * text of a table row, the cleaning of typed bytes, the choice of a mouse action, and moving or
 * copying rows. A row is eight consecutive bytes, so row r begins at address 8 * r, and the
 * fixture's helpers fill and read memory by that rule. Changes to memory must raise RAMGeaendert
 * and leave ROMGeaendert at 0. The question texts name row addresses, not row numbers.
 */
#include "rameditor/ramzeilen.h"

#include "zahlen.h"
#include "zustand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trevolin {
namespace {

class RAMZeilenTest : public ::testing::Test {
protected:
    // Later tests rely on the state this leaves: unwritten bytes are 0 and each cell's Adresse
    // equals its index.
    void SetUp() override { SpeicherInitialisieren(z); }
    // Writes from the first byte of the row onward. Row 3 starts at address 24; with fewer than
    // eight values the rest of the row keeps its content.
    void Zeile(int r, std::initializer_list<int> werte) {
        int a = 8 * r;
        for (int w : werte) z.RAMSpeicher[static_cast<std::size_t>(a++)].Wert = w;
    }
    std::vector<int> Werte(int r) const {
        std::vector<int> w;
        for (int k = 0; k < 8; ++k) w.push_back(z.RAMSpeicher[static_cast<std::size_t>(8 * r + k)].Wert);
        return w;
    }
    Zustand z;
};

TEST_F(RAMZeilenTest, ZeilentextMitHexBytesUndZeichenspalte) {
    Zeile(0, {0x41, 0x42, 0, 0, 0, 0, 0, 0});
    const std::string t = RAMZeilentext(z, 0);
    // The columns are fixed: four address characters, a colon and two blanks make 7, eight bytes
    // of four characters each reach 39, two more blanks reach 41, and eight characters end the row
    // at 49.
    EXPECT_EQ(t, "000H:  41H 42H 00H 00H 00H 00H 00H 00H   AB......");
    EXPECT_EQ(static_cast<int>(t.size()), kRAMZeilenBreite);
    EXPECT_EQ(t.substr(7, 32), "41H 42H 00H 00H 00H 00H 00H 00H ");  // characters 8 to 39
    EXPECT_EQ(t.substr(41, 8), "AB......");                          // characters 42 to 49
    // 255 * 8 is 2040, or 7F8 in hex.
    EXPECT_EQ(RAMZeilentext(z, 255).substr(0, 7), "7F8H:  ");
    EXPECT_EQ(ZeilenadressText(255), "7F8H");
}

TEST_F(RAMZeilenTest, ZeichenspalteUndAsciiDumpNurDruckbar) {
    struct Fall {
        int byte;
        char zeichen;
    };
    // Control characters, DEL and bytes above 126 would draw as boxes or break the fixed columns.
    const Fall faelle[] = {{0, '.'},   {0x1E, '.'}, {0x1F, '.'}, {0x20, ' '}, {0x41, 'A'},
                           {0x7E, '~'}, {0x7F, '.'}, {0x80, '.'}, {0xFF, '.'}, {0x0A, '.'}};
    for (const Fall& f : faelle) {
        // The tested byte stands at both ends of the row, so the first and the last character
        // column are both covered.
        Zeile(3, {f.byte, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, f.byte});
        const std::string erwartet = std::string(1, f.zeichen) + "AAAAAA" + f.zeichen;
        EXPECT_EQ(AsciiText(z, 3), erwartet) << f.byte;
        EXPECT_EQ(RAMZeilentext(z, 3).substr(41), erwartet) << f.byte;
        EXPECT_EQ(RAMZeilentext(z, 3).size(), 49u) << f.byte;
    }
}

TEST_F(RAMZeilenTest, BeschaedigteBytesWerdenMaskiertGezeigt) {
    Zeile(1, {0x141, -1, 256, 0, 0, 0, 0, 0});
    // Just the low eight bits are shown: 0x141 becomes 41 and so the letter A, -1 becomes FF, and
    // 256 becomes 00.
    EXPECT_EQ(RAMZeilentext(z, 1), "008H:  41H FFH 00H 00H 00H 00H 00H 00H   A.......");
    // Address 9 is the second byte of row 1, the cell holding -1.
    EXPECT_EQ(ByteText(z, 9), "FF");
}

TEST(Bytebox, JedesNichtHexZeichenWirdNull) {
    struct Fall {
        std::u32string text;
        const char* erwartet;
    };
    // The text is cut to two characters, each non-hex character becomes 0 in its own place, and a
    // missing one is filled with 0 at the end. So "7" gives 70, while "Z9" gives 09.
    const Fall faelle[] = {
        {U"A5", "A5"}, {U"a5", "A5"}, {U"ff", "FF"}, {U"7", "70"},  {U"", "00"},
        {U"GZ", "00"}, {U"Z9", "09"}, {U"9z", "90"}, {U"A5F", "A5"}, {U" 1", "01"},
        {U"ÄB", "0B"}, {U"\u0661\u0662", "00"},  // other scripts' digits are no hex digits
        {U"\uFF21B", "0B"},                       // full-width A
        {U"\t\n", "00"}, {U"-1", "01"}, {U"0x", "00"},
    };
    for (const Fall& f : faelle) {
        // ByteboxWert is given the cleaned text here, which is what keeps its result between 0 and
        // 255.
        const std::string t = ByteboxText(f.text);
        EXPECT_EQ(t, f.erwartet);
        EXPECT_LE(ByteboxWert(t), 255);
        EXPECT_GE(ByteboxWert(t), 0);
    }
    EXPECT_EQ(ByteboxWert("A5"), 0xA5);
}

TEST(Bytebox, GetippteZiffern) {
    EXPECT_EQ(HexZiffer(U'c'), U'C');
    EXPECT_EQ(HexZiffer(U'C'), U'C');
    EXPECT_EQ(HexZiffer(U'g'), U'0');
    EXPECT_EQ(HexZiffer(U'G'), U'0');
    EXPECT_EQ(HexZiffer(U'\b'), U'0');  // Backspace types "0"
    EXPECT_EQ(HexZiffer(22), U'0');     // Ctrl+V
}

TEST_F(RAMZeilenTest, ByteSchreibenMerktDieAenderung) {
    ByteSchreiben(z, 2, 7, 0x75);
    // Row 2, column 7 is address 8 * 2 + 7 = 23.
    EXPECT_EQ(z.RAMSpeicher[23].Wert, 0x75);
    EXPECT_EQ(z.RAMSpeicher[23].Adresse, 23);
    EXPECT_EQ(z.RAMGeaendert, 1);
    EXPECT_EQ(z.ROMGeaendert, 0);
}

// The first two flags are Shift and Ctrl. Exactly one of them must be set, and either of the last
// two flags cancels the action even then.
TEST(Mausaktion, NurGenauShiftOderGenauStrg) {
    EXPECT_EQ(MausaktionBeiLoslassen(true, false, false, false), Mausaktion::Verschieben);
    EXPECT_EQ(MausaktionBeiLoslassen(false, true, false, false), Mausaktion::Kopieren);
    EXPECT_EQ(MausaktionBeiLoslassen(false, false, false, false), Mausaktion::Keine);
    EXPECT_EQ(MausaktionBeiLoslassen(true, true, false, false), Mausaktion::Keine);
    EXPECT_EQ(MausaktionBeiLoslassen(true, false, true, false), Mausaktion::Keine);
    EXPECT_EQ(MausaktionBeiLoslassen(false, true, false, true), Mausaktion::Keine);
    EXPECT_EQ(MausaktionBeiLoslassen(false, false, true, false), Mausaktion::Keine);
}

TEST_F(RAMZeilenTest, VerschiebenDrehtDieZeilenZwischenQuelleUndZiel) {
    // The last byte of each row carries 0x10 plus the row's old number, so it shows where the row
    // went.
    for (int r = 0; r < 5; ++r) Zeile(r, {r, r, r, r, r, r, r, 0x10 + r});
    ZeileVerschieben(z, 2, 0);  // up: old rows 0 and 1 become 1 and 2
    EXPECT_EQ(Werte(0)[7], 0x12);
    EXPECT_EQ(Werte(1)[7], 0x10);
    EXPECT_EQ(Werte(2)[7], 0x11);
    EXPECT_EQ(Werte(3)[7], 0x13);
    EXPECT_EQ(z.RAMGeaendert, 1);
    EXPECT_EQ(z.ROMGeaendert, 0);

    // The order before this move is 12, 10, 11, 13, 14. Taking out 12 and putting it back at row 3
    // gives 10, 11, 13, 12, 14, and row 4 lies outside the range.
    ZeileVerschieben(z, 0, 3);  // down: rows 1 to 3 move up one
    EXPECT_EQ(Werte(0)[7], 0x10);
    EXPECT_EQ(Werte(1)[7], 0x11);
    EXPECT_EQ(Werte(2)[7], 0x13);
    EXPECT_EQ(Werte(3)[7], 0x12);
    EXPECT_EQ(Werte(4)[7], 0x14);
    // Only the values travel; a cell keeps its own address.
    for (int a = 0; a < 40; ++a) EXPECT_EQ(z.RAMSpeicher[static_cast<std::size_t>(a)].Adresse, a);

    ZeileVerschieben(z, 255, 254);  // the last rows
    // The earlier moves have raised the flag, so it is cleared to show that the move onto itself
    // raises it too.
    z.RAMGeaendert = 0;
    const std::vector<int> vorher = Werte(4);
    ZeileVerschieben(z, 4, 4);  // onto itself: unchanged, but a change of the project
    EXPECT_EQ(Werte(4), vorher);
    EXPECT_EQ(z.RAMGeaendert, 1);
    EXPECT_EQ(z.ROMGeaendert, 0);
}

TEST_F(RAMZeilenTest, KopierenUeberschreibtNurDasZiel) {
    Zeile(7, {1, 2, 3, 4, 5, 6, 7, 8});
    Zeile(9, {9, 9, 9, 9, 9, 9, 9, 9});
    ZeileKopieren(z, 7, 9);
    EXPECT_EQ(Werte(9), Werte(7));
    // The row between source and target stays zero, because copying shifts nothing, unlike moving.
    EXPECT_EQ(Werte(8), std::vector<int>(8, 0));
    EXPECT_EQ(z.RAMGeaendert, 1);
    EXPECT_EQ(z.ROMGeaendert, 0);
}

TEST(Ramtexte, FragenInBeidenSprachenUndSonstKeine) {
    Meldungstext f;
    ASSERT_TRUE(RAMMausaktionFrage(0, Mausaktion::Verschieben, 2, 0, f));
    EXPECT_EQ(f.titel, "Mausaktion Verschieben");
    EXPECT_EQ(f.text, "Sollen die folgenden 8 Bytes von 010H nach 000H verschoben werden?");
    ASSERT_TRUE(RAMMausaktionFrage(0, Mausaktion::Kopieren, 255, 1, f));
    EXPECT_EQ(f.titel, "Mausaktion Kopieren");
    EXPECT_EQ(f.text, "Sollen die folgenden 8 Bytes von 7F8H nach 008H kopiert werden?");
    ASSERT_TRUE(RAMMausaktionFrage(1, Mausaktion::Verschieben, 2, 0, f));
    EXPECT_EQ(f.titel, "Mouse Action Moving");
    EXPECT_EQ(f.text, "Do you want to move 8 bytes beginning at 010H to 000H ?");
    ASSERT_TRUE(RAMMausaktionFrage(1, Mausaktion::Kopieren, 2, 0, f));
    EXPECT_EQ(f.titel, "Mouse Action Copying");
    EXPECT_EQ(f.text, "Do you want to copy 8 bytes beginning at 010H to 000H ?");
    // The result is false for a language other than 0 and 1, and below for the action Keine, so
    // there is no question to ask.
    EXPECT_FALSE(RAMMausaktionFrage(2, Mausaktion::Kopieren, 2, 0, f));
    EXPECT_FALSE(RAMMausaktionFrage(0, Mausaktion::Keine, 2, 0, f));

    ASSERT_TRUE(RAMResetFrage(0, f));
    EXPECT_EQ(f.text, "Wollen Sie die in den Textfeldern angezeigten acht Bytes wirklich löschen?");
    ASSERT_TRUE(RAMResetFrage(1, f));
    EXPECT_EQ(f.titel, "Reset External RAM");
    EXPECT_FALSE(RAMResetFrage(-1, f));

    ASSERT_TRUE(InhaltErklaerung(1, f));
    EXPECT_EQ(f.text, "These eight textboxes contain the bytes of the marked row of the RAM Table.The input "
                      "format is the hexadecimal numerative system!");
    ASSERT_TRUE(AdressErklaerung(0, f));
    EXPECT_EQ(f.titel, "Adresse des Externen-RAMs");
    EXPECT_FALSE(AdressErklaerung(3, f));
    EXPECT_FALSE(InhaltErklaerung(3, f));
}

}  // namespace
}  // namespace trevolin
