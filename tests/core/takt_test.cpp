// Clock: single phases, three-phase steps, the cycle and break-point runs on the tick, the step
// delay slider.
#include "fakes.h"
#include "zahlen.h"

#include <gtest/gtest.h>

namespace trevolin {
namespace {

using test::Mikrobefehl;
using test::Pruefstand;

// A tiny machine: segment 0 fetches the opcode at R0 and increments R0, segment 1 ("INC A")
// increments R1, segment 2 ("HALT") loops on itself.
void KleinesProgramm(Zustand& z) {
    // Runs find their segments by mnemonic, and a segment spans four addresses. Segment 0
    // therefore gives halt address 0, and opcode 1 jumps to 4 x 1 = 004H.
    z.Mnemoniks[0] = FesteBreite("Load-Inc-Execute", 20);
    z.Mnemoniks[1] = FesteBreite("INC A", 20);
    // 000H: MAR := R0, next 001H
    Mikrobefehl(z, 0, "01", "000000", "0000010", "10000000", "", "", "10000000", "00");
    // 001H: read, MCOP := MDR, R0 := R0 + 1, jump to 4 x MCOP
    Mikrobefehl(z, 1, "11", "000000", "0001001", "10000000", "", "10000000", "00001001", "00");
    // 004H: R1 := R1 + 1, next 000H
    Mikrobefehl(z, 4, "00", "000000", "0001001", "01000000", "", "01000000", "00000000", "00");
}

// Bench for whole runs. Write the program first, then call Start(), then click a run button and
// tick by hand.
struct Taktstand : Pruefstand {
    explicit Taktstand(int sprache = 1) : Pruefstand(sprache) {}
    void Start() {
        Simulation();
        // R0 serves as the program counter and R1 as the accumulator. Both are set after
        // Simulation(), so the tests do not depend on what that call leaves there.
        z().AllzweckregisterWert[0] = 0;
        z().AllzweckregisterWert[1] = 41;
        // Drops the timer switches made so far, so that a test sees those of its own run.
        uhr.schaltungen.clear();
    }
    // Ticks until the timer is off; returns the number of ticks.
    int TicksBisHalt(int hoechstens = 1000) {
        int n = 0;
        // The limit keeps a run that never reaches its halt address from hanging the test. A
        // caller tells the two endings apart by uhr.aktiv.
        while (uhr.aktiv && n < hoechstens) {
            maschine.TaktgeberTick();
            ++n;
        }
        return n;
    }
};

// Phase holds the phase last carried out, so the next one is Phase mod 3 + 1: 0 leads to 1 and 3
// leads back to 1.
TEST(Takt, EinzelphaseFolgtPhaseModDrei) {
    Pruefstand p;
    p.z().Phase = 0;  // no step since start: the get phase comes first
    std::vector<int> phasen;
    for (int i = 0; i < 4; ++i) {
        p.maschine.Einzelphase();
        phasen.push_back(p.z().Phase);
    }
    EXPECT_EQ(phasen, (std::vector<int>{1, 2, 3, 1}));
    // The lines drawn belong to the phase that comes next, one ahead of the phase just finished.
    const std::vector<std::string> linien = {"Leitungen 2", "Leitungen 3", "Leitungen 1", "Leitungen 2"};
    std::vector<std::string> gefunden;
    for (const auto& a : p.anzeige.aufrufe) {
        if (a.rfind("Leitungen", 0) == 0) gefunden.push_back(a);
    }
    EXPECT_EQ(gefunden, linien);
}

TEST(Takt, DreiphasentaktVollendetDenTakt) {
    struct Fall { int phase; std::size_t phasen; int danach; };
    // A started step is completed, not restarted: after phase 1 the phases 2 and 3 remain. After
    // phase 3 a full new step runs. Phase 0 runs nothing here, unlike the single-phase button,
    // which begins with phase 1.
    const Fall faelle[] = {{0, 0, 0}, {1, 2, 3}, {2, 1, 3}, {3, 3, 3}};
    for (const Fall& f : faelle) {
        Pruefstand p;
        p.z().Phase = f.phase;
        p.maschine.DreiphasentaktAusfuehren();
        // A phase waits once, so the number of waits equals the number of phases carried out.
        EXPECT_EQ(p.uhr.wartezeiten.size(), f.phasen) << "from phase " << f.phase;
        EXPECT_EQ(p.z().Phase, f.danach);
    }
}

TEST(Takt, ZykluslaufFuehrtEinenMaschinenbefehlAus) {
    Taktstand p;
    KleinesProgramm(p.z());
    // Two INC A opcodes in a row, one for each of the two cycles below.
    p.z().RAMSpeicher[0].Wert = 0x01;
    p.z().RAMSpeicher[1].Wert = 0x01;
    p.Start();

    // The click must carry out the first step itself. The run starts at its own halt address 0,
    // and a tick that finds MCAR there stops without executing.
    p.maschine.LoadIncExecZyklusClick();
    EXPECT_EQ(p.z().ZyklusLaeuft, 1);
    EXPECT_EQ(p.anzeige.Text(Feld::LoadIncExecZyklus), "Stop &Cycle!");
    EXPECT_EQ(p.z().Haltadresse, 0);
    EXPECT_EQ(p.z().MCARWert, 1);  // the first step ran in the click
    EXPECT_EQ(p.TicksBisHalt(), 3);  // 001H, 004H, then the stop at 000H
    EXPECT_EQ(p.z().AllzweckregisterWert[1], 42);
    // R0 moved on by one because the fetch at 001H increments it along with reading the opcode.
    EXPECT_EQ(p.z().AllzweckregisterWert[0], 1);
    EXPECT_EQ(p.z().MCOPWert, 1);
    EXPECT_EQ(p.z().MCARWert, 0);
    EXPECT_EQ(p.z().ZyklusLaeuft, 0);
    EXPECT_EQ(p.anzeige.Text(Feld::LoadIncExecZyklus), "&Load Inc. Execute Cycle");
    EXPECT_EQ(p.anzeige.Text(Feld::Break_Point), "&Break Point Running");
    // The click switches the timer on. A tick switches it off before its step and on again
    // afterwards, so two working ticks add false, true twice; the third finds the halt address and
    // leaves it off.
    EXPECT_EQ(p.uhr.schaltungen, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(p.anzeige.Text(Feld::MnemonikLabel), p.z().Mnemoniks[0]);

    // The next instruction follows at R0 = 1.
    p.maschine.LoadIncExecZyklusClick();
    p.TicksBisHalt();
    EXPECT_EQ(p.z().AllzweckregisterWert[1], 43);
    EXPECT_EQ(p.z().AllzweckregisterWert[0], 2);
    EXPECT_TRUE(p.dialoge.meldungen.empty());
}

TEST(Takt, FehlendeSegmenteMeldenUndMachenEinenTakt) {
    // One start attempt with a segment missing. The cycle button needs just the fetch segment; the
    // break-point button needs both and looks for the fetch segment first.
    struct Fall {
        int sprache;
        bool zyklus;        // cycle button, else break-point button
        bool fetch, brk;    // which segments exist
        const char* titel;
        const char* text;
    };
    const char* const kZyklusDe =
        "Der Mikrocodesimulator konnte kein Segment finden, dessen Mnemonik die Bezeichnung "
        "'LOAD-INC-EXECUTE' enthält! Deshalb wird nur ein 3-Phasentakt abgearbeitet!";
    const char* const kZyklusEn =
        "The Microcodesimulator could not find a segment which contains the mnemonic 'LOAD-INC-EXECUTE'! "
        "Sorry, only a 3-phase tact will be performed!";
    // The break-point button words its missing-cycle message differently from the cycle button, so
    // the texts cannot be shared.
    const char* const kBreakZyklusDe =
        "Der Mikrocodesimulator konnte kein Segment finden, dessen Mnemonik die Bezeichnung "
        "UCase$(Mnemonic)='LOAD-INC-EXECUTE' enthält! Deshalb wird nur ein 3-Phasentakt abgearbeitet!";
    const char* const kBreakZyklusEn =
        "The Microcodesimulator has not found a segment, which mnemonic has got the substring "
        "'LOAD-INC-EXECUTE'! Thus, only a 3-phase-tact is going on!";
    const char* const kBreakDe =
        "Der Mikrocodesimulator konnte kein Segment finden, dessen Mnemonik die Bezeichnung 'BREAK', 'HALT' "
        "bzw. 'STOP' enthält! Deshalb wird nur ein 3-Phasentakt abgearbeitet!";
    const char* const kBreakEn =
        "The Microcodesimulator has not found a segment, which mnemonic has got the substring 'BREAK', "
        "'HALT' or 'STOP'! Thus, only a 3-phase-tact is going on!";
    const Fall faelle[] = {
        {0, true, false, false, "Kein Zyklus gefunden!", kZyklusDe},
        {1, true, false, true, "No cycle was found!", kZyklusEn},
        {0, false, false, true, "Kein Zyklus gefunden!", kBreakZyklusDe},
        {1, false, false, false, "No cycle found!", kBreakZyklusEn},
        {0, false, true, false, "Kein Break-Point gefunden!", kBreakDe},
        {1, false, true, false, "No break-point-segment found!", kBreakEn},
    };
    for (const Fall& f : faelle) {
        Taktstand p(f.sprache);
        // Case and separators do not matter for the match: "load/inc/exe" counts as a fetch
        // segment just as "Load-Inc-Execute" does.
        if (f.fetch) p.z().Mnemoniks[3] = FesteBreite("load/inc/exe", 20);
        if (f.brk) p.z().Mnemoniks[4] = FesteBreite("Stop", 20);
        p.Start();
        // A value other than 0 makes the reset to 0 after the failed start visible.
        p.z().Haltadresse = 12;
        p.uhr.wartezeiten.clear();
        if (f.zyklus) p.maschine.LoadIncExecZyklusClick();
        else p.maschine.BreakPointClick();
        SCOPED_TRACE(f.titel);
        ASSERT_EQ(p.dialoge.meldungen.size(), 1u);
        EXPECT_EQ(p.dialoge.meldungen[0].titel, f.titel);
        EXPECT_EQ(p.dialoge.meldungen[0].text, f.text);
        EXPECT_EQ(p.dialoge.meldungen[0].symbol, Symbol::Information);
        // The fallback is one full three-phase step in the click itself, with the timer left off.
        EXPECT_EQ(p.uhr.wartezeiten.size(), 3u);
        EXPECT_FALSE(p.uhr.aktiv);
        EXPECT_EQ(p.z().Haltadresse, 0);
        EXPECT_EQ(p.z().ZyklusLaeuft + p.z().ProgrammLaeuft, 0);
    }
    // With both segments missing, the fetch segment is the one reported, in German as well.
    Taktstand p(0);
    p.Start();
    p.maschine.BreakPointClick();
    EXPECT_EQ(p.dialoge.meldungen[0].text,
              "Der Mikrocodesimulator konnte kein Segment finden, dessen Mnemonik die Bezeichnung "
              "UCase$(Mnemonic)='LOAD-INC-EXECUTE' enthält! Deshalb wird nur ein 3-Phasentakt abgearbeitet!");
}

// Segment 5 gives halt address 4 x 5 = 20, but the program goes from 000H to 008H and stays there.
// It can therefore be ended just by a second click on the same button.
TEST(Takt, LaufOhneHaltLaeuftBisZumKlick) {
    Taktstand p(0);
    Zustand& z = p.z();
    z.Mnemoniks[0] = FesteBreite("LOAD INC EXE", 20);
    z.Mnemoniks[5] = FesteBreite("HALT", 20);
    Mikrobefehl(z, 0, "00", "000010", "", "", "", "", "", "");  // to 008H
    Mikrobefehl(z, 8, "00", "000010", "", "", "", "", "", "");  // stays at 008H
    p.Start();
    p.maschine.BreakPointClick();
    EXPECT_EQ(z.Haltadresse, 20);
    EXPECT_EQ(p.anzeige.Text(Feld::Break_Point), "&Programm anhalten!");
    EXPECT_EQ(p.TicksBisHalt(50), 50);
    EXPECT_TRUE(p.uhr.aktiv);
    p.maschine.BreakPointClick();
    EXPECT_FALSE(p.uhr.aktiv);
    EXPECT_EQ(z.ProgrammLaeuft, 0);
    EXPECT_EQ(p.anzeige.Text(Feld::Break_Point), "&Break-Point-Ablauf");
}

// Both runs share one halt address and one timer. A cycle click replaces 4 x 9 = 36 with 0 while
// the break-point run stays marked as running, and the stop at 0 then ends both.
TEST(Takt, ZyklusklickWaehrendBreakPointLaufErsetztDieHaltadresse) {
    Taktstand p;
    KleinesProgramm(p.z());
    p.z().Mnemoniks[9] = FesteBreite("break", 20);
    p.z().RAMSpeicher[0].Wert = 0x01;
    p.Start();
    p.maschine.BreakPointClick();
    EXPECT_EQ(p.z().Haltadresse, 36);
    p.maschine.TaktgeberTick();  // 001H
    p.maschine.LoadIncExecZyklusClick();
    EXPECT_EQ(p.z().Haltadresse, 0);
    EXPECT_EQ(p.anzeige.Text(Feld::Break_Point), "&Stop program!");
    p.TicksBisHalt();
    EXPECT_EQ(p.z().MCARWert, 0);
    EXPECT_EQ(p.z().ProgrammLaeuft, 0);
    EXPECT_EQ(p.z().ZyklusLaeuft, 0);
    EXPECT_EQ(p.anzeige.Text(Feld::Break_Point), "&Break Point Running");
}

TEST(Takt, TickWaehrendEinerPhaseWirdIgnoriert) {
    Taktstand p;
    KleinesProgramm(p.z());
    p.Start();
    p.maschine.LoadIncExecZyklusClick();
    int eingeschoben = 0;
    // The hook runs inside a phase's wait, where a real user interface could deliver ticks and
    // clicks. The calls made there must return without effect, or they would nest and add waits of
    // their own.
    p.uhr.beimWarten = [&] {
        ++eingeschoben;
        p.maschine.TaktgeberTick();
        p.maschine.Einzelphase();
        p.maschine.DreiphasentaktAusfuehren();
    };
    p.uhr.wartezeiten.clear();
    p.maschine.TaktgeberTick();
    EXPECT_EQ(eingeschoben, 3);
    EXPECT_EQ(p.uhr.wartezeiten.size(), 3u);  // one three-phase step, nothing nested
    EXPECT_EQ(p.z().Phase, 3);
    // The busy mark must be cleared at the end, or later steps would be ignored as well.
    EXPECT_FALSE(p.maschine.PhaseLaeuft());
}

TEST(Takt, TickOhneSpracheTutNichts) {
    Taktstand p;
    p.Start();
    // Only 0 and 1 are languages. With another value a tick returns before it touches the timer or
    // runs a phase.
    p.z().Sprache = 5;
    p.uhr.aktiv = true;
    p.z().Haltadresse = 0;
    p.maschine.TaktgeberTick();
    EXPECT_TRUE(p.uhr.aktiv);
    EXPECT_TRUE(p.uhr.wartezeiten.empty());
}

TEST(Takt, LaufAnhaltenUndBeschriftungen) {
    Taktstand p(0);
    KleinesProgramm(p.z());
    p.Start();
    p.maschine.LoadIncExecZyklusClick();
    EXPECT_EQ(p.anzeige.Text(Feld::LoadIncExecZyklus), "&Zyklus anhalten!");
    // Changing the language does not relabel the buttons by itself; LaufBeschriftungen() does,
    // choosing the stop or start caption according to which run is active.
    p.z().Sprache = 1;  // language switch while running
    p.maschine.LaufBeschriftungen();
    EXPECT_EQ(p.anzeige.Text(Feld::LoadIncExecZyklus), "Stop &Cycle!");
    EXPECT_EQ(p.anzeige.Text(Feld::Break_Point), "&Break Point Run");
    p.maschine.LaufAnhalten();
    EXPECT_FALSE(p.uhr.aktiv);
    EXPECT_EQ(p.z().ZyklusLaeuft, 0);
    // These start captions differ in spelling from the ones written when a run reaches its halt
    // address, so a check must use the text of the path it exercises.
    EXPECT_EQ(p.anzeige.Text(Feld::LoadIncExecZyklus), "&Load-Inc.-Execute Cycle");
}

TEST(Schrittverzoegerung, SchieberUndAnzeige) {
    struct Fall { int v; const char* anzeige; int verzoegerung; };
    // The slider is held to 0 .. 31 and the display shows its square. The delays fit 3.2 x (v -
    // 1)^2, rounded: 3 gives 12.8, so 13, and 31 gives 2880. The shortest delay is therefore at 1,
    // not at 0.
    const Fall faelle[] = {
        {0, " 0", 3}, {1, " 1", 0}, {2, " 4", 3}, {3, " 9", 13}, {5, " 25", 51}, {10, " 100", 259},
        {16, " 256", 720}, {20, " 400", 1155}, {25, " 625", 1843}, {31, " 961", 2880},
        {-4, " 0", 3}, {99, " 961", 2880},
    };
    for (const Fall& f : faelle) {
        Pruefstand p;
        p.maschine.SpeedbarChange(f.v);
        EXPECT_EQ(p.anzeige.Text(Feld::Speeddisplay), f.anzeige) << f.v;
        EXPECT_EQ(p.z().Verzoegerung, f.verzoegerung) << f.v;
        EXPECT_EQ(Maschine::VerzoegerungFuerSchieber(f.v), f.verzoegerung);
    }
}

}  // namespace
}  // namespace trevolin
