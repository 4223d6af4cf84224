/*
 * Checks the rules by which the ROM editor's inputs become fields of a Mikrocodebefehl, and how
 * remarks and mnemonics are stored. Bit boxes hold text of a fixed width that is edited by
 * overwriting, lists map an index to a binary field and back, and the mnemonic and the remark are
 * padded to fixed character counts. Saving a mnemonic or a remark and resetting a command also
 * raise ROMGeaendert. The tests on single commands use a default one, whose bits are zero; those
 * on saving use a whole state from NeuerROMZustand.
 */
#include "romeditor/romfelder.h"
#include "romzustand.h"

#include <gtest/gtest.h>

namespace trevolin {
namespace {

using test::NeuerROMZustand;

TEST(BinaerstringNormieren, Faelle) {
    struct Fall { const char* text; int n; const char* ergebnis; };
    // Cutting keeps the first n characters, other characters than 1 become 0, and a short text is
    // filled with zeros in front. So "110011" at width 4 gives 1100, "1" gives 0001, and width 0
    // gives an empty text.
    const Fall faelle[] = {
        {"1", 4, "0001"}, {"1x11", 4, "1011"}, {"110011", 4, "1100"}, {"", 1, "0"},
        {"", 8, "00000000"}, {"2222", 4, "0000"}, {"11111111", 8, "11111111"}, {"1", 0, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(BinaerstringNormieren(f.text, f.n), f.ergebnis) << f.text;
}

TEST(Bitboxen, FelderBreitenUndNamen) {
    struct Fall { Bitbox box; const char* name; int breite; };
    const Fall faelle[] = {
        {Bitbox::MCNextCC, "MCNextCC", 4}, {Bitbox::X_Register, "X_Register", 8},
        {Bitbox::Z_Register, "Z_Register", 8}, {Bitbox::ZtoMAR, "ZtoMAR", 1}, {Bitbox::MARtoZ, "MARtoZ", 1},
    };
    for (const Fall& f : faelle) {
        EXPECT_STREQ(BitboxName(f.box), f.name);
        EXPECT_EQ(BitboxBreite(f.box), f.breite);
    }
    // Each box writes its own field and nothing else.
    for (int i = 0; i < kBitboxen; ++i) {
        const Bitbox box = static_cast<Bitbox>(i);
        // A new command for each box means that the ones counted below can come from this box
        // alone.
        Mikrocodebefehl m;
        BitboxSchreiben(m, box, std::string(static_cast<std::size_t>(BitboxBreite(box)), '1'));
        EXPECT_EQ(BitboxLesen(m, box), std::string(static_cast<std::size_t>(BitboxBreite(box)), '1'));
        int einsen = 0;
        // The bit texts are joined and their ones counted. A write that also reached another of
        // these fields would push the sum above the box's width.
        for (char c : m.MCN.Maske + m.XBus + m.YBus + m.ZBus + m.IOSchalter.Text() + m.MC + m.ALUFC) {
            einsen += c == '1';
        }
        EXPECT_EQ(einsen, BitboxBreite(box)) << BitboxName(box);
    }
    Mikrocodebefehl m;
    BitboxSchreiben(m, Bitbox::MDRtoMCOP, "1");
    // The switch boxes each stand for one character of IOSchalter; this one is IO5.
    EXPECT_EQ(m.IOSchalter.IO5, '1');
    BitboxSchreiben(m, Bitbox::X_Register, "1x1");  // normalised, padded in front
    EXPECT_EQ(m.XBus, "00000101");
}

// One key on a box: text and selection before, key, text and selection after.
TEST(Bitboxen, UeberschreibRegeln) {
    struct Fall { const char* vorher; int auswahl; Bittaste taste; char zeichen; const char* nachher; int danach; };
    // The length never changes: typing replaces the selected bit, and Delete takes it out and
    // appends a 0. From 10110000 with the first bit selected, Delete leaves 0110000 and the
    // padding makes it 01100000. Keys that type nothing pass 0 as the character.
    const Fall faelle[] = {
        {"00000000", 2, Bittaste::Tippen, 'a', "00000000", 2},   // a letter types "0"
        {"11111111", 2, Bittaste::Tippen, 'a', "11011111", 2},
        {"00000000", 2, Bittaste::Tippen, '1', "00100000", 2},   // the typed bit stays selected
        {"11111111", 0, Bittaste::Tippen, '\b', "01111111", 0},  // Backspace types "0", never shortens
        {"11111111", 7, Bittaste::Tippen, '\r', "11111110", 7},  // Enter types "0"
        {"11111111", 3, Bittaste::Tippen, '\x16', "11101111", 3},  // Ctrl+V types "0"
        {"11111111", 2, Bittaste::Entfernen, 0, "11111110", 2},  // Delete shifts left, pads "0"
        {"10110000", 0, Bittaste::Entfernen, 0, "01100000", 0},
        {"1111", 3, Bittaste::Entfernen, 0, "1110", 3},
        {"00000000", 0, Bittaste::Links, 0, "00000000", 0},      // stays at the first character
        {"00000000", 4, Bittaste::Links, 0, "00000000", 3},
        {"00000000", 7, Bittaste::Rechts, 0, "00000000", 7},     // stays at the last character
        {"00000000", 4, Bittaste::Rechts, 0, "00000000", 5},
        {"00000000", 4, Bittaste::Pos1, 0, "00000000", 0},
        {"00000000", 4, Bittaste::Ende, 0, "00000000", 7},
        {"0", 0, Bittaste::Tippen, '1', "1", 0},
        {"1", 0, Bittaste::Entfernen, 0, "0", 0},
        {"1", 0, Bittaste::Rechts, 0, "1", 0},
    };
    for (const Fall& f : faelle) {
        Bitboxinhalt box{f.vorher, f.auswahl};
        BitboxTaste(box, f.taste, f.zeichen);
        EXPECT_EQ(box.text, f.nachher) << f.vorher << " at " << f.auswahl;
        EXPECT_EQ(box.auswahl, f.danach) << f.vorher << " at " << f.auswahl;
    }
}

TEST(Bitboxen, EingefuegterTextWirdWieImSpeicherGezeigt) {
    struct Fall { const char* vorher; int auswahl; const char* text; const char* nachher; };
    // The text takes the place of the selected character, the result is cut to the box's width or
    // filled with zeros at the end, and the selection stays. Putting 1111 at position 6 of eight
    // zeros gives 00000011110, of which 00000011 remains. The padding is at the end here, whereas
    // BinaerstringNormieren pads in front.
    const Fall faelle[] = {
        {"00000000", 0, "1x1", "10100000"},         // the x is a 0 on screen as in memory
        {"00000000", 6, "1111", "00000011"},        // a long text loses its tail
        {"11111111", 3, "", "11111110"},            // nothing replaces the selected character
        {"0000", 1, "ä1", "0010"},                  // a two-byte character counts once
    };
    for (const Fall& f : faelle) {
        Bitboxinhalt box{f.vorher, f.auswahl};
        BitboxEinfuegen(box, f.text);
        EXPECT_EQ(box.text, f.nachher) << f.text;
        EXPECT_EQ(box.auswahl, f.auswahl);
    }
}

// The selected bit is the one before the caret, held between 0 and the width minus 1. Caret 5
// selects bit 4, caret 0 still selects bit 0, and caret 12 in a box of eight selects bit 7.
TEST(Bitboxen, AuswahlBeiCaret) {
    EXPECT_EQ(BitboxAuswahlBeiCaret(0, 8), 0);
    EXPECT_EQ(BitboxAuswahlBeiCaret(1, 8), 0);
    EXPECT_EQ(BitboxAuswahlBeiCaret(5, 8), 4);
    EXPECT_EQ(BitboxAuswahlBeiCaret(8, 8), 7);
    EXPECT_EQ(BitboxAuswahlBeiCaret(12, 8), 7);
    EXPECT_EQ(BitboxAuswahlBeiCaret(1, 1), 0);
}

TEST(ROMListen, IndexUndSchreiben) {
    Mikrocodebefehl m;
    EXPECT_TRUE(ListeSchreiben(m, Auswahlliste::MC, 1));
    EXPECT_EQ(m.MC, "01");
    EXPECT_TRUE(ListeSchreiben(m, Auswahlliste::IOStatus, 2));
    // This list has no text field of its own: index 2 is binary 10, split over the characters IO7
    // and IO8.
    EXPECT_EQ(m.IOSchalter.IO7, '1');
    EXPECT_EQ(m.IOSchalter.IO8, '0');
    EXPECT_TRUE(ListeSchreiben(m, Auswahlliste::ALU_FC, 77));
    // The index is written in binary at the field's width: 77 is 64 + 8 + 4 + 1, so seven bits
    // read 1001101.
    EXPECT_EQ(m.ALUFC, "1001101");
    EXPECT_TRUE(ListeSchreiben(m, Auswahlliste::MCNextMode, 3));
    EXPECT_EQ(m.MCN.Sprungmode, "11");
    EXPECT_TRUE(ListeSchreiben(m, Auswahlliste::Bytemodus, 2));
    EXPECT_EQ(m.Byteformat, "10");
    // Two bits allow the indexes 0 to 3. An index outside the list returns false and leaves the
    // field as it was, which the check after the next one confirms.
    EXPECT_FALSE(ListeSchreiben(m, Auswahlliste::Bytemodus, 4));
    EXPECT_FALSE(ListeSchreiben(m, Auswahlliste::ALU_FC, -1));
    EXPECT_EQ(m.Byteformat, "10");
    const Mikrocodebefehl vorher = m;
    for (int l = 0; l < kAuswahllisten; ++l) {
        const auto liste = static_cast<Auswahlliste>(l);
        // Reading a list's index and writing it back must change nothing, otherwise merely showing
        // a command could alter it.
        const int index = ListenIndex(m, liste);
        Mikrocodebefehl kopie = vorher;
        EXPECT_TRUE(ListeSchreiben(kopie, liste, index));
        EXPECT_EQ(kopie, vorher) << ListenName(liste);
    }
    EXPECT_EQ(ListenIndex(m, Auswahlliste::IOStatus), 2);
    EXPECT_EQ(ListenIndex(m, Auswahlliste::ALU_FC), 77);
}

TEST(ROMListen, BeschaedigteBitsIndizierenKeineListe) {
    struct Fall { Auswahlliste liste; const char* bits; };
    // Wrong characters and wrong lengths both count as damage: "1" is too short for two bits, and
    // the eight characters are too long for the ALU code.
    const Fall faelle[] = {
        {Auswahlliste::MC, "2 "}, {Auswahlliste::MC, "1"}, {Auswahlliste::ALU_FC, "11111112"},
        {Auswahlliste::ALU_FC, "Z000000"}, {Auswahlliste::Bytemodus, "FF"}, {Auswahlliste::MCNextMode, ""},
        {Auswahlliste::IOStatus, "1?"},
    };
    for (const Fall& f : faelle) {
        Mikrocodebefehl m;
        // The four text fields get the same damaged bits, and ListenIndex reads the one that
        // belongs to the list. The status bits are single characters and are set separately.
        m.MC = m.ALUFC = m.Byteformat = m.MCN.Sprungmode = f.bits;
        if (f.liste == Auswahlliste::IOStatus) {
            m.IOSchalter.IO7 = f.bits[0];
            m.IOSchalter.IO8 = f.bits[1];
        }
        // -1 means that no entry matches, so it must not be used as an index.
        EXPECT_EQ(ListenIndex(m, f.liste), -1) << ListenName(f.liste) << " " << f.bits;
    }
    EXPECT_EQ(UngueltigeBitsText("2x", 0), "Ungültige Bits: \"2x\"");
    EXPECT_EQ(UngueltigeBitsText("2x", 1), "Invalid bits: \"2x\"");
}

TEST(ROMMnemonik, ZwanzigZeichenFeld) {
    struct Fall { const char* text; int caret; const char* ergebnis; int danach; };
    // Both the text and the caret are counted in characters, not bytes. A short text is filled
    // with blanks to 20, a long one is cut, and the caret is held at 20 at most, so 25 becomes 20.
    const Fall faelle[] = {
        {"LOAD", 4, "LOAD                ", 4},
        {"Opcode 00HX          ", 11, "Opcode 00HX         ", 11},  // typing pushes a blank out
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", 25, "ABCDEFGHIJKLMNOPQRST", 20},  // 25 characters: the first 20
        {"Größe", 5, "Größe               ", 5},
        {"Ω", 1, "?                   ", 1},  // no such character in the project files
    };
    for (const Fall& f : faelle) {
        const Mnemonikeingabe e = MnemonikEingabe(f.text, f.caret);
        EXPECT_EQ(e.text, f.ergebnis);
        EXPECT_EQ(e.caret, f.danach);
    }
}

TEST(ROMMnemonik, SpeichernGiltDemSegment) {
    auto z = NeuerROMZustand();
    MnemonikSpeichern(*z, 0x10, "MOV A,n");
    // Four consecutive addresses share a mnemonic, so address 0x10, which is 16, belongs to
    // segment 4. Its neighbour, segment 3, must keep its text.
    EXPECT_EQ(z->Mnemoniks[4], "MOV A,n             ");
    EXPECT_EQ(z->ROMGeaendert, 1);
    EXPECT_EQ(z->Mnemoniks[3], "Opcode 03H          ");
}

TEST(ROMBemerkung, BoxUndSpeicher) {
    // CR LF, a lone CR and a lone LF each become one LF for the box, and blanks at the end are
    // kept.
    EXPECT_EQ(BemerkungFuerBox("a\r\nb\rc\nd  "), "a\nb\nc\nd  ");
    struct Fall { std::string box; std::string anfang; };
    // The literal with the separator is split before the b, because b is a hex digit and would
    // otherwise be read as part of the escape.
    const Fall faelle[] = {
        {"Phase 1:\nZ:=X", "Phase 1:\r\nZ:=X "},
        {"a\xe2\x80\xa9" "b", "a\r\nb "},           // a paragraph separator is a line break as well
        {"Ω", "? "},
    };
    for (const Fall& f : faelle) {
        const std::string b = BemerkungAusBox(f.box);
        EXPECT_EQ(b.substr(0, f.anfang.size()), f.anfang);
        // The stored length is fixed in characters whatever the box held, so the bytes may be
        // more.
        EXPECT_EQ(Zeichenanzahl(b), kBemerkungBreite);
    }
    // 511 characters and a line break: the CR LF would be cut in half, so neither is taken.
    const std::string b = BemerkungAusBox(std::string(511, 'x') + "\nyy");
    EXPECT_EQ(b, std::string(511, 'x') + " ");
    // 510 characters and a line break fit exactly.
    EXPECT_EQ(BemerkungAusBox(std::string(510, 'x') + "\nyy"), std::string(510, 'x') + "\r\n");
    // Characters, not bytes: 512 umlauts are 1024 bytes.
    const std::string umlaute = BemerkungAusBox([] { std::string s; for (int i = 0; i < 600; ++i) s += "ä"; return s; }());
    EXPECT_EQ(umlaute.size(), 1024u);
}

TEST(ROMBemerkung, SpeichernSetztMarkierung) {
    auto z = NeuerROMZustand();
    BemerkungSpeichern(*z, 0x3FF, "");
    // An empty remark is still stored, as 512 blanks, and gets its mark and address like one with
    // text.
    EXPECT_EQ(z->MikrocodeBemerkungen[0x3FF].Text, std::string(512, ' '));
    EXPECT_EQ(z->MikrocodeBemerkungen[0x3FF].Markierung, '*');
    EXPECT_EQ(z->MikrocodeBemerkungen[0x3FF].Adresse, 0x3FF);
    EXPECT_EQ(z->ROMGeaendert, 1);
}

TEST(ROMReset, NullenOhneAdresseMnemonikBemerkung) {
    auto z = NeuerROMZustand();
    // A reference into the table, so the comparison after the reset sees the changed command and
    // not an old copy.
    Mikrocodebefehl& m = z->Mikrocode[0x123];
    m.MC = "11";
    m.ALUFC = "1111111";
    m.XBus = m.YBus = m.ZBus = "11111111";
    m.IOSchalter.SetzeText("11111111");
    m.Byteformat = "11";
    m.MCN = {"11", "1111"};
    // 0x123 is 291, and 291 / 4 rounds down to segment 72.
    z->Mnemoniks[0x123 / 4] = FesteBreite("MUL", 20);
    BemerkungSpeichern(*z, 0x123, "remark");
    // Saving the remark has already raised the flag. Clearing it here makes the last check depend
    // on the reset.
    z->ROMGeaendert = 0;
    MikrocodeResetten(*z, 0x123);
    // The fields were filled with ones beforehand, so a field the reset left out would differ from
    // the default command below.
    Mikrocodebefehl null;
    null.Adresse = "123H";
    EXPECT_EQ(m, null);
    EXPECT_EQ(z->Mnemoniks[0x123 / 4], FesteBreite("MUL", 20));
    EXPECT_EQ(z->MikrocodeBemerkungen[0x123].Text.substr(0, 6), "remark");
    EXPECT_EQ(z->ROMGeaendert, 1);
}

}  // namespace
}  // namespace trevolin
