// Save then Open of a project that stores all 1024 remarks, in a folder of the build tree: saves are
// durable (fsync), and a RAM disk such as a tmpfs /tmp would flush nothing.
#include "core_stille_anzeige.h"
#include "maschine.h"
#include "projektbefehle.h"
#include "zustand.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace trevolin {
namespace {

// Every file dialog chooses the project's ".ROM"; a message box counts as a failure.
class FesteDialoge : public Dialoge {
public:
    std::string datei;
    // Raised only by Meldung and read once after the loop, so a failure in any pass is noticed.
    int meldungen = 0;
    void Meldung(Symbol, const std::string&, const std::string&) override { ++meldungen; }
    Antwort FrageJaNein(const std::string&, const std::string&) override { return Antwort::Nein; }
    Antwort FrageJaNeinAbbrechen(const std::string&, const std::string&) override { return Antwort::Nein; }
    Antwort FrageJaNeinStandardNein(const std::string&, const std::string&) override { return Antwort::Nein; }
    Antwort WiederholenAbbrechen(Symbol, const std::string&, const std::string&) override { return Antwort::Abbrechen; }
    std::string DateiDialog(const DateiDialogEinstellungen&) override { return datei; }
    std::unique_ptr<Sanduhr> SanduhrZeigen() override { return std::make_unique<Sanduhr>(); }
};

// Keeps no state: TaktgeberAktiv stays false even after TaktgeberAktivieren(true), unlike the
// clock of the machine benchmark.
class StehendeUhr : public Uhr {
public:
    void TaktgeberAktivieren(bool) override {}
    bool TaktgeberAktiv() const override { return false; }
    void Warten(int) override {}
};

void BM_ProjektSpeichernOeffnen(benchmark::State& state) {
    namespace fs = std::filesystem;
    // Two random numbers in the name keep runs that share the build tree out of each other's
    // files. A folder that cannot be created throws here, before anything is timed.
    std::random_device zufall;
    const fs::path ordner =
        fs::path(TREVOLIN_BENCH_ORDNER) / ("trevolin-bench-" + std::to_string(zufall()) + std::to_string(zufall()));
    fs::create_directories(ordner);

    auto z = std::make_unique<Zustand>();
    StilleAnzeige anzeige;
    FesteDialoge dialoge;
    StehendeUhr uhr;
    StandardZufall rng;
    Maschine m(*z, anzeige, dialoge, uhr, rng);
    ALUBefehleInitialisieren(*z);
    MCARModiInitialisieren(*z);
    BemerkungenInitialisieren(*z);
    SpeicherInitialisieren(*z);
    for (int a = 0; a < kROMGroesse; ++a) {
        Bemerkung& b = z->MikrocodeBemerkungen[static_cast<std::size_t>(a)];
        b.Markierung = '*';
        // Each remark differs by its number and holds umlauts and a CRLF line break, so the round
        // trip covers non-ASCII and two-line text; all are brought to the width kBemerkungBreite.
        b.Text = FesteBreite("Bemerkung " + std::to_string(a) + " äöü\r\nZweite Zeile", kBemerkungBreite);
    }
    z->ErkundungsmodusAktiv = 0;
    z->Projektpfad = (ordner / "bench").string();
    // The dialog's answer is the project path plus ".ROM", so Save and Open work on the same
    // project in every pass.
    dialoge.datei = z->Projektpfad + ".ROM";

    for (auto _ : state) {
        // Set again in each pass, so every save starts with the ROM marked as changed, whatever
        // the previous Save and Open left in the flag.
        z->ROMGeaendert = 1;
        DateiSichern(m);
        DateiOeffnen(m);
    }
    // Marks the whole run as failed, so times from passes with a failed save or open do not count
    // as a result.
    if (dialoge.meldungen != 0) state.SkipWithError("a file command reported a failure");

    // With an error code remove_all does not throw, so a failed cleanup leaves the folder behind
    // but does not end the benchmark.
    std::error_code ec;
    fs::remove_all(ordner, ec);
}
BENCHMARK(BM_ProjektSpeichernOeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trevolin
