/*
 * Checks the texts the ROM editor displays, comparing each with a literal string. Table and
 * segment lines are built from a fresh project state, so a test changes only the fields it is
 * about and relies on the defaults for the rest. List entries, labels and questions are looked up
 * by language number, 0 for German and 1 for English. Arguments outside the valid range are
 * expected to give empty results.
 */
#include "editorspeichern.h"
#include "romeditor/romtexte.h"
#include "romzustand.h"

#include <gtest/gtest.h>

namespace trevolin {
namespace {

using test::NeuerROMZustand;

TEST(ROMTabellenzeile, NeuesProjektZeile001) {
    auto z = NeuerROMZustand();
    // Address 1 lies in segment 1 / 4 = 0, hence the default mnemonic "Opcode 00H", padded to 20
    // characters.
    EXPECT_EQ(Tabellenzeile(*z, 1),
              "001H: 00 00 0000 0000000 00000000 00000000 00000000 00000000 00 Opcode 00H          ");
}

TEST(ROMTabellenzeile, SpaltenJedesFeldesStehenAnIhremPlatz) {
    auto z = NeuerROMZustand();
    // 0x1A3 is 419, the last of the four lines of segment 104. Nearly every field gets its own bit
    // pattern, so a swapped pair of columns shows up.
    Mikrocodebefehl& m = z->Mikrocode[0x1A3];
    m.MC = "11";
    m.MCN.Sprungmode = "01";
    m.MCN.Maske = "1010";
    m.ALUFC = "1001101";
    m.XBus = "10000000";
    m.YBus = "01000000";
    m.ZBus = "00100001";
    m.IOSchalter.SetzeText("10000110");
    m.Byteformat = "11";
    z->Mnemoniks[0x1A3 / 4] = "ADD A,n";
    const std::string zeile = Tabellenzeile(*z, 0x1A3);
    // Must hold before the loop below, since substr throws when its start lies beyond the end.
    // Size equals the character count here because the text is pure ASCII.
    ASSERT_EQ(zeile.size(), 84u);
    // Columns as the editor's colour strips stand under them (1-based positions of the layout).
    struct Spalte { std::size_t von; std::size_t laenge; const char* text; };
    const Spalte spalten[] = {
        {1, 4, "1A3H"}, {5, 2, ": "}, {7, 2, "11"}, {10, 2, "01"}, {13, 4, "1010"}, {18, 7, "1001101"},
        {26, 8, "10000000"}, {35, 8, "01000000"}, {44, 8, "00100001"}, {53, 8, "10000110"}, {62, 2, "11"},
        {65, 20, "ADD A,n             "},
    };
    for (const Spalte& s : spalten) EXPECT_EQ(zeile.substr(s.von - 1, s.laenge), s.text) << "column " << s.von;
    // The separators between the fields, also 1-based: column 9, for example, follows the two MC
    // digits in columns 7 and 8.
    for (std::size_t blank : {9u, 12u, 17u, 25u, 34u, 43u, 52u, 61u, 64u}) EXPECT_EQ(zeile[blank - 1], ' ');
}

TEST(ROMTabellenzeile, ImmerVierundachtzigZeichenAuchMitUmlautenUndBeschaedigtenFeldern) {
    auto z = NeuerROMZustand();
    z->Mnemoniks[2] = "Größe";                 // shorter than 20, with two-byte characters
    z->Mikrocode[9].XBus = "1x1";              // a damaged field must not shift the columns
    z->Mnemoniks[3] = "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ";  // longer than 20
    for (int a : {8, 9, 10, 11, 12, 15}) {
        EXPECT_EQ(Zeichenanzahl(Tabellenzeile(*z, a)), kTabellenzeilenBreite) << a;
    }
    // The mnemonic is 20 characters plus 2 extra bytes, so the tail starts at byte 86 - 22 = 64.
    EXPECT_EQ(Tabellenzeile(*z, 8).substr(Tabellenzeile(*z, 8).size() - 20 - 2), "Größe               ");
    // Offset 25 is column 26, where the X field starts. Five blanks fill the damaged value up to
    // eight characters, which keeps the Y field at column 35.
    EXPECT_EQ(Tabellenzeile(*z, 9).substr(25, 8), "1x1     ");
    EXPECT_EQ(Tabellenzeile(*z, -1), "");
    EXPECT_EQ(Tabellenzeile(*z, 1024), "");
}

TEST(ROMTabellenzeile, DieVierZeilenEinesSegmentsEndenMitSeinerMnemonik) {
    auto z = NeuerROMZustand();
    z->Mnemoniks[4] = FesteBreite("LOAD-INC-EXECUTE", 20);
    for (int a = 16; a < 20; ++a) EXPECT_EQ(Tabellenzeile(*z, a).substr(64), "LOAD-INC-EXECUTE    ");
    EXPECT_EQ(Tabellenzeile(*z, 20).substr(64), "Opcode 05H          ");
}

TEST(ROMSegmentzeile, HexNummerUndZwanzigZeichen) {
    auto z = NeuerROMZustand();
    EXPECT_EQ(Segmentzeile(*z, 0), "00H: Opcode 00H          ");
    // Stored without padding on purpose: the line itself has to fill the name up to 20 characters.
    z->Mnemoniks[255] = "HALT";
    EXPECT_EQ(Segmentzeile(*z, 255), "FFH: HALT                ");
    // The 1024 lines form 256 segments, so 255 is the last valid number.
    EXPECT_EQ(Segmentzeile(*z, 256), "");
}

TEST(ROMListen, EintraegeJeSprache) {
    auto z = NeuerROMZustand();
    struct Fall { Auswahlliste liste; int sprache; int index; const char* text; };
    // The binary prefix of an entry is its index, e.g. 77 = 64 + 8 + 4 + 1 gives 1001101. ALU
    // entry 64 repeats the operation of entry 0 with ", CC" appended.
    const Fall faelle[] = {
        {Auswahlliste::MC, 0, 0, "00: MCAR:=4xMCN"},
        {Auswahlliste::MC, 0, 3, "11: MCAR:=4xMCOP abs./bed."},
        {Auswahlliste::MC, 1, 3, "11: MCAR:=4xMCOP abs./cond."},
        {Auswahlliste::MC, 1, 1, "01: MCAR:=MCAR+1+4xMCN"},
        {Auswahlliste::MCNextMode, 0, 1, "01: MCAR:=4xMCOP bed."},
        {Auswahlliste::MCNextMode, 1, 1, "01: MCAR:=4xMCOP cond."},
        {Auswahlliste::MCNextMode, 0, 2, "10: MCN Bit 5 und 6 "},
        {Auswahlliste::MCNextMode, 1, 3, "11: MCN Bit 5 and 6 "},
        {Auswahlliste::IOStatus, 0, 2, "10: Schreibend"},
        {Auswahlliste::IOStatus, 1, 2, "10: Writing"},
        {Auswahlliste::IOStatus, 0, 3, "11: Wartend"},
        {Auswahlliste::IOStatus, 1, 1, "01: Reading"},
        {Auswahlliste::Bytemodus, 0, 3, "11: 4Byte"},
        {Auswahlliste::Bytemodus, 1, 0, "00: 1Byte"},
        {Auswahlliste::ALU_FC, 0, 0, "0000000: Z:=Z (Wait)"},
        {Auswahlliste::ALU_FC, 1, 64, "1000000: Z:=Z (Wait), CC"},
        {Auswahlliste::ALU_FC, 1, 77, "1001101: Z:=X MUL Y, CC"},
    };
    for (const Fall& f : faelle) {
        const auto eintraege = Listeneintraege(f.liste, *z, f.sprache);
        // Guards the subscript below; a list that is too short ends the whole test here instead of
        // reading past its end.
        ASSERT_LT(f.index, static_cast<int>(eintraege.size()));
        EXPECT_EQ(eintraege[static_cast<std::size_t>(f.index)], f.text) << ListenName(f.liste) << " " << f.index;
    }
    // One entry per bit pattern: seven bits give 128, two bits give 4.
    EXPECT_EQ(Listeneintraege(Auswahlliste::ALU_FC, *z, 1).size(), 128u);
    EXPECT_EQ(Listeneintraege(Auswahlliste::MC, *z, 0).size(), 4u);
}

TEST(ROMBeschriftungen, TabellenBeiderSprachen) {
    struct Fall { int sprache; const char* element; const char* text; };
    // Runs of blanks, including trailing ones, are part of the expected text. In button texts the
    // & marks the shortcut letter.
    const Fall faelle[] = {
        {0, "MCNLabel", "(S)prung-Mode ->          MCN         <- Maske"},
        {1, "MCNLabel", "(J)ump Mode   ->          MCN          <- Mask"},
        {0, "IOSchalterLabel", "Z->MAR, Z->MDR->Z, MDR->Y, MDR->MCOP, MAR->Z  "},
        {1, "BeschreibungLabel", "Remarks"},
        {0, "BemerkungSpeichernButton", "S&peichern"},
        {1, "BemerkungSpeichernButton", "S&ave"},
        {0, "AusgewaehltesLabel", "Ausgewähltes Segment"},
        {1, "OpCodeOverviewLabel", "OpCode Overview Table"},
        {0, "Abbrechen", "&Abbrechen"},
        {1, "HilfeButton", "&Help"},
    };
    for (const Fall& f : faelle) {
        // Without this flag a control absent from the table would pass unnoticed, because the text
        // comparison would never run.
        bool gefunden = false;
        for (const Beschriftung& b : ROMBeschriftungen(f.sprache)) {
            if (std::string(b.steuerelement) == f.element) {
                EXPECT_EQ(b.text, f.text) << f.element;
                gefunden = true;
            }
        }
        EXPECT_TRUE(gefunden) << f.element;
    }
    EXPECT_TRUE(ROMBeschriftungen(2).empty());
    EXPECT_EQ(ROMFenstertitel(0), "Mikrocode-ROM");
    EXPECT_EQ(ROMFenstertitel(1), "Microcode ROM");
    EXPECT_EQ(ResettenText(0, 0), "Mikrocode 000H &zurücksetzen");
    EXPECT_EQ(ResettenText(1, 0x1A3), "&Reset Microcode 1A3H");
    EXPECT_EQ(ResettenText(3, 5), "");
}

TEST(ROMFragen, VerschiebenKopierenReset) {
    // The arguments are language, copy instead of move, source line and target line; addresses
    // appear as three hex digits.
    EXPECT_EQ(MausaktionFrage(0, false, 5, 2).text, "Soll der Mikrocode von 005H nach 002H verschoben werden?");
    EXPECT_EQ(MausaktionFrage(0, false, 5, 2).titel, "Mausaktion Verschieben");
    EXPECT_EQ(MausaktionFrage(0, true, 0x10, 0x11).text, "Soll der Mikrocode von 010H nach 011H kopiert werden?");
    // Equal source and target still yield a question; this function does not filter that case.
    EXPECT_EQ(MausaktionFrage(0, true, 0, 0).titel, "Mausaktion Kopieren");
    EXPECT_EQ(MausaktionFrage(1, false, 0x3FF, 0).text, "Do you want to move the microcode from 3FFH to 000H ?");
    EXPECT_EQ(MausaktionFrage(1, false, 1, 2).titel, "Mouse Action Moving");
    EXPECT_EQ(MausaktionFrage(1, true, 1, 2).text, "Do you want to copy the microcode from 001H to 002H ?");
    EXPECT_EQ(MausaktionFrage(1, true, 1, 2).titel, "Mouse Action Copying");
    EXPECT_TRUE(MausaktionFrage(2, true, 1, 2).text.empty());
    EXPECT_EQ(ResetFrage(0).titel, "Mikrocodebefehl löschen");
    EXPECT_EQ(ResetFrage(1).text, "Do you really want to reset the current microcode instruction?");
    // Takes no language, so the German text is the only one expected.
    EXPECT_EQ(ZugriffsfehlerMeldung().text,
              "Es ist ein Zugriffs-Fehler auf dem Laufwerk aufgetreten! Möglicherweise ist der Datenträger "
              "schreibgeschützt!");
    EXPECT_EQ(ZugriffsfehlerMeldung().titel, "Zugriffs-Fehler");
}

}  // namespace
}  // namespace trevolin
