// The range check of the listing dialogs and the text export into the project's text file.
#include "listenrahmen.h"

#include "dateischreiber.h"
#include "fakes.h"
#include "testdateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace trevolin {
namespace {

namespace fs = std::filesystem;

// German texts whatever the language, and the check runs also in a language other than these two.
TEST(DruckbereichUeberpruefen, MeldetDieErsteVerletzteBedingungDeutschInJederSprache) {
    struct Fall {
        int anfang, ende, hoechste;
        const char* text;  // nullptr: the check passes
    };
    const char* const groesser = "Die Anfangsadresse des Druckbereichs darf nicht größer sein als die Endadresse!";
    // The rows sit on the borders of the conditions: 3FFH to 3FFH is a range of one address and
    // passes, 400H is 1024 and so one above 1023, and 100H to 0FFH has a start just one above its
    // end.
    const Fall faelle[] = {
        {0, 1023, 1023, nullptr},
        {0x3FF, 0x3FF, 1023, nullptr},
        {0, 2047, 2047, nullptr},
        {0, 0x400, 1023, "Die Endadresse des Druckbereichs darf nicht größer als 1023=3FFH sein!"},
        {0, 4095, 2047, "Die Endadresse des Druckbereichs darf nicht größer als 2047=7FFH sein!"},
        {0x100, 0xFF, 2047, groesser},
        {4095, 4094, 1023, groesser},  // both fail: only the first is reported
    };
    for (int sprache : {0, 1, 2}) {
        for (const Fall& f : faelle) {
            // A new stand for every case starts with an empty list of messages, so the size check
            // below counts only what this one call reported.
            test::Pruefstand s(sprache);
            EXPECT_EQ(DruckbereichUeberpruefen(s.maschine, f.anfang, f.ende, f.hoechste), f.text == nullptr);
            if (f.text == nullptr) {
                EXPECT_TRUE(s.dialoge.meldungen.empty());
                continue;
            }
            ASSERT_EQ(s.dialoge.meldungen.size(), 1u);
            EXPECT_EQ(s.dialoge.meldungen[0].symbol, Symbol::Ausrufezeichen);
            EXPECT_EQ(s.dialoge.meldungen[0].titel, "Druckbereich überprüfen");
            EXPECT_EQ(s.dialoge.meldungen[0].text, f.text);
        }
    }
}

// A project in a folder of its own, exported into its text file.
struct Export : ::testing::Test {
    fs::path ordner = test::NeuerTestordner("trevolin_export_");
    test::Pruefstand s{0};
    // Counts how often Textexport asks for the lines, which lets the tests see that a declined
    // export does not even build the listing.
    int gebaut = 0;

    void SetUp() override { s.z().Projektpfad = (ordner / "Summe").string(); }
    void TearDown() override {
        // The hook outlives the fixture, and a test that set it may end early at a failed ASSERT.
        // Cleared here, it cannot make the file steps of a later test fail.
        DateiPruefhaken().fehler = nullptr;
        fs::remove_all(ordner);
    }
    void Exportieren(std::vector<Antwort> antworten, std::vector<std::string> zeilen) {
        // The answers stand in the order of the questions, first overwrite, then append. Assigning
        // drops whatever an earlier call left over.
        s.dialoge.antworten.assign(antworten.begin(), antworten.end());
        Textexport(s.maschine, [&] {
            ++gebaut;
            return zeilen;
        });
    }
    fs::path Datei() const { return ordner / "Summe.TXT"; }
};

TEST_F(Export, UeberschreibenSchreibtWindows1252MitCRLF) {
    test::Schreiben(Datei(), "alt\r\n");
    Exportieren({Antwort::Ja}, {"Größe", "", "µ€"});
    // Windows-1252 has one byte for each of these characters: ö is F6, ß is DF, µ is B5 and € is
    // 80. The literal is split after DF because the e is itself a hex digit and would be read into
    // the escape. The empty line leaves a bare CRLF.
    EXPECT_EQ(test::Inhalt(Datei()), "Gr\xF6\xDF" "e\r\n\r\n\xB5\x80\r\n");
    ASSERT_EQ(s.dialoge.fragen.size(), 1u);
    EXPECT_EQ(s.dialoge.fragen[0].titel, "MS-DOS-Text-File überschreiben");
    EXPECT_EQ(s.dialoge.fragen[0].text, "Soll die Textausgabe das Text-File \r\n'" + Datei().string() + "' überschreiben?");
    EXPECT_EQ(s.dialoge.sanduhrGezeigt, 1);
    EXPECT_EQ(s.dialoge.sanduhrOffen, 0);
    EXPECT_TRUE(s.dialoge.meldungen.empty());
}

TEST_F(Export, AnhaengenZweimalHintereinanderHaeltBeideListings) {
    s.z().Sprache = 1;
    // The folder holds no text file yet, so declining to overwrite and then agreeing to append has
    // to create it.
    Exportieren({Antwort::Nein, Antwort::Ja}, {"eins"});
    Exportieren({Antwort::Nein, Antwort::Ja}, {"zwei", "drei"});
    EXPECT_EQ(test::Inhalt(Datei()), "eins\r\nzwei\r\ndrei\r\n");
    ASSERT_EQ(s.dialoge.fragen.size(), 4u);
    EXPECT_EQ(s.dialoge.fragen[0].titel, "Overwrite text file");
    EXPECT_EQ(s.dialoge.fragen[0].text, "Should the text export overwrite the text file \r\n'" + Datei().string() + "'?");
    EXPECT_EQ(s.dialoge.fragen[1].titel, "Append text file");
    EXPECT_EQ(s.dialoge.fragen[1].text, "Should the text export be appended at the text file \r\n'" + Datei().string() + "'?");
}

TEST_F(Export, NeinNeinUndAbbrechenSchreibenNichts) {
    test::Schreiben(Datei(), "bleibt");
    Exportieren({Antwort::Nein, Antwort::Nein}, {"neu"});
    EXPECT_EQ(s.dialoge.fragen.size(), 2u);
    Exportieren({Antwort::Abbrechen}, {"neu"});
    EXPECT_EQ(s.dialoge.fragen.size(), 3u);  // Cancel asks nothing more
    EXPECT_EQ(gebaut, 0);
    EXPECT_EQ(test::Inhalt(Datei()), "bleibt");
    EXPECT_EQ(s.dialoge.sanduhrGezeigt, 0);
}

TEST_F(Export, InEinerAnderenSpracheFragtUndSchreibtEsNichts) {
    s.z().Sprache = 2;
    Exportieren({Antwort::Ja}, {"neu"});
    EXPECT_TRUE(s.dialoge.fragen.empty());
    EXPECT_EQ(gebaut, 0);
    EXPECT_FALSE(fs::exists(Datei()));
}

TEST_F(Export, FragtNachDerDateiDieEsSchreibt) {
    // The extension as it lies on disk, and a project path with trailing blanks.
    test::Schreiben(ordner / "Summe.txt", "klein\r\n");
    s.z().Projektpfad += "   ";
    Exportieren({Antwort::Nein, Antwort::Ja}, {"dazu"});
    // The quotation marks belong to the search: with the closing one right behind .txt, blanks
    // left over from the project path would make it fail.
    EXPECT_NE(s.dialoge.fragen[0].text.find("'" + (ordner / "Summe.txt").string() + "'"), std::string::npos);
    EXPECT_EQ(test::Inhalt(ordner / "Summe.txt"), "klein\r\ndazu\r\n");
    // Where the file system tells upper from lower case, a Summe.TXT written beside Summe.txt
    // would show up here as a second entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

TEST_F(Export, OhneOrdnerNenntDieFrageDenAktuellenOrdner) {
    s.z().Projektpfad = "Trevolin";
    // Only the path is asked for, so nothing is written into the folder the tests run in.
    EXPECT_EQ(TextdateiPfad(s.z()), (fs::current_path() / "Trevolin.TXT").string());
}

TEST_F(Export, EinFehlerLaesstDieDateiWieSieWarUndSagtWarum) {
    test::Schreiben(Datei(), "alt\r\n");
    for (Antwort erste : {Antwort::Ja, Antwort::Nein}) {
        // A value other than 0 makes the step fail. Only the replacing step is hit, so the export
        // has done its earlier work and the old content must still survive, when overwriting as
        // well as when appending.
        DateiPruefhaken().fehler = [](Dateischritt schritt) { return schritt == Dateischritt::Ersetzen ? 28 : 0; };
        s.dialoge.meldungen.clear();
        if (erste == Antwort::Ja) Exportieren({Antwort::Ja}, {"neu"});
        else Exportieren({Antwort::Nein, Antwort::Ja}, {"neu"});
        EXPECT_EQ(test::Inhalt(Datei()), "alt\r\n");
        ASSERT_EQ(s.dialoge.meldungen.size(), 1u);
        EXPECT_EQ(s.dialoge.meldungen[0].symbol, Symbol::Fehler);
        EXPECT_NE(s.dialoge.meldungen[0].text.find(Datei().string()), std::string::npos);
        EXPECT_NE(s.dialoge.meldungen[0].text.find("Grund: "), std::string::npos);
        EXPECT_EQ(s.dialoge.sanduhrOffen, 0);
    }
    // One entry means that the failed exports left no file of their own beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

TEST_F(Export, AnhaengenAnEtwasDasKeineDateiIstWirdGemeldet) {
    fs::create_directory(Datei());
    Exportieren({Antwort::Nein, Antwort::Ja}, {"neu"});
    ASSERT_EQ(s.dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(fs::is_directory(Datei()));
}

}  // namespace
}  // namespace trevolin
