// The project commands New, Open, Save, Save As and the save-changes question, on a machine with
// recording fakes and real files in a temporary folder.
#include "fakes.h"
#include "projektbefehle.h"
#include "projektdateien.h"
#include "schreibschutz.h"
#include "stoerung.h"
#include "testdateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace trevolin {
namespace {

namespace fs = std::filesystem;
using test::Pruefstand;

using test::Inhalt;
using test::Schreiben;

// Gives exactly two bytes, low byte first, as the test files store their numbers: 300 is 0x012C
// and becomes 2C 01. The brace list keeps zero bytes, so 3 becomes 03 00 and not a one-byte
// string. Bits above the low 16 are dropped.
std::string Zahl16(int wert) {
    return std::string{static_cast<char>(wert & 0xFF), static_cast<char>((wert >> 8) & 0xFF)};
}

// Each test gets its own folder, while tests that loop over a table replace `p` for every row, so
// that state and recordings start afresh but the folder does not unless the loop empties it. The
// members are public because the lambdas in the tables reach them through a ProjektBefehle
// reference.
class ProjektBefehle : public ::testing::Test {
public:
    fs::path ordner;
    // The argument is the language: 1 gives the English texts, 0 the German ones. A new machine
    // starts in exploration mode with the project path "Trevolyn", which several tests rely on as
    // the untouched state.
    std::unique_ptr<Pruefstand> p = std::make_unique<Pruefstand>(1);

    void SetUp() override { ordner = test::NeuerTestordner("trevolin-befehle-"); }
    // The error_code overload does not throw when the folder cannot be removed, so a cleanup
    // problem does not turn into a test failure.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(ordner, ec);
    }

    // The references from z() and m() point into the current `p`. They dangle as soon as a test
    // assigns a new Pruefstand, so they are fetched anew each time and not kept across a loop row.
    Zustand& z() { return p->z(); }
    Maschine& m() { return p->maschine; }
    // Basis is the path without extension, in the form that Projektpfad holds. Datei takes the
    // complete file name, extension included.
    std::string Basis(const std::string& name = "proj") const { return (ordner / name).string(); }
    fs::path Datei(const std::string& name) const { return ordner / name; }

    // Compares the whole recorded text, arguments included: "Aktivieren Grundzustand 1" does not
    // match "Aktivieren Grundzustand 0". The order of the calls is not checked.
    bool Aufgerufen(const std::string& aufruf) const {
        const auto& a = p->anzeige.aufrufe;
        return std::find(a.begin(), a.end(), aufruf) != a.end();
    }
    // A fresh project under `name`, with nothing recorded afterwards.
    void Neu(const std::string& name = "proj") {
        // The file dialog is answered in advance: the fake takes its answer from this queue, and
        // with an empty queue it counts as cancelled. The name must therefore be queued before the
        // command runs.
        p->dialoge.dateien.push_back(Basis(name) + ".ROM");
        DateiNeu(m());
        // A failing ASSERT leaves only this helper, not the calling test, which then runs on with
        // a project that was not created. The first failure reported is the one to look at.
        ASSERT_EQ(z().ErkundungsmodusAktiv, 0);
        ASSERT_TRUE(p->dialoge.meldungen.empty());
        Vergessen();
    }
    // Clears what was recorded, but not the queued answers and file names, nor the hourglass
    // counters. A test that checks sanduhrGezeigt after Neu therefore still counts the hourglass
    // of New.
    void Vergessen() {
        p->anzeige.Leeren();
        p->dialoge.meldungen.clear();
        p->dialoge.fragen.clear();
        p->dialoge.dateiDialoge.clear();
    }
    // A project of the older layout: 52-byte ROM records, 514-byte remark records, and its marker.
    void AltesProjekt(const std::string& name, const std::string& markerEndung = "IDX") {
        // One record is 4 characters of address, 8 zeros, 6 ALU characters, 32 zeros and 2 zeros,
        // 52 in all. The current layout has 53, because its ALU field is one character wider.
        std::string rom;
        for (int a = 0; a < kROMGroesse; ++a) {
            char adresse[8];
            std::snprintf(adresse, sizeof adresse, "%03XH", a);
            // Only address 9 differs from zero, so a conversion that shifts a field or a record
            // shows up at address 9 or at its neighbour 8.
            const std::string alu = a == 9 ? "101010" : "000000";
            rom += std::string(adresse) + "00" "00" "0000" + alu + "00000000" "00000000" "00000000" "00000000" "00";
        }
        Schreiben(Datei(name + ".ROM"), rom);
        // An older remark record is a two-byte address and 512 characters of text, without the
        // marking byte that makes the current one 515 bytes long. The text must be converted
        // first: "Ä" is two bytes in UTF-8 but one in Windows-1252, and the record would otherwise
        // miss its 514 bytes.
        Schreiben(Datei(name + ".BES"),
                  Zahl16(3) + Utf8NachWindows1252(FesteBreite("Ältere Bemerkung\r\n", 512)));
        // RAM and mnemonics are written by the functions for the current layout, so only the ROM
        // and the remarks differ between the two layouts.
        RAMTabelle ram = NeuesProjekt().RAMSpeicher;
        ram[100].Wert = 0x42;
        Schreiben(Datei(name + ".RAM"), RAMBytes(ram));
        MnemonikTabelle mne = NeuesProjekt().Mnemoniks;
        mne[0] = FesteBreite("LOAD INC EXEC", 20);
        Schreiben(Datei(name + ".MNE"), MNEBytes(mne));
        // The marker is an empty file; its presence beside the ROM is what counts. Its spelling is
        // a parameter because the search for it must not depend on upper or lower case.
        Schreiben(Datei(name + "." + markerEndung), "");
    }
};

// ---------------------------------------------------------------- New

TEST_F(ProjektBefehle, NeuLegtDieVierDateienAnUndUebernimmtSie) {
    // These three values differ from those of a new project, so the checks below fail if New
    // writes the files but does not reset the state in memory.
    z().RAMSpeicher[7].Wert = 99;
    z().MikrocodeBemerkungen[5].Markierung = '*';
    z().Mnemoniks[1] = FesteBreite("ADD n", 20);
    p->dialoge.dateien.push_back(Basis());  // typed without an extension
    DateiNeu(m());

    ASSERT_TRUE(p->dialoge.meldungen.empty());
    ASSERT_EQ(p->dialoge.dateiDialoge.size(), 1u);
    const DateiDialogEinstellungen& d = p->dialoge.dateiDialoge[0];
    EXPECT_TRUE(d.speichern);
    EXPECT_EQ(d.titel, "Create New Microcodesimulator File");
    EXPECT_EQ(d.filter, "Trevolin 2.0 (*.ROM)|*.ROM");
    EXPECT_EQ(d.standardEndung, "ROM");
    EXPECT_TRUE(d.ueberschreibenFragen);
    EXPECT_EQ(d.hilfeKontext, 5);

    // The sizes follow from the records: 1024 ROM records of 53 bytes, 2048 RAM records of 4
    // bytes, 256 mnemonics of 20 bytes, and one remark record of 2 + 1 + 512 bytes. Only marked
    // remarks are stored, and a new project marks only address 0.
    EXPECT_EQ(fs::file_size(Datei("proj.ROM")), 54272u);
    EXPECT_EQ(fs::file_size(Datei("proj.RAM")), 8192u);
    EXPECT_EQ(fs::file_size(Datei("proj.MNE")), 5120u);
    EXPECT_EQ(fs::file_size(Datei("proj.BES")), 515u);

    EXPECT_EQ(z().Projektpfad, Basis());
    // New leaves the extension empty, whereas Open takes it over from the chosen file.
    EXPECT_EQ(z().Dateiendung, "");
    EXPECT_EQ(z().ErkundungsmodusAktiv, 0);
    EXPECT_EQ(z().ProjektGeaendert(), 0);
    EXPECT_EQ(z().RAMSpeicher[7].Wert, 0);
    EXPECT_EQ(z().MikrocodeBemerkungen[5].Markierung, ' ');
    EXPECT_EQ(z().MikrocodeBemerkungen[0].Markierung, '*');
    // rfind with start position 0 can only match at the beginning, so this tests for the prefix
    // "Opcode ".
    for (const std::string& mn : z().Mnemoniks) EXPECT_EQ(mn.rfind("Opcode ", 0), 0u) << mn;
    EXPECT_EQ(z().Mikrocode[0x3FF].Adresse, "3FFH");

    for (const char* aufruf : {"EditorenVerwerfen", "AllesEinblenden", "Aktivieren Grundzustand 1",
                               "Aktivieren Einzelphasetaste 0", "Aktivieren Button_Register(0) 0",
                               "Aktivieren Button_Register(7) 0", "Aktivieren Beschreibung 0",
                               "Aktivieren Datei_Sichern 1", "Aktivieren Datei_Sichern_als 1",
                               "Aktivieren Druck_RAM 1", "Aktivieren Druck_MikrocodeROM 1",
                               "Aktivieren Erkundungsmodus 1", "Aktivieren Mikrocodesimulation 0"}) {
        EXPECT_TRUE(Aufgerufen(aufruf)) << aufruf;
    }
    EXPECT_TRUE(Aufgerufen("Fenstertitel Microcodesimulator Trevolyn2000 [" + Basis() + "]"));
    // The hourglass may be shown more than once, but each showing must be matched by a closing, or
    // it would stay on the screen after the command.
    EXPECT_GE(p->dialoge.sanduhrGezeigt, 1);
    EXPECT_EQ(p->dialoge.sanduhrOffen, 0);
}

// The existing project has five marked remarks, so its remark file is longer than that of a new
// one. If New wrote over the beginning of the file without shortening it, four old remarks would
// survive.
TEST_F(ProjektBefehle, NeuUeberEinemBestehendenProjekt) {
    Projektabbild alt = NeuesProjekt();
    for (int a = 0; a < 5; ++a) alt.Bemerkungen[static_cast<std::size_t>(a)].Markierung = '*';
    Dateifehler f;
    ASSERT_TRUE(ProjektSchreiben(Basis(), alt, f));
    Schreiben(Datei("proj.idx"), "");  // a marker in lower case

    Neu();
    EXPECT_EQ(fs::file_size(Datei("proj.BES")), 515u);
    EXPECT_FALSE(fs::exists(Datei("proj.idx")));

    // A second machine reads the project back, so the result comes from the files and not from the
    // memory of the machine that wrote them.
    Pruefstand zweiter;
    zweiter.dialoge.dateien.push_back(Basis() + ".ROM");
    DateiOeffnen(zweiter.maschine);
    int gespeichert = 0;
    for (const Bemerkung& b : zweiter.z().MikrocodeBemerkungen) gespeichert += b.Markierung == '*' ? 1 : 0;
    EXPECT_EQ(gespeichert, 1);
    EXPECT_EQ(zweiter.z().MikrocodeBemerkungen[0].Markierung, '*');
    EXPECT_TRUE(zweiter.dialoge.meldungen.empty());  // no conversion: the marker is gone
}

// In a missing folder none of the four files can be written. The test pins that the message names
// the .BES file, and that the state is taken over only after writing has succeeded: the RAM value
// 99 and exploration mode both remain.
TEST_F(ProjektBefehle, NeuScheitertOhneDenZustandZuAendern) {
    z().RAMSpeicher[7].Wert = 99;
    p->dialoge.dateien.push_back(Basis("fehlt/proj") + ".ROM");
    DateiNeu(m());
    ASSERT_EQ(p->dialoge.meldungen.size(), 1u);
    const auto& meldung = p->dialoge.meldungen[0];
    EXPECT_EQ(meldung.symbol, Symbol::Fehler);
    EXPECT_EQ(meldung.titel, "Error creating the project");
    EXPECT_NE(meldung.text.find(Basis("fehlt/proj") + ".BES"), std::string::npos) << meldung.text;
    EXPECT_NE(meldung.text.find("does not exist"), std::string::npos) << meldung.text;
    EXPECT_EQ(z().ErkundungsmodusAktiv, 1);
    EXPECT_EQ(z().Projektpfad, "Trevolyn");
    EXPECT_EQ(z().RAMSpeicher[7].Wert, 99);
    // No window call at all may be recorded, not even the discarding of the editors. Otherwise a
    // failed New would lose edits that are still open in them.
    EXPECT_TRUE(p->anzeige.aufrufe.empty());
    EXPECT_EQ(p->dialoge.sanduhrOffen, 0);
}

// ---------------------------------------------------------------- cancelling

TEST_F(ProjektBefehle, AbbrechenAendertNichts) {
    struct Fall {
        const char* name;
        std::function<void(Maschine&)> befehl;
        bool frageAbbrechen;  // cancel the save-changes question, else the file dialog
        int dialoge;          // file dialogs expected
    };
    const Fall faelle[] = {
        {"Neu, Frage", DateiNeu, true, 0},
        {"Oeffnen, Frage", DateiOeffnen, true, 0},
        {"Neu, Dialog", DateiNeu, false, 1},
        {"Oeffnen, Dialog", DateiOeffnen, false, 1},
        {"Speichern unter, Dialog", DateiSichernAls, false, 1},
    };
    // The folder is not emptied between rows: Neu writes over the project of the row before, so
    // the change of that row is gone from the files.
    for (const Fall& f : faelle) {
        p = std::make_unique<Pruefstand>(1);
        Neu();
        z().Mikrocode[4].MC = "11";
        z().ROMGeaendert = 1;
        // With "Nein" the question lets the command go on to the file dialog, which finds no
        // queued name and so counts as cancelled. With "Abbrechen" the command must stop before
        // any dialog, hence the expected count of 0.
        p->dialoge.antworten.push_back(f.frageAbbrechen ? Antwort::Abbrechen : Antwort::Nein);
        const std::string rom = Inhalt(Datei("proj.ROM"));

        f.befehl(m());

        EXPECT_EQ(p->dialoge.dateiDialoge.size(), static_cast<std::size_t>(f.dialoge)) << f.name;
        EXPECT_EQ(z().Projektpfad, Basis()) << f.name;
        EXPECT_EQ(z().ProjektGeaendert(), 1) << f.name;
        EXPECT_EQ(z().ErkundungsmodusAktiv, 0) << f.name;
        EXPECT_EQ(z().Mikrocode[4].MC, "11") << f.name;
        EXPECT_TRUE(p->anzeige.aufrufe.empty()) << f.name;
        EXPECT_TRUE(p->dialoge.meldungen.empty()) << f.name;
        EXPECT_EQ(Inhalt(Datei("proj.ROM")), rom) << f.name;

        // A later Save writes where the project was before.
        DateiSichern(m());
        EXPECT_EQ(z().ProjektGeaendert(), 0) << f.name;
        // Record 4 starts at 4 * 53 = 212; after the four characters of the address, MC occupies
        // 216 and 217.
        EXPECT_EQ(Inhalt(Datei("proj.ROM")).substr(4 * 53 + 4, 2), "11") << f.name;
    }
}

// ---------------------------------------------------------------- Open

TEST_F(ProjektBefehle, OeffnenBringtDasGespeicherteProjektZurueck) {
    Neu();
    // The values sit at places where mistakes show: the last ROM address 0x3FF and the last RAM
    // address 2047, besides texts with ü and €, which take several bytes in UTF-8 but stand in
    // fields of fixed width.
    z().Mikrocode[0x10].ALUFC = "1001011";
    z().Mikrocode[0x10].IOSchalter.SetzeText("00001001");
    z().Mnemoniks[0x20] = FesteBreite("JMP ü nm", 20);
    z().MikrocodeBemerkungen[0x3FF].Markierung = '*';
    z().MikrocodeBemerkungen[0x3FF].Text = FesteBreite("Letzte\r\nZeile €", 512);
    z().RAMSpeicher[2047].Wert = 0xFE;
    // Only the ROM flag is set, yet the RAM value is expected back too: Save writes the whole
    // project, not just the group that was changed.
    z().ROMGeaendert = 1;
    DateiSichern(m());
    ASSERT_TRUE(p->dialoge.meldungen.empty());

    Pruefstand zweiter(0);  // German
    zweiter.dialoge.dateien.push_back(Basis() + ".ROM");
    DateiOeffnen(zweiter.maschine);
    ASSERT_TRUE(zweiter.dialoge.meldungen.empty());
    // at() throws when no dialog was recorded, so the test fails cleanly instead of reading past
    // the end of the vector.
    const DateiDialogEinstellungen& d = zweiter.dialoge.dateiDialoge.at(0);
    EXPECT_FALSE(d.speichern);
    EXPECT_TRUE(d.mussExistieren);
    EXPECT_EQ(d.titel, "Mikrocodesimulatordatei öffnen");
    EXPECT_EQ(d.filter, "Trevolin 2.0 (*.ROM)|*.ROM|Trevolin 1.2 (*.IDX)|*.IDX");

    const Zustand& y = zweiter.z();
    EXPECT_EQ(y.Mikrocode, z().Mikrocode);
    EXPECT_EQ(y.Mnemoniks, z().Mnemoniks);
    // The remarks are compared field by field with the address in the output, so that a failure
    // names the remark concerned.
    for (int a = 0; a < kROMGroesse; ++a) {
        const auto i = static_cast<std::size_t>(a);
        EXPECT_EQ(y.MikrocodeBemerkungen[i].Markierung, z().MikrocodeBemerkungen[i].Markierung) << a;
        EXPECT_EQ(y.MikrocodeBemerkungen[i].Text, z().MikrocodeBemerkungen[i].Text) << a;
    }
    for (int a = 0; a < kRAMGroesse; ++a) {
        EXPECT_EQ(y.RAMSpeicher[static_cast<std::size_t>(a)].Wert, z().RAMSpeicher[static_cast<std::size_t>(a)].Wert);
    }
    EXPECT_EQ(y.Projektpfad, Basis());
    EXPECT_EQ(y.Dateiendung, "ROM");
    EXPECT_EQ(y.ErkundungsmodusAktiv, 0);
    EXPECT_EQ(y.ProjektGeaendert(), 0);
    const auto& a = zweiter.anzeige.aufrufe;
    for (const std::string& aufruf : {std::string("EditorenVerwerfen"), std::string("AllesEinblenden"),
                                     std::string("Aktivieren Grundzustand 1"),
                                     "Fenstertitel Mikrocodesimulator Trevolin2000 [" + Basis() + "]"}) {
        EXPECT_NE(std::find(a.begin(), a.end(), aufruf), a.end()) << aufruf;
    }
}

// On a file system that distinguishes case, only the lower-case names exist after the renaming.
// Open must find all four files by their real spelling, not just the one chosen in the dialog.
TEST_F(ProjektBefehle, OeffnenFindetEndungenInKleinbuchstaben) {
    Dateifehler f;
    Projektabbild q = NeuesProjekt();
    q.RAMSpeicher[5].Wert = 5;
    ASSERT_TRUE(ProjektSchreiben(Basis(), q, f));
    const char* const umbenennen[][2] = {{"proj.ROM", "proj.rom"}, {"proj.RAM", "proj.ram"},
                                         {"proj.MNE", "proj.mne"}, {"proj.BES", "proj.bes"}};
    for (const auto& n : umbenennen) fs::rename(Datei(n[0]), Datei(n[1]));
    p->dialoge.dateien.push_back(Basis() + ".rom");
    DateiOeffnen(m());
    ASSERT_TRUE(p->dialoge.meldungen.empty()) << p->dialoge.meldungen[0].text;
    EXPECT_EQ(z().Dateiendung, "rom");
    EXPECT_EQ(z().RAMSpeicher[5].Wert, 5);

    // Saving reuses the spelling on disk: no second copy appears.
    z().ROMGeaendert = 1;
    DateiSichern(m());
    std::vector<std::string> namen;
    // directory_iterator delivers the names in no fixed order, so they are sorted before the
    // comparison. Comparing the whole list also catches leftover temporary files.
    for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"proj.bes", "proj.mne", "proj.ram", "proj.rom"}));
}

// Each row spoils one thing in an otherwise valid project and names the file and reason the
// message must give. The marker row shows that the .IDX file alone decides the layout: a ROM of
// 54272 bytes is then measured against 1024 * 52 = 53248.
TEST_F(ProjektBefehle, OeffnenWeistKaputteProjekteAbUndAendertNichts) {
    struct Fall {
        const char* name;
        std::function<void(ProjektBefehle&)> verderben;
        const char* gewaehlt;   // chosen name, relative to the folder
        const char* datei;      // file named in the message
        const char* grund;      // part of the English message
    };
    const Fall faelle[] = {
        {"MNE fehlt", [](ProjektBefehle& t) { fs::remove(t.Datei("proj.MNE")); }, "proj.ROM", "proj.MNE",
         "The file does not exist."},
        {"gewaehlte ROM fehlt", [](ProjektBefehle& t) { fs::remove(t.Datei("proj.ROM")); }, "proj.ROM", "proj.ROM",
         "The file does not exist."},
        {"BES fehlt", [](ProjektBefehle& t) { fs::remove(t.Datei("proj.BES")); }, "proj.ROM", "proj.BES",
         "The file does not exist."},
        {"ROM gekuerzt", [](ProjektBefehle& t) { fs::resize_file(t.Datei("proj.ROM"), 54272 - 53); }, "proj.ROM",
         "proj.ROM", "54219 bytes long; 54272 bytes are expected"},
        {"ROM-Bit 2",
         [](ProjektBefehle& t) {
             std::string r = Inhalt(t.Datei("proj.ROM"));
             // Record 3, address 002H, begins at 2 * 53 = 106; character 20 of it belongs to the
             // field XBus, and '2' is not a binary digit. Records are counted from 1 in the
             // message, addresses from 0.
             r[2 * 53 + 20] = '2';
             Schreiben(t.Datei("proj.ROM"), r);
         },
         "proj.ROM", "proj.ROM", "Record 3 (ROM address 002H): The field XBus"},
        {"RAM-Wert 300",
         [](ProjektBefehle& t) {
             std::string r = Inhalt(t.Datei("proj.RAM"));
             // Bytes 0 and 1 of a RAM record are the address, bytes 2 and 3 the value. 300 fits
             // the two bytes in the file but not the range of a memory byte, so the file length
             // stays right and only the value check can refuse it.
             r.replace(2, 2, Zahl16(300));
             Schreiben(t.Datei("proj.RAM"), r);
         },
         "proj.ROM", "proj.RAM", "holds the value 300"},
        {"BES-Adresse 2000",
         [](ProjektBefehle& t) { Schreiben(t.Datei("proj.BES"), Zahl16(2000) + "*" + std::string(512, ' ')); },
         "proj.ROM", "proj.BES", "names the address 2000"},
        {"falsche Endung", [](ProjektBefehle&) {}, "proj.TXT", "proj.TXT", "Only files ending in .ROM or .IDX"},
        {"ohne Endung", [](ProjektBefehle&) {}, "proj", "proj", "Only files ending in .ROM or .IDX"},
        {"aeltere Marke neben neuer ROM", [](ProjektBefehle& t) { Schreiben(t.Datei("proj.IDX"), ""); }, "proj.ROM",
         "proj.ROM", "54272 bytes long; 53248 bytes are expected"},
    };
    for (const Fall& f : faelle) {
        // The damage of the row before must not remain, such as a stray proj.IDX, or the next row
        // would fail for the wrong reason.
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        Dateifehler fehler;
        // The project is written directly and not by New, so the machine under test has not yet
        // had any project when Open is called.
        ASSERT_TRUE(ProjektSchreiben(Basis(), NeuesProjekt(), fehler));
        f.verderben(*this);
        p = std::make_unique<Pruefstand>(1);
        // These values stand for work already in memory. A refused Open must leave them alone,
        // even when some files were read successfully before the faulty one was found.
        z().RAMSpeicher[9].Wert = 9;
        z().Mikrocode[1].MC = "10";
        z().Dateiendung = "";

        p->dialoge.dateien.push_back((ordner / f.gewaehlt).string());
        DateiOeffnen(m());

        ASSERT_EQ(p->dialoge.meldungen.size(), 1u) << f.name;
        const auto& meldung = p->dialoge.meldungen[0];
        EXPECT_EQ(meldung.symbol, Symbol::Fehler) << f.name;
        EXPECT_EQ(meldung.titel, "Error opening the project") << f.name;
        // The line break belongs to the searched text: without it the row with the chosen name
        // "proj" would also accept a message about "proj.ROM".
        EXPECT_NE(meldung.text.find("File: " + (ordner / f.datei).string() + "\n"), std::string::npos)
            << f.name << ": " << meldung.text;
        EXPECT_NE(meldung.text.find(f.grund), std::string::npos) << f.name << ": " << meldung.text;
        EXPECT_EQ(z().Projektpfad, "Trevolyn") << f.name;
        EXPECT_EQ(z().Dateiendung, "") << f.name;
        EXPECT_EQ(z().ErkundungsmodusAktiv, 1) << f.name;
        EXPECT_EQ(z().RAMSpeicher[9].Wert, 9) << f.name;
        EXPECT_EQ(z().Mikrocode[1].MC, "10") << f.name;
        // A new project marks address 0 with '*', so a blank here shows that the remarks of the
        // refused project were not taken over.
        EXPECT_EQ(z().MikrocodeBemerkungen[0].Markierung, ' ') << f.name;
        EXPECT_TRUE(p->anzeige.aufrufe.empty()) << f.name;
        EXPECT_EQ(p->dialoge.sanduhrOffen, 0) << f.name;
    }
}

// ---------------------------------------------------------------- the older layout

TEST_F(ProjektBefehle, AeltereProjekteWerdenBeimOeffnenUmgewandelt) {
    struct Fall {
        int sprache;
        const char* marker;   // spelling of the marker on disk
        const char* gewaehlt; // name chosen in the dialog
        const char* titel;
        const char* text;     // with %s for the base path
    };
    const Fall faelle[] = {
        {1, "IDX", "alt.ROM", "File Transformation into 2.0 Format",
         "The Microcodesimulator has transformed the file %s.IDX into a file of version 2.0. Try again loading!"},
        {0, "idx", "alt.idx", "Datei-Umwandlung in 2.0 Format",
         "Der Mikrocodesimulator hat die Datei %s.idx in eine Datei für Version 2.0 umgewandelt. Versuche nochmals zu laden!"},
        {1, "Idx", "alt.rom", "File Transformation into 2.0 Format",
         "The Microcodesimulator has transformed the file %s.IDX into a file of version 2.0. Try again loading!"},
    };
    // The three rows vary the spelling of the marker and of the chosen name independently. In the
    // last one the marker is "Idx" on disk and "alt.rom" is chosen, and the message still says
    // ".IDX": it does not repeat the spelling on disk.
    for (const Fall& f : faelle) {
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        AltesProjekt("alt", f.marker);
        p = std::make_unique<Pruefstand>(f.sprache);
        p->dialoge.dateien.push_back((ordner / f.gewaehlt).string());
        DateiOeffnen(m());

        ASSERT_EQ(p->dialoge.meldungen.size(), 1u) << f.gewaehlt;
        const auto& meldung = p->dialoge.meldungen[0];
        std::string text = f.text;
        // The base path holds the random test folder, so the expected text can be completed only
        // here. The comparison below is exact, punctuation included.
        text.replace(text.find("%s"), 2, Basis("alt"));
        EXPECT_EQ(meldung.symbol, Symbol::Ausrufezeichen);
        EXPECT_EQ(meldung.titel, f.titel);
        EXPECT_EQ(meldung.text, text);
        EXPECT_EQ(p->dialoge.sanduhrOffen, 0);
        EXPECT_EQ(z().Projektpfad, Basis("alt"));
        // The six ALU characters "101010" get a leading zero to fill the seven of the current
        // layout. Address 8 checks that the neighbouring record was not affected.
        EXPECT_EQ(z().Mikrocode[9].ALUFC, "0101010");
        EXPECT_EQ(z().Mikrocode[8].ALUFC, "0000000");
        EXPECT_EQ(z().MikrocodeBemerkungen[3].Markierung, '*');
        EXPECT_EQ(z().MikrocodeBemerkungen[3].Text, FesteBreite("Ältere Bemerkung\r\n", 512));
        EXPECT_EQ(z().RAMSpeicher[100].Wert, 0x42);
        EXPECT_EQ(z().ProjektGeaendert(), 0);
        EXPECT_EQ(z().ErkundungsmodusAktiv, 0);

        // Written in the current layout, marker gone.
        EXPECT_FALSE(ProjektdateiVorhanden(Basis("alt"), "IDX")) << f.gewaehlt;
        // The ROM grows from 1024 * 52 to 1024 * 53 bytes, and the single remark from 514 to 515
        // through its marking byte.
        EXPECT_EQ(fs::file_size(Projektdatei(Basis("alt"), "ROM")), 54272u);
        EXPECT_EQ(fs::file_size(Projektdatei(Basis("alt"), "BES")), 515u);

        // Opening it again reads the current layout and gives the same state.
        Pruefstand wieder(f.sprache);
        wieder.dialoge.dateien.push_back(Basis("alt") + ".ROM");
        DateiOeffnen(wieder.maschine);
        EXPECT_TRUE(wieder.dialoge.meldungen.empty());
        // The extension now comes from the chosen .ROM file, and no message appears: without the
        // marker the project counts as current and is not converted a second time.
        EXPECT_EQ(wieder.z().Dateiendung, "ROM");
        EXPECT_EQ(wieder.z().Mikrocode, z().Mikrocode);
        EXPECT_EQ(wieder.z().Mnemoniks, z().Mnemoniks);
        EXPECT_EQ(wieder.z().MikrocodeBemerkungen[3].Text, z().MikrocodeBemerkungen[3].Text);
        EXPECT_EQ(wieder.z().RAMSpeicher[100].Wert, 0x42);
    }
}

// Two failures at different moments: in the first, reading already fails and nothing is loaded; in
// the second, the project is loaded but its conversion on disk is undone. In both the marker and
// the older files must remain, because current files beside a marker would be refused on the next
// Open.
TEST_F(ProjektBefehle, UmwandlungDieNichtSchreibenKannBehaeltDieMarke) {
    AltesProjekt("alt");
    fs::remove(Datei("alt.MNE"));
    // The ".MNE" is missing: reading fails before anything is converted.
    p->dialoge.dateien.push_back(Basis("alt") + ".ROM");
    DateiOeffnen(m());
    ASSERT_EQ(p->dialoge.meldungen.size(), 1u);
    EXPECT_EQ(p->dialoge.meldungen[0].titel, "Error opening the project");
    EXPECT_TRUE(fs::exists(Datei("alt.IDX")));
    EXPECT_EQ(fs::file_size(Datei("alt.ROM")), 1024u * 52);

    // Readable and written, but the marker cannot be removed: the converted files go back too, so
    // that the next Open still finds an older-layout project with its marker.
    AltesProjekt("alt2");
    p = std::make_unique<Pruefstand>(1);
    p->dialoge.dateien.push_back(Basis("alt2") + ".ROM");
    {
        // The fault makes the first move step fail with EPERM. It lives only inside this block, so
        // that the later Save meets no obstacle; the count after Open proves that the step was
        // really reached.
        test::Stoerung marke(Dateischritt::Verschieben, 1, EPERM);  // the marker
        DateiOeffnen(m());
        EXPECT_EQ(marke.aufrufe, 1);
    }
    ASSERT_EQ(p->dialoge.meldungen.size(), 1u);
    EXPECT_EQ(p->dialoge.meldungen[0].symbol, Symbol::Fehler);
    EXPECT_EQ(p->dialoge.meldungen[0].titel, "Error transforming into the 2.0 format");
    EXPECT_TRUE(fs::exists(Datei("alt2.IDX")));
    EXPECT_EQ(fs::file_size(Datei("alt2.ROM")), 1024u * 52);   // nothing half converted
    EXPECT_EQ(fs::file_size(Datei("alt2.BES")), 514u);
    EXPECT_EQ(z().Projektpfad, Basis("alt2"));                  // the project itself is loaded
    // The extension stays "IDX" after the failed conversion. The state thus still records that the
    // files are in the older layout.
    EXPECT_EQ(z().Dateiendung, "IDX");
    EXPECT_EQ(z().Mikrocode[9].ALUFC, "0101010");

    // Once the way is free, Save converts it and says so.
    p->dialoge.meldungen.clear();
    // The test sets no change flag before this Save; the conversion still has to be made up for.
    DateiSichern(m());
    ASSERT_EQ(p->dialoge.meldungen.size(), 1u);
    EXPECT_EQ(p->dialoge.meldungen[0].symbol, Symbol::Ausrufezeichen);
    EXPECT_EQ(p->dialoge.meldungen[0].titel, "File Transformation into Microcodesimulators 2.0 Format");
    // The text differs from the one shown by Open: it does not ask for another loading and ends
    // with a blank, which counts in the exact comparison.
    EXPECT_EQ(p->dialoge.meldungen[0].text, "The Microcodesimulator has transformed the file " + Basis("alt2") +
                                                ".IDX into a file of version 2.0. ");
    EXPECT_FALSE(fs::exists(Datei("alt2.IDX")));
    EXPECT_EQ(fs::file_size(Datei("alt2.ROM")), 54272u);
}

// ---------------------------------------------------------------- Save and Save As

TEST_F(ProjektBefehle, SichernSchreibtNurEinGeaendertesProjekt) {
    Neu();
    // The removed file serves as a probe: if Save wrote an unchanged project, it would reappear.
    fs::remove(Datei("proj.ROM"));
    DateiSichern(m());
    EXPECT_FALSE(fs::exists(Datei("proj.ROM")));
    EXPECT_EQ(p->dialoge.sanduhrGezeigt, 1);  // only New's

    z().Mikrocode[2].Byteformat = "11";
    z().ROMGeaendert = 1;
    DateiSichern(m());
    EXPECT_EQ(z().ProjektGeaendert(), 0);
    // Byteformat is the last field: record 2 starts at 106, and characters 51 and 52 close its 53.
    EXPECT_EQ(Inhalt(Datei("proj.ROM")).substr(2 * 53 + 51, 2), "11");

    // A changed RAM alone is saved too, and Save clears both groups.
    z().RAMSpeicher[1].Wert = 0x55;
    z().RAMGeaendert = 1;
    DateiSichern(m());
    // RAM record 1 starts at byte 4, and its value follows the two address bytes, so the low byte
    // of the value is byte 6.
    EXPECT_EQ(Inhalt(Datei("proj.RAM")).substr(6, 1), "\x55");
    EXPECT_EQ(z().ROMGeaendert, 0);
    EXPECT_EQ(z().RAMGeaendert, 0);
    EXPECT_TRUE(p->dialoge.meldungen.empty());
    EXPECT_EQ(p->dialoge.sanduhrOffen, 0);
}

TEST_F(ProjektBefehle, SichernImErkundungsmodusSchreibtNichts) {
    // A set change flag and the older extension would each be a reason to write. Exploration mode
    // must win over both, without a dialog or an hourglass.
    z().ROMGeaendert = 1;
    z().Dateiendung = "IDX";
    DateiSichern(m());
    EXPECT_TRUE(p->dialoge.dateiDialoge.empty());
    EXPECT_EQ(p->dialoge.sanduhrGezeigt, 0);
    // The path is relative on purpose: "Trevolyn" is the name without a folder, so a file written
    // by mistake would land in the working folder and not in the test folder.
    EXPECT_FALSE(fs::exists("Trevolyn.ROM"));
}

TEST_F(ProjektBefehle, SpeichernUnterSchreibtUnterDemNeuenNamen) {
    Neu("a");
    Schreiben(Datei("b.IDX"), "");  // a marker beside the new name
    z().Dateiendung = "ROM";
    p->dialoge.dateien.push_back(Basis("b"));  // typed without an extension
    DateiSichernAls(m());
    ASSERT_TRUE(p->dialoge.meldungen.empty());
    const DateiDialogEinstellungen& d = p->dialoge.dateiDialoge.at(0);
    EXPECT_TRUE(d.speichern);
    EXPECT_TRUE(d.ueberschreibenFragen);
    EXPECT_EQ(d.titel, "Save Microcodesimulator File As");
    EXPECT_EQ(z().Projektpfad, Basis("b"));
    EXPECT_EQ(z().Dateiendung, "ROM");
    EXPECT_EQ(z().ProjektGeaendert(), 0);
    // The complete list is compared, not just searched: Save As may change the window title only.
    // Editors are neither discarded nor closed, since the project in memory stays the same.
    EXPECT_EQ(p->anzeige.aufrufe, std::vector<std::string>{"Fenstertitel Microcodesimulator Trevolyn2000 [" + Basis("b") + "]"});
    for (const char* e : {"b.ROM", "b.RAM", "b.MNE", "b.BES"}) EXPECT_TRUE(fs::exists(Datei(e))) << e;
    EXPECT_FALSE(fs::exists(Datei("b.IDX")));

    // After a Save As, Save writes to the new path.
    const std::string a = Inhalt(Datei("a.RAM"));
    z().RAMSpeicher[1].Wert = 0x77;
    z().ROMGeaendert = 1;
    DateiSichern(m());
    // Record 1 is address 01 00 and value 77 00. The explicit length 4 is needed because the
    // string constructor would otherwise stop at the first zero byte.
    EXPECT_EQ(Inhalt(Datei("b.RAM")).substr(4, 4), std::string("\x01\x00\x77\x00", 4));
    EXPECT_EQ(Inhalt(Datei("a.RAM")), a);
}

// Every way of saving must report a write failure with the same box and keep the project marked as
// changed. The rows differ in the command, in the file that is blocked, and in whether the command
// has a result to check.
TEST_F(ProjektBefehle, SchreibfehlerWirdGemeldetUndDasProjektBleibtGeaendert) {
    struct Fall {
        const char* name;
        std::function<int(ProjektBefehle&)> befehl;  // returns what AenderungenSichern returned, else -1
        const char* ziel;                            // the file that cannot be written
        int ergebnis;
    };
    const Fall faelle[] = {
        {"Speichern", [](ProjektBefehle& t) { DateiSichern(t.m()); return -1; }, "proj.ROM", -1},
        {"Frage, Ja", [](ProjektBefehle& t) {
             t.p->dialoge.antworten.push_back(Antwort::Ja);
             return AenderungenSichern(t.m());
         }, "proj.ROM", 0},
        {"Neu, Frage Ja", [](ProjektBefehle& t) {
             t.p->dialoge.antworten.push_back(Antwort::Ja);
             t.p->dialoge.dateien.push_back(t.Basis("anders"));
             // The name "anders" is queued although it must not be used: were New to go on after
             // the failed saving, it would create that project, and the check for anders.ROM at
             // the end would notice.
             DateiNeu(t.m());
             return -1;
         }, "proj.ROM", -1},
        {"Speichern unter", [](ProjektBefehle& t) {
             t.p->dialoge.dateien.push_back(t.Basis("neu") + ".ROM");
             DateiSichernAls(t.m());
             return -1;
         }, "neu.ROM", -1},
        {"Speichern eines Editors", [](ProjektBefehle& t) {
             Dateifehler fehler;
             EXPECT_FALSE(DateigruppeSchreiben(t.Basis(), t.z(), Dateigruppe::ROMEditor, fehler));
             SpeicherfehlerZeigen(t.m(), fehler);  // the same box as Save
             return -1;
         }, "proj.ROM", -1},
    };
    for (const Fall& f : faelle) {
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        p = std::make_unique<Pruefstand>(0);
        Neu();
        const std::string bes = Inhalt(Datei("proj.BES"));
        fs::remove(Datei("proj.ROM"));
        // A folder in the place of the file makes writing fail whatever rights the user has, and
        // gives a reason text of its own.
        fs::create_directory(Datei(f.ziel));
        // With a second marked remark the .BES would grow from 515 to 1030 bytes. The comparison
        // with the old content therefore shows whether it was replaced before the failure at the
        // ROM was noticed.
        z().MikrocodeBemerkungen[1].Markierung = '*';
        z().ROMGeaendert = 1;

        const int ergebnis = f.befehl(*this);

        EXPECT_EQ(ergebnis, f.ergebnis) << f.name;
        ASSERT_EQ(p->dialoge.meldungen.size(), 1u) << f.name;
        const auto& meldung = p->dialoge.meldungen[0];
        EXPECT_EQ(meldung.symbol, Symbol::Fehler) << f.name;
        EXPECT_EQ(meldung.titel, "Fehler beim Speichern des Projekts") << f.name;
        EXPECT_NE(meldung.text.find("Datei: " + (ordner / f.ziel).string() + "\n"), std::string::npos) << meldung.text;
        EXPECT_NE(meldung.text.find("An dieser Stelle steht ein Ordner."), std::string::npos) << meldung.text;
        EXPECT_EQ(z().ProjektGeaendert(), 1) << f.name;
        EXPECT_EQ(z().Projektpfad, Basis()) << f.name;
        EXPECT_EQ(Inhalt(Datei("proj.BES")), bes) << f.name;  // no file of the project was replaced
        EXPECT_EQ(p->dialoge.sanduhrOffen, 0) << f.name;
        EXPECT_FALSE(fs::exists(Datei("anders.ROM"))) << f.name;  // New did not go on
    }
}

TEST_F(ProjektBefehle, SichernInSchreibgeschuetztemOrdner) {
    Neu();
    const std::string rom = Inhalt(Datei("proj.ROM"));
    test::Schreibschutz schutz(ordner);
    // Where the protection has no effect, Save would succeed and the test would fail without
    // cause, so it is skipped.
    if (!schutz.wirksam) GTEST_SKIP() << "this file system cannot make the folder read-only";

    z().Mikrocode[0].MC = "11";
    z().ROMGeaendert = 1;
    // One answer is enough for two attempts: only AenderungenSichern asks, while DateiSichern
    // saves directly. Each attempt shows its own message, hence the two expected below.
    p->dialoge.antworten.push_back(Antwort::Ja);
    EXPECT_EQ(AenderungenSichern(m()), 0);
    DateiSichern(m());
    ASSERT_EQ(p->dialoge.meldungen.size(), 2u);
    for (const auto& meldung : p->dialoge.meldungen) {
        EXPECT_EQ(meldung.titel, "Error saving the project");
        EXPECT_NE(meldung.text.find("File: " + Basis() + ".BES\nReason: Access denied."), std::string::npos)
            << meldung.text;
    }
    EXPECT_EQ(z().ProjektGeaendert(), 1);
    EXPECT_EQ(Inhalt(Datei("proj.ROM")), rom);
}

TEST_F(ProjektBefehle, ProjektOhneNamenWirdNieStillImArbeitsordnerGespeichert) {
    // Microcode simulation entered from the menu: only the short name.
    z().ErkundungsmodusAktiv = 0;
    z().ROMGeaendert = 1;
    ASSERT_TRUE(ProjektOhneNamen(z()));

    DateiSichern(m());  // Save As dialog, cancelled
    ASSERT_EQ(p->dialoge.dateiDialoge.size(), 1u);
    EXPECT_EQ(p->dialoge.dateiDialoge[0].titel, "Save Microcodesimulator File As");
    EXPECT_FALSE(fs::exists("Trevolyn.ROM"));
    EXPECT_EQ(z().ProjektGeaendert(), 1);

    p->dialoge.antworten.push_back(Antwort::Ja);  // Yes, then the Save As dialog cancelled
    // "Ja" followed by a cancelled dialog counts as not saved. The result must be 0, or the caller
    // would go on and discard the changes.
    EXPECT_EQ(AenderungenSichern(m()), 0);
    EXPECT_EQ(p->dialoge.dateiDialoge.size(), 2u);
    EXPECT_FALSE(fs::exists("Trevolyn.BES"));

    p->dialoge.antworten.push_back(Antwort::Ja);
    p->dialoge.dateien.push_back(Basis("benannt") + ".ROM");
    // Now the same path succeeds: the question leads through the Save As dialog, the project takes
    // over the chosen name, and 1 lets the caller continue.
    EXPECT_EQ(AenderungenSichern(m()), 1);
    EXPECT_EQ(z().Projektpfad, Basis("benannt"));
    EXPECT_EQ(z().ProjektGeaendert(), 0);
    EXPECT_EQ(fs::file_size(Datei("benannt.ROM")), 54272u);
    EXPECT_FALSE(ProjektOhneNamen(z()));
}

// ---------------------------------------------------------------- the save-changes question

TEST_F(ProjektBefehle, AenderungenSichernFragtNurBeiGeaendertemProjekt) {
    struct Fall {
        const char* name;
        int erkundung, rom, ram, sprache;
        bool editorHaeltAenderung;  // the ROM editor still holds an unstored remark edit
        std::vector<Antwort> antworten;
        // 1 means that the caller may go on, 0 that it must stop. "Nein" gives 1 as well, although
        // the project stays marked as changed: the user has agreed to lose the changes.
        int ergebnis;
        bool gefragt, geschrieben;
        int geaendertDanach;
    };
    const Fall faelle[] = {
        {"Erkundungsmodus", 1, 1, 0, 1, false, {}, 1, false, false, 1},
        {"unveraendert", 0, 0, 0, 1, false, {}, 1, false, false, 0},
        {"Nein", 0, 1, 0, 1, false, {Antwort::Nein}, 1, true, false, 1},
        {"Abbrechen", 0, 1, 0, 1, false, {Antwort::Abbrechen}, 0, true, false, 1},
        {"Ja", 0, 1, 0, 1, false, {Antwort::Ja}, 1, true, true, 0},
        {"Ja, deutsch", 0, 1, 0, 0, false, {Antwort::Ja}, 1, true, true, 0},
        {"nur RAM geaendert", 0, 0, 1, 1, false, {Antwort::Ja}, 1, true, true, 0},
        {"beide geaendert", 0, 1, 1, 1, false, {Antwort::Ja}, 1, true, true, 0},
        {"Editor haelt Aenderung", 0, 0, 0, 1, true, {Antwort::Ja}, 1, true, true, 0},
    };
    for (const Fall& f : faelle) {
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        p = std::make_unique<Pruefstand>(f.sprache);
        Neu();
        // The marker and the missing RAM file are probes for one saving: it would create proj.RAM
        // again and remove proj.IDX. Without saving, both stay as they are here.
        Schreiben(Datei("proj.IDX"), "");
        fs::remove(Datei("proj.RAM"));
        z().ErkundungsmodusAktiv = f.erkundung;
        z().ROMGeaendert = f.rom;
        z().RAMGeaendert = f.ram;
        // Stands for an editor that hands over its pending edit only when asked. The flags are 0
        // until then, so the editors must be asked before the flags are examined, or the edit
        // would be lost without a question.
        if (f.editorHaeltAenderung) p->anzeige.beimUebernehmen = [this] { z().ROMGeaendert = 1; };
        for (Antwort a : f.antworten) p->dialoge.antworten.push_back(a);

        EXPECT_EQ(AenderungenSichern(m()), f.ergebnis) << f.name;
        EXPECT_EQ(p->dialoge.fragen.size(), f.gefragt ? 1u : 0u) << f.name;
        if (f.gefragt) {
            const auto& frage = p->dialoge.fragen[0];
            EXPECT_EQ(frage.titel, f.sprache == 0 ? "Mikrocodesimulator-Dateien sichern" : "Saving Microcodesimulator files");
            EXPECT_EQ(frage.text, f.sprache == 0
                                      ? "Änderungen des aktuellen Mikrocodes wurden noch nicht gesichert? Daten jetzt sichern?"
                                      : "Changes of the current microcodesimulator file have not been saved yet? Saving files now?");
        }
        EXPECT_EQ(fs::exists(Datei("proj.RAM")), f.geschrieben) << f.name;
        EXPECT_EQ(fs::exists(Datei("proj.IDX")), !f.geschrieben) << f.name;
        EXPECT_EQ(z().ProjektGeaendert(), f.geaendertDanach) << f.name;
        // Checks the two flags themselves besides the combined result, so that saving has to clear
        // both groups even when only one was set.
        EXPECT_EQ(z().ROMGeaendert | z().RAMGeaendert, f.geaendertDanach) << f.name;
        // The editors are asked exactly once in every row, also in exploration mode and when
        // nothing was changed before.
        EXPECT_EQ(p->anzeige.uebernommen, 1) << f.name;
        EXPECT_TRUE(p->dialoge.meldungen.empty()) << f.name;
        EXPECT_EQ(p->dialoge.sanduhrOffen, 0) << f.name;
    }
}

// ---------------------------------------------------------------- timed runs

TEST_F(ProjektBefehle, BefehleHaltenEinenZeitgesteuertenLaufAn) {
    struct Fall {
        const char* name;
        std::function<void(Maschine&)> befehl;
    };
    const Fall faelle[] = {
        {"Neu", DateiNeu},
        {"Oeffnen", DateiOeffnen},
        {"Speichern unter", DateiSichernAls},
        {"Frage", [](Maschine& mm) { AenderungenSichern(mm); }},
    };
    for (const Fall& f : faelle) {
        p = std::make_unique<Pruefstand>(1);
        z().ErkundungsmodusAktiv = 0;
        // The set flag leads to the question, which is then cancelled; Save As gets no file name
        // and ends in its dialog. No row completes its command, so the test shows that the run
        // stops even then and is not resumed.
        z().ROMGeaendert = 1;
        p->uhr.aktiv = true;
        z().ZyklusLaeuft = 1;
        z().ProgrammLaeuft = 1;
        p->dialoge.antworten.push_back(Antwort::Abbrechen);
        f.befehl(m());
        // The clock and both flags must go together: a flag left at 1 would report a run that no
        // clock drives any more.
        EXPECT_FALSE(p->uhr.aktiv) << f.name;
        EXPECT_EQ(z().ZyklusLaeuft, 0) << f.name;
        EXPECT_EQ(z().ProgrammLaeuft, 0) << f.name;
    }
}

}  // namespace
}  // namespace trevolin
