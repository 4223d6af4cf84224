// The RAM editor's disassembly: the 2048 line texts of the whole RAM and the list's update.
#include "editors_bench.h"

#include "disassembler.h"
#include "mikrocodesimulator.h"
#include "rameditor/externesram.h"

#include <QListView>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace trevolin;

namespace {

// A RAM of random bytes and mnemonics with every operand count, so the sweep takes every branch.
void Fuellen(Zustand& z) {
    std::mt19937 zufall(7);
    for (auto& zelle : z.RAMSpeicher) zelle.Wert = static_cast<int>(zufall() % 256);
    const char* const platzhalter[] = {"", " n", " nm", " nml", " nmlk", " nmlkj"};
    for (int s = 0; s < kSegmente; ++s) {
        z.Mnemoniks[static_cast<std::size_t>(s)] = FesteBreite("OP" + std::to_string(s) + platzhalter[s % 6], kMnemonikBreite);
    }
}

// The line texts alone, as the listings build them.
void BM_DisassemblerZeilen(benchmark::State& state) {
    Zustand z;
    SpeicherInitialisieren(z);
    Fuellen(z);
    std::vector<std::string> zeilen;
    for (auto _ : state) {
        Disassemblieren(z, zeilen);
        benchmark::DoNotOptimize(zeilen.data());
    }
}
BENCHMARK(BM_DisassemblerZeilen)->Unit(benchmark::kMicrosecond);

// The `DisassembleButton`: every line rebuilt in the shown window's list, until it has repainted.
void BM_Disassemblieren(benchmark::State& state) {
    Maschine& m = bench::Hauptfenster().maschine();
    Fuellen(m.zustand());
    ExternesRAM ram(m);
    ram.show();
    auto* liste = ram.findChild<QListView*>(QStringLiteral("DisassemblerTabelle"));
    bench::BisGemalt(&ram, liste->viewport());
    for (auto _ : state) {
        ram.Disassembler();
        bench::BisGemalt(&ram, liste->viewport());
    }
}
BENCHMARK(BM_Disassemblieren)->Unit(benchmark::kMicrosecond);

}  // namespace
