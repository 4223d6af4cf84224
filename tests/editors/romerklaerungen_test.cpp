/*
 * Checks the explanation boxes of the ROM editor, which are found in two steps:
 * ROMErklaerungenFuer turns the name of a window element into one or more label names, and
 * ROMErklaerungSuchen turns a language and a label into a title and a text. Language 0 is German
 * and 1 is English; another language finds nothing. The first tests follow that path for the whole
 * element list, the later ones pin titles, quoted passages and line breaks.
 */
#include "romeditor/romerklaerungen.h"

#include <gtest/gtest.h>

namespace trevolin {
namespace {

TEST(ROMErklaerungen, JedesElementHatInBeidenSprachenEinenKasten) {
    for (const std::string& element : ROMErklaerungsElemente()) {
        const auto labels = ROMErklaerungenFuer(element);
        // This has to stop the test on an empty list, because labels.front() below needs at least
        // one label.
        ASSERT_FALSE(labels.empty()) << element;
        // A label must have its box in both languages; a translation missing from the table fails
        // here with the label's name.
        for (int sprache : {0, 1}) {
            for (const std::string& label : labels) {
                Frage box;
                ASSERT_TRUE(ROMErklaerungSuchen(sprache, label, box)) << label;
                EXPECT_FALSE(box.titel.empty());
                EXPECT_FALSE(box.text.empty());
            }
        }
        Frage box;
        EXPECT_FALSE(ROMErklaerungSuchen(2, labels.front(), box));
    }
    // The number is fixed on purpose to the present list, so adding or removing an element means
    // changing it here as well.
    EXPECT_EQ(ROMErklaerungsElemente().size(), 23u);
    // An element without an explanation gives an empty list and no error.
    EXPECT_TRUE(ROMErklaerungenFuer("MikrocodeROMTabelle").empty());
}

TEST(ROMErklaerungen, StreifenZeigenDieKaestenIhrerFelder) {
    // The comparison includes the order, so the switch box must come before the status box. A
    // strip can cover several fields, while a plain label such as ALULabel stands for itself.
    EXPECT_EQ(ROMErklaerungenFuer("IOSchalterTeil"), (std::vector<std::string>{"IOSchalterLabel", "IOStatusLabel"}));
    EXPECT_EQ(ROMErklaerungenFuer("ReglerTeil"), std::vector<std::string>{"SegmentLabel"});
    EXPECT_EQ(ROMErklaerungenFuer("ModeTeil"), std::vector<std::string>{"ModeLabel"});
    EXPECT_EQ(ROMErklaerungenFuer("ALULabel"), std::vector<std::string>{"ALULabel"});
}

TEST(ROMErklaerungen, TitelUndZitierteTexte) {
    struct Fall { int sprache; const char* label; const char* titel; const char* anfang; const char* ende; };
    // An empty beginning or end matches whatever text is there, so those rows pin the title and
    // leave that part of the text open. Line breaks are written as CR LF and are compared as such.
    const Fall faelle[] = {
        {0, "ModeLabel", "Mode (2 Bit)", "Hier wird der Sprungmodus eingegeben!\r\nDabei bedeutet:\r\n",
         "        wird mit dem MCNext-Code entschieden\r\n"},
        {1, "ModeLabel", "Mode (2 bit)", "At this dropdown listbox you must select the way of calculating the next MC!\r\n",
         "        listed above is performed.\r\n"},
        {0, "MCNLabel", "Sprung-Mode(2 Bit) und Maske(4 Bit)", "Hier wird eingegeben, wie der nächste MCAR gebildet wird!\r\n",
         "                        falls (CC And Maske)=0\r\n"},
        {1, "MCNLabel", "Jump Mode(2 bit) and Mask(4 bit)",
         "MCN has 6 bits. They must be interpreted as a binary number if Mode is 00, 01 or 10. If the Mode is 11, "
         "these six MCN bits are splitted into the Jump Mode and the Mask. Together they are responsible for "
         "jumping to the next address of the ROM! \r\nIt is MCN:=Jump-Mode+Maske. \r\n",
         "                        if (CC AND Mask)=0\r\n"},
        {0, "IOSchalterLabel", "Input/Output-Schalter (6 Bit)",
         "Diese 6 Schalter bewirken, daß Rechenergebnisse in speziellen Registern gesichert oder geladen werden. "
         "Das  kann zu verschieden Phasen",
         "Phase 3:\r\n         Z->MAR\r\n         Z->MDR\r\n         MDR->Z\r\n         MAR->Z\r\n         Z->R(0-7)\r\n"},
        {1, "IOSchalterLabel", "Input/Output Switch (6 bit)",
         "These 6 switches effect that calculation results are moved into special registers of the CPU. This can",
         "in the order of phase and priority level:\r\nPhase 1:\r\n         R(0-7)->X, R(0-7)->Y\r\n         MDR->Y\r\n"
         "         MDR->MCOP\r\nPhase 3:\r\n         Z->MAR\r\n         Z->MDR\r\n         MDR->Z\r\n         MAR->Z\r\n"
         "         Z->R(0-7)\r\n"},
        {0, "ByteAnzahlLabel", "Byte-Anzahl-Modus (2 Bit)",
         "Diese 2Bit-Zahl gibt an, wieviel Byte das MDR verarbeiten kann.\r\nDie Byteanzahl ist 00B+1", ""},
        {1, "ByteAnzahlLabel", "Byteformat (2 bit)",
         "This switch decides, how many bytes the MDR can hold.\r\nThe number of bytes is equal to 00B+1.", ""},
        {0, "MikrocodeTabelleLabel", "Mikrocode-ROM-Tabelle", "", ""},
        {1, "AdresseLabel", "Address of the Microcode", "", ""},
        {0, "ALULabel", "ALU-Funktions-Code (7 Bit)", "", ".\r\n"},
        {1, "XBusLabel", "X Databus Switch (8 bit)", "", ""},
        {0, "yBusLabel", "Y-Datenbus-Schalter(8 Bit)", "", ""},
        {1, "zBusLabel", "Z Databus Switch (8 bit)", "", ""},
        {0, "IOStatusLabel", "Input/Output-Modusschalter (2 Bit)", "", ""},
        {1, "SegmentLabel", "Segment Description - Mnemonic", "", ""},
        {0, "BeschreibungLabel", "Beschreibung - Bemerkungen", "", ""},
        {1, "BeschreibungLabel", "Description Window - Remark Window", "", ""},
    };
    for (const Fall& f : faelle) {
        Frage box;
        ASSERT_TRUE(ROMErklaerungSuchen(f.sprache, f.label, box));
        EXPECT_EQ(box.titel, f.titel);
        const std::string anfang = f.anfang, ende = f.ende;
        // substr shortens the length to what is there, so a text shorter than the expected
        // beginning compares unequal and does not throw.
        EXPECT_EQ(box.text.substr(0, anfang.size()), anfang) << f.label;
        // The subtraction below is unsigned. Without this stop, a text shorter than the expected
        // end would wrap around to a huge position and substr would throw.
        ASSERT_GE(box.text.size(), ende.size());
        EXPECT_EQ(box.text.substr(box.text.size() - ende.size()), ende) << f.label;
    }
}

TEST(ROMErklaerungen, EinzeiligeKaestenOhneZeilenumbruch) {
    // The German Z bus box breaks its line once, after "rechts das Bit 7.", the German ALU box ends
    // with a line break; every other summarised box is one paragraph.
    auto umbrueche = [](int sprache, const char* label) {
        Frage box;
        ROMErklaerungSuchen(sprache, label, box);
        int n = 0;
        // Searching on from i + 2 skips the pair just found. In "a\r\nb\r\n" the hits are at 1 and
        // 4, and the search from 6 finds nothing, so the count is 2.
        for (std::size_t i = box.text.find("\r\n"); i != std::string::npos; i = box.text.find("\r\n", i + 2)) ++n;
        return n;
    };
    EXPECT_EQ(umbrueche(0, "zBusLabel"), 1);
    Frage z;
    ROMErklaerungSuchen(0, "zBusLabel", z);
    // Together with the count of one, this fixes where the single break stands.
    EXPECT_NE(z.text.find("rechts das Bit 7.\r\n"), std::string::npos);
    Frage y;
    ROMErklaerungSuchen(0, "yBusLabel", y);
    // The passage is searched with plain blanks, so a line break inside it would make the search
    // fail.
    EXPECT_NE(y.text.find("In der Holphase Phase2 wird das Allzweck"), std::string::npos);
    EXPECT_EQ(umbrueche(0, "ALULabel"), 1);
    // These labels have no break in either language. The ALU and Z bus boxes differ by language
    // and are therefore checked one by one.
    for (const char* label : {"MikrocodeTabelleLabel", "AdresseLabel", "XBusLabel", "yBusLabel", "IOStatusLabel",
                              "SegmentLabel", "BeschreibungLabel"}) {
        EXPECT_EQ(umbrueche(0, label), 0) << label;
        EXPECT_EQ(umbrueche(1, label), 0) << label;
    }
    EXPECT_EQ(umbrueche(1, "ALULabel"), 0);
    EXPECT_EQ(umbrueche(1, "zBusLabel"), 0);
}

}  // namespace
}  // namespace trevolin
