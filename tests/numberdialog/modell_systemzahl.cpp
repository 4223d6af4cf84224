/*
 * Drives a SystemzahlModell without any window and compares the texts of its four boxes after
 * opening, editing, cancelling and reading. The usual path is SetzeBitbreite, Fuellen with a value
 * and a format, FormatWaehlen to enable another box, SchreibeText to edit it, then Text or Lesen
 * for the outcome. The width is set first because padding, wrapping and sign all depend on it. The
 * free functions beside the model (exact reduction, digit reading, key filter, overtype selection,
 * captions) are checked from tables of cases. Models are local to their test or case, so no state
 * passes between them.
 */
#include "systemzahlmodell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace trevolin;

namespace {

using F = Zahlfeld;

// The tables below fill this by position: binary, unsigned, signed, hexadecimal. A changed order
// would still compile, as all four are strings, but would compare the wrong boxes.
struct Formen {
    std::string bin, uns, sig, hex;
};

// The texts are copied, so a snapshot taken before an edit keeps the old state for the comparison
// afterwards.
Formen FormenVon(const SystemzahlModell& m) {
    return {m.Text(F::Binaerzahl), m.Text(F::VorzeichenloseDezimalzahl),
            m.Text(F::VorzeichenbehafteteDezimalzahl), m.Text(F::Hexadezimalzahl)};
}

// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string Einsen(int n) { return std::string(static_cast<std::size_t>(n), '1'); }
std::string Nullen(int n) { return std::string(static_cast<std::size_t>(n), '0'); }

// A model of width w, opened on `wert` with the delivered format, then switched to the box `feld`.
SystemzahlModell Geoeffnet(int w, double wert, int format, F feld) {
    // Fuellen enables a box itself (format 16 the hexadecimal one, format 2 the binary one), so
    // the wanted box is chosen after it.
    SystemzahlModell m;
    m.SetzeBitbreite(w);
    m.Fuellen(wert, format);
    m.FormatWaehlen(feld);
    return m;
}

}  // namespace

TEST(HexBreite, RoundsHalvesUp) {
    // A quarter of the width, rounded to the nearest whole with halves going up: 5 bits give 1.25
    // and so 1 digit, 6 bits give 1.5 and so 2. Hence the hexadecimal box can hold fewer bits than
    // the register (5 bits, one digit) or more (11 bits, three digits), and a width of 1 has no
    // digit at all.
    const std::vector<std::pair<int, int>> faelle = {{1, 0}, {2, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 2},
                                                     {9, 2}, {10, 3}, {11, 3}, {12, 3}, {16, 4}, {24, 6},
                                                     {32, 8}, {64, 16}};
    for (auto [w, h] : faelle) EXPECT_EQ(HexBreite(w), h) << "w=" << w;
}

TEST(ExakteUmrechnung, ReducesAnyDoubleModuloPowerOfTwo) {
    struct Fall {
        double wert;
        int bits;
        std::uint64_t erwartet;
    };
    // The fraction is cut towards zero before the reduction: -7.9 becomes -7, and 256 - 7 = 249.
    // Values beyond 64 bits must keep their exact low part, so 2^70 + 2^60 leaves 2^60. NaN and
    // infinity have no remainder and count as 0.
    const Fall faelle[] = {
        {-1, 32, 0xFFFFFFFFu},
        {4294967296.0 + 5, 32, 5},
        {300, 8, 44},
        {-1, 64, ~std::uint64_t{0}},
        {std::ldexp(1.0, 70) + std::ldexp(1.0, 60), 64, std::uint64_t{1} << 60},
        {-std::ldexp(1.0, 40), 32, 0},
        {7.9, 8, 7},
        {-7.9, 8, 249},
        {NAN, 8, 0},
        {INFINITY, 8, 0},
    };
    for (const auto& f : faelle) EXPECT_EQ(WertModulo(f.wert, f.bits), f.erwartet) << f.wert << " " << f.bits;
}

TEST(ExakteUmrechnung, DecimalReadingIsExactForLongInput) {
    struct Fall {
        const char* text;
        std::uint64_t rest;
        const char* normal;
    };
    // The remainder is taken modulo 2^64, so -1 gives all ones. The text is normalised alongside:
    // leading blanks and zeros go, reading ends at a minus sign inside the number ("12-3" is 12),
    // and a zero carries no sign.
    const Fall faelle[] = {
        {"4294967295", 4294967295u, "4294967295"},
        {"  007", 7, "7"},
        {"12-3", 12, "12"},
        {"-", 0, "0"},
        {"", 0, "0"},
        {"-000", 0, "0"},
        {"-1", ~std::uint64_t{0}, "-1"},
        // 2^64 + 1: one beyond any 64-bit number, read digit by digit.
        {"18446744073709551617", 1, "18446744073709551617"},
        // 2^53 + 1 is not a double; its low bits must still be exact.
        {"9007199254740993", 9007199254740993u, "9007199254740993"},
    };
    for (const auto& f : faelle) {
        const DezimalLesung l = DezimalLesen(f.text);
        EXPECT_EQ(l.rest, f.rest) << f.text;
        EXPECT_EQ(l.text, f.normal) << f.text;
    }
}

// The number of digits sets the sign bit, not the register width: "FF" is 8 bits and gives -1,
// while "0FF" is 12 bits with a clear top bit and gives 255. Blanks around the digits do not
// count, so " 1010 " has 4 bits: 10 - 16 = -6.
TEST(ExakteUmrechnung, SignedDigitTextsInOwnWidth) {
    EXPECT_EQ(ZiffernMitVorzeichen("FF", 16).Signed(), -1);
    EXPECT_EQ(ZiffernMitVorzeichen("0FF", 16).Signed(), 255);
    EXPECT_EQ(ZiffernMitVorzeichen("80000000", 16).Signed(), -2147483648LL);
    EXPECT_EQ(ZiffernMitVorzeichen(" 1010 ", 2).Signed(), -6);
    EXPECT_EQ(ZiffernMitVorzeichen("   ", 2).Signed(), 0);
    EXPECT_EQ(ZiffernMitVorzeichen("FFFFFFFFFFFFFFFF", 16).Signed(), -1);
}

// Each case edits one box of a fresh dialog and compares all four forms afterwards.
TEST(Umrechnung, EditingOneBoxFillsTheOthers) {
    struct Fall {
        int w;
        F feld;
        const char* eingabe;
        Formen erwartet;
    };
    // The signed box keeps a number that does not fit, while the others wrap: 300 at width 8 stays
    // "300" beside 300 - 256 = 44. Typed in the unsigned box, the same 300 is itself rewritten to
    // 44. Hexadecimal input is extended by its own sign when it is shorter than the register: "F"
    // at width 5 becomes 11111, or 31. When it is longer, the upper bits drop out: "800" at width
    // 11 has just bit 11 set and leaves 0, though the box still shows "800".
    const Fall faelle[] = {
        {8, F::Binaerzahl, "11111111", {"11111111", "255", "-1", "FF"}},
        {32, F::Hexadezimalzahl, "80000000", {"1" + Nullen(31), "2147483648", "-2147483648", "80000000"}},
        {32, F::Hexadezimalzahl, "FFFFFFFF", {Einsen(32), "4294967295", "-1", "FFFFFFFF"}},
        {8, F::VorzeichenloseDezimalzahl, "300", {"00101100", "44", "44", "2C"}},
        {8, F::VorzeichenbehafteteDezimalzahl, "300", {"00101100", "44", "300", "2C"}},
        {11, F::Hexadezimalzahl, "FFF", {Einsen(11), "2047", "-1", "FFF"}},
        {11, F::Hexadezimalzahl, "800", {Nullen(11), "0", "0", "800"}},
        {11, F::VorzeichenbehafteteDezimalzahl, "-1", {Einsen(11), "2047", "-1", "FFF"}},
        {32, F::VorzeichenloseDezimalzahl, "4294967295", {Einsen(32), "4294967295", "-1", "FFFFFFFF"}},
        // Longer than 32 bits: 2^32 + 7 wraps exactly.
        {32, F::VorzeichenloseDezimalzahl, "4294967303", {Nullen(29) + "111", "7", "7", "00000007"}},
        {32, F::VorzeichenbehafteteDezimalzahl, "-2147483649",
         {"0" + Einsen(31), "2147483647", "-2147483649", "7FFFFFFF"}},
        {2, F::Binaerzahl, "10", {"10", "2", "-2", "2"}},
        {2, F::VorzeichenloseDezimalzahl, "3", {"11", "3", "-1", "3"}},
        // A width that is not a multiple of four: the hexadecimal box holds fewer bits than w.
        {5, F::Hexadezimalzahl, "F", {"11111", "31", "-1", "F"}},
        {5, F::Binaerzahl, "01111", {"01111", "15", "15", "F"}},
        {7, F::Hexadezimalzahl, "FF", {"1111111", "127", "-1", "FF"}},
        {64, F::VorzeichenbehafteteDezimalzahl, "-1", {Einsen(64), "18446744073709551615", "-1", std::string(16, 'F')}},
        {8, F::VorzeichenbehafteteDezimalzahl, "-", {"00000000", "0", "0", "00"}},
        {8, F::VorzeichenbehafteteDezimalzahl, "", {"00000000", "0", "0", "00"}},
        {8, F::VorzeichenloseDezimalzahl, "", {"00000000", "0", "0", "00"}},
        {8, F::VorzeichenbehafteteDezimalzahl, "007", {"00000111", "7", "7", "07"}},
    };
    for (const auto& f : faelle) {
        // The model opens on 1, not 0, so the cases that expect zeros prove that the edit was
        // converted and not merely ignored.
        SystemzahlModell m = Geoeffnet(f.w, 1, kFormatHexadezimal, f.feld);
        m.SchreibeText(f.feld, f.eingabe);
        const Formen ist = FormenVon(m);
        EXPECT_EQ(ist.bin, f.erwartet.bin) << f.w << " " << f.eingabe;
        EXPECT_EQ(ist.uns, f.erwartet.uns) << f.w << " " << f.eingabe;
        EXPECT_EQ(ist.sig, f.erwartet.sig) << f.w << " " << f.eingabe;
        EXPECT_EQ(ist.hex, f.erwartet.hex) << f.w << " " << f.eingabe;
    }
}

TEST(Umrechnung, BinaryAndHexBoxesArePaddedAndCut) {
    SystemzahlModell m = Geoeffnet(8, 0, kFormatBinaer, F::Binaerzahl);
    // A digit inserted into a full box pushes the first digit out.
    m.SchreibeText(F::Binaerzahl, "100000001");
    EXPECT_EQ(m.Text(F::Binaerzahl), "00000001");
    // A deleted digit lets a zero in at the left.
    m.SchreibeText(F::Binaerzahl, "1111111");
    EXPECT_EQ(m.Text(F::Binaerzahl), "01111111");
    EXPECT_EQ(m.Text(F::VorzeichenloseDezimalzahl), "127");

    // The hexadecimal box has to be enabled before its text is padded or cut. At width 8 it holds
    // two digits, so of "ABC" the last two remain.
    m.FormatWaehlen(F::Hexadezimalzahl);
    m.SchreibeText(F::Hexadezimalzahl, "ABC");
    EXPECT_EQ(m.Text(F::Hexadezimalzahl), "BC");
    m.SchreibeText(F::Hexadezimalzahl, "");
    EXPECT_EQ(m.Text(F::Hexadezimalzahl), "00");
    EXPECT_EQ(m.Text(F::Binaerzahl), "00000000");
}

TEST(Umrechnung, DisabledBoxConvertsNothing) {
    SystemzahlModell m = Geoeffnet(8, 5, kFormatBinaer, F::Binaerzahl);
    // Taken before the write, to show that the other boxes still stand for 5 while the disabled
    // box simply stores "77".
    const Formen vorher = FormenVon(m);
    m.SchreibeText(F::Hexadezimalzahl, "77");
    EXPECT_EQ(m.Text(F::Hexadezimalzahl), "77");
    EXPECT_EQ(m.Text(F::Binaerzahl), vorher.bin);
    EXPECT_EQ(m.Text(F::VorzeichenloseDezimalzahl), vorher.uns);
    // Only one box is ever enabled.
    m.FormatWaehlen(F::VorzeichenloseDezimalzahl);
    int aktiv = 0;
    // The cast relies on the Zahlfeld values running from 0 to kZahlfelder - 1 without gaps.
    for (int i = 0; i < kZahlfelder; ++i) aktiv += m.Aktiviert(static_cast<F>(i)) ? 1 : 0;
    EXPECT_EQ(aktiv, 1);
    EXPECT_TRUE(m.Aktiviert(F::VorzeichenloseDezimalzahl));
}

TEST(Umrechnung, DecimalBoxesKeepASensibleLength) {
    SystemzahlModell m = Geoeffnet(32, 0, kFormatHexadezimal, F::VorzeichenbehafteteDezimalzahl);
    // The low 32 bits depend on how many nines survive the cut. The length check alone would
    // accept a shorter text, but the two converted values below hold for 21 digits, so they must
    // be worked out again if the limit changes.
    m.SchreibeText(F::VorzeichenbehafteteDezimalzahl, std::string(40, '9'));
    EXPECT_LE(m.Text(F::VorzeichenbehafteteDezimalzahl).size(), static_cast<std::size_t>(kDezimalHoechstlaenge));
    // Twenty-one nines, modulo 2^32: 999999999999999999999 mod 4294967296 = 3735027711 (DE9FFFFF hex).
    EXPECT_EQ(m.Text(F::Hexadezimalzahl), "DE9FFFFF");
    EXPECT_EQ(m.Text(F::VorzeichenloseDezimalzahl), "3735027711");
}

// The opening fill of WertEditieren and the result it reads.
TEST(Oeffnen, FillsTheFourFormsPerDeliveredFormat) {
    struct Fall {
        int w;
        double wert;
        int format;
        Formen erwartet;
        bool binAktiv, hexAktiv, sigGruen;
    };
    // The blank stands where a minus sign would, so " 15" has one and "-1" has none. Width 4 with
    // the value 15 sets all four bits, which is why the signed form is -1.
    const Fall faelle[] = {
        // Hexadecimal: the write into the enabled hex box recomputes the decimals without blanks.
        {32, 4294967295.0, 16, {Einsen(32), "4294967295", "-1", "FFFFFFFF"}, false, true, false},
        // Binary: the decimals are written after the binary box and keep their blank.
        {4, 15, 2, {"1111", " 15", "-1", "F"}, true, false, false},
        {8, 300, 2, {"00101100", " 44", " 44", "2C"}, true, false, false},
        {11, 2047, 16, {Einsen(11), "2047", "-1", "7FF"}, false, true, false},
        {8, 5, 10, {"00000101", " 5", " 5", "05"}, false, false, true},
    };
    for (const auto& f : faelle) {
        SystemzahlModell m;
        m.SetzeBitbreite(f.w);
        m.Fuellen(f.wert, f.format);
        const Formen ist = FormenVon(m);
        EXPECT_EQ(ist.bin, f.erwartet.bin) << f.wert;
        EXPECT_EQ(ist.uns, f.erwartet.uns) << f.wert;
        EXPECT_EQ(ist.sig, f.erwartet.sig) << f.wert;
        EXPECT_EQ(ist.hex, f.erwartet.hex) << f.wert;
        EXPECT_EQ(m.Aktiviert(F::Binaerzahl), f.binAktiv);
        EXPECT_EQ(m.Aktiviert(F::Hexadezimalzahl), f.hexAktiv);
        // Green and enabled are separate states: with format 10 the signed box is green, yet it
        // takes no converted input until FormatWaehlen enables it.
        EXPECT_FALSE(m.Aktiviert(F::VorzeichenbehafteteDezimalzahl));
        EXPECT_EQ(m.Gruen(F::VorzeichenbehafteteDezimalzahl), f.sigGruen);
        EXPECT_EQ(m.Gruen(F::Binaerzahl), f.format == 2);
        EXPECT_EQ(m.Gruen(F::Hexadezimalzahl), f.format == 16);
        // The opening text is kept apart from the box, so that it is still known after later
        // edits.
        EXPECT_EQ(m.Eroeffnungstext(F::Hexadezimalzahl), ist.hex);
    }
}

TEST(Oeffnen, ResultIsSignedInTheTextsOwnWidth) {
    struct Fall {
        int w;
        double wert;
        int format;
        F feld;
        const char* eingabe;  // nullptr: OK without an edit
        const char* text;
        double ergebnis;
    };
    // The result takes its sign from the delivered text, not from the register width. "800" at
    // width 11 is three digits, so 12 bits, and reads as 2048 - 4096 = -2048. With format 10 the
    // signed number counts as typed, so 300 stays 300 at width 8.
    const Fall faelle[] = {
        {32, 4294967295.0, 16, F::Hexadezimalzahl, nullptr, "FFFFFFFF", -1},
        {4, 15, 2, F::Binaerzahl, nullptr, "1111", -1},
        {11, 2047, 16, F::Hexadezimalzahl, "FFF", "FFF", -1},
        {11, 2047, 16, F::Hexadezimalzahl, "800", "800", -2048},
        {12, 100, 16, F::Hexadezimalzahl, "7FF", "7FF", 2047},
        {8, 0, 10, F::VorzeichenbehafteteDezimalzahl, "300", "300", 300},
        {8, 0, 2, F::VorzeichenloseDezimalzahl, "200", "11001000", -56},
    };
    for (const auto& f : faelle) {
        SystemzahlModell m;
        m.SetzeBitbreite(f.w);
        m.Fuellen(f.wert, f.format);
        if (f.eingabe) {
            m.FormatWaehlen(f.feld);
            m.SchreibeText(f.feld, f.eingabe);
        }
        // The format chooses the box that is read, whichever box was edited. In the last case 200
        // goes into the unsigned box, but the binary box is delivered: 11001000 is 200 - 256 =
        // -56.
        const auto e = m.Lesen(f.format);
        EXPECT_EQ(e.text, f.text);
        EXPECT_EQ(e.wert, f.ergebnis) << f.text;
        // Reading also ends the green marking; in the first case Fuellen had set it and no edit
        // came between.
        EXPECT_FALSE(m.Gruen(F::Hexadezimalzahl));
    }
}

TEST(Oeffnen, EmptyDeliveredBoxIsReadAsItsOpeningText) {
    SystemzahlModell m;
    m.SetzeBitbreite(8);
    m.Fuellen(0x2A, 16);
    m.FormatWaehlen(F::Binaerzahl);  // the hex box is now disabled and can hold any text
    // In an enabled box the empty text would be padded to "00" and the result would be 0, not the
    // opening 42.
    m.SchreibeText(F::Hexadezimalzahl, "");
    const auto e = m.Lesen(16);
    EXPECT_EQ(e.text, "2A");
    EXPECT_EQ(e.wert, 42);
}

// Abbrechen restores the delivered box exactly and the others to the same numbers.
TEST(Abbrechen, RestoresTheOpeningAfterEditsInAnyBox) {
    struct Fall {
        int w;
        double wert;
        int format;
        F editiert;
        const char* eingabe;
    };
    const Fall faelle[] = {
        {32, 4294967295.0, 16, F::VorzeichenloseDezimalzahl, "17"},
        {32, 4294967295.0, 16, F::Hexadezimalzahl, "1234"},
        {4, 15, 2, F::VorzeichenbehafteteDezimalzahl, "3"},
        {4, 15, 2, F::Binaerzahl, "0001"},
        {11, 1000, 16, F::Binaerzahl, "1"},
    };
    for (const auto& f : faelle) {
        SystemzahlModell m;
        m.SetzeBitbreite(f.w);
        m.Fuellen(f.wert, f.format);
        const Formen offen = FormenVon(m);
        m.FormatWaehlen(f.editiert);
        m.SchreibeText(f.editiert, f.eingabe);
        m.Abbrechen();
        const Formen ist = FormenVon(m);
        EXPECT_EQ(ist.bin, offen.bin);
        EXPECT_EQ(ist.hex, offen.hex);
        // The opening may show " 15" with its blank and the restored box "15" without it, so the
        // decimals are compared as normalised numbers.
        EXPECT_EQ(DezimalLesen(ist.uns).text, DezimalLesen(offen.uns).text);
        EXPECT_EQ(DezimalLesen(ist.sig).text, DezimalLesen(offen.sig).text);
        const auto e = m.Lesen(f.format);
        // The choice covers the two formats used in this table, 2 and 16; a case with format 10
        // would need the signed text here.
        EXPECT_EQ(e.text, SystemzahlModell::GeliefertesFeld(f.format) == F::Binaerzahl ? offen.bin : offen.hex);
    }
}

TEST(Abbrechen, CancelOfAFullRegisterReturnsMinusOne) {
    SystemzahlModell m;
    m.SetzeBitbreite(32);
    m.Fuellen(4294967295.0, 16);
    // No FormatWaehlen is needed, since format 16 has already enabled this box and the edit really
    // converts.
    m.SchreibeText(F::Hexadezimalzahl, "00000001");
    m.Abbrechen();
    const auto e = m.Lesen(16);
    EXPECT_EQ(e.text, "FFFFFFFF");
    EXPECT_EQ(e.wert, -1);
}

TEST(Tastenfilter, EachBoxLetsThroughItsOwnCharacters) {
    using A = Tastenfilter::Aktion;
    struct Fall {
        F feld;
        char32_t zeichen;
        A aktion;
        char32_t ergebnis;
    };
    // The binary and hexadecimal boxes have a fixed length, so an unsuitable key, Backspace
    // included, is turned into a 0 that overtypes the selected digit. The decimal boxes vary in
    // length: there Backspace passes and unsuitable keys are dropped. A minus sign passes in the
    // signed box but not in the unsigned one.
    const Fall faelle[] = {
        {F::Binaerzahl, U'1', A::Durchlassen, U'1'},
        {F::Binaerzahl, U'0', A::Durchlassen, U'0'},
        {F::Binaerzahl, U'2', A::Ersetzen, U'0'},
        {F::Binaerzahl, kRuecktaste, A::Ersetzen, U'0'},
        {F::Binaerzahl, 22, A::Ersetzen, U'0'},  // Ctrl+V
        {F::Hexadezimalzahl, U'a', A::Ersetzen, U'A'},
        {F::Hexadezimalzahl, U'F', A::Durchlassen, U'F'},
        {F::Hexadezimalzahl, U'g', A::Ersetzen, U'0'},
        {F::Hexadezimalzahl, kRuecktaste, A::Ersetzen, U'0'},
        {F::Hexadezimalzahl, 22, A::Ersetzen, U'0'},
        {F::Hexadezimalzahl, U'ä', A::Ersetzen, U'0'},
        {F::VorzeichenbehafteteDezimalzahl, U'-', A::Durchlassen, U'-'},
        {F::VorzeichenbehafteteDezimalzahl, kRuecktaste, A::Durchlassen, kRuecktaste},
        {F::VorzeichenbehafteteDezimalzahl, U'7', A::Durchlassen, U'7'},
        {F::VorzeichenbehafteteDezimalzahl, U'a', A::Verwerfen, 0},
        {F::VorzeichenbehafteteDezimalzahl, 22, A::Verwerfen, 0},
        {F::VorzeichenloseDezimalzahl, U'-', A::Verwerfen, 0},
        {F::VorzeichenloseDezimalzahl, U'9', A::Durchlassen, U'9'},
        {F::VorzeichenloseDezimalzahl, kRuecktaste, A::Durchlassen, kRuecktaste},
        {F::VorzeichenloseDezimalzahl, 22, A::Verwerfen, 0},
    };
    for (const auto& f : faelle) {
        const Tastenfilter t = TasteFiltern(f.feld, f.zeichen);
        EXPECT_EQ(t.aktion, f.aktion) << static_cast<int>(f.feld) << " " << static_cast<int>(f.zeichen);
        // A dropped key has no resulting character to compare; the 0 in those rows just fills the
        // column.
        if (t.aktion != A::Verwerfen) {
            EXPECT_EQ(t.zeichen, f.ergebnis);
        }
    }
}

// Overtype: typing keeps the selection on the digit just typed; Left and Right move it one digit,
// never beyond the ends; releasing any other key moves it one digit to the left.
TEST(Ueberschreiben, SelectionFollowsTheKeys) {
    const int n = 8;
    struct Fall {
        const char* name;
        int start;
        enum { Tippen, Links, Rechts, Andere } taste;
        int erwartet;
    };
    const Fall faelle[] = {
        {"typed digit", 3, Fall::Tippen, 3}, {"typed at start", 0, Fall::Tippen, 0},
        {"typed at end", 7, Fall::Tippen, 7}, {"left", 3, Fall::Links, 2},
        {"left at start", 0, Fall::Links, 0}, {"right", 3, Fall::Rechts, 4},
        {"right at end", 7, Fall::Rechts, 7}, {"right at start", 0, Fall::Rechts, 1},
        {"shift", 3, Fall::Andere, 2},        {"shift at start", 0, Fall::Andere, 0},
    };
    for (const auto& f : faelle) {
        // Each case starts with one digit selected, then plays the key press in the switch and the
        // release below it. The expected position holds after both steps, so CaretNachPfeil and
        // AuswahlBeiTasteLos have to be changed together.
        Auswahl a{f.start, 1};
        switch (f.taste) {
            // Typing over digit 3 leaves the caret at 4 with nothing selected; the release steps
            // back one and selects digit 3 again.
            case Fall::Tippen: a = {f.start + 1, 0}; break;  // the typed character replaces the selection
            case Fall::Links: a = CaretNachPfeil(a, false, n); break;
            case Fall::Rechts: a = CaretNachPfeil(a, true, n); break;
            // Such a key changes nothing when pressed, so the release alone moves the selection
            // from 3 to 2, and at 0 it stays.
            case Fall::Andere: break;
        }
        const Auswahl nach = AuswahlBeiTasteLos(a, n);
        EXPECT_EQ(nach.start, f.erwartet) << f.name;
        EXPECT_EQ(nach.laenge, 1) << f.name;
    }
}

TEST(Ueberschreiben, FocusSelectsOneCharacter) {
    // The digit to the left of the caret is chosen, so a caret at 8, behind the last digit,
    // selects digit 7. At position 0 it is the first digit, and an empty box gets an empty
    // selection.
    EXPECT_EQ(AuswahlBeiFokus({0, 8}, 8), (Auswahl{0, 1}));
    EXPECT_EQ(AuswahlBeiFokus({5, 0}, 8), (Auswahl{4, 1}));
    EXPECT_EQ(AuswahlBeiFokus({8, 0}, 8), (Auswahl{7, 1}));
    EXPECT_EQ(AuswahlBeiFokus({3, 0}, 0), (Auswahl{0, 0}));
}

TEST(Beschriftung, BothLanguagesAndNothingElse) {
    EXPECT_STREQ(SystemzahlEditorBeschriftung("EingabeAufforderung1Label", 0), "Das Register kann nun verändert werden! ");
    EXPECT_STREQ(SystemzahlEditorBeschriftung("Uebergabe3Label", 1), "is backcolored green !");
    EXPECT_STREQ(SystemzahlEditorBeschriftung("Abbrechen", 0), "&Abbrechen");
    EXPECT_STREQ(SystemzahlEditorBeschriftung("Abbrechen", 1), "&Cancel");
    // An unknown language or a name without an entry yields a null pointer, not an empty text, so
    // callers must test for it before using the caption.
    EXPECT_EQ(SystemzahlEditorBeschriftung("Abbrechen", 2), nullptr);
    EXPECT_EQ(SystemzahlEditorBeschriftung("OK", 0), nullptr);
    for (const auto& b : kSystemzahlEditorBeschriftungen) {
        EXPECT_STRNE(b.deutsch, "");
        EXPECT_STRNE(b.englisch, "");
    }
}
