// The lines of the ROM and RAM listings, for the printer and for the text file.
#include "listenzeilen.h"

#include "disassembler.h"
#include "fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trevolin {
namespace {

using Zeilen = std::vector<std::string>;

// A state with blank remarks and blank mnemonics, so each test sets only what it looks at.
struct Listenstand : test::Pruefstand {
    // Remarks and mnemonics are blanks in their full width, as the state holds them, so a text set
    // later by a test is the only one to be seen in its listing.
    explicit Listenstand(int sprache = 1) : test::Pruefstand(sprache) {
        for (Bemerkung& b : z().MikrocodeBemerkungen) b.Text = std::string(kBemerkungBreite, ' ');
        for (std::string& m : z().Mnemoniks) m = std::string(kMnemonikBreite, ' ');
    }
    void BemerkungSetzen(int adresse, const std::string& text) {
        z().MikrocodeBemerkungen[static_cast<std::size_t>(adresse)].Text = FesteBreite(text, kBemerkungBreite);
    }
};

// Leaves only the row numbers on, so a test adds just the part it looks at. Both ends belong to
// the range: Nur(7, 7) lists one address.
ROMListenauswahl Nur(int anfang, int ende) {
    ROMListenauswahl a;
    a.Druckanfang = anfang;
    a.Druckende = ende;
    a.Segmentkennzeichen = a.Mnemonic = a.Bemerkungen = a.Maschinencodetabelle = false;
    a.Zeilennummern = true;
    return a;
}

TEST(MikrobefehlZeile, FelderAnIhrenStellenUndDieAdresseAusDemIndex) {
    Listenstand s;
    EXPECT_EQ(MikrobefehlZeile(s.z(), 0), "000H: 00 00 0000 0000000 00000000 00000000 00000000 000000 00 00");
    test::Mikrobefehl(s.z(), 0x2A5, "11", "100101", "1100110", "10000001", "01000010", "00100100", "10101011", "10");
    s.z().Mikrocode[0x2A5].Adresse = "000H";  // the stored address text is not what is listed
    const std::string zeile = MikrobefehlZeile(s.z(), 0x2A5);
    // The listing groups the bits differently from the fields passed in: 100101 comes out as 10
    // 0101, and 10101011 as 101010 11. With the six characters of "2A5H: " this makes the 64
    // checked below.
    EXPECT_EQ(zeile, "2A5H: 11 10 0101 1100110 10000001 01000010 00100100 101010 11 10");
    EXPECT_EQ(zeile.size(), 64u);
}

TEST(ROMListe, SegmentUndMnemonikNurAmSegmentanfangInBeidenFormen) {
    Listenstand s(0);
    // Four microinstructions share one opcode, as 1024 addresses stand against 256 mnemonics.
    // Mnemonic 1 therefore belongs to address 4, the only segment start between 2 and 5.
    s.z().Mnemoniks[1] = FesteBreite("LOAD n", kMnemonikBreite);
    s.BemerkungSetzen(4, "erste\r\nzweite\r\ndritte");
    ROMListenauswahl a;
    a.Druckanfang = 2;
    a.Druckende = 5;
    a.Maschinencodetabelle = false;
    const std::string z2 = MikrobefehlZeile(s.z(), 2), z3 = MikrobefehlZeile(s.z(), 3);
    const std::string z4 = MikrobefehlZeile(s.z(), 4), z5 = MikrobefehlZeile(s.z(), 5);
    const std::string mnemonik = "LOAD n              ";
    // On paper two empty lines follow each address, a remark is joined with "; " into running
    // text, and a blank remark gets no heading.
    EXPECT_EQ(ROMListe(s.z(), a, Listenziel::Drucker),
              (Zeilen{z2, "", "", z3, "", "", "Segment, Opcode: 01H", "Mnemonic: " + mnemonik, z4, "Bemerkung:",
                      "erste; zweite; dritte", "", "", z5, "", ""}));
    // The file has no separating lines. Its remark heading comes even over a blank remark, with
    // one empty line below, and a remark keeps its own lines. The German label is Mnemonik here
    // but Mnemonic on paper.
    EXPECT_EQ(ROMListe(s.z(), a, Listenziel::Textdatei),
              (Zeilen{z2, "Bemerkung:", "", z3, "Bemerkung:", "", "Segment, Opcode: 01H", "Mnemonik: " + mnemonik, z4,
                      "Bemerkung:", "erste", "zweite", "dritte", z5, "Bemerkung:", ""}));
    s.z().Sprache = 1;
    const Zeilen englisch = ROMListe(s.z(), a, Listenziel::Textdatei);
    EXPECT_EQ(englisch[1], "Remarks:");
    EXPECT_EQ(englisch[7], "Mnemonic: " + mnemonik);
}

TEST(ROMListe, NurZeilennummernGedrucktMitTrennzeileImFileOhne) {
    Listenstand s;
    const Zeilen gedruckt = ROMListe(s.z(), Nur(0, 1023), Listenziel::Drucker);
    const Zeilen datei = ROMListe(s.z(), Nur(0, 1023), Listenziel::Textdatei);
    ASSERT_EQ(gedruckt.size(), 3u * 1024u);
    ASSERT_EQ(datei.size(), 1024u);
    for (int i = 0; i < 1024; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        EXPECT_EQ(datei[k], MikrobefehlZeile(s.z(), i));
        // Each address takes three printed lines, so address 2 stands at index 6 and its empty
        // lines at 7 and 8.
        EXPECT_EQ(gedruckt[3 * k], datei[k]);
        EXPECT_EQ(gedruckt[3 * k + 1] + gedruckt[3 * k + 2], "");
    }
}

TEST(ROMListe, MaschinencodetabelleMitAllenZwanzigZeichen) {
    for (int sprache : {0, 1}) {
        Listenstand s(sprache);
        s.z().Mnemoniks[0] = FesteBreite("LOAD-INC-EXE", kMnemonikBreite);
        s.z().Mnemoniks[255] = FesteBreite("Größer", kMnemonikBreite);
        ROMListenauswahl a = Nur(0, 0);
        a.Maschinencodetabelle = true;
        const Zeilen zeilen = ROMListe(s.z(), a, Listenziel::Textdatei);
        // One row, two empty lines, the heading and 256 opcodes: the table begins at index 4, and
        // opcode 7FH stands at 4 + 127 = 131.
        ASSERT_EQ(zeilen.size(), 1u + 2u + 1u + 256u);
        EXPECT_EQ(zeilen[1] + zeilen[2], "");
        EXPECT_EQ(zeilen[3], sprache == 0 ? "Maschinencode Tabelle:" : "Machinecode Table:");
        EXPECT_EQ(zeilen[4], "00H: LOAD-INC-EXE        ");
        EXPECT_EQ(zeilen[4 + 0x7F], "7FH:                     ");
        // The width counts characters: Größer has six and gets fourteen blanks, although ö and ß
        // take two bytes each in UTF-8.
        EXPECT_EQ(zeilen.back(), "FFH: Größer              ");
    }
}

TEST(ROMListe, LeereBemerkungDruckerOhneTitelFileMitTitelUndLeerzeile) {
    Listenstand s;
    ROMListenauswahl a = Nur(7, 7);
    a.Zeilennummern = false;
    a.Bemerkungen = true;
    EXPECT_EQ(ROMListe(s.z(), a, Listenziel::Drucker), (Zeilen{"", ""}));
    EXPECT_EQ(ROMListe(s.z(), a, Listenziel::Textdatei), (Zeilen{"Remarks:", ""}));
    // Blanks inside a remark's lines stay in the file; only the blanks at its end go.
    s.BemerkungSetzen(7, "  eins  \r\nzwei");
    EXPECT_EQ(ROMListe(s.z(), a, Listenziel::Textdatei), (Zeilen{"Remarks:", "  eins  ", "zwei"}));
}

// Positions count from 1, as in the names of the cases below. The text is taken by value, so the
// caller's string stays whole.
std::string Mit(std::string t, std::initializer_list<int> leerstellen) {
    for (int p : leerstellen) t[static_cast<std::size_t>(p - 1)] = ' ';
    return t;
}

TEST(BemerkungDruckzeilen, UmbruchAmErstenLeerzeichenAbSechzigSonstHartBeiAchtzig) {
    const std::string x80(80, 'x'), x81(81, 'x'), x100(100, 'x'), x200(200, 'x');
    struct Fall {
        const char* name;
        std::string text;
        std::vector<std::size_t> laengen;
    };
    // A text longer than 80 is cut at its first blank from position 60 to 81, and that blank is
    // dropped: 81 characters with a blank at 60 give 59 and 21. Without such a blank the cut falls
    // after 80 and drops nothing. Each further cut counts anew: in the last case position 130 is
    // the 65th of the rest, which gives 64, 64 and 70.
    const Fall faelle[] = {
        {"kurz", "kurz", {4}},
        {"genau 80", x80, {80}},
        {"81 mit Leerzeichen an 60", Mit(x81, {60}), {59, 21}},
        {"100 mit Leerzeichen an 30 und 70", Mit(x100, {30, 70}), {69, 30}},
        {"Leerzeichen an 81", Mit(x100, {81}), {80, 19}},
        {"ohne Leerzeichen", x200, {80, 80, 40}},
        {"Leerzeichen nur vor 60", Mit(x200, {30, 59}), {80, 80, 40}},
        // A printed line never runs past the paper's width: a first blank beyond the 81st
        // character does not cut, the width does.
        {"erstes spätes Leerzeichen an 95", Mit(x200, {30, 95}), {80, 80, 40}},
        {"Leerzeichen am Ende", Mit(std::string(90, 'x'), {90}), {80, 10}},
        {"zwei Umbrüche", Mit(x200, {65, 130}), {64, 64, 70}},
    };
    for (const Fall& f : faelle) {
        const Zeilen zeilen = BemerkungDruckzeilen(f.text);
        std::vector<std::size_t> laengen;
        for (const std::string& z : zeilen) laengen.push_back(z.size());
        EXPECT_EQ(laengen, f.laengen) << f.name;
    }
    // The lengths alone would not show which character was dropped: the first piece keeps its
    // blank at 30, and the second begins with the x behind the blank at 70.
    EXPECT_EQ(BemerkungDruckzeilen(Mit(x100, {30, 70})), (Zeilen{Mit(x100, {30}).substr(0, 69), std::string(30, 'x')}));
}

TEST(BemerkungDruckzeilen, ZaehltZeichenNichtBytesUndVerbindetZeilen) {
    std::string ae80;
    for (int i = 0; i < 80; ++i) ae80 += "ä";
    EXPECT_EQ(BemerkungDruckzeilen(ae80), Zeilen{ae80});
    EXPECT_EQ(BemerkungDruckzeilen(ae80 + "ö"), (Zeilen{ae80, "ö"}));
    EXPECT_EQ(BemerkungDruckzeilen("a\r\nb\r\nc"), Zeilen{"a; b; c"});
}

TEST(RAMDatenzeile, SechzehnBytesUndNieUeber7FFHHinaus) {
    Listenstand s;
    for (int a = 0; a < kRAMGroesse; ++a) s.z().RAMSpeicher[static_cast<std::size_t>(a)].Wert = a % 256;
    EXPECT_EQ(RAMDatenzeile(s.z(), 5), "005H: 05H 06H 07H 08H 09H 0AH 0BH 0CH 0DH 0EH 0FH 10H 11H 12H 13H 14H ");
    // Six characters for the address and four for each of sixteen bytes, the blank behind the last
    // one included: 6 + 16 * 4 = 70.
    EXPECT_EQ(RAMDatenzeile(s.z(), 0x7F0).size(), 70u);
    // From 7FBH only five bytes are left up to 7FFH, so the line ends early instead of starting
    // again at 000H.
    EXPECT_EQ(RAMDatenzeile(s.z(), 0x7FB), "7FBH: FBH FCH FDH FEH FFH ");
    EXPECT_EQ(RAMDatenzeile(s.z(), 0x7FF), "7FFH: FFH ");
}

TEST(RAMListe, GanzerBereichMitBeidenTeilen) {
    for (int sprache : {0, 1}) {
        Listenstand s(sprache);
        const Zeilen gedruckt = RAMListe(s.z(), RAMListenauswahl{}, Listenziel::Drucker);
        const Zeilen datei = RAMListe(s.z(), RAMListenauswahl{}, Listenziel::Textdatei);
        // 2048 bytes at sixteen a line give 128 lines. Each table then brings two empty lines and
        // a heading before its 2048 or 256 rows.
        ASSERT_EQ(datei.size(), 128u + 3u + 2048u + 3u + 256u);
        EXPECT_EQ(gedruckt.front(), sprache == 0 ? "RAM-Inhalt:" : "RAM content:");
        // The printed list differs from the file only by its title line, so everything behind that
        // line can be compared as a whole.
        EXPECT_EQ(Zeilen(gedruckt.begin() + 1, gedruckt.end()), datei);
        EXPECT_EQ(datei[127].substr(0, 6), "7F0H: ");
        EXPECT_EQ(datei[128] + datei[129], "");
        EXPECT_EQ(datei[130], sprache == 0 ? "Disassembler-Tabelle:" : "Disassembler Table:");
        EXPECT_EQ(datei[131 + 2047].substr(0, 7), "[7FFH]=");
        EXPECT_EQ(datei[131 + 2048] + datei[132 + 2048], "");
        EXPECT_EQ(datei[133 + 2048], sprache == 0 ? "Maschinencode Tabelle:" : "Machinecode Table:");
    }
}

TEST(RAMListe, TeilbereichDisassembliertDenRAMVonJetzt) {
    Listenstand s;
    s.z().Mnemoniks[0x12] = FesteBreite("ADD n", kMnemonikBreite);
    RAMListenauswahl a;
    a.Druckanfang = 5;
    a.Druckende = 10;
    a.Maschinencodetabelle = false;
    const Zeilen vorher = RAMListe(s.z(), a, Listenziel::Textdatei);
    s.z().RAMSpeicher[6].Wert = 0x12;  // typed since: the listing disassembles it anew
    const Zeilen zeilen = RAMListe(s.z(), a, Listenziel::Textdatei);
    std::vector<std::string> alle;
    Disassemblieren(s.z(), alle);
    // Six addresses still take one data line. It runs its full sixteen bytes from 005H, past the
    // chosen end, while the disassembly keeps to 005H to 00AH.
    ASSERT_EQ(zeilen.size(), 1u + 3u + 6u);
    EXPECT_EQ(zeilen[0], RAMDatenzeile(s.z(), 5));
    // Disassemblieren gives one line for each address, so index 5 is address 005H. The end
    // iterator at 11 lies one past 00AH.
    EXPECT_EQ(Zeilen(zeilen.begin() + 4, zeilen.end()), Zeilen(alle.begin() + 5, alle.begin() + 11));
    EXPECT_NE(zeilen[5], vorher[5]);
    EXPECT_EQ(zeilen[5].substr(0, 13), "[006H]=12H: A");

    a.Druckanfang = a.Druckende = 0x10;
    a.DisassemblerTabelle = true;
    EXPECT_EQ(RAMListe(s.z(), a, Listenziel::Textdatei).size(), 1u + 3u + 1u);
}

}  // namespace
}  // namespace trevolin
