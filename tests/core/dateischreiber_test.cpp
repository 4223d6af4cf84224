// The writer and reader of whole files: all or nothing under every failing step, durable order,
// links, long names, the file-size limit, and opens of what is not a regular file.
#include "projektdateien.h"
#include "stoerung.h"
#include "testdateien.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace trevolin {
namespace {

namespace fs = std::filesystem;
using test::Inhalt;
using test::Schreiben;
using test::Stoerung;

class Dateischreiber : public ::testing::Test {
public:
    fs::path ordner;

    void SetUp() override {
        ordner = test::NeuerTestordner("trevolin-schreiber-");
        DateiPruefhaken().geleseneBytes = 0;
    }
    void TearDown() override {
        DateiPruefhaken().fehler = nullptr;
        std::error_code ec;
        fs::remove_all(ordner, ec);
    }
    std::string Basis(const std::string& name = "proj") const { return (ordner / name).string(); }

    // Every entry of the folder with its bytes (a link as "-> target", a folder as "/").
    std::map<std::string, std::string> Ordnerinhalt() const {
        std::map<std::string, std::string> m;
        for (const auto& e : fs::directory_iterator(ordner)) {
            const std::string name = e.path().filename().string();
            if (fs::is_symlink(e.symlink_status())) m[name] = "-> " + fs::read_symlink(e.path()).string();
            else if (fs::is_directory(e.symlink_status())) m[name] = "/";
            else m[name] = Inhalt(e.path());
        }
        return m;
    }
    // A project of four old files of their own content, and its marker.
    void AltesProjekt() {
        Schreiben(ordner / "proj.BES", "alte Bemerkungen");
        Schreiben(ordner / "proj.ROM", "alter Mikrocode");
        Schreiben(ordner / "proj.MNE", "alte Mnemoniks");
        Schreiben(ordner / "proj.RAM", "alter Speicher");
        Schreiben(ordner / "proj.IDX", "");
    }
};

TEST_F(Dateischreiber, JederFehlschlagLaesstDasAlteProjektGanz) {
    struct Fall {
        const char* name;
        Dateischritt schritt;
        int n;            // the n-th call of the step fails
        int nummer;
        const char* datei;  // the file the fault names
        bool zugriffVerweigert;
    };
    const Fall faelle[] = {
        {"erste temporaere Datei", Dateischritt::Anlegen, 1, EACCES, "proj.BES", true},
        {"dritte temporaere Datei", Dateischritt::Anlegen, 3, ENOSPC, "proj.MNE", false},
        {"Schreiben der ROM", Dateischritt::Schreiben, 2, EIO, "proj.ROM", false},
        {"fsync der RAM", Dateischritt::Sichern, 4, EIO, "proj.RAM", false},
        {"Beiseitelegen der MNE", Dateischritt::Beiseitelegen, 3, EIO, "proj.MNE", false},
        {"erste Umbenennung", Dateischritt::Ersetzen, 1, EPERM, "proj.BES", true},
        {"Umbenennung in der Mitte", Dateischritt::Ersetzen, 3, EPERM, "proj.MNE", true},
        {"letzte Umbenennung", Dateischritt::Ersetzen, 4, EROFS, "proj.RAM", true},
        {"Entfernen der Marke", Dateischritt::Verschieben, 1, EPERM, "proj.IDX", true},
        {"fsync des Ordners", Dateischritt::OrdnerSichern, 1, EIO, "", false},
    };
    for (const Fall& f : faelle) {
        for (const auto& e : fs::directory_iterator(ordner)) fs::remove_all(e.path());
        AltesProjekt();
        fs::create_symlink("proj.ROM", ordner / "verweis");  // any link in the folder stays as it is
        const auto vorher = Ordnerinhalt();
        Dateifehler fehler;
        {
            Stoerung stoerung(f.schritt, f.n, f.nummer);
            EXPECT_FALSE(ProjektSchreiben(Basis(), NeuesProjekt(), fehler, true)) << f.name;
            EXPECT_EQ(stoerung.aufrufe, f.n) << f.name;
        }
        EXPECT_EQ(Ordnerinhalt(), vorher) << f.name;  // byte-identical, no temporary or aside file left
        EXPECT_EQ(fehler.datei, *f.datei ? (ordner / f.datei).string() : ordner.string()) << f.name;
        EXPECT_EQ(fehler.zugriffVerweigert, f.zugriffVerweigert) << f.name;
    }
}

TEST_F(Dateischreiber, EinFehlschlagNimmtAuchNeuAngelegteDateienZurueck) {
    Schreiben(ordner / "proj.ROM", "alt");  // the other three files do not exist yet
    Dateifehler fehler;
    {
        Stoerung stoerung(Dateischritt::OrdnerSichern, 1);
        EXPECT_FALSE(ProjektSchreiben(Basis(), NeuesProjekt(), fehler));
    }
    EXPECT_EQ(Ordnerinhalt(), (std::map<std::string, std::string>{{"proj.ROM", "alt"}}));
}

TEST_F(Dateischreiber, OhneHarteLinksWerdenDieAltenDateienVerschobenUndZurueckgelegt) {
    // A file system without hard links: the old files are moved aside and, when the third rename
    // fails, moved back.
    AltesProjekt();
    const auto vorher = Ordnerinhalt();
    int umbenennungen = 0;
    DateiPruefhaken().fehler = [&umbenennungen](Dateischritt s) {
        if (s == Dateischritt::Beiseitelegen) return ENOTSUP;
        if (s == Dateischritt::Ersetzen && ++umbenennungen == 3) return EIO;
        return 0;
    };
    Dateifehler fehler;
    EXPECT_FALSE(ProjektSchreiben(Basis(), NeuesProjekt(), fehler, true));
    EXPECT_EQ(fehler.datei, Basis() + ".MNE");
    EXPECT_EQ(Ordnerinhalt(), vorher);

    DateiPruefhaken().fehler = [](Dateischritt s) { return s == Dateischritt::Beiseitelegen ? ENOTSUP : 0; };
    ASSERT_TRUE(ProjektSchreiben(Basis(), NeuesProjekt(), fehler, true)) << fehler.grund.en;
    auto inhalt = Ordnerinhalt();
    EXPECT_EQ(inhalt.size(), 4u);
    EXPECT_EQ(inhalt["proj.RAM"].size(), 8192u);
}

TEST_F(Dateischreiber, JedeDateiIstGesichertBevorSieUmbenanntWird) {
    std::vector<Dateischritt> folge;
    DateiPruefhaken().fehler = [&folge](Dateischritt s) {
        folge.push_back(s);
        return 0;
    };
    AltesProjekt();
    Dateifehler fehler;
    ASSERT_TRUE(ProjektSchreiben(Basis(), NeuesProjekt(), fehler, true)) << fehler.grund.en;
    DateiPruefhaken().fehler = nullptr;
    // Per file: created, written, flushed; then the old files aside, the renames, the marker, and
    // last the folder's flush.
    std::vector<Dateischritt> erwartet;
    for (int i = 0; i < 4; ++i) {
        erwartet.push_back(Dateischritt::Anlegen);
        erwartet.push_back(Dateischritt::Schreiben);
        erwartet.push_back(Dateischritt::Sichern);
    }
    for (int i = 0; i < 4; ++i) erwartet.push_back(Dateischritt::Beiseitelegen);
    for (int i = 0; i < 4; ++i) erwartet.push_back(Dateischritt::Ersetzen);
    erwartet.push_back(Dateischritt::Verschieben);  // the marker
    erwartet.push_back(Dateischritt::OrdnerSichern);
    EXPECT_EQ(folge, erwartet);
    auto inhalt = Ordnerinhalt();
    EXPECT_EQ(inhalt.size(), 4u);  // the four new files, no marker, nothing aside
    EXPECT_EQ(inhalt["proj.ROM"].size(), 54272u);
}

TEST_F(Dateischreiber, EineVerknuepfungAmAltenTempNamenWirdNichtVerfolgt) {
    // The name the older writer used for its temporary file points to a file outside the project.
    const fs::path fremd = ordner / "fremd";
    fs::create_directory(fremd);
    Schreiben(fremd / "wichtig.txt", "bleibt");
    fs::create_symlink(fremd / "wichtig.txt", ordner / "proj.ROM.~tmp");
    Schreiben(ordner / "proj.ROM", "alt");
    ::chmod((ordner / "proj.ROM").c_str(), 0640);
    Dateifehler fehler;
    ASSERT_TRUE(ROMDateiSchreiben(Basis(), NeuesProjekt().Mikrocode, fehler)) << fehler.grund.en;
    EXPECT_EQ(Inhalt(fremd / "wichtig.txt"), "bleibt");
    EXPECT_TRUE(fs::is_symlink(ordner / "proj.ROM.~tmp"));
    EXPECT_EQ(fs::file_size(ordner / "proj.ROM"), 54272u);
    struct stat st {};
    ASSERT_EQ(::stat((ordner / "proj.ROM").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);  // the old file's permissions
    EXPECT_EQ(Ordnerinhalt().size(), 3u);  // "fremd", the link and the new ".ROM"
}

TEST_F(Dateischreiber, EinLangerNameWirdGespeichert) {
    const std::string basis = Basis(std::string(250, 'p'));  // 254 characters with ".ROM"
    Dateifehler fehler;
    ASSERT_TRUE(ProjektSchreiben(basis, NeuesProjekt(), fehler)) << fehler.datei << ": " << fehler.grund.en;
    EXPECT_EQ(fs::file_size(basis + ".ROM"), 54272u);
    EXPECT_EQ(Ordnerinhalt().size(), 4u);
}

TEST_F(Dateischreiber, DieDateigroessengrenzeIstEinGemeldeterFehler) {
    AltesProjekt();
    const auto vorher = Ordnerinhalt();
    rlimit alt {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit klein = alt;
    klein.rlim_cur = 20000;  // the ".BES" fits, the ".ROM" does not
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    Dateifehler fehler;
    const bool gut = ProjektSchreiben(Basis(), NeuesProjekt(), fehler, true);
    ::setrlimit(RLIMIT_FSIZE, &alt);
    EXPECT_FALSE(gut);
    EXPECT_EQ(fehler.datei, Basis() + ".ROM");
    EXPECT_EQ(fehler.grund.en, "The file exceeds the allowed file size.");
    EXPECT_EQ(fehler.grund.de, "Die Datei überschreitet die erlaubte Dateigröße.");
    EXPECT_EQ(Ordnerinhalt(), vorher);
}

TEST_F(Dateischreiber, GelesenWerdenNurGewoehnlicheDateienBegrenzterGroesse) {
    Dateifehler fehler;
    ASSERT_TRUE(ProjektSchreiben(Basis(), NeuesProjekt(), fehler));
    const fs::path rom = ordner / "proj.ROM";
    struct Fall {
        const char* name;
        std::function<void()> anlegen;
        const char* grund;
        std::size_t hoechstensGelesen;
    };
    const Fall faelle[] = {
        {"benannte Pipe", [&] { ASSERT_EQ(::mkfifo(rom.c_str(), 0600), 0); }, "The file is not a regular file.", 0},
        {"Verweis auf /dev/zero", [&] { fs::create_symlink("/dev/zero", rom); }, "The file is not a regular file.", 0},
        {"Ordner", [&] { fs::create_directory(rom); }, "A folder stands in its place.", 0},
        {"zu lang", [&] { Schreiben(rom, ""); fs::resize_file(rom, 64u << 20); },
         "The file is longer than 54272 bytes, the largest valid file of its kind.", kROMHoechstens + 1},
    };
    for (const Fall& f : faelle) {
        fs::remove_all(rom);
        f.anlegen();
        DateiPruefhaken().geleseneBytes = 0;
        auto p = std::make_unique<Projektabbild>();
        const auto anfang = std::chrono::steady_clock::now();
        EXPECT_FALSE(ProjektLesen(Basis(), Layout::Aktuell, *p, fehler)) << f.name;
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(2)) << f.name;
        EXPECT_EQ(fehler.datei, rom.string()) << f.name;
        EXPECT_EQ(fehler.grund.en, f.grund) << f.name;
        // ".BES" and ".RAM" come first and are read whole; of the ".ROM" at most one byte too many.
        EXPECT_LE(DateiPruefhaken().geleseneBytes, 515u + 8192u + f.hoechstensGelesen) << f.name;
    }
}

}  // namespace
}  // namespace trevolin
