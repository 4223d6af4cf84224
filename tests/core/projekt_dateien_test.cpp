// The project file layouts: byte-exact records, the code page, the older layout, broken inputs, and
// writing files safely.
#include "projektdateien.h"
#include "zustand.h"

#include "schreibschutz.h"
#include "testdateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace trevolin {
namespace {

namespace fs = std::filesystem;

// Takes whole numbers so that values above 0x7F can be written without a cast. Appending one char
// at a time also keeps zero bytes, which a plain string literal would end at.
std::string Bytes(std::initializer_list<int> werte) {
    std::string s;
    for (int w : werte) s += static_cast<char>(w);
    return s;
}

// Low byte first, as the records store their numbers: 1024 (0x0400) becomes 00 04. Masking makes
// negative numbers work too, so -1 becomes FF FF.
std::string Zahl16(int wert) {
    return Bytes({wert & 0xFF, (wert >> 8) & 0xFF});
}

// ---------------------------------------------------------------- code page

TEST(ProjektCodepage, ZeichenUndBytes) {
    struct Fall {
        const char* utf8;
        std::string bytes;
    };
    // Each row is checked in both directions, so it may hold only characters that survive the
    // round trip. Characters that turn into "?" belong in the next test.
    const Fall faelle[] = {
        {"Abc 09", "Abc 09"},
        {"Äöß", Bytes({0xC4, 0xF6, 0xDF})},  // Ä ö ß
        {"€", Bytes({0x80})},                          // €
        {"„“", Bytes({0x84, 0x93})},         // „ “
        {"\xC2\xA0ÿ", Bytes({0xA0, 0xFF})},                       // no-break space, ÿ
        {"\xC2\x81", Bytes({0x81})},                               // unassigned byte keeps its value
        {"\r\n", "\r\n"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Utf8NachWindows1252(f.utf8), f.bytes) << f.utf8;
        EXPECT_EQ(Windows1252NachUtf8(f.bytes), f.utf8) << f.utf8;
    }
}

// One way only, since a "?" cannot be turned back. One character or broken sequence gives one "?",
// however many bytes it has, and reading resumes at the next usable byte: in the last row the "("
// after the lone lead byte is kept.
TEST(ProjektCodepage, FehlendeZeichenWerdenFragezeichen) {
    struct Fall {
        const char* utf8;
        const char* bytes;
    };
    // U+0085 differs from U+0081 above because Windows-1252 uses byte 0x85 for the ellipsis, so
    // the control character has no byte left to go to.
    const Fall faelle[] = {
        {"a\xE6\x97\xA5z", "a?z"},          // CJK character
        {"\xF0\x9F\x98\x80", "?"},          // outside the BMP
        {"\xC2\x85", "?"},                  // a C1 control that Windows-1252 has no byte for
        {"x\xC3", "x?"},                    // cut-off sequence
        {"\x80y", "?y"},                    // stray continuation byte
        {"\xC3(", "?("},                    // lead byte without continuation
    };
    for (const Fall& f : faelle) EXPECT_EQ(Utf8NachWindows1252(f.utf8), f.bytes) << f.bytes;
}

// Includes the zero byte and the bytes Windows-1252 leaves unassigned. If two bytes were read as
// the same character, or one were lost, the strings would differ.
TEST(ProjektCodepage, JedesByteUeberlebtDenHinUndRueckweg) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    EXPECT_EQ(Utf8NachWindows1252(Windows1252NachUtf8(alle)), alle);
}

// ---------------------------------------------------------------- current layout

TEST(ProjektFormat, NeuesProjektByteGenau) {
    const Projektabbild p = NeuesProjekt();
    const std::string rom = ROMBytes(p.Mikrocode);
    const std::string ram = RAMBytes(p.RAMSpeicher);
    const std::string mne = MNEBytes(p.Mnemoniks);
    const std::string bes = BESBytes(p.Bemerkungen);
    // 1024 ROM records of 53 bytes, 2048 RAM records of 4, 256 mnemonics of 20, and a single
    // remark of 515 (2 for the address, 1 for the mark, 512 for the text). ASSERT stops here on a
    // wrong size, before the substr calls below could throw.
    ASSERT_EQ(rom.size(), 54272u);
    ASSERT_EQ(ram.size(), 8192u);
    ASSERT_EQ(mne.size(), 5120u);
    ASSERT_EQ(bes.size(), 515u);

    EXPECT_EQ(rom.substr(0, 53), "000H" + std::string(49, '0'));
    // Record 10 carries its address in hexadecimal, 00AH, so a decimal address would show up here.
    EXPECT_EQ(rom.substr(10 * 53, 53), "00AH" + std::string(49, '0'));
    EXPECT_EQ(rom.substr(1023 * 53, 53), "3FFH" + std::string(49, '0'));
    EXPECT_EQ(ram.substr(0, 4), Bytes({0, 0, 0, 0}));
    // A RAM record is the address and then the value, two bytes each. Address 0x123 is stored as
    // 23 01, followed by the value 0.
    EXPECT_EQ(ram.substr(0x123 * 4, 4), Bytes({0x23, 0x01, 0, 0}));
    EXPECT_EQ(ram.substr(2047 * 4, 4), Bytes({0xFF, 0x07, 0, 0}));
    EXPECT_EQ(mne.substr(0, 20), "Opcode 00H          ");
    EXPECT_EQ(mne.substr(255 * 20, 20), "Opcode FFH          ");
    // In a new project only remark 0 carries the "*" mark, and unmarked remarks are not written,
    // so the file is exactly this one record.
    EXPECT_EQ(bes, Bytes({0, 0}) + "*" + StandardBemerkungstext());
}

// Neighbouring fields of equal width get different digits, so swapping, say, XBus and YBus would
// be noticed. The record has no separators, and a field is found by its offset alone.
TEST(ProjektFormat, ROMSatzFeldFuerFeld) {
    ROMTabelle rom = NeuesProjekt().Mikrocode;
    Mikrocodebefehl& m = rom[5];
    m.MC = "01";
    m.MCN.Sprungmode = "10";
    m.MCN.Maske = "0011";
    m.ALUFC = "1000101";
    m.XBus = "10000000";
    m.YBus = "01000000";
    m.ZBus = "00100001";
    m.IOSchalter.SetzeText("10000110");
    m.Byteformat = "11";
    const std::string bytes = ROMBytes(rom);
    // Record 5 starts at byte 265. The widths are 4 + 2 + 2 + 4 + 7 + 8 + 8 + 8 + 8 + 2 = 53, with
    // one literal per field in file order.
    EXPECT_EQ(bytes.substr(5 * 53, 53),
              "005H" "01" "10" "0011" "1000101" "10000000" "01000000" "00100001" "10000110" "11");

    ROMTabelle zurueck{};
    Grund g;
    ASSERT_TRUE(ROMAusBytes(bytes, Layout::Aktuell, zurueck, g)) << g.en;
    // Compares the whole table, so the untouched records must come back unchanged as well.
    EXPECT_EQ(zurueck, rom);
}

// In memory the texts are UTF-8, in the files one byte per character. Widths must therefore be
// counted in characters: counting UTF-8 bytes would make a record too short as soon as it holds an
// umlaut.
TEST(ProjektFormat, TexteInWindows1252MitFesterBreite) {
    Projektabbild p = NeuesProjekt();
    p.Mnemoniks[3] = "MOV Ä,€ n";                       // "MOV Ä,€ n": 9 characters
    // 26 characters in all. The cut keeps the Ü and 19 of the x, which is 20 characters but 21
    // bytes of UTF-8.
    p.Mnemoniks[4] = "Ü" + std::string(25, 'x');                   // longer than 20: cut
    p.Bemerkungen[7].Markierung = '*';
    p.Bemerkungen[7].Text = FesteBreite("Zeile ä\r\nZeile 2", kBemerkungBreite);

    const std::string mne = MNEBytes(p.Mnemoniks);
    EXPECT_EQ(mne.substr(3 * 20, 20), "MOV " + Bytes({0xC4}) + "," + Bytes({0x80}) + " n" + std::string(11, ' '));
    EXPECT_EQ(mne.substr(4 * 20, 20), Bytes({0xDC}) + std::string(19, 'x'));
    const std::string bes = BESBytes(p.Bemerkungen);
    // Two records, because remark 0 is already marked in a new project. Records go by address, so
    // remark 7 comes second, at byte 515, and its text starts 3 bytes later.
    ASSERT_EQ(bes.size(), 2 * 515u);
    EXPECT_EQ(bes.substr(515, 3), Bytes({7, 0, '*'}));
    EXPECT_EQ(bes.substr(518, 16), "Zeile " + Bytes({0xE4}) + "\r\nZeile 2");

    MnemonikTabelle mneZurueck{};
    BemerkungTabelle besZurueck{};
    Grund g;
    ASSERT_TRUE(MNEAusBytes(mne, mneZurueck, g));
    ASSERT_TRUE(BESAusBytes(bes, Layout::Aktuell, besZurueck, g));
    // What comes back is the stored form, padded or cut to 20 characters, not the string that was
    // put in. The expected value has to pass through FesteBreite for the same reason.
    EXPECT_EQ(mneZurueck[3], FesteBreite(p.Mnemoniks[3], 20));
    EXPECT_EQ(mneZurueck[4], FesteBreite(p.Mnemoniks[4], 20));
    EXPECT_EQ(besZurueck[7].Text, p.Bemerkungen[7].Text);
    EXPECT_EQ(besZurueck[7].Markierung, '*');
}

TEST(ProjektFormat, RAMZweiByteZahlenLittleEndian) {
    RAMTabelle ram = NeuesProjekt().RAMSpeicher;
    ram[1].Wert = 255;
    // The reader does not compare a RAM address with the record's position, so -1 and 0x1234
    // survive in records 2 and 3. Values are treated differently: the broken inputs below show
    // that they must lie in 0 to 255.
    ram[2].Adresse = -1;  // taken as stored
    ram[3].Adresse = 0x1234;
    const std::string bytes = RAMBytes(ram);
    EXPECT_EQ(bytes.substr(4, 4), Bytes({1, 0, 255, 0}));
    EXPECT_EQ(bytes.substr(8, 4), Bytes({0xFF, 0xFF, 0, 0}));
    EXPECT_EQ(bytes.substr(12, 4), Bytes({0x34, 0x12, 0, 0}));
    RAMTabelle zurueck{};
    Grund g;
    ASSERT_TRUE(RAMAusBytes(bytes, zurueck, g));
    EXPECT_EQ(zurueck[1].Wert, 255);
    EXPECT_EQ(zurueck[2].Adresse, -1);
    EXPECT_EQ(zurueck[3].Adresse, 0x1234);
}

// ---------------------------------------------------------------- remarks file

std::string BESSatz(int adresse, char marke, const std::string& text) {
    // The text goes in without code page conversion. Callers must pass plain ASCII, because a
    // character of two UTF-8 bytes would make the record longer than 515 bytes.
    return Zahl16(adresse) + marke + FesteBreite(text, 512);
}

TEST(ProjektFormat, BemerkungenLesen) {
    const std::string standard = StandardBemerkungstext();
    struct Fall {
        const char* name;
        std::string bytes;
        int adresse;           // remark to look at
        char marke;
        const char* anfang;    // beginning of its text
        int gespeichert;       // number of remarks marked "*"
    };
    // An empty file is valid and gives standard texts without marks. When an address occurs twice
    // the first record counts, a tail shorter than a record is skipped, and records may stand in
    // any address order.
    const Fall faelle[] = {
        {"leere Datei", "", 0, ' ', "Phase 1:", 0},
        {"erster Satz gewinnt", BESSatz(5, '*', "erster") + BESSatz(5, '*', "zweiter"), 5, '*', "erster", 1},
        {"Rest ignoriert", BESSatz(9, '*', "neun") + std::string(200, 'x'), 9, '*', "neun", 1},
        {"Grenzadressen", BESSatz(1023, '*', "letzte") + BESSatz(0, '*', "erste"), 1023, '*', "letzte", 2},
    };
    for (const Fall& f : faelle) {
        // Starts with empty entries, so the standard texts and addresses checked below must come
        // from the reader itself.
        BemerkungTabelle bes{};
        Grund g;
        ASSERT_TRUE(BESAusBytes(f.bytes, Layout::Aktuell, bes, g)) << f.name;
        const Bemerkung& b = bes[static_cast<std::size_t>(f.adresse)];
        EXPECT_EQ(b.Adresse, f.adresse) << f.name;
        EXPECT_EQ(b.Markierung, f.marke) << f.name;
        // rfind with position 0 can match only at the start, which makes this a prefix check. The
        // rest of the text is padding or, for the empty file, more standard text.
        EXPECT_EQ(b.Text.rfind(f.anfang, 0), 0u) << f.name;
        EXPECT_EQ(b.Text.size(), 512u) << f.name;
        int n = 0;
        for (const Bemerkung& x : bes) n += x.Markierung == '*' ? 1 : 0;
        EXPECT_EQ(n, f.gespeichert) << f.name;
        // No case has a record for address 100, so this remark must hold the standard text and its
        // own address.
        EXPECT_EQ(bes[100].Text, standard) << f.name;
        EXPECT_EQ(bes[100].Adresse, 100) << f.name;
    }
}

TEST(ProjektFormat, NurGespeicherteBemerkungenInAdressfolge) {
    BemerkungTabelle bes = NeuesProjekt().Bemerkungen;
    bes[0].Markierung = ' ';
    // The higher address is marked first, yet the file must list 0x200 before 0x3FF.
    bes[1023].Markierung = '*';
    bes[0x200].Markierung = '*';
    const std::string bytes = BESBytes(bes);
    ASSERT_EQ(bytes.size(), 2 * 515u);
    EXPECT_EQ(bytes.substr(0, 3), Bytes({0x00, 0x02, '*'}));
    EXPECT_EQ(bytes.substr(515, 3), Bytes({0xFF, 0x03, '*'}));
    bes[0x200].Markierung = ' ';
    bes[1023].Markierung = ' ';
    // With no mark left the result is an empty string, which the reader accepts as a remarks file,
    // as tested above.
    EXPECT_EQ(BESBytes(bes), "");
}

// ---------------------------------------------------------------- older layout

TEST(ProjektFormat, AeltereROMBekommtSiebtesALUBit) {
    // The older ROM record is 52 bytes long because its ALUFC has six digits instead of seven. The
    // other fields have the same width and order as today.
    std::string alt;
    for (int a = 0; a < 1024; ++a) {
        char adresse[8];
        std::snprintf(adresse, sizeof adresse, "%03XH", a);
        alt += std::string(adresse) + "11" "01" "1010" "111111" "00000001" "00000010" "00000100" "01010101" "10";
    }
    ASSERT_EQ(alt.size(), 1024u * 52);
    ROMTabelle rom{};
    Grund g;
    ASSERT_TRUE(ROMAusBytes(alt, Layout::Alt, rom, g)) << g.en;
    const Mikrocodebefehl& m = rom[0x2A];
    EXPECT_EQ(m.Adresse, "02AH");
    EXPECT_EQ(m.MC, "11");
    EXPECT_EQ(m.MCN.Sprungmode, "01");
    EXPECT_EQ(m.MCN.Maske, "1010");
    // The missing digit is added in front as "0": 111111 becomes 0111111. Added at the end it
    // would shift the six existing digits.
    EXPECT_EQ(m.ALUFC, "0111111");
    EXPECT_EQ(m.XBus, "00000001");
    EXPECT_EQ(m.YBus, "00000010");
    EXPECT_EQ(m.ZBus, "00000100");
    EXPECT_EQ(m.IOSchalter.Text(), "01010101");
    EXPECT_EQ(m.Byteformat, "10");
    // Written again it has the current layout.
    EXPECT_EQ(ROMBytes(rom).substr(0x2A * 53, 53),
              "02AH" "11" "01" "1010" "0111111" "00000001" "00000010" "00000100" "01010101" "10");
}

TEST(ProjektFormat, AeltereBemerkungenOhneMarkierung) {
    // The older record has no mark byte, so it is 2 + 512 = 514 bytes. The padded "alt ü" takes
    // 513 bytes in UTF-8 and must be converted to fit. Address 3 occurs twice to show that the
    // first record wins here too.
    const std::string bytes = Zahl16(3) + Utf8NachWindows1252(FesteBreite("alt ü", 512)) + Zahl16(3) + FesteBreite("nein", 512) +
                              Zahl16(8) + FesteBreite("acht", 512);
    ASSERT_EQ(bytes.size(), 3 * 514u);
    BemerkungTabelle bes{};
    Grund g;
    ASSERT_TRUE(BESAusBytes(bytes, Layout::Alt, bes, g));
    // A remark that is present in an older file counts as stored and gets the "*". Without it, the
    // next save would drop the remark.
    EXPECT_EQ(bes[3].Markierung, '*');
    EXPECT_EQ(bes[3].Text, FesteBreite("alt ü", 512));
    EXPECT_EQ(bes[8].Markierung, '*');
    EXPECT_EQ(bes[8].Text.substr(0, 4), "acht");
    EXPECT_EQ(bes[4].Markierung, ' ');
}

// ---------------------------------------------------------------- broken inputs

TEST(ProjektFormat, KaputteDateienWerdenAbgewiesen) {
    const Projektabbild p = NeuesProjekt();
    const std::string rom = ROMBytes(p.Mikrocode);
    const std::string ram = RAMBytes(p.RAMSpeicher);
    const std::string mne = MNEBytes(p.Mnemoniks);
    // Overwrites as many bytes as it inserts, so the length stays right and the reader gets past
    // its size check to the fault in the record. The string is passed by value, which leaves the
    // shared original intact for the other cases.
    auto ersetzt = [](std::string s, std::size_t stelle, const std::string& neu) {
        return s.replace(stelle, neu.size(), neu);
    };
    enum Art { ROM, ROMALT, RAM, MNE, BES, BESALT };
    struct Fall {
        const char* name;
        Art art;
        std::string bytes;
        const char* imGrund;  // part of the English reason
    };
    // Record numbers in the reasons count from 1, addresses from 0: offset 7 * 53 + 14 lies in
    // ALUFC (bytes 12 to 18) of record 8, address 007H. In the same way 16 * 4 + 2 is the value
    // field of record 17, RAM address 010H.
    const Fall faelle[] = {
        {"ROM gekuerzt", ROM, rom.substr(0, rom.size() - 1), "54271 bytes long; 54272"},
        {"ROM leer", ROM, "", "0 bytes long"},
        {"ROM zu lang", ROM, rom + "x", "54273 bytes long"},
        {"ROM im aelteren Format", ROM, std::string(1024 * 52, '0'), "53248 bytes long"},
        {"aeltere ROM im neuen Format", ROMALT, rom, "54272 bytes long; 53248"},
        {"ALUFC mit 2", ROM, ersetzt(rom, 7 * 53 + 14, "2"), "Record 8 (ROM address 007H): The field ALUFC"},
        {"Byteformat mit Blank", ROM, ersetzt(rom, 1023 * 53 + 52, " "), "Record 1024 (ROM address 3FFH): The field Byteformat"},
        {"IO-Schalter mit x", ROM, ersetzt(rom, 43 + 7, "x"), "The field IOSchalter"},
        {"RAM gekuerzt", RAM, ram.substr(0, 8000), "8000 bytes long; 8192"},
        {"RAM-Wert 256", RAM, ersetzt(ram, 16 * 4 + 2, Zahl16(256)), "Record 17 (RAM address 010H) holds the value 256"},
        {"RAM-Wert -1", RAM, ersetzt(ram, 2, Zahl16(-1)), "holds the value -1"},
        {"MNE gekuerzt", MNE, mne.substr(0, 5100), "5100 bytes long; 5120"},
        {"BES Adresse 1024", BES, BESSatz(1, '*', "a") + BESSatz(1024, '*', "b"), "Record 2 names the address 1024"},
        {"BES Adresse -1", BES, BESSatz(-1, '*', "a"), "Record 1 names the address -1"},
        {"BES Adresse 2000 (aelter)", BESALT, Zahl16(2000) + std::string(512, ' '), "address 2000"},
    };
    for (const Fall& f : faelle) {
        // Each case gets a fresh target with values that no input contains. Some inputs are good
        // up to the fault: with Byteformat broken in record 1024, a reader that stored as it went
        // would already have replaced ALUFC at address 7. Readers must check everything before
        // they touch the target.
        Projektabbild ziel = NeuesProjekt();
        ziel.Mnemoniks[0] = "unverändert";
        ziel.Bemerkungen[1].Markierung = '#';
        ziel.Mikrocode[7].ALUFC = "1111111";
        ziel.RAMSpeicher[16].Wert = 77;
        Grund g;
        // Starts as true so that a kind without a branch in the switch fails the test instead of
        // passing as rejected.
        bool gut = true;
        switch (f.art) {
        case ROM: gut = ROMAusBytes(f.bytes, Layout::Aktuell, ziel.Mikrocode, g); break;
        case ROMALT: gut = ROMAusBytes(f.bytes, Layout::Alt, ziel.Mikrocode, g); break;
        case RAM: gut = RAMAusBytes(f.bytes, ziel.RAMSpeicher, g); break;
        case MNE: gut = MNEAusBytes(f.bytes, ziel.Mnemoniks, g); break;
        case BES: gut = BESAusBytes(f.bytes, Layout::Aktuell, ziel.Bemerkungen, g); break;
        case BESALT: gut = BESAusBytes(f.bytes, Layout::Alt, ziel.Bemerkungen, g); break;
        }
        EXPECT_FALSE(gut) << f.name;
        EXPECT_NE(g.en.find(f.imGrund), std::string::npos) << f.name << ": " << g.en;
        EXPECT_FALSE(g.de.empty()) << f.name;
        // Nothing of the target changed.
        EXPECT_EQ(ziel.Mnemoniks[0], "unverändert") << f.name;
        EXPECT_EQ(ziel.Bemerkungen[1].Markierung, '#') << f.name;
        EXPECT_EQ(ziel.Mikrocode[7].ALUFC, "1111111") << f.name;
        EXPECT_EQ(ziel.RAMSpeicher[16].Wert, 77) << f.name;
    }
}

// ---------------------------------------------------------------- files on disk

class ProjektDateien : public ::testing::Test {
protected:
    // Every test gets its own folder from SetUp, so directory listings can be compared exactly.
    fs::path ordner;

    void SetUp() override { ordner = test::NeuerTestordner("trevolin-dateien-"); }
    // Access rights are given back first, because a folder left read-only could not be emptied.
    // The error_code overloads keep a failed cleanup from throwing out of TearDown.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(ordner, fs::perms::owner_all, ec);
        fs::remove_all(ordner, ec);
    }
    // Path without an extension; the functions under test append ".ROM", ".RAM" and so on to it.
    std::string Basis(const std::string& name = "proj") const { return (ordner / name).string(); }

    static std::string Inhalt(const fs::path& p) { return test::Inhalt(p); }
    static void Schreiben(const fs::path& p, const std::string& bytes) { test::Schreiben(p, bytes); }
    // Sorted because directory_iterator promises no order. The comparison is by bytes, so
    // upper-case letters come before lower-case ones in the expected lists.
    std::vector<std::string> Eintraege() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
};

TEST_F(ProjektDateien, SchreibenUndLesenGebenDasProjektZurueck) {
    Projektabbild p = NeuesProjekt();
    p.Mikrocode[100].ALUFC = "1010101";
    p.Mnemoniks[200] = FesteBreite("LOAD INC EXE ä", 20);
    p.Bemerkungen[0x3FF].Markierung = '*';
    p.Bemerkungen[0x3FF].Text = FesteBreite("Ende\r\n", 512);
    p.RAMSpeicher[2047].Wert = 0xAB;
    Dateifehler f;
    ASSERT_TRUE(ProjektSchreiben(Basis(), p, f)) << f.datei << " " << f.grund.en;
    EXPECT_EQ(Eintraege(), (std::vector<std::string>{"proj.BES", "proj.MNE", "proj.RAM", "proj.ROM"}));
    EXPECT_EQ(fs::file_size(ordner / "proj.ROM"), 54272u);
    EXPECT_EQ(fs::file_size(ordner / "proj.RAM"), 8192u);
    EXPECT_EQ(fs::file_size(ordner / "proj.MNE"), 5120u);
    EXPECT_EQ(fs::file_size(ordner / "proj.BES"), 2 * 515u);

    // Kept on the heap, since a project holds four whole tables. It starts empty, so matching
    // contents can come only from the files.
    auto q = std::make_unique<Projektabbild>();
    ASSERT_TRUE(ProjektLesen(Basis(), Layout::Aktuell, *q, f)) << f.datei << " " << f.grund.en;
    EXPECT_EQ(q->Mikrocode, p.Mikrocode);
    EXPECT_EQ(q->Mnemoniks, p.Mnemoniks);
    // Covers unmarked remarks as well. They are not in the file, so the reader must fill in the
    // same standard text that NeuesProjekt gave them.
    for (int a = 0; a < kROMGroesse; ++a) {
        const auto i = static_cast<std::size_t>(a);
        EXPECT_EQ(q->Bemerkungen[i].Markierung, p.Bemerkungen[i].Markierung) << a;
        EXPECT_EQ(q->Bemerkungen[i].Text, p.Bemerkungen[i].Text) << a;
    }
    EXPECT_EQ(q->RAMSpeicher[2047].Wert, 0xAB);
}

TEST_F(ProjektDateien, KuerzereDateiErsetztLaengere) {
    // Five records make 2575 bytes, the new content only 1030. Writing over the old bytes without
    // shortening the file would leave three old remarks at the end.
    std::string fuenf;
    for (int a = 0; a < 5; ++a) fuenf += BESSatz(a, '*', "alt");
    Schreiben(ordner / "proj.BES", fuenf);
    BemerkungTabelle bes = NeuesProjekt().Bemerkungen;
    bes[1023].Markierung = '*';
    Dateifehler f;
    ASSERT_TRUE(BESDateiSchreiben(Basis(), bes, f));
    EXPECT_EQ(fs::file_size(ordner / "proj.BES"), 2 * 515u);
    EXPECT_EQ(Eintraege(), std::vector<std::string>{"proj.BES"});  // no temporary file left
}

TEST_F(ProjektDateien, JedeDateigruppeSchreibtNurIhreDateien) {
    struct Fall {
        Dateigruppe gruppe;
        std::vector<std::string> neu;  // the files that hold the new project afterwards
    };
    const Fall faelle[] = {
        {Dateigruppe::Projekt, {"proj.BES", "proj.MNE", "proj.RAM", "proj.ROM"}},
        {Dateigruppe::ROMEditor, {"proj.BES", "proj.MNE", "proj.ROM"}},
        {Dateigruppe::RAMEditor, {"proj.RAM"}},
    };
    auto z = std::make_unique<Zustand>();
    const Projektabbild p = NeuesProjekt();
    z->Mikrocode = p.Mikrocode;
    z->Mnemoniks = p.Mnemoniks;
    z->MikrocodeBemerkungen = p.Bemerkungen;
    z->RAMSpeicher = p.RAMSpeicher;
    z->ROMGeaendert = 1;
    z->RAMGeaendert = 1;
    for (const Fall& f : faelle) {
        // Reset in each round, otherwise files written for the previous group would still look
        // new.
        for (const char* e : {"proj.BES", "proj.MNE", "proj.RAM", "proj.ROM"}) Schreiben(ordner / e, "alt");
        Dateifehler fehler;
        ASSERT_TRUE(DateigruppeSchreiben(Basis(), *z, f.gruppe, fehler)) << fehler.grund.en;
        for (const char* e : {"proj.BES", "proj.MNE", "proj.RAM", "proj.ROM"}) {
            const bool neu = std::find(f.neu.begin(), f.neu.end(), e) != f.neu.end();
            // Checks both directions at once: a file of the group must have changed, and a file
            // outside it must still read "alt".
            EXPECT_EQ(Inhalt(ordner / e) != "alt", neu) << e;
        }
        EXPECT_EQ(Eintraege().size(), 4u);
        EXPECT_EQ(z->ROMGeaendert, 1);  // the flags are the caller's
        EXPECT_EQ(z->RAMGeaendert, 1);
    }
}

// The extension is matched without regard to case, both in the argument and on disk, and the
// spelling found on disk is returned. If there is no such file, the upper-case name is returned,
// as for RAM here. The base name must match in full, so projekt.ram does not count.
TEST_F(ProjektDateien, EndungenInKleinbuchstabenWerdenGefundenUndWiederverwendet) {
    Schreiben(ordner / "proj.rom", "x");
    Schreiben(ordner / "proj.Mne", "x");
    Schreiben(ordner / "projekt.ram", "x");  // another base name
    EXPECT_EQ(Projektdatei(Basis(), "ROM"), Basis() + ".rom");
    EXPECT_EQ(Projektdatei(Basis(), "mne"), Basis() + ".Mne");
    EXPECT_EQ(Projektdatei(Basis(), "RAM"), Basis() + ".RAM");
    EXPECT_TRUE(ProjektdateiVorhanden(Basis(), "ROM"));
    EXPECT_FALSE(ProjektdateiVorhanden(Basis(), "IDX"));

    Dateifehler f;
    ASSERT_TRUE(ProjektSchreiben(Basis(), NeuesProjekt(), f));
    // Saving went into the existing proj.rom and proj.Mne. A fixed upper-case name would have left
    // the old files beside new ones on a case-sensitive file system.
    EXPECT_EQ(Eintraege(), (std::vector<std::string>{"proj.BES", "proj.Mne", "proj.RAM", "proj.rom", "projekt.ram"}));
    EXPECT_EQ(fs::file_size(ordner / "proj.rom"), 54272u);

    // Two spellings side by side need a case-sensitive file system; elsewhere this would write
    // into proj.rom.
    Schreiben(ordner / "proj.ROM", "y");  // both spellings: the upper-case one is preferred
    EXPECT_EQ(Projektdatei(Basis(), "ROM"), Basis() + ".ROM");
}

TEST_F(ProjektDateien, FehlschlagLaesstDieAltenDateienUnberuehrt) {
    // Old project files, then a folder where the new ".MNE" would go.
    for (const char* e : {"BES", "ROM", "RAM"}) Schreiben(ordner / (std::string("proj.") + e), "alt");
    fs::create_directory(ordner / "proj.MNE");
    Dateifehler f;
    // One blocked file must stop the whole save. The other three could have been written, but
    // replacing them would leave a project mixed from old and new files.
    EXPECT_FALSE(ProjektSchreiben(Basis(), NeuesProjekt(), f));
    EXPECT_EQ(f.datei, Basis() + ".MNE");
    EXPECT_EQ(f.grund.en, "A folder stands in its place.");
    for (const char* e : {"BES", "ROM", "RAM"}) EXPECT_EQ(Inhalt(ordner / (std::string("proj.") + e)), "alt") << e;
    // The three old files and the folder.
    EXPECT_EQ(Eintraege().size(), 4u);  // no temporary files
}

TEST_F(ProjektDateien, VerknuepfungBleibtErhalten) {
    fs::create_directory(ordner / "echt");
    Schreiben(ordner / "echt" / "rom.bin", "alt");
    // Moving a finished temporary file onto proj.ROM itself would replace the link with a plain
    // file. The writer has to follow the link and replace what it points to.
    fs::create_symlink(ordner / "echt" / "rom.bin", ordner / "proj.ROM");
    Dateifehler f;
    ASSERT_TRUE(ProjektSchreiben(Basis(), NeuesProjekt(), f)) << f.grund.en;
    EXPECT_TRUE(fs::is_symlink(ordner / "proj.ROM"));
    EXPECT_EQ(fs::file_size(ordner / "echt" / "rom.bin"), 54272u);
    EXPECT_EQ(fs::directory_iterator(ordner / "echt")->path().filename(), "rom.bin");  // no temporary file left
}

TEST_F(ProjektDateien, SchreibgeschuetzteDateiWirdNichtErsetzt) {
    Schreiben(ordner / "proj.ROM", "alt");
    // The folder stays writable. On POSIX systems that is enough to rename another file over a
    // read-only one, so the writer must look at the file's own permissions to refuse.
    fs::permissions(ordner / "proj.ROM", fs::perms::owner_read | fs::perms::group_read);
    Dateifehler f;
    EXPECT_FALSE(ROMDateiSchreiben(Basis(), NeuesProjekt().Mikrocode, f));
    EXPECT_EQ(f.datei, Basis() + ".ROM");
    EXPECT_EQ(f.grund.de, "Die Datei ist schreibgeschützt.");
    EXPECT_EQ(Inhalt(ordner / "proj.ROM"), "alt");
}

TEST_F(ProjektDateien, SchreibenInSchreibgeschuetztenOrdnerScheitert) {
    Schreiben(ordner / "proj.BES", "alt");
    test::Schreibschutz schutz(ordner);
    // If the lock has no effect, saving would succeed and the expectations below would fail for a
    // reason that has nothing to do with the writer.
    if (!schutz.wirksam) GTEST_SKIP() << "this file system cannot make the folder read-only";
    Dateifehler f;
    EXPECT_FALSE(ProjektSchreiben(Basis(), NeuesProjekt(), f));
    // All four files are blocked here, and the error names ".BES". The flag below lets a caller
    // recognise denied access without comparing the message text.
    EXPECT_EQ(f.datei, Basis() + ".BES");
    EXPECT_EQ(f.grund.en, "Access denied.");
    EXPECT_TRUE(f.zugriffVerweigert);
    EXPECT_EQ(Inhalt(ordner / "proj.BES"), "alt");
}

TEST_F(ProjektDateien, LesenMeldetFehlendeDatei) {
    Dateifehler f;
    // A complete, valid set is written first, so the file removed next is the only possible cause
    // of the failure.
    ASSERT_TRUE(ProjektSchreiben(Basis(), NeuesProjekt(), f));
    fs::remove(ordner / "proj.MNE");
    auto p = std::make_unique<Projektabbild>();
    EXPECT_FALSE(ProjektLesen(Basis(), Layout::Aktuell, *p, f));
    EXPECT_EQ(f.datei, Basis() + ".MNE");
    EXPECT_EQ(f.grund.en, "The file does not exist.");
    EXPECT_EQ(f.grund.de, "Die Datei fehlt.");
}

TEST_F(ProjektDateien, LoeschenEinerFehlendenDateiIstKeinFehler) {
    Dateifehler f;
    // Nothing exists yet, and that counts as success, because the wanted state is already reached.
    // The second call has a real file to delete, and the check after it shows that true does not
    // just mean nothing was done.
    EXPECT_TRUE(DateiLoeschen(Basis() + ".IDX", f));
    Schreiben(ordner / "proj.IDX", "");
    EXPECT_TRUE(DateiLoeschen(Basis() + ".IDX", f));
    EXPECT_FALSE(fs::exists(ordner / "proj.IDX"));
}

}  // namespace
}  // namespace trevolin
