// Box logic of the number entry dialog, without any window: the four forms of one value (binary,
// unsigned decimal, signed decimal, hexadecimal), which box drives the others, the normalisation of
// each box on every change, the key filters, the overtype selection of the binary and hexadecimal
// boxes, the restore of Abbrechen, and the captions of both languages.
//
// All arithmetic is exact: values are held as 64-bit unsigned residues, decimal texts are read digit
// by digit modulo 2^64, so no width up to 64 bits loses a digit through floating point rounding.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace trevolin {

// The four text boxes of the dialog, in the order in which Abbrechen restores them.
enum class Zahlfeld { Binaerzahl = 0, VorzeichenloseDezimalzahl = 1, VorzeichenbehafteteDezimalzahl = 2,
                      Hexadezimalzahl = 3 };
constexpr int kZahlfelder = 4;

// Widths that the dialog accepts; Bitbreite outside is brought to the nearest end.
constexpr int kKleinsteBitbreite = 1;
constexpr int kGroessteBitbreite = 64;
// A decimal box holds at most this many characters: every 64-bit value with its sign or blank.
constexpr int kDezimalHoechstlaenge = 21;

// Delivered formats (Uebergabeformat).
constexpr int kFormatBinaer = 2;
constexpr int kFormatDezimal = 10;
constexpr int kFormatHexadezimal = 16;

// Hexadecimal width of a bit width: w / 4 rounded with halves up (10 and 11 give 3, 9 gives 2).
int HexBreite(int bitbreite);

// ---- Exact conversions -------------------------------------------------------------------------

// The lowest `bits` bits set (all 64 for 64 or more, none for 0 or less).
std::uint64_t Bitmaske(int bits);

// The value modulo 2^bits for any whole double, of any sign and magnitude; a fractional part is
// dropped first, and a value that is not finite counts as 0.
std::uint64_t WertModulo(double wert, int bits);

// The lowest bits of `wert` as exactly `breite` digits of base 2 or 16, zero-padded.
std::string Ziffern(std::uint64_t wert, int basis, int breite);

// Digit text (blanks at both ends ignored) as an unsigned number modulo 2^64; every character counts
// with its digit value: "0" to "9", "A" to "Z" from 10 on, anything else 0.
std::uint64_t ZiffernWert(const std::string& text, int basis);

// A signed value of a digit text in two's complement of its own length: negative when its first
// digit is at least half the base. `bits` is the number of bits the text stands for.
struct Vorzeichenwert {
    std::uint64_t bits = 0;  // the value modulo 2^64 (two's complement for a negative value)
    bool negativ = false;
    std::int64_t Signed() const { return static_cast<std::int64_t>(bits); }
};
// Base 2 or 16; a text of digits that stand for 64 bits or more needs no sign extension.
Vorzeichenwert ZiffernMitVorzeichen(const std::string& text, int basis);

// The decimal reading of a text: leading blanks skipped, an optional "-", then the decimal digits up
// to the first other character; 0 when no digit follows ("12-3" reads 12, a lone "-" reads 0).
struct DezimalLesung {
    std::uint64_t rest = 0;  // the number modulo 2^64, exact for any number of digits
    std::string text;        // its decimal text: no leading zeros, "-" only before a non-zero number
    double wert = 0;         // the number, correctly rounded to the nearest double
};
DezimalLesung DezimalLesen(const std::string& text);

// Decimal texts: a non-negative number, and a signed one.
std::string DezimalText(std::uint64_t betrag);
std::string DezimalText(std::int64_t wert);

// ---- Key filters -------------------------------------------------------------------------------

constexpr char32_t kRuecktaste = 8;

struct Tastenfilter {
    enum class Aktion { Durchlassen, Ersetzen, Verwerfen };
    Aktion aktion = Aktion::Durchlassen;
    char32_t zeichen = 0;  // the character that is typed (for Durchlassen and Ersetzen)
};

// KeyPress of a box: the typed character `zeichen` (Backspace 8, control characters below 32).
Tastenfilter TasteFiltern(Zahlfeld feld, char32_t zeichen);

// ---- Overtype selection of the binary and hexadecimal boxes --------------------------------------

struct Auswahl {
    int start = 0;
    int laenge = 0;
    bool operator==(const Auswahl& o) const { return start == o.start && laenge == o.laenge; }
};

// GotFocus: a selection at the first character stays, else its start moves one to the left; then
// one character is selected.
Auswahl AuswahlBeiFokus(Auswahl a, int textlaenge);
// KeyUp of any key: a selection after the first character moves one to the left; then one character
// is selected.
Auswahl AuswahlBeiTasteLos(Auswahl a, int textlaenge);
// Where the platform's single-line edit puts the caret for Left and Right: one place from the end of
// the selection, within 0 and the text length. The result selects nothing.
Auswahl CaretNachPfeil(Auswahl a, bool rechts, int textlaenge);

// ---- The four boxes ----------------------------------------------------------------------------

class SystemzahlModell {
public:
    SystemzahlModell();

    // Bitbreite w; every conversion reads it anew.
    void SetzeBitbreite(int bitbreite);
    int Bitbreite() const { return w_; }

    const std::string& Text(Zahlfeld feld) const { return texte_[Index(feld)]; }
    // Writes a box's text. When the text differs from what the box holds, the box's Change handling
    // runs, which converts only while the box is enabled. A decimal box keeps at most
    // kDezimalHoechstlaenge characters.
    void SchreibeText(Zahlfeld feld, const std::string& text);

    bool Aktiviert(Zahlfeld feld) const { return aktiviert_[Index(feld)]; }
    void SetzeAktiviert(Zahlfeld feld, bool an) { aktiviert_[Index(feld)] = an; }
    bool Gruen(Zahlfeld feld) const { return gruen_[Index(feld)]; }
    void SetzeGruen(Zahlfeld feld, bool an) { gruen_[Index(feld)] = an; }

    // Click of the format buttons B, D (caption U), V (caption S) and H: only that box is enabled.
    void FormatWaehlen(Zahlfeld feld);

    const std::string& Eroeffnungstext(Zahlfeld feld) const { return eroeffnung_[Index(feld)]; }
    // Every box's present text becomes its opening text.
    void EroeffnungMerken();

    // Fills the dialog for an opening: disables the four boxes, takes the green colour off, marks and
    // enables the delivered box (2 binary, 16 hexadecimal; 10 marks the signed box but leaves it
    // disabled), fills the four forms of `wert` and stores the opening texts.
    void Fuellen(double wert, int uebergabeformat);

    // Abbrechen: each box's opening text written back, binary, unsigned, signed, hexadecimal.
    void Abbrechen();

    // The result after the dialog closed: the delivered box's text (its opening text when it is
    // empty) and the number it denotes: signed in two's complement of the text's own width for 2 and
    // 16, the decimal reading for 10.
    struct Ergebnis {
        std::string text;
        double wert = 0;
    };
    Ergebnis Lesen(int uebergabeformat);

    static Zahlfeld GeliefertesFeld(int uebergabeformat);

    // Called after every change of a box's text, with the box.
    std::function<void(Zahlfeld)> beiTextAenderung;

private:
    static int Index(Zahlfeld f) { return static_cast<int>(f); }
    void Aendern(Zahlfeld feld);
    void BinaerGeaendert();
    void VorzeichenlosGeaendert();
    void VorzeichenbehaftetGeaendert();
    void HexGeaendert();

    // Conversions of the current width.
    std::string BinaerZiffern(std::uint64_t wert) const;
    std::string HexZiffern(std::uint64_t wert) const;
    std::uint64_t UnsignedVonBinaer(const std::string& t) const;
    std::int64_t SignedVonBinaer(const std::string& t) const;
    std::string Aufgefuellt(const std::string& text, int breite) const;

    int w_ = 8;
    std::array<std::string, kZahlfelder> texte_{};
    std::array<std::string, kZahlfelder> eroeffnung_{};
    std::array<bool, kZahlfelder> aktiviert_{};
    std::array<bool, kZahlfelder> gruen_{};
};

// ---- Captions ----------------------------------------------------------------------------------

struct Beschriftung {
    const char* steuerelement;
    const char* deutsch;
    const char* englisch;
};
// The captions that the relabel sets, one row per control.
extern const std::array<Beschriftung, 11> kSystemzahlEditorBeschriftungen;
// The caption of a control for `sprache` 0 or 1; nullptr for any other language or control.
const char* SystemzahlEditorBeschriftung(const std::string& steuerelement, int sprache);

}  // namespace trevolin
