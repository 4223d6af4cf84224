/*
 * Turns one value into four digit texts and back, and keeps those texts in step. The free
 * functions convert between doubles, 64-bit residues and text. The model's methods build on them:
 * a write through SchreibeText stores the text, reports it and, if that box is enabled, runs the
 * box's handler, which writes the other boxes through SchreibeText again. An unchanged text ends
 * that recursion. The width must be set before Fuellen, which fills the boxes and stores the
 * opening texts that Abbrechen and Lesen fall back on.
 */
#include "systemzahlmodell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace trevolin {

namespace {

// Lowercase letters count as 0, so hexadecimal text must already be in capitals, as TasteFiltern
// makes typed keys. Letters past F give values above 15; callers mask the sum where that matters.
int ZiffernwertVon(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 0;
}

std::string OhneRandLeerzeichen(const std::string& text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return std::string();
    const auto ende = text.find_last_not_of(' ');
    return text.substr(anfang, ende - anfang + 1);
}

int BitsJeZiffer(int basis) { return basis == 16 ? 4 : 1; }

bool IstDezimalfeld(Zahlfeld f) {
    return f == Zahlfeld::VorzeichenloseDezimalzahl || f == Zahlfeld::VorzeichenbehafteteDezimalzahl;
}

}  // namespace

int HexBreite(int bitbreite) {
    // Int(w / 4 + 0.5) on whole numbers: (w + 2) \ 4.
    return (bitbreite + 2) / 4;
}

std::uint64_t Bitmaske(int bits) {
    if (bits <= 0) return 0;
    // Shifting a 64-bit value by 64 is undefined in C++, so the full mask needs its own branch.
    if (bits >= 64) return ~std::uint64_t{0};
    return (std::uint64_t{1} << bits) - 1;
}

std::uint64_t WertModulo(double wert, int bits) {
    if (!std::isfinite(wert) || bits <= 0) return 0;
    const int b = std::min(bits, 64);
    // A power of two up to 2^64 is exact in a double, so the remainder below carries no rounding
    // error.
    const double modul = std::ldexp(1.0, b);
    // fmod is exact; the remainder is a whole number of magnitude below 2^b.
    const double rest = std::fmod(std::trunc(wert), modul);
    std::uint64_t r;
    // fmod keeps the sign of the dividend. The magnitude is cast first, because casting a negative
    // double to an unsigned type is undefined; the unsigned subtraction then wraps. For -16 at 8
    // bits, r becomes 2^64 - 16 and the mask leaves 240.
    if (rest < 0) {
        r = std::uint64_t{0} - static_cast<std::uint64_t>(-rest);
    } else {
        r = static_cast<std::uint64_t>(rest);
    }
    return r & Bitmaske(b);
}

// Fills the text from its right end, one digit per step; digits of the value beyond the width are
// dropped. 300 in base 16 with width 2 gives "2C", the low byte 44.
std::string Ziffern(std::uint64_t wert, int basis, int breite) {
    if (breite <= 0) return std::string();
    const int proZiffer = BitsJeZiffer(basis);
    std::string text(static_cast<std::size_t>(breite), '0');
    for (int i = 0; i < breite; ++i) {
        const int schiebung = i * proZiffer;
        // Places beyond bit 63 keep their preset '0', and the shift stays within the range C++
        // defines.
        if (schiebung >= 64) break;
        const auto ziffer = static_cast<int>((wert >> schiebung) & Bitmaske(proZiffer));
        text[static_cast<std::size_t>(breite - 1 - i)] =
            static_cast<char>(ziffer < 10 ? '0' + ziffer : 'A' + (ziffer - 10));
    }
    return text;
}

std::uint64_t ZiffernWert(const std::string& text, int basis) {
    const std::string t = OhneRandLeerzeichen(text);
    std::uint64_t v = 0;
    for (char c : t) {
        // Unsigned overflow wraps, so a long text yields its value modulo 2^64 without a check. A
        // blank between digits counts as a digit 0.
        v = v * static_cast<std::uint64_t>(basis) + static_cast<std::uint64_t>(ZiffernwertVon(c));
    }
    return v;
}

// Takes the width from the trimmed text, so leading zeros matter: "F0" is -16, while "0F0" is 240.
// An empty text gives 0.
Vorzeichenwert ZiffernMitVorzeichen(const std::string& text, int basis) {
    const std::string t = OhneRandLeerzeichen(text);
    Vorzeichenwert e;
    if (t.empty()) return e;
    const int bits = static_cast<int>(t.size()) * BitsJeZiffer(basis);
    e.bits = ZiffernWert(t, basis) & Bitmaske(bits);
    e.negativ = ZiffernwertVon(t.front()) >= basis / 2;
    // Sets the bits above the text's own width, so that Signed() can simply reinterpret all 64.
    // For "F0", 0xF0 becomes 0xFFFFFFFFFFFFFFF0, which is -16. From 64 bits on the inverted mask
    // is 0 and nothing changes.
    if (e.negativ) e.bits |= ~Bitmaske(bits);
    return e;
}

// Builds three results in one pass: the residue for the bit forms, the normalised text for the box
// and the double for Lesen. "-007" gives the text "-7", the residue 2^64 - 7 and the double -7.
DezimalLesung DezimalLesen(const std::string& text) {
    DezimalLesung l;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negativ = false;
    if (i < text.size() && text[i] == '-') {
        negativ = true;
        ++i;
    }
    std::string ziffern;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Zeros are skipped only until the first other digit, so "0050" keeps "50" and "000"
        // leaves the string empty, which the branch below turns into "0".
        if (!(ziffern.empty() && text[i] == '0')) ziffern.push_back(text[i]);
        l.rest = l.rest * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    if (ziffern.empty()) {
        l.text = "0";
        l.rest = 0;
        return l;
    }
    l.text = negativ ? "-" + ziffern : ziffern;
    if (negativ) l.rest = std::uint64_t{0} - l.rest;
    l.wert = std::strtod(l.text.c_str(), nullptr);
    return l;
}

std::string DezimalText(std::uint64_t betrag) { return std::to_string(betrag); }
std::string DezimalText(std::int64_t wert) { return std::to_string(wert); }

// Both digit boxes replace an unsuitable key with '0', Backspace included, so a key never shortens
// their text. The decimal boxes discard unsuitable keys and let Backspace through.
Tastenfilter TasteFiltern(Zahlfeld feld, char32_t zeichen) {
    using A = Tastenfilter::Aktion;
    const bool ziffer = zeichen >= U'0' && zeichen <= U'9';
    switch (feld) {
        case Zahlfeld::Binaerzahl:
            if (zeichen == U'0' || zeichen == U'1') return {A::Durchlassen, zeichen};
            return {A::Ersetzen, U'0'};
        case Zahlfeld::Hexadezimalzahl: {
            const char32_t gross = (zeichen >= U'a' && zeichen <= U'z') ? zeichen - 32 : zeichen;
            if (ziffer || (gross >= U'A' && gross <= U'F')) {
                return {gross == zeichen ? A::Durchlassen : A::Ersetzen, gross};
            }
            return {A::Ersetzen, U'0'};
        }
        case Zahlfeld::VorzeichenbehafteteDezimalzahl:
            if (ziffer || zeichen == U'-' || zeichen == kRuecktaste) return {A::Durchlassen, zeichen};
            return {A::Verwerfen, 0};
        case Zahlfeld::VorzeichenloseDezimalzahl:
            if (ziffer || zeichen == kRuecktaste) return {A::Durchlassen, zeichen};
            return {A::Verwerfen, 0};
    }
    return {A::Verwerfen, 0};
}

Auswahl AuswahlBeiFokus(Auswahl a, int textlaenge) {
    Auswahl r;
    r.start = a.start > 0 ? a.start - 1 : 0;
    // Limits the start to the last character. The inner max keeps the upper bound at 0 for an
    // empty text, since clamp needs a lower bound no greater than the upper one.
    r.start = std::clamp(r.start, 0, std::max(0, textlaenge - 1));
    r.laenge = textlaenge > 0 ? 1 : 0;
    return r;
}

Auswahl AuswahlBeiTasteLos(Auswahl a, int textlaenge) { return AuswahlBeiFokus(a, textlaenge); }

// Works together with AuswahlBeiTasteLos, which steps back by one. With {2, 1} selected, Right
// puts the caret at 4 and the key release selects {3, 1}; Left puts it at 2 and the release
// selects {1, 1}.
Auswahl CaretNachPfeil(Auswahl a, bool rechts, int textlaenge) {
    const int ende = a.start + a.laenge;
    Auswahl r;
    r.start = std::clamp(rechts ? ende + 1 : ende - 1, 0, std::max(0, textlaenge));
    r.laenge = 0;
    return r;
}

// ---- SystemzahlModell ---------------------------------------------------------------------------

SystemzahlModell::SystemzahlModell() = default;

// Leaves the present texts as they are; the new width takes effect with the next conversion.
void SystemzahlModell::SetzeBitbreite(int bitbreite) {
    w_ = std::clamp(bitbreite, kKleinsteBitbreite, kGroessteBitbreite);
}

std::string SystemzahlModell::BinaerZiffern(std::uint64_t wert) const {
    return Ziffern(wert & Bitmaske(w_), 2, w_);
}

std::string SystemzahlModell::HexZiffern(std::uint64_t wert) const {
    return Ziffern(wert, 16, HexBreite(w_));
}

// Masks to the text's own length, which keeps the result within that many bits even if a character
// counts for more than 1.
std::uint64_t SystemzahlModell::UnsignedVonBinaer(const std::string& t) const {
    return ZiffernWert(t, 2) & Bitmaske(static_cast<int>(OhneRandLeerzeichen(t).size()));
}

std::int64_t SystemzahlModell::SignedVonBinaer(const std::string& t) const {
    return ZiffernMitVorzeichen(t, 2).Signed();
}

// Puts `breite` zeros in front and keeps the rightmost `breite` characters, which pads short texts
// and cuts long ones on the left. At width 4, "101" becomes "0101" and "10110" becomes "0110".
std::string SystemzahlModell::Aufgefuellt(const std::string& text, int breite) const {
    const std::string t = std::string(static_cast<std::size_t>(breite), '0') + text;
    return t.substr(t.size() - static_cast<std::size_t>(breite));
}

void SystemzahlModell::SchreibeText(Zahlfeld feld, const std::string& text) {
    std::string neu = text;
    // The cut comes before the comparison, so an overlong text is compared in the form in which it
    // would be stored.
    if (IstDezimalfeld(feld) && neu.size() > static_cast<std::size_t>(kDezimalHoechstlaenge)) {
        neu.resize(static_cast<std::size_t>(kDezimalHoechstlaenge));
    }
    if (neu == texte_[Index(feld)]) return;
    // The text is stored before the callback and the handler run, because both may read it back
    // through Text().
    texte_[Index(feld)] = neu;
    if (beiTextAenderung) beiTextAenderung(feld);
    Aendern(feld);
}

void SystemzahlModell::Aendern(Zahlfeld feld) {
    if (!Aktiviert(feld)) return;
    switch (feld) {
        case Zahlfeld::Binaerzahl: BinaerGeaendert(); break;
        case Zahlfeld::VorzeichenloseDezimalzahl: VorzeichenlosGeaendert(); break;
        case Zahlfeld::VorzeichenbehafteteDezimalzahl: VorzeichenbehaftetGeaendert(); break;
        case Zahlfeld::Hexadezimalzahl: HexGeaendert(); break;
    }
}

// Padding its own box may call this handler again from inside SchreibeText. The inner run finds
// the padded text and completes the conversion; the outer run then writes equal texts, which have
// no effect. At width 8, "11110000" gives 240, -16 and "F0".
void SystemzahlModell::BinaerGeaendert() {
    SchreibeText(Zahlfeld::Binaerzahl, Aufgefuellt(Text(Zahlfeld::Binaerzahl), w_));
    const std::string b = Text(Zahlfeld::Binaerzahl);
    SchreibeText(Zahlfeld::VorzeichenloseDezimalzahl, DezimalText(UnsignedVonBinaer(b)));
    SchreibeText(Zahlfeld::VorzeichenbehafteteDezimalzahl, DezimalText(SignedVonBinaer(b)));
    SchreibeText(Zahlfeld::Hexadezimalzahl,
                 HexZiffern(DezimalLesen(Text(Zahlfeld::VorzeichenloseDezimalzahl)).rest));
}

// Reads the digits with their sign, so a width that is no multiple of 4 is filled correctly: at
// width 9 the box has two digits, and "80" extends to the binary text "110000000", which is -128.
// BinaerZiffern cuts surplus bits when the digits cover more than the width.
void SystemzahlModell::HexGeaendert() {
    SchreibeText(Zahlfeld::Hexadezimalzahl, Aufgefuellt(Text(Zahlfeld::Hexadezimalzahl), HexBreite(w_)));
    const Vorzeichenwert x = ZiffernMitVorzeichen(Text(Zahlfeld::Hexadezimalzahl), 16);
    SchreibeText(Zahlfeld::Binaerzahl, BinaerZiffern(x.bits));
    const std::string b = Text(Zahlfeld::Binaerzahl);
    SchreibeText(Zahlfeld::VorzeichenloseDezimalzahl, DezimalText(UnsignedVonBinaer(b)));
    SchreibeText(Zahlfeld::VorzeichenbehafteteDezimalzahl, DezimalText(SignedVonBinaer(b)));
}

// Normalises its own text first, so a lone "-" becomes "0". Hexadecimal comes from the full
// residue, not from the masked binary text: at width 10, -1 gives "FFF", which HexGeaendert reads
// back as -1.
void SystemzahlModell::VorzeichenbehaftetGeaendert() {
    const Zahlfeld selbst = Zahlfeld::VorzeichenbehafteteDezimalzahl;
    SchreibeText(selbst, DezimalLesen(Text(selbst)).text);
    SchreibeText(Zahlfeld::Binaerzahl, BinaerZiffern(DezimalLesen(Text(selbst)).rest));
    const std::string b = Text(Zahlfeld::Binaerzahl);
    SchreibeText(Zahlfeld::VorzeichenloseDezimalzahl, DezimalText(UnsignedVonBinaer(b)));
    SchreibeText(Zahlfeld::Hexadezimalzahl, HexZiffern(DezimalLesen(Text(selbst)).rest));
}

// Goes through the binary text to bring its own number into range before hexadecimal is derived
// from it. At width 8, "300" becomes "00101100", the box is rewritten to "44" and hexadecimal
// shows "2C".
void SystemzahlModell::VorzeichenlosGeaendert() {
    const Zahlfeld selbst = Zahlfeld::VorzeichenloseDezimalzahl;
    SchreibeText(Zahlfeld::Binaerzahl, BinaerZiffern(DezimalLesen(Text(selbst)).rest));
    const std::string b = Text(Zahlfeld::Binaerzahl);
    SchreibeText(selbst, DezimalText(UnsignedVonBinaer(b)));
    SchreibeText(Zahlfeld::VorzeichenbehafteteDezimalzahl, DezimalText(SignedVonBinaer(b)));
    SchreibeText(Zahlfeld::Hexadezimalzahl, HexZiffern(DezimalLesen(Text(selbst)).rest));
}

// Leaves a single box enabled, so that only its handler converts and the boxes written by it do
// not convert back. No text changes here.
void SystemzahlModell::FormatWaehlen(Zahlfeld feld) {
    for (int i = 0; i < kZahlfelder; ++i) aktiviert_[static_cast<std::size_t>(i)] = (i == Index(feld));
}

void SystemzahlModell::EroeffnungMerken() { eroeffnung_ = texte_; }

// Any format other than 2 and 10 selects the hexadecimal box.
Zahlfeld SystemzahlModell::GeliefertesFeld(int uebergabeformat) {
    if (uebergabeformat == kFormatBinaer) return Zahlfeld::Binaerzahl;
    if (uebergabeformat == kFormatDezimal) return Zahlfeld::VorzeichenbehafteteDezimalzahl;
    return Zahlfeld::Hexadezimalzahl;
}

// Derives the other forms from the binary text. For -16 at width 8, the binary text is "11110000"
// and the decimal texts written are " 240" and "-16"; the blank stands where a minus sign would
// be, and DezimalLesen skips it.
void SystemzahlModell::Fuellen(double wert, int uebergabeformat) {
    aktiviert_.fill(false);
    gruen_.fill(false);
    const Zahlfeld geliefert = GeliefertesFeld(uebergabeformat);
    SetzeGruen(geliefert, true);
    if (geliefert != Zahlfeld::VorzeichenbehafteteDezimalzahl) SetzeAktiviert(geliefert, true);

    SchreibeText(Zahlfeld::Binaerzahl, BinaerZiffern(WertModulo(wert, w_)));
    const std::string b = Text(Zahlfeld::Binaerzahl);
    SchreibeText(Zahlfeld::VorzeichenloseDezimalzahl, " " + DezimalText(UnsignedVonBinaer(b)));
    const std::int64_t s = SignedVonBinaer(b);
    SchreibeText(Zahlfeld::VorzeichenbehafteteDezimalzahl, (s >= 0 ? " " : "") + DezimalText(s));
    SchreibeText(Zahlfeld::Hexadezimalzahl,
                 HexZiffern(DezimalLesen(Text(Zahlfeld::VorzeichenloseDezimalzahl)).rest));
    EroeffnungMerken();
}

// Writes through SchreibeText, so an enabled box whose text differs converts the others again;
// boxes later in the loop receive their stored text after that.
void SystemzahlModell::Abbrechen() {
    for (int i = 0; i < kZahlfelder; ++i) {
        SchreibeText(static_cast<Zahlfeld>(i), eroeffnung_[static_cast<std::size_t>(i)]);
    }
}

SystemzahlModell::Ergebnis SystemzahlModell::Lesen(int uebergabeformat) {
    const Zahlfeld feld = GeliefertesFeld(uebergabeformat);
    if (Text(feld).empty()) SchreibeText(feld, Eroeffnungstext(feld));
    Ergebnis e;
    e.text = Text(feld);
    if (feld == Zahlfeld::VorzeichenbehafteteDezimalzahl) {
        e.wert = DezimalLesen(e.text).wert;
    } else {
        // A double holds whole numbers exactly up to 2^53; a larger magnitude may be rounded here,
        // while e.text keeps every digit.
        e.wert = static_cast<double>(ZiffernMitVorzeichen(e.text, feld == Zahlfeld::Binaerzahl ? 2 : 16).Signed());
    }
    SetzeGruen(Zahlfeld::Hexadezimalzahl, false);
    return e;
}

// ---- Captions -----------------------------------------------------------------------------------

const std::array<Beschriftung, 11> kSystemzahlEditorBeschriftungen = {{
    {"EingabeAufforderung1Label", "Das Register kann nun verändert werden! ", "Now the register can be modified!"},
    {"Eingabeaufforderung2Label", "Gebe dazu den Inhalt in beliebigem Zahlenformat an:",
     "The desired value must be put in one of these formats:"},
    {"Uebergabe1Label", "Das ", "The"},
    {"Uebergabe2Label", "Übergabeformat", "delivered format"},
    {"Uebergabe3Label", "ist grün hinterlegt!", "is backcolored green !"},
    {"BinaerLabel", "Binärzahl:", "Binary:"},
    {"VorzeichenLosLabel", "Vorzeichenlose (unsigned) Dezimalzahl:", "Unsigned Decimal:"},
    {"VorzeichenbehaftetLabel", "Vorzeichenbehaftete (signed) Dezimalzahl:", "Signed decimal:"},
    {"HexZahlLabel", "Hexadezimalzahl:", "Hexadecimal:"},
    {"Hilfe", "&Hilfe", "&Help"},
    {"Abbrechen", "&Abbrechen", "&Cancel"},
}};

// Compares control names exactly, including case. The returned pointer refers to a string literal
// of the table, so the caller must not free it.
const char* SystemzahlEditorBeschriftung(const std::string& steuerelement, int sprache) {
    if (sprache != 0 && sprache != 1) return nullptr;
    for (const auto& b : kSystemzahlEditorBeschriftungen) {
        if (steuerelement == b.steuerelement) return sprache == 0 ? b.deutsch : b.englisch;
    }
    return nullptr;
}

}  // namespace trevolin
