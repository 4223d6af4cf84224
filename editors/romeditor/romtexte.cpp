/*
 * Turns the editor's state and a language number into display strings; nothing here changes a
 * Zustand or keeps anything between calls. The two line builders check their index first and then
 * bring the fields to fixed widths. Language 0 is German throughout, but other numbers are treated
 * in two ways: list items and the invalid-bits text fall back to English, while captions and
 * questions come back empty unless the number is 0 or 1.
 */
#include "romtexte.h"

#include "zahlen.h"

namespace trevolin {

namespace {

// Fields hold their full width in a sound record; a damaged one must not shift the columns.
std::string Bits(const std::string& feld, int breite) { return FesteBreite(feld, breite); }

// A negative number would become a huge index here, so callers check the range before they
// convert.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// The widths add up to kTabellenzeilenBreite: 4 + 2 for address and colon, 58 for the bit fields
// with one blank after each, 20 for the mnemonic, together 84. A changed width must be carried
// over to that constant.
std::string Tabellenzeile(const Zustand& z, int a) {
    if (a < 0 || a >= kROMGroesse) return std::string();
    const Mikrocodebefehl& m = z.Mikrocode[Index(a)];
    std::string zeile;
    // Room for the 84 characters plus a few more bytes, since an umlaut in the mnemonic takes two
    // bytes in UTF-8.
    zeile.reserve(96);
    zeile += Bits(m.Adresse, 4);
    zeile += ": ";
    zeile += Bits(m.MC, 2) + ' ';
    zeile += Bits(m.MCN.Sprungmode, 2) + ' ';
    zeile += Bits(m.MCN.Maske, 4) + ' ';
    zeile += Bits(m.ALUFC, 7) + ' ';
    zeile += Bits(m.XBus, 8) + ' ';
    zeile += Bits(m.YBus, 8) + ' ';
    zeile += Bits(m.ZBus, 8) + ' ';
    zeile += Bits(m.IOSchalter.Text(), 8) + ' ';
    zeile += Bits(m.Byteformat, 2) + ' ';
    // Four consecutive addresses share one segment mnemonic: 0 to 3 use entry 0, and 1023 uses
    // entry 1023 / 4 = 255.
    zeile += FesteBreite(z.Mnemoniks[Index(a / 4)], kMnemonikBreite);
    return zeile;
}

std::string Segmentzeile(const Zustand& z, int s) {
    if (s < 0 || s >= kSegmente) return std::string();
    return ZahlInSystemzahl(s, 16, 2) + "H: " + FesteBreite(z.Mnemoniks[Index(s)], kMnemonikBreite);
}

// The order of the items is part of their meaning, because the index of an item stands for its
// bits: "10: ..." must stay at index 2. Reordering or inserting an item would change what a choice
// writes.
std::vector<std::string> Listeneintraege(Auswahlliste liste, const Zustand& z, int sprache) {
    const bool de = sprache == 0;
    switch (liste) {
    case Auswahlliste::MC:
        return {"00: MCAR:=4xMCN", "01: MCAR:=MCAR+1+4xMCN", "10: MCAR:=MCAR+1-4xMCN",
                de ? "11: MCAR:=4xMCOP abs./bed." : "11: MCAR:=4xMCOP abs./cond."};
    case Auswahlliste::MCNextMode:
        return {"00: MCAR:=4xMCOP abs.", de ? "01: MCAR:=4xMCOP bed." : "01: MCAR:=4xMCOP cond.",
                de ? "10: MCN Bit 5 und 6 " : "10: MCN Bit 5 and 6 ",
                de ? "11: MCN Bit 5 und 6 " : "11: MCN Bit 5 and 6 "};
    case Auswahlliste::IOStatus:
        if (de) return {"00: Wartend", "01: Lesend", "10: Schreibend", "11: Wartend"};
        return {"00: Waiting", "01: Reading", "10: Writing", "11: Waiting"};
    case Auswahlliste::Bytemodus:
        return {"00: 1Byte", "01: 2Byte", "10: 3Byte", "11: 4Byte"};
    case Auswahlliste::ALU_FC: {
        std::vector<std::string> eintraege;
        eintraege.reserve(kALUBefehle);
        // The items follow the order of ALUBefehle while the printed digits come from Code, so
        // index and digits agree only as long as entry n holds code n. Code 5 starts its item with
        // "0000101: ".
        for (const ALUBefehl& b : z.ALUBefehle) {
            eintraege.push_back(ZahlInSystemzahl(b.Code, 2, 7) + ": " + OhneEndLeerzeichen(b.Name));
        }
        return eintraege;
    }
    }
    // Reached only by a value that is none of the enumerators. With no default label in the
    // switch, a compiler can warn when a new list lacks its case.
    return {};
}

const char* ListenName(Auswahlliste liste) {
    switch (liste) {
    case Auswahlliste::MC: return "MC";
    case Auswahlliste::MCNextMode: return "MCNextMode";
    case Auswahlliste::ALU_FC: return "ALU_FC";
    case Auswahlliste::IOStatus: return "IOStatus";
    case Auswahlliste::Bytemodus: return "Bytemodus";
    }
    return "";
}

std::string UngueltigeBitsText(const std::string& bits, int sprache) {
    return (sprache == 0 ? "Ungültige Bits: \"" : "Invalid bits: \"") + bits + "\"";
}

// ---------------------------------------------------------------- captions

std::string ROMFenstertitel(int sprache) {
    if (sprache == 0) return "Mikrocode-ROM";
    if (sprache == 1) return "Microcode ROM";
    return std::string();
}

// Each pair is a control's object name and its new caption. Names are compared with case, so
// XBusLabel, yBusLabel and zBusLabel must keep their spelling. An ampersand marks the access
// letter, which can differ between the languages.
std::vector<Beschriftung> ROMBeschriftungen(int sprache) {
    if (sprache != 0 && sprache != 1) return {};
    const bool de = sprache == 0;
    // Returns a std::string, so the finished captions don't depend on this lambda or on `de`.
    auto w = [de](const char* deutsch, const char* englisch) { return std::string(de ? deutsch : englisch); };
    return {
        {"MikrocodeTabelleLabel", w("Mikrocode-ROM Tabelle:", "Microcode ROM Table:")},
        {"AdresseLabel", w("Adresse", "Address")},
        {"SegmentLabel", w("Mnemonik", "Mnemonic")},
        {"ModeLabel", "Mode"},
        {"MCNLabel", w("(S)prung-Mode ->          MCN         <- Maske",
                       "(J)ump Mode   ->          MCN          <- Mask")},
        {"ALULabel", w("ALU-Funktionscodes", "ALU Function Code")},
        {"XBusLabel", w("X-Bus", "X Bus")},
        {"yBusLabel", w("Y-Bus", "Y Bus")},
        {"zBusLabel", w("Z-Bus", "Z Bus")},
        {"IOSchalterLabel", "Z->MAR, Z->MDR->Z, MDR->Y, MDR->MCOP, MAR->Z  "},
        {"IOStatusLabel", w("IO-Status", "IO Status")},
        {"ByteAnzahlLabel", "Bytes"},
        {"BeschreibungLabel", w("Beschreibung", "Remarks")},
        {"HilfeButton", w("&Hilfe", "&Help")},
        {"Speichern", w("&Speichern", "&Save")},
        {"Abbrechen", w("&Abbrechen", "&Cancel")},
        {"BemerkungSpeichernButton", w("S&peichern", "S&ave")},
        {"OpCodeOverviewLabel", w("OpCode-Übersichtstabelle", "OpCode Overview Table")},
        {"BelegtesLabel", w("Belegtes Segment", "Used Segment")},
        {"FreiesLabel", w("Freies Segment", "Free Segment")},
        {"AusgewaehltesLabel", w("Ausgewähltes Segment", "Chosen Segment")},
    };
}

// Address 26 gives "Mikrocode 01AH &zurücksetzen" or "&Reset Microcode 01AH". The address isn't
// checked here; that is up to the caller.
std::string ResettenText(int sprache, int a) {
    const std::string adresse = ZahlInSystemzahl(a, 16, 3);
    if (sprache == 0) return "Mikrocode " + adresse + "H &zurücksetzen";
    if (sprache == 1) return "&Reset Microcode " + adresse + "H";
    return std::string();
}

// ---------------------------------------------------------------- questions

Frage ResetFrage(int sprache) {
    if (sprache == 0) {
        return {"Mikrocodebefehl löschen", "Wollen Sie den aktuellen Mikrocodebefehl wirklich löschen?"};
    }
    if (sprache == 1) {
        return {"Reset Microcode Instruction", "Do you really want to reset the current microcode instruction?"};
    }
    return {};
}

Frage MausaktionFrage(int sprache, bool kopieren, int s, int t) {
    const std::string sss = ZahlInSystemzahl(s, 16, 3);
    const std::string ttt = ZahlInSystemzahl(t, 16, 3);
    if (sprache == 0) {
        return {kopieren ? "Mausaktion Kopieren" : "Mausaktion Verschieben",
                "Soll der Mikrocode von " + sss + "H nach " + ttt + "H " +
                    (kopieren ? "kopiert" : "verschoben") + " werden?"};
    }
    if (sprache == 1) {
        // The text below starts with an explicit std::string because two plain character pointers
        // can't be joined with +.
        return {kopieren ? "Mouse Action Copying" : "Mouse Action Moving",
                std::string("Do you want to ") + (kopieren ? "copy" : "move") + " the microcode from " + sss +
                    "H to " + ttt + "H ?"};
    }
    return {};
}

}  // namespace trevolin
