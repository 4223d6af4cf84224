/*
 * Converts the project's four tables to and from fixed-width byte records and finds the files that
 * belong to a base name. Writing turns tables into bytes, collects them as a list of Dateiinhalt
 * and passes that list to one DateienSchreiben call. Reading goes through ProjektLesen, which
 * hands the bytes of one file after another to its parser. Text is UTF-8 in memory and
 * Windows-1252 on disk, so field widths count characters. Each parser checks its input before it
 * changes its table, but ProjektLesen fills the tables in turn, so its target must be thrown away
 * after a failure.
 */
#include "projektdateien.h"

#include "zahlen.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace trevolin {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- code page

namespace {

// Code points of the bytes 0x80 to 0x9F. The unassigned bytes keep the control character of their
// own value.
constexpr char32_t kBereich80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// ASCII and 0xA0 to 0xFF have the same value in both codes; the rest is looked up in the table.
// U+20AC is entry 0 and becomes byte 0x80; a character found nowhere becomes "?".
char ByteFuer(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(static_cast<unsigned char>(c));
    for (int i = 0; i < 32; ++i) {
        if (kBereich80[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Three bytes are the longest form produced, which is enough: the callers pass table entries, at
// most 0x2122, or byte values. Example: 0xE4 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x24 = 0xA4.
void Utf8Anhaengen(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus += static_cast<char>(c);
    } else if (c < 0x800) {
        aus += static_cast<char>(0xC0 | (c >> 6));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        aus += static_cast<char>(0xE0 | (c >> 12));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// Produces one byte per character, so the result is never longer than the input. Example: E2 82 AC
// starts with c = 0x2, grows to 0x82 and then to 0x20AC, which ByteFuer turns into 0x80.
std::string Utf8NachWindows1252(const std::string& utf8) {
    std::string aus;
    aus.reserve(utf8.size());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            aus += static_cast<char>(b);
            ++i;
            continue;
        }
        // Stays 0 for bytes that cannot start a sequence, namely 0x80 to 0xC1 and 0xF5 to 0xFF;
        // the length test below then rejects them.
        std::size_t laenge = 0;
        char32_t c = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            laenge = 2;
            c = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            laenge = 3;
            c = b & 0x0Fu;
        } else if (b >= 0xF0 && b <= 0xF4) {
            laenge = 4;
            c = b & 0x07u;
        }
        // The length test comes first, so that a sequence cut off by the end of the text is
        // rejected before the loop reads past it.
        bool gut = laenge > 0 && i + laenge <= n;
        for (std::size_t k = 1; gut && k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(utf8[i + k]);
            if ((f & 0xC0) != 0x80) gut = false;
            else c = (c << 6) | (f & 0x3Fu);
        }
        if (!gut) {  // a broken sequence: one "?" for its first byte, then go on after it
            aus += '?';
            ++i;
            continue;
        }
        aus += ByteFuer(c);
        i += laenge;
    }
    return aus;
}

// Cannot fail, as each byte value has a code point. Converting the result back with
// Utf8NachWindows1252 yields the same bytes, including the unassigned ones.
std::string Windows1252NachUtf8(const std::string& bytes) {
    std::string aus;
    aus.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) aus += ch;
        else if (b < 0xA0) Utf8Anhaengen(aus, kBereich80[b - 0x80]);
        else Utf8Anhaengen(aus, b);
    }
    return aus;
}

// ---------------------------------------------------------------- records

namespace {

// A text field: the UTF-8 text as `breite` Windows-1252 bytes, blank padded or cut on the right.
void TextAnhaengen(std::string& aus, const std::string& utf8, std::size_t breite) {
    std::string b = Utf8NachWindows1252(utf8);
    // Resizing after the conversion makes `breite` count characters and keeps a cut from splitting
    // a UTF-8 sequence.
    b.resize(breite, ' ');
    aus += b;
}

// Low byte first, independent of the host's byte order: 300 = 0x012C is stored as 2C 01. Only the
// low 16 bits are kept.
void ZahlAnhaengen(std::string& aus, int wert) {
    const auto w = static_cast<std::uint16_t>(wert);
    aus += static_cast<char>(w & 0xFF);
    aus += static_cast<char>(w >> 8);
}

// Reads the two bytes as a signed number, so FF FF gives -1. The unsigned char step prevents sign
// extension of a single byte. The caller must make sure that `stelle` + 1 lies inside `bytes`.
int ZahlLesen(const std::string& bytes, std::size_t stelle) {
    const auto lo = static_cast<unsigned char>(bytes[stelle]);
    const auto hi = static_cast<unsigned char>(bytes[stelle + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

std::string Zahl(std::size_t n) { return std::to_string(n); }

// Builds both languages at once, because the language is chosen only when the error is shown.
Grund FalscheLaenge(std::size_t laenge, std::size_t saetze, std::size_t satz) {
    const std::string soll = Zahl(saetze * satz);
    return {"Die Datei ist " + Zahl(laenge) + " Byte lang; erwartet werden " + soll + " Byte (" +
                Zahl(saetze) + " Datensätze zu je " + Zahl(satz) + " Byte).",
            "The file is " + Zahl(laenge) + " bytes long; " + soll + " bytes are expected (" +
                Zahl(saetze) + " records of " + Zahl(satz) + " bytes each)."};
}

// Does no bounds check of its own; ROMAusBytes calls it after the exact length test.
bool NurBits(const std::string& bytes, std::size_t stelle, std::size_t breite) {
    for (std::size_t k = 0; k < breite; ++k) {
        const char c = bytes[stelle + k];
        if (c != '0' && c != '1') return false;
    }
    return true;
}

}  // namespace

// Builds a project in memory without touching files or the machine; DateiNeu writes it first and
// adopts it afterwards.
Projektabbild NeuesProjekt() {
    Projektabbild p;
    const Mikrocodebefehl leer{};
    for (int a = 0; a < kROMGroesse; ++a) {
        Mikrocodebefehl& m = p.Mikrocode[static_cast<std::size_t>(a)];
        m = leer;
        m.Adresse = ZahlInSystemzahl(a, 16, 3) + "H";
    }
    for (int s = 0; s < kSegmente; ++s) {
        p.Mnemoniks[static_cast<std::size_t>(s)] =
            FesteBreite("Opcode " + ZahlInSystemzahl(s, 16, 2) + "H", kMnemonikBreite);
    }
    const std::string text = StandardBemerkungstext();
    for (int a = 0; a < kROMGroesse; ++a) {
        Bemerkung& b = p.Bemerkungen[static_cast<std::size_t>(a)];
        b.Adresse = a;
        // A blank mark means that the remark holds the standard text and is left out of the BES
        // file.
        b.Markierung = ' ';
        b.Text = text;
    }
    // Address 0 is the one marked remark, so the BES file of a new project holds exactly one
    // record.
    p.Bemerkungen[0].Markierung = '*';
    for (int a = 0; a < kRAMGroesse; ++a) {
        p.RAMSpeicher[static_cast<std::size_t>(a)] = RAMZelle{a, 0};
    }
    return p;
}

// Field order and widths must match the offsets in ROMAusBytes: 4 + 2 + 2 + 4 + 7 + 8 + 8 + 8 + 8
// + 2 = 53 bytes per record. Change both together.
std::string ROMBytes(const ROMTabelle& rom) {
    std::string aus;
    aus.reserve(rom.size() * kROMSatz);
    for (const Mikrocodebefehl& m : rom) {
        TextAnhaengen(aus, m.Adresse, 4);
        TextAnhaengen(aus, m.MC, 2);
        TextAnhaengen(aus, m.MCN.Sprungmode, 2);
        TextAnhaengen(aus, m.MCN.Maske, 4);
        TextAnhaengen(aus, m.ALUFC, 7);
        TextAnhaengen(aus, m.XBus, 8);
        TextAnhaengen(aus, m.YBus, 8);
        TextAnhaengen(aus, m.ZBus, 8);
        // The switches are indexed from 1 to 8, not from 0.
        for (int k = 1; k <= 8; ++k) {
            const char c = m.IOSchalter[k];
            // A single char bypasses the code page conversion; a value from 0x80 up could only be
            // a fragment of a UTF-8 sequence, so it becomes "?".
            aus += static_cast<unsigned char>(c) < 0x80 ? c : '?';
        }
        TextAnhaengen(aus, m.Byteformat, 2);
    }
    return aus;
}

// A record is the address followed by the value, two bytes each, even though a value needs just
// one.
std::string RAMBytes(const RAMTabelle& ram) {
    std::string aus;
    aus.reserve(ram.size() * kRAMSatz);
    for (const RAMZelle& zelle : ram) {
        ZahlAnhaengen(aus, zelle.Adresse);
        ZahlAnhaengen(aus, zelle.Wert);
    }
    return aus;
}

std::string MNEBytes(const MnemonikTabelle& mne) {
    std::string aus;
    aus.reserve(mne.size() * kMNESatz);
    for (const std::string& text : mne) TextAnhaengen(aus, text, kMNESatz);
    return aus;
}

// The file's length varies with the number of marked remarks. Text under a different mark is not
// stored; after reading, such an address shows the standard text again.
std::string BESBytes(const BemerkungTabelle& bes) {
    std::string aus;
    for (const Bemerkung& b : bes) {
        if (b.Markierung != '*') continue;
        ZahlAnhaengen(aus, b.Adresse);
        aus += '*';
        TextAnhaengen(aus, b.Text, kBemerkungBreite);
    }
    return aus;
}

// Works in two passes, check then fill, so a rejected file leaves `ziel` as it was.
bool ROMAusBytes(const std::string& bytes, Layout layout, ROMTabelle& ziel, Grund& grund) {
    const bool alt = layout == Layout::Alt;
    const std::size_t satz = alt ? kROMSatzAlt : kROMSatz;
    const std::size_t anzahl = ziel.size();
    // The exact length keeps the offsets computed below inside `bytes`.
    if (bytes.size() != anzahl * satz) {
        grund = FalscheLaenge(bytes.size(), anzahl, satz);
        return false;
    }
    // Offsets of the bit fields after the address; the older layout's ALU code is one shorter.
    struct Bitfeld {
        const char* name;
        std::size_t breite;
    };
    const std::size_t aluBreite = alt ? 6 : 7;
    // Listed in file order, because the check adds up the widths to find the next field. The four
    // address bytes in front are text and are skipped.
    const Bitfeld felder[] = {{"MC", 2},       {"Sprungmode", 2}, {"Maske", 4},
                              {"ALUFC", aluBreite}, {"XBus", 8},  {"YBus", 8},
                              {"ZBus", 8},     {"IOSchalter", 8}, {"Byteformat", 2}};
    for (std::size_t r = 0; r < anzahl; ++r) {
        const std::size_t anfang = r * satz;
        std::size_t stelle = anfang + 4;
        for (const Bitfeld& f : felder) {
            if (!NurBits(bytes, stelle, f.breite)) {
                const std::string adresse = ZahlInSystemzahl(static_cast<int>(r), 16, 3) + "H";
                // Records are counted from 1 and addresses from 0, so r = 0 is reported as record
                // 1, address 000H.
                grund = {"Datensatz " + Zahl(r + 1) + " (ROM-Adresse " + adresse + "): Das Feld " +
                             f.name + " enthält andere Zeichen als „0“ und „1“.",
                         "Record " + Zahl(r + 1) + " (ROM address " + adresse + "): The field " +
                             f.name + " holds characters other than \"0\" and \"1\"."};
                return false;
            }
            stelle += f.breite;
        }
    }
    for (std::size_t r = 0; r < anzahl; ++r) {
        const std::size_t s = r * satz;
        Mikrocodebefehl& m = ziel[r];
        m.Adresse = Windows1252NachUtf8(bytes.substr(s, 4));
        m.MC = bytes.substr(s + 4, 2);
        m.MCN.Sprungmode = bytes.substr(s + 6, 2);
        m.MCN.Maske = bytes.substr(s + 8, 4);
        // A leading "0" brings the older six-digit code to seven digits: "101100" becomes
        // "0101100". From here on both layouts look alike in memory.
        m.ALUFC = alt ? "0" + bytes.substr(s + 12, 6) : bytes.substr(s + 12, 7);
        // Start of the X bus field: offset 19 in the current layout, 18 in the older one. The
        // fields after it keep the same distances from here.
        const std::size_t b = s + 12 + aluBreite;
        m.XBus = bytes.substr(b, 8);
        m.YBus = bytes.substr(b + 8, 8);
        m.ZBus = bytes.substr(b + 16, 8);
        for (int k = 1; k <= 8; ++k) m.IOSchalter[k] = bytes[b + 24 + static_cast<std::size_t>(k - 1)];
        m.Byteformat = bytes.substr(b + 32, 2);
    }
    return true;
}

// Like the ROM parser, checks the values of the whole file before changing `ziel`.
bool RAMAusBytes(const std::string& bytes, RAMTabelle& ziel, Grund& grund) {
    const std::size_t anzahl = ziel.size();
    if (bytes.size() != anzahl * kRAMSatz) {
        grund = FalscheLaenge(bytes.size(), anzahl, kRAMSatz);
        return false;
    }
    for (std::size_t r = 0; r < anzahl; ++r) {
        // The value follows the two address bytes. As it is read signed, FF FF arrives as -1 and
        // is refused, as is 00 01, which is 256.
        const int wert = ZahlLesen(bytes, r * kRAMSatz + 2);
        if (wert < 0 || wert > 255) {
            const std::string adresse = ZahlInSystemzahl(static_cast<int>(r), 16, 3) + "H";
            grund = {"Datensatz " + Zahl(r + 1) + " (RAM-Adresse " + adresse + ") hält den Wert " +
                         std::to_string(wert) + "; erlaubt sind 0 bis 255.",
                     "Record " + Zahl(r + 1) + " (RAM address " + adresse + ") holds the value " +
                         std::to_string(wert) + "; only 0 to 255 are allowed."};
            return false;
        }
    }
    for (std::size_t r = 0; r < anzahl; ++r) {
        ziel[r].Adresse = ZahlLesen(bytes, r * kRAMSatz);
        ziel[r].Wert = ZahlLesen(bytes, r * kRAMSatz + 2);
    }
    return true;
}

// Only the length can be wrong, since every byte converts to a character. Padding blanks stay part
// of the text.
bool MNEAusBytes(const std::string& bytes, MnemonikTabelle& ziel, Grund& grund) {
    const std::size_t anzahl = ziel.size();
    if (bytes.size() != anzahl * kMNESatz) {
        grund = FalscheLaenge(bytes.size(), anzahl, kMNESatz);
        return false;
    }
    for (std::size_t r = 0; r < anzahl; ++r) ziel[r] = Windows1252NachUtf8(bytes.substr(r * kMNESatz, kMNESatz));
    return true;
}

// Accepts a varying number of records; an empty file is valid and gives a table of standard
// remarks.
bool BESAusBytes(const std::string& bytes, Layout layout, BemerkungTabelle& ziel, Grund& grund) {
    const bool alt = layout == Layout::Alt;
    const std::size_t satz = alt ? kBESSatzAlt : kBESSatz;
    const std::size_t anzahl = bytes.size() / satz;  // a trailing part record is ignored
    for (std::size_t r = 0; r < anzahl; ++r) {
        const int adresse = ZahlLesen(bytes, r * satz);
        // The address becomes an index into `bes` below, so the range is checked for all records
        // before one is used.
        if (adresse < 0 || adresse >= kROMGroesse) {
            grund = {"Datensatz " + Zahl(r + 1) + " nennt die Adresse " + std::to_string(adresse) +
                         "; erlaubt sind 0 bis 1023.",
                     "Record " + Zahl(r + 1) + " names the address " + std::to_string(adresse) +
                         "; only 0 to 1023 are allowed."};
            return false;
        }
    }
    // Starts as a full table of unmarked standard remarks, because the file names just the
    // addresses that differ.
    BemerkungTabelle bes;
    const std::string standard = StandardBemerkungstext();
    for (int a = 0; a < kROMGroesse; ++a) {
        Bemerkung& b = bes[static_cast<std::size_t>(a)];
        b.Adresse = a;
        b.Markierung = ' ';
        b.Text = standard;
    }
    for (std::size_t r = 0; r < anzahl; ++r) {
        const std::size_t s = r * satz;
        const int adresse = ZahlLesen(bytes, s);
        Bemerkung& b = bes[static_cast<std::size_t>(adresse)];
        // Only "*" closes an address: in the current layout a record with another mark can still
        // be replaced by a later one.
        if (b.Markierung == '*') continue;  // the first record for an address wins
        b.Adresse = adresse;
        // An older record has no mark byte, so its text begins at offset 2 instead of 3 and the
        // mark is implied.
        if (alt) {
            b.Markierung = '*';
            b.Text = Windows1252NachUtf8(bytes.substr(s + 2, kBemerkungBreite));
        } else {
            const char m = bytes[s + 2];
            b.Markierung = static_cast<unsigned char>(m) < 0x80 ? m : '?';
            b.Text = Windows1252NachUtf8(bytes.substr(s + 3, kBemerkungBreite));
        }
    }
    ziel = std::move(bes);
    return true;
}

// ---------------------------------------------------------------- files

namespace {

std::string Gross(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

// Lets a file whose extension is spelled differently stand for the expected one where the file
// system tells case apart. With base "/p/demo" and an existing "demo.rom" it returns
// "/p/demo.rom", so a write replaces that file instead of adding "demo.ROM" beside it.
std::string Projektdatei(const std::string& basis, const std::string& endung) {
    const std::string gross = Gross(endung);
    const std::string exakt = basis + "." + gross;
    std::error_code ec;
    // The upper-case spelling takes precedence. symlink_status does not follow links, so a link
    // whose target is gone still counts as an existing name.
    if (fs::exists(fs::symlink_status(exakt, ec))) return exakt;
    const fs::path b(basis);
    const std::string name = b.filename().string() + ".";
    // Only the added dot is left: the base names no file, so there is nothing to search for.
    if (name.size() == 1) return exakt;
    const fs::path ordner = b.has_parent_path() ? b.parent_path() : fs::path(".");
    // An unreadable or absent folder sets `ec`, which ends the loop without an exception and leads
    // to the upper-case path.
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string eintrag = it->path().filename().string();
        // The length test excludes names such as "demo.rom.bak". The base must match exactly; only
        // the extension is compared without regard to case.
        if (eintrag.size() == name.size() + gross.size() && eintrag.compare(0, name.size(), name) == 0 &&
            Gross(eintrag.substr(name.size())) == gross) {
            // Built from `basis` rather than the entry's path, so a base without a folder stays
            // without one.
            return basis + "." + eintrag.substr(name.size());
        }
    }
    return exakt;
}

bool ProjektdateiVorhanden(const std::string& basis, const std::string& endung) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(Projektdatei(basis, endung), ec));
}

// Even a single file takes the same route as a whole project, as a list of one.
bool DateiSchreiben(const std::string& pfad, const std::string& bytes, Dateifehler& fehler) {
    return DateienSchreiben({{pfad, bytes}}, fehler);
}

// This and the three functions below look up the existing spelling through Projektdatei, so saving
// one table writes to the file that Open would read.
bool ROMDateiSchreiben(const std::string& basis, const ROMTabelle& rom, Dateifehler& fehler) {
    return DateiSchreiben(Projektdatei(basis, "ROM"), ROMBytes(rom), fehler);
}

bool RAMDateiSchreiben(const std::string& basis, const RAMTabelle& ram, Dateifehler& fehler) {
    return DateiSchreiben(Projektdatei(basis, "RAM"), RAMBytes(ram), fehler);
}

bool MNEDateiSchreiben(const std::string& basis, const MnemonikTabelle& mne, Dateifehler& fehler) {
    return DateiSchreiben(Projektdatei(basis, "MNE"), MNEBytes(mne), fehler);
}

bool BESDateiSchreiben(const std::string& basis, const BemerkungTabelle& bes, Dateifehler& fehler) {
    return DateiSchreiben(Projektdatei(basis, "BES"), BESBytes(bes), fehler);
}

// Two exclusions give three groups: RAMEditor yields the RAM file alone, ROMEditor yields BES, ROM
// and MNE, and Projekt yields all four. The contents are complete in memory before
// DateienSchreiben sees them.
std::vector<Dateiinhalt> Gruppeninhalte(const std::string& basis, const ROMTabelle& rom, const MnemonikTabelle& mne,
                                        const BemerkungTabelle& bes, const RAMTabelle& ram, Dateigruppe gruppe) {
    std::vector<Dateiinhalt> d;
    if (gruppe != Dateigruppe::RAMEditor) {
        d.push_back({Projektdatei(basis, "BES"), BESBytes(bes)});
        d.push_back({Projektdatei(basis, "ROM"), ROMBytes(rom)});
        d.push_back({Projektdatei(basis, "MNE"), MNEBytes(mne)});
    }
    if (gruppe != Dateigruppe::ROMEditor) d.push_back({Projektdatei(basis, "RAM"), RAMBytes(ram)});
    return d;
}

// Returns an empty list when there is no marker, so deletion is requested only for a file found to
// exist, in its actual spelling.
std::vector<std::string> MarkeZumLoeschen(const std::string& basis) {
    if (!ProjektdateiVorhanden(basis, "IDX")) return {};
    return {Projektdatei(basis, "IDX")};
}

// Writes and marker deletion go into one call, so they succeed or fail together.
bool ProjektSchreiben(const std::string& basis, const ROMTabelle& rom, const MnemonikTabelle& mne,
                      const BemerkungTabelle& bes, const RAMTabelle& ram, Dateifehler& fehler, bool markeLoeschen) {
    return DateienSchreiben(Gruppeninhalte(basis, rom, mne, bes, ram, Dateigruppe::Projekt), fehler,
                            markeLoeschen ? MarkeZumLoeschen(basis) : std::vector<std::string>{});
}

// Takes the machine's live tables; the overload below takes a project that was built apart from
// the machine.
bool ProjektSchreiben(const std::string& basis, const Zustand& z, Dateifehler& fehler, bool markeLoeschen) {
    return ProjektSchreiben(basis, z.Mikrocode, z.Mnemoniks, z.MikrocodeBemerkungen, z.RAMSpeicher, fehler, markeLoeschen);
}

bool ProjektSchreiben(const std::string& basis, const Projektabbild& p, Dateifehler& fehler, bool markeLoeschen) {
    return ProjektSchreiben(basis, p.Mikrocode, p.Mnemoniks, p.Bemerkungen, p.RAMSpeicher, fehler, markeLoeschen);
}

// Passes no deletion list, so a marker beside the project stays where it is.
bool DateigruppeSchreiben(const std::string& basis, const Zustand& z, Dateigruppe gruppe, Dateifehler& fehler) {
    return DateienSchreiben(
        Gruppeninhalte(basis, z.Mikrocode, z.Mnemoniks, z.MikrocodeBemerkungen, z.RAMSpeicher, gruppe), fehler);
}

// Stops at the first file that fails; tables read before it are already in `ziel`. Pass a separate
// Projektabbild, never live tables, and use it only when the result is true.
bool ProjektLesen(const std::string& basis, Layout layout, Projektabbild& ziel, Dateifehler& fehler) {
    const char* const endungen[4] = {"BES", "RAM", "ROM", "MNE"};
    const std::size_t hoechstens[4] = {kBESHoechstens, kRAMHoechstens, kROMHoechstens, kMNEHoechstens};
    for (int i = 0; i < 4; ++i) {
        const std::string pfad = Projektdatei(basis, endungen[i]);
        std::string bytes;
        // DateiLesen gets `fehler` itself and each file's own size limit; parser errors are filled
        // in further down.
        if (!DateiLesen(pfad, hoechstens[i], bytes, fehler)) return false;
        Grund grund;
        bool gut = false;
        switch (i) {
        case 0: gut = BESAusBytes(bytes, layout, ziel.Bemerkungen, grund); break;
        // The RAM and MNE parsers take no layout, because their records are the same in both.
        case 1: gut = RAMAusBytes(bytes, ziel.RAMSpeicher, grund); break;
        case 2: gut = ROMAusBytes(bytes, layout, ziel.Mikrocode, grund); break;
        default: gut = MNEAusBytes(bytes, ziel.Mnemoniks, grund); break;
        }
        if (!gut) {
            // A parser knows the reason but not the file, so the path is added here.
            fehler = {pfad, grund};
            return false;
        }
    }
    return true;
}

}  // namespace trevolin
