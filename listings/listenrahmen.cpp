#include "listenrahmen.h"

#include "dateischreiber.h"
#include "projektdateien.h"
#include "zahlen.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace trevolin {

namespace {

// An appended text file is read whole before it is written again; beyond this size the export is
// refused rather than the program made to hold an unbounded file.
constexpr std::size_t kTextdateiHoechstens = std::size_t{64} << 20;

std::string Text(const Zustand& z, const char* deutsch, const char* englisch) {
    return z.Sprache == 0 ? deutsch : englisch;
}

void Warnung(Maschine& m, const std::string& text) {
    m.dialoge().Meldung(Symbol::Ausrufezeichen, "Druckbereich überprüfen", text);
}

void ExportfehlerZeigen(Maschine& m, const Dateifehler& f) {
    const Zustand& z = m.zustand();
    const bool de = z.Sprache == 0;
    const std::string text =
        Text(z, "Die Textausgabe wurde nicht geschrieben.", "The text export has not been written.") + "\n\n" +
        Text(z, "Datei: ", "File: ") + f.datei + "\n" + Text(z, "Grund: ", "Reason: ") + (de ? f.grund.de : f.grund.en) +
        "\n\n" + Text(z, "Das Text-File ist unverändert.", "The text file is unchanged.");
    m.dialoge().Meldung(Symbol::Fehler, Text(z, "Fehler bei der Textausgabe", "Error in the text export"), text);
}

// What the file holds now; a file that does not exist (also a link to nothing) holds nothing.
bool BisherigerInhalt(const std::string& pfad, std::string& bytes, Dateifehler& fehler) {
    std::error_code ec;
    if (!fs::exists(fs::status(pfad, ec))) {
        bytes.clear();
        return true;
    }
    return DateiLesen(pfad, kTextdateiHoechstens, bytes, fehler);
}

}  // namespace

bool DruckbereichUeberpruefen(Maschine& m, int druckanfang, int druckende, int hoechsteAdresse) {
    // Texts and title are German in both languages.
    if (druckanfang > druckende) {
        Warnung(m, "Die Anfangsadresse des Druckbereichs darf nicht größer sein als die Endadresse!");
        return false;
    }
    if (druckende > hoechsteAdresse) {
        Warnung(m, "Die Endadresse des Druckbereichs darf nicht größer als " + std::to_string(hoechsteAdresse) + "=" +
                       ZahlInSystemzahl(hoechsteAdresse, 16, 3) + "H sein!");
        return false;
    }
    return true;
}

std::string TextdateiPfad(const Zustand& z) {
    // The questions name the file with its folder: a project without a folder of its own writes
    // into the current folder, and the user should see which one.
    const std::string pfad = Projektdatei(OhneEndLeerzeichen(z.Projektpfad), "TXT");
    std::error_code ec;
    const fs::path absolut = fs::absolute(pfad, ec);
    return ec ? pfad : absolut.lexically_normal().string();
}

void Textexport(Maschine& m, const std::function<std::vector<std::string>()>& zeilen) {
    const Zustand& z = m.zustand();
    // The questions exist in German and English only; in any other language nothing is asked or written.
    if (z.Sprache != 0 && z.Sprache != 1) return;
    const std::string pfad = TextdateiPfad(z);
    bool anhaengen = false;
    const Antwort ueberschreiben = m.dialoge().FrageJaNeinAbbrechen(
        Text(z, "MS-DOS-Text-File überschreiben", "Overwrite text file"),
        Text(z, "Soll die Textausgabe das Text-File \r\n'", "Should the text export overwrite the text file \r\n'") +
            pfad + Text(z, "' überschreiben?", "'?"));
    if (ueberschreiben == Antwort::Nein) {
        const Antwort anhaengenAntwort = m.dialoge().FrageJaNein(
            Text(z, "MS-DOS-Text-File anhängen", "Append text file"),
            Text(z, "Soll die Textausgabe ans Text-File \r\n'", "Should the text export be appended at the text file \r\n'") +
                pfad + Text(z, "' angehängt werden?", "'?"));
        if (anhaengenAntwort != Antwort::Ja) return;
        anhaengen = true;
    } else if (ueberschreiben != Antwort::Ja) {
        return;
    }

    Dateifehler fehler;
    bool geschrieben = false;
    {
        const auto sanduhr = m.dialoge().SanduhrZeigen();
        std::string bytes;
        if (!anhaengen || BisherigerInhalt(pfad, bytes, fehler)) {
            for (const std::string& zeile : zeilen()) {
                bytes += Utf8NachWindows1252(zeile);
                bytes += "\r\n";
            }
            geschrieben = DateienSchreiben({{pfad, bytes}}, fehler);
        }
    }
    if (!geschrieben) ExportfehlerZeigen(m, fehler);
}

}  // namespace trevolin
