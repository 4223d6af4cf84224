/*
 * Turns the machine state into the text lines of the ROM and RAM listings, returned as a vector of
 * UTF-8 strings without line ends. `ROMListe` and `RAMListe` first clamp the chosen range to the
 * memory, then walk the addresses and append lines made by the small formatting helpers, with the
 * optional tables last. The state is read through const references, so building a listing changes
 * nothing in the machine. Printer and text file share this path and part at the few places that
 * test the target.
 */
#include "listenzeilen.h"

#include "disassembler.h"
#include "zahlen.h"

#include <cstddef>

namespace trevolin {

namespace {

constexpr int kDruckzeilenBreite = 80;
constexpr int kFruehesterUmbruch = 60;  // the first character position a printed remark line may end at a blank

std::string Hex(int wert, int breite) { return ZahlInSystemzahl(wert, 16, breite); }

const char* Text(const Zustand& z, const char* deutsch, const char* englisch) {
    return z.Sprache == 0 ? deutsch : englisch;
}

void Trennzeile(std::vector<std::string>& zeilen) {
    zeilen.emplace_back();
    zeilen.emplace_back();
}

// Both listings end with it when its box is checked.
void Maschinencodetabelle(const Zustand& z, std::vector<std::string>& zeilen) {
    Trennzeile(zeilen);
    zeilen.emplace_back(Text(z, "Maschinencode Tabelle:", "Machinecode Table:"));
    for (int s = 0; s < kSegmente; ++s) zeilen.push_back(Hex(s, 2) + "H: " + FesteBreite(z.Mnemoniks[s], kMnemonikBreite));
}

// The byte offsets at which the characters (code points) of a UTF-8 text begin, and its length.
std::vector<std::size_t> Zeichenanfaenge(const std::string& t) {
    // A UTF-8 continuation byte has the bits 10xxxxxx and is skipped. The bytes 61 C3 BC (a, ü)
    // give the offsets 0, 1 and 3, the last one being the size.
    std::vector<std::size_t> anfaenge;
    for (std::size_t i = 0; i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) anfaenge.push_back(i);
    anfaenge.push_back(t.size());
    return anfaenge;
}

// The search goes on behind the inserted text, so a replacement that contains `alt` is not
// replaced again. `alt` must not be empty, since find matches an empty string at every position.
std::string Ersetzen(std::string t, const std::string& alt, const std::string& neu) {
    for (std::size_t p = t.find(alt); p != std::string::npos; p = t.find(alt, p + neu.size())) t.replace(p, alt.size(), neu);
    return t;
}

// The lines of a text separated by CR LF; an empty text is one empty line.
std::vector<std::string> CRLFZeilen(const std::string& t) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t p = t.find("\r\n"); p != std::string::npos; p = t.find("\r\n", anfang)) {
        zeilen.push_back(t.substr(anfang, p - anfang));
        anfang = p + 2;
    }
    zeilen.push_back(t.substr(anfang));
    return zeilen;
}

}  // namespace

// The widths with their blanks add up as 6 + 3 + 3 + 5 + 8 + 27 + 7 + 3 + 2 = 64. The address is
// used as an index unchecked; `ROMListe` keeps it inside the ROM.
std::string MikrobefehlZeile(const Zustand& z, int adresse) {
    const Mikrocodebefehl& b = z.Mikrocode[static_cast<std::size_t>(adresse)];
    const IOSchalterFeld& io = b.IOSchalter;
    std::string zeile = Hex(adresse, 3) + "H: ";
    zeile += FesteBreite(b.MC, 2) + ' ' + FesteBreite(b.MCN.Sprungmode, 2) + ' ' + FesteBreite(b.MCN.Maske, 4) + ' ';
    zeile += FesteBreite(b.ALUFC, 7) + ' ' + FesteBreite(b.XBus, 8) + ' ' + FesteBreite(b.YBus, 8) + ' ' +
             FesteBreite(b.ZBus, 8) + ' ';
    zeile += std::string{io.IO1, io.IO2, io.IO3, io.IO4, io.IO5, io.IO6} + ' ' + std::string{io.IO7, io.IO8} + ' ';
    zeile += FesteBreite(b.Byteformat, 2);
    return zeile;
}

std::string RAMDatenzeile(const Zustand& z, int anfang) {
    std::string zeile = Hex(anfang, 3) + "H: ";
    for (int a = anfang; a < anfang + 16 && a < kRAMGroesse; ++a)
        zeile += Hex(RAMByte(z.RAMSpeicher[static_cast<std::size_t>(a)]), 2) + "H ";
    return zeile;
}

// With blanks at the offsets 55 and 66 of a 100-character text, the first line is the characters 0
// to 65 and the next begins at 67. An empty text gives no line.
std::vector<std::string> BemerkungDruckzeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    const std::string t = Ersetzen(text, "\r\n", "; ");
    const std::vector<std::size_t> anfang = Zeichenanfaenge(t);
    const std::size_t anzahl = anfang.size() - 1;
    std::size_t k = 0;  // the first character not printed yet
    while (k < anzahl) {
        if (anzahl - k <= kDruckzeilenBreite) {
            zeilen.push_back(t.substr(anfang[k]));
            break;
        }
        // The first blank from the 60th character of the rest on, as long as the line before it
        // fits the width; without one the rest is cut at the width, so the loop always ends.
        std::size_t ende = k + kDruckzeilenBreite;
        std::size_t weiter = ende;
        // More than 80 characters are left here, so k + 80 is still a valid character; a blank
        // there allows a full line of 80.
        for (std::size_t j = k + kFruehesterUmbruch - 1; j <= k + kDruckzeilenBreite; ++j) {
            if (t[anfang[j]] == ' ') {
                ende = j;
                weiter = j + 1;
                break;
            }
        }
        zeilen.push_back(t.substr(anfang[k], anfang[ende] - anfang[k]));
        k = weiter;
    }
    return zeilen;
}

std::vector<std::string> ROMListe(const Zustand& z, const ROMListenauswahl& a, Listenziel ziel) {
    const bool drucker = ziel == Listenziel::Drucker;
    std::vector<std::string> zeilen;
    const int anfang = a.Druckanfang < 0 ? 0 : a.Druckanfang;
    const int ende = a.Druckende < kROMGroesse ? a.Druckende : kROMGroesse - 1;
    for (int i = anfang; i <= ende; ++i) {
        // A segment is four ROM addresses, and its heading stands at the first of them: address 8
        // gives 02H, while a range from 5 to 7 has no heading.
        if (a.Segmentkennzeichen && i % 4 == 0) zeilen.push_back("Segment, Opcode: " + Hex(i / 4, 2) + "H");
        if (a.Mnemonic && i % 4 == 0) {
            const char* titel = drucker ? "Mnemonic: " : Text(z, "Mnemonik: ", "Mnemonic: ");
            zeilen.push_back(titel + FesteBreite(z.Mnemoniks[static_cast<std::size_t>(i / 4)], kMnemonikBreite));
        }
        if (a.Zeilennummern) zeilen.push_back(MikrobefehlZeile(z, i));
        if (a.Bemerkungen) {
            const std::string t = OhneEndLeerzeichen(z.MikrocodeBemerkungen[static_cast<std::size_t>(i)].Text);
            const char* titel = Text(z, "Bemerkung:", "Remarks:");
            // The text file gets the title and the remark's own line breaks even for an empty
            // remark; the printer leaves an empty remark out and wraps the others.
            if (!drucker) {
                zeilen.emplace_back(titel);
                for (std::string& zeile : CRLFZeilen(t)) zeilen.push_back(std::move(zeile));
            } else if (!t.empty()) {
                zeilen.emplace_back(titel);
                for (std::string& zeile : BemerkungDruckzeilen(t)) zeilen.push_back(std::move(zeile));
            }
        }
        if (drucker) Trennzeile(zeilen);
    }
    if (a.Maschinencodetabelle) Maschinencodetabelle(z, zeilen);
    return zeilen;
}

std::vector<std::string> RAMListe(const Zustand& z, const RAMListenauswahl& a, Listenziel ziel) {
    std::vector<std::string> zeilen;
    if (ziel == Listenziel::Drucker) zeilen.emplace_back(Text(z, "RAM-Inhalt:", "RAM content:"));
    const int anfang = a.Druckanfang < 0 ? 0 : a.Druckanfang;
    const int ende = a.Druckende < kRAMGroesse ? a.Druckende : kRAMGroesse - 1;
    for (int i = anfang; i <= ende; i += 16) zeilen.push_back(RAMDatenzeile(z, i));
    if (a.DisassemblerTabelle) {
        Trennzeile(zeilen);
        zeilen.emplace_back(Text(z, "Disassembler-Tabelle:", "Disassembler Table:"));
        std::vector<std::string> disassembliert;
        Disassemblieren(z, disassembliert);
        // Indexed by RAM address, not by position in the range, so `Disassemblieren` has to leave
        // an entry for each address up to `ende`.
        for (int c = anfang; c <= ende; ++c) zeilen.push_back(disassembliert[static_cast<std::size_t>(c)]);
    }
    if (a.Maschinencodetabelle) Maschinencodetabelle(z, zeilen);
    return zeilen;
}

}  // namespace trevolin
