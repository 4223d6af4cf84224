/*
 * Saves the RAM through RAMSpeichern on a machine of fakes, into a real temporary directory, and
 * then compares the directory, the change flags in the state and the dialogs the fakes recorded.
 * The fixture gives each test its own project path and raises both change flags beforehand, so a
 * flag that was cleared can be told from one left alone. Failures are arranged by a Stoerung
 * object that names a file step and an errno value. It must exist, and the answers must be queued,
 * before RAMSpeichern runs.
 */
#include "rameditor/ramspeichern.h"

#include "fakes.h"
#include "projektdateien.h"
#include "stoerung.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace trevolin {
namespace {

namespace fs = std::filesystem;
using test::Pruefstand;
using test::Stoerung;

class RAMSpeichernTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device zufall;
        // The random number gives each run its own directory, so files left by another run cannot
        // satisfy an existence check. The directory must be known before Projektpfad is built from
        // it.
        ordner = fs::temp_directory_path() / ("trevolin-ramspeichern-" + std::to_string(zufall()));
        fs::create_directories(ordner);
        z().ErkundungsmodusAktiv = 0;
        z().Projektpfad = (ordner / "proj").string();
        // A non-zero byte makes the expected file differ from that of an empty RAM.
        z().RAMSpeicher[5].Wert = 0xA5;
        z().RAMGeaendert = 1;
        z().ROMGeaendert = 1;
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code does not throw when the directory cannot be removed, so
        // cleaning up cannot fail a test.
        fs::remove_all(ordner, ec);
    }
    Zustand& z() { return p.z(); }
    std::string Inhalt(const std::string& name) const {
        // Binary mode keeps line-end bytes as they are, which the byte-for-byte comparison needs.
        // A file that cannot be opened yields an empty string.
        std::ifstream f(ordner / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    Pruefstand p{1};
    fs::path ordner;
};

TEST_F(RAMSpeichernTest, SchreibtNurDieRAMDateiUndLoeschtNurDasRAMKennzeichen) {
    RAMSpeichern(p.maschine);
    EXPECT_TRUE(fs::exists(ordner / "proj.RAM"));
    EXPECT_FALSE(fs::exists(ordner / "proj.ROM"));
    EXPECT_FALSE(fs::exists(ordner / "proj.MNE"));
    EXPECT_FALSE(fs::exists(ordner / "proj.BES"));
    RAMTabelle ram;
    // The expected bytes are built from the memory cells through RAMBytes, so this checks what is
    // saved and not the file format itself.
    for (int a = 0; a < kRAMGroesse; ++a) ram[static_cast<std::size_t>(a)] = z().RAMSpeicher[static_cast<std::size_t>(a)];
    EXPECT_EQ(Inhalt("proj.RAM"), RAMBytes(ram));
    EXPECT_EQ(z().RAMGeaendert, 0);
    EXPECT_EQ(z().ROMGeaendert, 1);  // the save-changes question still asks for the ROM
    EXPECT_TRUE(p.dialoge.meldungen.empty());
    EXPECT_TRUE(p.dialoge.fragen.empty());
    EXPECT_EQ(p.dialoge.sanduhrGezeigt, 1);
    // A count of zero means the hourglass was closed again after it was shown.
    EXPECT_EQ(p.dialoge.sanduhrOffen, 0);
}

TEST_F(RAMSpeichernTest, ErkundungsmodusSchreibtNichtsUndZeigtNichts) {
    z().ErkundungsmodusAktiv = 1;
    RAMSpeichern(p.maschine);
    EXPECT_TRUE(fs::is_empty(ordner));
    EXPECT_EQ(z().RAMGeaendert, 1);
    EXPECT_TRUE(p.dialoge.meldungen.empty());
    EXPECT_TRUE(p.dialoge.fragen.empty());
    EXPECT_TRUE(p.dialoge.dateiDialoge.empty());
    EXPECT_EQ(p.dialoge.sanduhrGezeigt, 0);
}

TEST_F(RAMSpeichernTest, ZugriffVerweigertFragtWortgetreuUndWiederholen) {
    // Each of these three errno values must lead to the Retry/Cancel box. Directory, question list
    // and flag are reset per round, otherwise the file written by the previous round would hide a
    // failed retry.
    for (const int nummer : {EACCES, EPERM, EROFS}) {
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        p.dialoge.fragen.clear();
        z().RAMGeaendert = 1;
        Stoerung stoerung(Dateischritt::Anlegen, 1, nummer);
        p.dialoge.antworten = {Antwort::Wiederholen};
        RAMSpeichern(p.maschine);
        ASSERT_EQ(p.dialoge.fragen.size(), 1u) << nummer;
        EXPECT_EQ(p.dialoge.fragen[0].symbol, Symbol::Ausrufezeichen);
        EXPECT_EQ(p.dialoge.fragen[0].titel, "Zugriffs-Fehler");
        EXPECT_EQ(p.dialoge.fragen[0].text,
                  "Es ist ein Zugriffs-Fehler auf dem Laufwerk aufgetreten! Möglicherweise ist der Datenträger "
                  "schreibgeschützt!");
        EXPECT_TRUE(fs::exists(ordner / "proj.RAM")) << nummer;  // Retry wrote it
        EXPECT_EQ(z().RAMGeaendert, 0);
        EXPECT_TRUE(p.dialoge.meldungen.empty());
    }
}

TEST_F(RAMSpeichernTest, AbbrechenNachZugriffsfehlerLaesstKennzeichenUndDateien) {
    z().Sprache = 0;  // the box is German in both languages
    Stoerung stoerung(Dateischritt::Anlegen, 1, EACCES);
    p.dialoge.antworten = {Antwort::Abbrechen};
    RAMSpeichern(p.maschine);
    ASSERT_EQ(p.dialoge.fragen.size(), 1u);
    EXPECT_EQ(p.dialoge.fragen[0].titel, "Zugriffs-Fehler");
    // Cancel must leave the flag raised as well as the file unwritten, so that the unsaved change
    // is still known.
    EXPECT_FALSE(fs::exists(ordner / "proj.RAM"));
    EXPECT_EQ(z().RAMGeaendert, 1);
    EXPECT_EQ(z().ROMGeaendert, 1);
    EXPECT_EQ(p.dialoge.sanduhrOffen, 0);
}

TEST_F(RAMSpeichernTest, AndererFehlerZeigtDenFehlerberichtDesKerns) {
    {
        // A full disk is reported as a message, without a Retry/Cancel question. The inner block
        // ends the fault before the checks.
        Stoerung stoerung(Dateischritt::Schreiben, 1, ENOSPC);
        RAMSpeichern(p.maschine);
    }
    EXPECT_TRUE(p.dialoge.fragen.empty());
    ASSERT_EQ(p.dialoge.meldungen.size(), 1u);
    EXPECT_NE(p.dialoge.meldungen[0].text.find("proj.RAM"), std::string::npos) << p.dialoge.meldungen[0].text;
    EXPECT_FALSE(fs::exists(ordner / "proj.RAM"));
    EXPECT_EQ(z().RAMGeaendert, 1);
}

TEST_F(RAMSpeichernTest, OhneEigenenNamenSichernUnter) {
    z().Projektpfad = "Trevolyn";
    // The dialog returns a name ending in .ROM, yet the save must produce neu.RAM: the extension
    // is replaced, not appended.
    p.dialoge.dateien.push_back((ordner / "neu.ROM").string());
    RAMSpeichern(p.maschine);
    ASSERT_EQ(p.dialoge.dateiDialoge.size(), 1u);
    EXPECT_TRUE(p.dialoge.dateiDialoge[0].speichern);
    EXPECT_TRUE(fs::exists(ordner / "neu.RAM"));
    EXPECT_FALSE(fs::exists("Trevolyn.RAM"));
}

// Records whether the run timer was still on when the Retry/Cancel box opened.
struct FragendeDialoge : test::FakeDialoge {
    test::FakeUhr* uhr = nullptr;
    bool liefBeiFrage = false;
    Antwort WiederholenAbbrechen(Symbol symbol, const std::string& titel, const std::string& text) override {
        // The timer is read before the base class answers, so the value is that of the moment the
        // box opens. The pointer uhr must be set first.
        liefBeiFrage = uhr->aktiv;
        return FakeDialoge::WiederholenAbbrechen(symbol, titel, text);
    }
};

TEST_F(RAMSpeichernTest, LaufendeTaktungHaeltVorDerFrage) {
    FragendeDialoge dialoge;
    dialoge.uhr = &p.uhr;
    // A separate machine is needed to put the recording dialogs in place of the fixture's. It
    // still works on the same state and clock.
    Maschine m(z(), p.anzeige, dialoge, p.uhr, p.zufall);
    z().ZyklusLaeuft = 1;
    p.uhr.TaktgeberAktivieren(true);
    Stoerung stoerung(Dateischritt::Anlegen, 1, EROFS);
    RAMSpeichern(m);
    ASSERT_EQ(dialoge.fragen.size(), 1u);
    EXPECT_FALSE(dialoge.liefBeiFrage);
    EXPECT_EQ(z().ZyklusLaeuft, 0);
}

}  // namespace
}  // namespace trevolin
