// A display for the benchmarks: it takes every text and call and shows nothing.
#pragma once

#include "ports.h"

#include <benchmark/benchmark.h>

#include <string>

namespace trevolin {

// Lets a Maschine run without a window, so a benchmark's time includes building the texts but no
// drawing; no call leaves any state behind, so they may come in any order.
class StilleAnzeige : public Anzeige {
public:
    // Passing the pointer to DoNotOptimize makes the text count as used, so the work of building
    // it is not optimized away.
    void FeldText(Feld, const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void RegisterZentrieren(int) override {}
    void Leitungen(int) override {}
    void Aktivieren(const std::string&, bool) override {}
    void Sichtbar(const std::string&, bool) override {}
    void Fenstertitel(const std::string& titel) override { benchmark::DoNotOptimize(titel.data()); }
    void AllesEinblenden() override {}
    void RAMZeileWaehlen(int) override {}
    void DisassemblerZeileWaehlen(int) override {}
    void RAMInhalterneuern(int) override {}
    void RAMZeileZeigen(int) override {}
    void DisassembleButtonAktivieren() override {}
    void ROMZeileFolgen(int) override {}
    void EditorenVerwerfen() override {}
    void EditorenAenderungenUebernehmen() override {}
};

}  // namespace trevolin
