#include "zahlen.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace trevolin {

namespace {

int GueltigeBasis(int basis) {
    if (basis < 2) return 2;
    if (basis > 36) return 36;
    return basis;
}

std::string Getrimmt(const std::string& text) {
    std::string::size_type a = text.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    std::string::size_type b = text.find_last_not_of(' ');
    return text.substr(a, b - a + 1);
}

// A whole number of any size, 32 bits per element, least significant first, no leading zero elements.
using Ganzzahl = std::vector<std::uint32_t>;

void MalPlus(Ganzzahl& z, std::uint32_t faktor, std::uint32_t summand) {
    std::uint64_t uebertrag = summand;
    for (std::uint32_t& teil : z) {
        const std::uint64_t c = static_cast<std::uint64_t>(teil) * faktor + uebertrag;
        teil = static_cast<std::uint32_t>(c);
        uebertrag = c >> 32;
    }
    if (uebertrag != 0) z.push_back(static_cast<std::uint32_t>(uebertrag));
}

bool Kleiner(const Ganzzahl& a, const Ganzzahl& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i];
    }
    return false;
}

// a - b for a >= b.
Ganzzahl Minus(const Ganzzahl& a, const Ganzzahl& b) {
    Ganzzahl d(a.size());
    std::int64_t borgen = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t c = static_cast<std::int64_t>(a[i]) - borgen - (i < b.size() ? static_cast<std::int64_t>(b[i]) : 0);
        borgen = c < 0 ? 1 : 0;
        if (c < 0) c += std::int64_t{1} << 32;
        d[i] = static_cast<std::uint32_t>(c);
    }
    while (!d.empty() && d.back() == 0) d.pop_back();
    return d;
}

// The nearest double (a tie to the even neighbour), infinity beyond the range of double.
double NaechsterWert(const Ganzzahl& z) {
    if (z.empty()) return 0.0;
    int bits = static_cast<int>(z.size()) * 32;
    for (std::uint32_t oben = z.back(); (oben & 0x80000000u) == 0; oben <<= 1) --bits;
    // The top 64 bits; every lower bit that is set counts in the lowest of them (sticky), so that the
    // one rounding of the conversion to double decides as the full number would.
    std::uint64_t kopf = 0;
    bool rest = false;
    for (int k = bits - 1; k >= 0; --k) {
        const bool bit = (z[static_cast<std::size_t>(k / 32)] >> (k % 32)) & 1u;
        if (k >= bits - 64) kopf = (kopf << 1) | (bit ? 1u : 0u);
        else if (bit) {
            rest = true;
            break;
        }
    }
    if (rest) kopf |= 1;
    return std::ldexp(static_cast<double>(kopf), bits > 64 ? bits - 64 : 0);
}

}  // namespace

std::string ZahlInSystemzahl(int wert, int basis, int breite) {
    return ZahlInSystemzahlMitVorzeichen(static_cast<double>(wert), basis, breite);
}

std::string ZahlInSystemzahlMitVorzeichen(double wert, int basis, int breite) {
    if (breite <= 0) return std::string();
    basis = GueltigeBasis(basis);
    double v = std::isfinite(wert) ? std::trunc(wert) : 0.0;
    const bool negativ = v < 0;
    if (negativ) v = -v;

    // The low-order digits, least significant at the end of the text, as digit values first. Every
    // step is exact in binary floating point: v - d is a multiple of the base, and the quotient of
    // such a multiple by the base is representable. At most `breite` steps for any magnitude.
    std::string text(static_cast<std::size_t>(breite), '\0');

    // Values of 64-bit integer size with a modulus that fits: integer arithmetic.
    if (v < 4611686018427387904.0) {  // 2^62
        long long modul = 1;
        int i = 0;
        for (; i < breite && modul <= (1LL << 62) / basis; ++i) modul *= basis;
        if (i == breite) {
            long long r = static_cast<long long>(v) % modul;
            if (negativ && r != 0) r = modul - r;
            for (int k = breite - 1; k >= 0; --k) {
                text[static_cast<std::size_t>(k)] = ZifferInZeichen(static_cast<int>(r % basis));
                r /= basis;
            }
            return text;
        }
    }

    bool null = true;
    if ((basis & (basis - 1)) == 0) {
        // A power of two as base: v - d and its quotient by the base are exact in binary floating
        // point.
        const double b = basis;
        for (int i = breite - 1; i >= 0 && v > 0; --i) {
            const double d = std::fmod(v, b);
            text[static_cast<std::size_t>(i)] = static_cast<char>(d);
            if (d != 0) null = false;
            v = (v - d) / b;
        }
    } else {
        // Any other base: v = m x 2^e with a whole m below 2^53. The low-order digits of m, then e
        // doublings of the digit text, each dropping what passes the width: at most 1024 doublings.
        int e = 0;
        const double bruch = std::frexp(v, &e);
        long long m = static_cast<long long>(std::ldexp(bruch, 53));
        e -= 53;
        if (e < 0) {  // v below 2^53: m holds v times a power of two
            m >>= -e;
            e = 0;
        }
        for (int i = breite - 1; i >= 0 && m > 0; --i) {
            text[static_cast<std::size_t>(i)] = static_cast<char>(m % basis);
            m /= basis;
        }
        for (; e > 0; --e) {
            int uebertrag = 0;
            for (int i = breite - 1; i >= 0; --i) {
                const int c = 2 * text[static_cast<std::size_t>(i)] + uebertrag;
                uebertrag = c / basis;
                text[static_cast<std::size_t>(i)] = static_cast<char>(c % basis);
            }
        }
        for (char d : text) null = null && d == 0;
    }
    if (negativ && !null) {
        // Radix complement: basis - 1 - d for every digit, then add 1.
        int uebertrag = 1;
        for (int i = breite - 1; i >= 0; --i) {
            const int c = basis - 1 - text[static_cast<std::size_t>(i)] + uebertrag;
            uebertrag = c / basis;
            text[static_cast<std::size_t>(i)] = static_cast<char>(c % basis);
        }
    }
    for (char& c : text) c = ZifferInZeichen(c);
    return text;
}

int SystemzahlInZahl(const std::string& text, int basis) {
    const std::string t = Getrimmt(text);
    basis = GueltigeBasis(basis);
    long long v = 0;
    for (char c : t) {
        v = v * basis + ZeichenInZiffer(c);
        if (v > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(v);
}

double SystemzahlInZahlMitVorzeichen(const std::string& text, int basis) {
    const std::string t = Getrimmt(text);
    if (t.empty()) return 0.0;
    basis = GueltigeBasis(basis);
    const bool negativ = ZeichenInZiffer(t[0]) >= basis / 2;
    // The digits' value and the subtraction exactly, then one rounding. Up to a power of 2^56 (the
    // registers' texts) 64 bits hold both, even with digits beyond the base.
    std::int64_t potenz64 = 1;
    std::size_t stellen = 0;
    for (; stellen < t.size() && potenz64 <= (std::int64_t{1} << 56) / basis; ++stellen) potenz64 *= basis;
    if (stellen == t.size()) {
        std::int64_t v = 0;
        for (char c : t) v = v * basis + ZeichenInZiffer(c);
        return static_cast<double>(negativ ? v - potenz64 : v);
    }
    const auto b = static_cast<std::uint32_t>(basis);
    Ganzzahl v;
    for (char c : t) MalPlus(v, b, static_cast<std::uint32_t>(ZeichenInZiffer(c)));
    double ergebnis = 0.0;
    if (negativ) {
        Ganzzahl potenz{1};
        for (std::size_t i = 0; i < t.size(); ++i) MalPlus(potenz, b, 0);
        // A digit beyond the base can make the digits' value exceed the power.
        ergebnis = Kleiner(v, potenz) ? -NaechsterWert(Minus(potenz, v)) : NaechsterWert(Minus(v, potenz));
    } else {
        ergebnis = NaechsterWert(v);
    }
    return std::isfinite(ergebnis) ? ergebnis : 0.0;
}

double Potenz(double basis, int exponent) {
    // Square and multiply: every intermediate power is at most the result, so the result is exact
    // whenever it is representable.
    long long e = exponent;
    const bool kehrwert = e < 0;
    if (kehrwert) e = -e;
    double ergebnis = 1.0, faktor = basis;
    while (e > 0) {
        if (e & 1) ergebnis *= faktor;
        e >>= 1;
        if (e > 0) faktor *= faktor;
    }
    return kehrwert ? 1.0 / ergebnis : ergebnis;
}

char ZifferInZeichen(int ziffer) {
    if (ziffer >= 0 && ziffer <= 9) return static_cast<char>('0' + ziffer);
    if (ziffer >= 10 && ziffer <= 35) return static_cast<char>('A' + (ziffer - 10));
    return '0';
}

int ZeichenInZiffer(char zeichen) {
    if (zeichen >= '0' && zeichen <= '9') return zeichen - '0';
    if (zeichen >= 'A' && zeichen <= 'Z') return zeichen - 'A' + 10;
    return 0;
}

int ZeichenInZiffer(const std::string& text) {
    return text.empty() ? 0 : ZeichenInZiffer(text[0]);
}

double Abschneiden(double x) {
    return std::trunc(x);
}

int ModuloPositiv(double x, int m) {
    if (m < 1 || !std::isfinite(x)) return 0;
    if (std::fabs(x) < 4611686018427387904.0) {  // 2^62: integer arithmetic
        long long r = static_cast<long long>(x) % m;
        if (r < 0) r += m;
        return static_cast<int>(r);
    }
    double r = std::fmod(std::trunc(x), static_cast<double>(m));
    if (r < 0) r += m;
    return static_cast<int>(r);
}

std::string HexText(double wert, int breite) {
    return ZahlInSystemzahlMitVorzeichen(wert, 16, breite) + "H";
}

std::string BinText(double wert, int breite) {
    return ZahlInSystemzahlMitVorzeichen(wert, 2, breite) + "B";
}

}  // namespace trevolin
