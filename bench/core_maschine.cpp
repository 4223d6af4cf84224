// Three-phase steps per second of the machine on a small microprogram, with a display that
// discards every text.
#include "core_stille_anzeige.h"
#include "maschine.h"
#include "zahlen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace trevolin {
namespace {

// Times the machine's step without a window or a user. A Zustand gets its tables and a small
// looping microprogram, then a Maschine working on it runs one three-phase step per iteration.
// Dialogs and clock answer at once, so neither a question nor a delay enters the time. State
// carries over between iterations, so the result is an average over the microinstructions passed
// through.
class StilleDialoge : public Dialoge {
public:
    void Meldung(Symbol, const std::string&, const std::string&) override {}
    Antwort FrageJaNein(const std::string&, const std::string&) override { return Antwort::Nein; }
    Antwort FrageJaNeinAbbrechen(const std::string&, const std::string&) override { return Antwort::Abbrechen; }
    Antwort FrageJaNeinStandardNein(const std::string&, const std::string&) override { return Antwort::Nein; }
    Antwort WiederholenAbbrechen(Symbol, const std::string&, const std::string&) override { return Antwort::Abbrechen; }
    std::string DateiDialog(const DateiDialogEinstellungen&) override { return std::string(); }
    std::unique_ptr<Sanduhr> SanduhrZeigen() override { return std::make_unique<Sanduhr>(); }
};

// Warten returns at once whatever delay is asked for, but the on/off flag is kept: TaktgeberAktiv
// reports the last value given to TaktgeberAktivieren, false at first.
class OhneWarten : public Uhr {
public:
    void TaktgeberAktivieren(bool an) override { aktiv_ = an; }
    bool TaktgeberAktiv() const override { return aktiv_; }
    void Warten(int) override {}

private:
    bool aktiv_ = false;
};

// Overwrites microinstruction `a` in place. `mcn` packs two fields and needs six characters:
// "011000" gives Sprungmode "01" and Maske "1000".
void Befehl(Zustand& z, int a, const char* mc, const char* mcn, const char* alufc, const char* x,
            const char* y, const char* zbus, const char* io, const char* format) {
    Mikrocodebefehl& m = z.Mikrocode[static_cast<std::size_t>(a)];
    m.MC = mc;
    m.MCN.Sprungmode = std::string(mcn, 2);
    m.MCN.Maske = std::string(mcn + 2, 4);
    m.ALUFC = alufc;
    m.XBus = x;
    m.YBus = y;
    m.ZBus = zbus;
    m.IOSchalter.SetzeText(io);
    m.Byteformat = format;
}

// Segment 0 fetches the opcode at R0 (every RAM byte is opcode 1); segment 1 adds R2 to R1,
// writes the sum's low byte at the sum's address, counts R3 down and jumps back into itself when
// R3 reaches zero, else returns to the fetch.
void Mikroprogramm(Zustand& z) {
    z.Mnemoniks[0] = FesteBreite("LOAD-INC-EXECUTE", kMnemonikBreite);
    z.Mnemoniks[1] = FesteBreite("ADDST", kMnemonikBreite);
    Befehl(z, 0, "01", "000000", "0000010", "10000000", "00000000", "00000000", "10000000", "00");
    Befehl(z, 1, "11", "000000", "0001001", "10000000", "00000000", "10000000", "00001001", "00");
    // A segment spans four microinstructions, so opcode 1 starts at address 4 x 1 = 4.
    Befehl(z, 4, "01", "000000", "1001011", "01000000", "00100000", "01000000", "00000000", "00");
    Befehl(z, 5, "01", "000000", "0000010", "01000000", "00000000", "00000000", "11000010", "00");
    Befehl(z, 6, "11", "011000", "1001010", "00010000", "00000000", "00010000", "00000000", "00");
    Befehl(z, 7, "00", "000000", "0000000", "00000000", "00000000", "00000000", "00000000", "00");
    for (RAMZelle& c : z.RAMSpeicher) c.Wert = 1;
}

void BM_DreiphasentaktSchleife(benchmark::State& state) {
    auto z = std::make_unique<Zustand>();
    z->Sprache = 1;
    ALUBefehleInitialisieren(*z);
    MCARModiInitialisieren(*z);
    BemerkungenInitialisieren(*z);
    SpeicherInitialisieren(*z);
    Mikroprogramm(*z);
    z->ErkundungsmodusAktiv = 0;

    StilleAnzeige anzeige;
    StilleDialoge dialoge;
    OhneWarten uhr;
    StandardZufall zufall;
    Maschine m(*z, anzeige, dialoge, uhr, zufall);
    m.GrundzustandHerstellen();
    // Set after GrundzustandHerstellen, so these values hold whatever the reset leaves in the
    // registers: fetching starts at address 0, each addition adds 3 and the countdown starts at 5.
    z->AllzweckregisterWert[0] = 0;
    z->AllzweckregisterWert[2] = 3;
    z->AllzweckregisterWert[3] = 5;

    for (auto _ : state) {
        m.DreiphasentaktAusfuehren();
    }
    benchmark::DoNotOptimize(z->AllzweckregisterWert[1]);
    // One iteration is one step, so the reported items per second are three-phase steps per
    // second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_DreiphasentaktSchleife);

}  // namespace
}  // namespace trevolin
