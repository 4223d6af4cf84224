// Number-system helpers: digit texts of values and values of digit texts.
#include "zahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace trevolin {
namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Zahlen, ZahlInSystemzahl) {
    struct Fall { int wert, basis, breite; const char* text; };
    const Fall faelle[] = {
        {0, 16, 3, "000"},   {255, 16, 2, "FF"},  {5, 2, 4, "0101"},     {4095, 16, 2, "FF"},
        {1023, 16, 3, "3FF"}, {35, 36, 1, "Z"},   {32767, 10, 5, "32767"}, {7, 16, 0, ""},
        {7, 16, -3, ""},     {10, 1, 4, "1010"},  {255, 99, 2, "73"},   // bases held to 2 .. 36
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ZahlInSystemzahl(f.wert, f.basis, f.breite), f.text)
            << f.wert << " base " << f.basis << " width " << f.breite;
    }
}

TEST(Zahlen, ZahlInSystemzahlMitVorzeichen) {
    struct Fall { double wert; int basis, breite; const char* text; };
    const Fall faelle[] = {
        {-1, 16, 8, "FFFFFFFF"},
        {4294967295.0, 16, 8, "FFFFFFFF"},
        {4294967296.0 + 5, 16, 8, "00000005"},
        {-1, 2, 32, "11111111111111111111111111111111"},
        {-2147483648.0, 16, 8, "80000000"},
        {-4294967296.0, 16, 8, "00000000"},
        {-34359738368.0, 16, 9, "800000000"},    // -2^35 in nine digits
        {18446744065119617025.0, 16, 8, "00000000"},  // (2^32-1)^2 as double: a multiple of 2^32
        {1e300, 16, 8, "00000000"},              // huge values reduce without a loop over magnitude
        {-1e300, 16, 8, "00000000"},
        {1e19 + 0.0, 10, 4, "0000"},
        {123456789012.0, 10, 5, "89012"},
        {7.9, 16, 2, "07"},
        {-7.9, 16, 2, "F9"},
        {kInf, 16, 8, "00000000"},
        {-kInf, 16, 8, "00000000"},
        {kNaN, 2, 4, "0000"},
        {-0.0, 16, 2, "00"},
        {5, 16, 0, ""},
        // Decimal digits of values beyond 2^62 are the exact remainder, as for every other base.
        {9223372036854775808.0, 10, 10, "6854775808"},     // 2^63
        {-9223372036854775808.0, 10, 10, "3145224192"},    // its ten's complement
        {18446744065119617025.0, 10, 10, "5119617024"},    // (2^32-1)^2 as double, a MUL result
        {18446744073709551616.0, 10, 20, "18446744073709551616"},  // 2^64 in 20 digits
        {1e300, 10, 12, "459400540160"},                   // the low digits of the double 1e300
        {9223372036854775808.0, 3, 4, "0222"},            // 2^63 mod 81 = 26
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ZahlInSystemzahlMitVorzeichen(f.wert, f.basis, f.breite), f.text)
            << f.wert << " base " << f.basis << " width " << f.breite;
    }
    // Widths whose modulus passes 2^62 take the same digits.
    EXPECT_EQ(ZahlInSystemzahlMitVorzeichen(-1, 2, 64), std::string(64, '1'));
    EXPECT_EQ(ZahlInSystemzahlMitVorzeichen(-2, 16, 20), std::string(19, 'F') + "E");
    EXPECT_EQ(ZahlInSystemzahlMitVorzeichen(12345, 10, 25), std::string(20, '0') + "12345");
    // 2^64 + 2^12 keeps its low-order digits exactly.
    EXPECT_EQ(ZahlInSystemzahlMitVorzeichen(std::ldexp(1.0, 64) + 4096.0, 16, 8), "00001000");
    EXPECT_EQ(HexText(-1, 8), "FFFFFFFFH");
    EXPECT_EQ(BinText(5, 4), "0101B");
}

TEST(Zahlen, SystemzahlInZahl) {
    struct Fall { const char* text; int basis, wert; };
    const Fall faelle[] = {
        {"", 16, 0},        {"   ", 2, 0},      {"3FF", 16, 1023},  {" 101 ", 2, 5},
        {"11111111", 2, 255}, {"a", 16, 0},     {"7FFF", 16, 32767}, {"FFFFFFFFFFFFFFFF", 16, 2147483647},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(SystemzahlInZahl(f.text, f.basis), f.wert) << '"' << f.text << '"';
    }
}

TEST(Zahlen, SystemzahlInZahlMitVorzeichen) {
    struct Fall { std::string text; int basis; double wert; };
    const Fall faelle[] = {
        {"FFFFFFFF", 16, -1},
        {"0FFFFFFFF", 16, 4294967295.0},
        {"FF", 16, -1},
        {"0FF", 16, 255},
        {"80000000", 16, -2147483648.0},
        {" 1010 ", 2, -6},
        {"0101", 2, 5},
        {"    ", 2, 0},
        {"", 16, 0},
        {"5", 10, -5},
        {"7FFFFFFF", 16, 2147483647.0},
        // Exact up to 2^53 in size, whatever the text's length: the value and the subtraction are
        // whole-number arithmetic, rounded once.
        {"FFFFFFFFFFFFFF", 16, -1},
        {std::string(64, '1'), 2, -1},
        {std::string(16, '9'), 10, -1},
        {"FFFFFFFFFFFFFFFE", 16, -2},
        {"FFE0000000000001", 16, -9007199254740991.0},  // -(2^53 - 1)
        {"001FFFFFFFFFFFFF", 16, 9007199254740991.0},   // 2^53 - 1
        {std::string(400, 'F'), 16, -1},
        {"G", 16, 0},  // a digit beyond the base: its value is 16, the power too
        {"G" + std::string(15, '0'), 16, 0},
        // Beyond 2^53 the nearest double, a tie to the even neighbour.
        {"0020000000000001", 16, 9007199254740992.0},   // 2^53 + 1 -> 2^53
        {"0020000000000003", 16, 9007199254740996.0},   // 2^53 + 3 -> 2^53 + 4
        {"FFDFFFFFFFFFFFFF", 16, -9007199254740992.0},  // -(2^53 + 1)
        {"7FFFFFFFFFFFFFFF", 16, 9223372036854775808.0},
        {"8000000000000000", 16, -9223372036854775808.0},
        {"010000000000000800", 16, 18446744073709551616.0},  // 2^64 + 2^11, a tie -> 2^64
        {"010000000000000801", 16, 18446744073709555712.0},  // one more -> 2^64 + 2^12
        {"0" + std::string(400, 'F'), 16, 0},  // about 16^400, beyond double: counts as zero
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(SystemzahlInZahlMitVorzeichen(f.text, f.basis), f.wert) << '"' << f.text << '"';
    }
}

TEST(Zahlen, PotenzIsExact) {
    EXPECT_EQ(Potenz(2, 32), 4294967296.0);
    EXPECT_EQ(Potenz(16, 9), 68719476736.0);
    EXPECT_EQ(Potenz(10, 22), 1e22);
    EXPECT_EQ(Potenz(3, 0), 1.0);
    EXPECT_EQ(Potenz(2, -2), 0.25);
    EXPECT_EQ(Potenz(2, 1100), kInf);
}

TEST(Zahlen, ZiffernUndZeichen) {
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int d = 0; d < 36; ++d) {
        EXPECT_EQ(ZifferInZeichen(d), alphabet[static_cast<std::size_t>(d)]);
        EXPECT_EQ(ZeichenInZiffer(std::string(1, alphabet[static_cast<std::size_t>(d)]) + "x"), d);
    }
    for (const char* anderes : {":", ";", "a", "z", " ", "", "-5"}) {
        EXPECT_EQ(ZeichenInZiffer(std::string(anderes)), 0) << '"' << anderes << '"';
    }
    EXPECT_EQ(ZifferInZeichen(36), '0');
    EXPECT_EQ(ZifferInZeichen(-1), '0');
}

TEST(Zahlen, AbschneidenUndModuloPositiv) {
    EXPECT_EQ(Abschneiden(7.9), 7);
    EXPECT_EQ(Abschneiden(-7.9), -7);
    EXPECT_EQ(Abschneiden(1.0 / 4294967295.0), 0);
    EXPECT_EQ(Abschneiden(std::ldexp(1.0, 50) + 0.5), std::ldexp(1.0, 50));
    EXPECT_EQ(Abschneiden(1e300), 1e300);

    struct Fall { double x; int m, rest; };
    const Fall faelle[] = {
        {-1, 32, 31}, {37.9, 32, 5}, {-33, 32, 31}, {32, 32, 0}, {-32.5, 32, 0},
        {1e300, 32, 0}, {4294967297.0, 32, 1}, {kInf, 32, 0}, {kNaN, 32, 0}, {5, 0, 0}, {5, -3, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ModuloPositiv(f.x, f.m), f.rest) << f.x << " mod " << f.m;
    }
}

}  // namespace
}  // namespace trevolin
