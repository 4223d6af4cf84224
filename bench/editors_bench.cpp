// Benchmarks of the editor windows, in a real (offscreen unless told otherwise) application.
//
// Run: build-rel/bench/editors_bench   (sets QT_QPA_PLATFORM=offscreen unless it is set)
#include "editors_bench.h"

#include "mikrocodesimulator.h"
#include "romeditor/mikrocoderom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QWindow>

#include <cstdlib>
#include <memory>

using namespace trevolin;

namespace trevolin::bench {

Mikrocodesimulator& Hauptfenster() {
    static auto* fenster = [] {
        auto* f = new Mikrocodesimulator(1);
        f->Laden();
        return f;
    }();
    return *fenster;
}

void BisGemalt(QWidget* fenster, QWidget* flaeche) {
    Malwaechter waechter;
    flaeche->installEventFilter(&waechter);
    while (!(fenster->windowHandle() && fenster->windowHandle()->isExposed()) || waechter.gemalt == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    flaeche->removeEventFilter(&waechter);
}

}  // namespace trevolin::bench

namespace {

// A fresh ROM editor with its 1024 lines, shown, until it is exposed and its table painted.
void BM_ROMEditorOeffnen(benchmark::State& state) {
    Maschine& m = bench::Hauptfenster().maschine();
    for (auto _ : state) {
        auto rom = std::make_unique<MikrocodeROM>(m);
        rom->show();
        bench::BisGemalt(rom.get(), rom->findChild<QListView*>(QStringLiteral("MikrocodeROMTabelle"))->viewport());
        state.PauseTiming();
        rom.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ROMEditorOeffnen)->Unit(benchmark::kMillisecond);

// One key into a bit box, until the line's text in the table has changed and the table repainted.
void BM_ROMFeldAendern(benchmark::State& state) {
    Maschine& m = bench::Hauptfenster().maschine();
    m.zustand().Mikrocode[0].XBus = "00000000";  // an earlier run of this benchmark left its bit
    MikrocodeROM rom(m);
    rom.show();
    auto* tabelle = rom.findChild<QListView*>(QStringLiteral("MikrocodeROMTabelle"));
    bench::BisGemalt(&rom, tabelle->viewport());
    auto* box = rom.findChild<QLineEdit*>(QStringLiteral("X_Register"));
    box->setFocus();
    box->setSelection(3, 1);
    const QModelIndex zeile = tabelle->model()->index(0, 0);
    bool eins = true;
    for (auto _ : state) {
        const QString vorher = zeile.data().toString();
        QKeyEvent druck(QEvent::KeyPress, eins ? Qt::Key_1 : Qt::Key_0, Qt::NoModifier, eins ? QStringLiteral("1") : QStringLiteral("0"));
        QApplication::sendEvent(box, &druck);
        if (zeile.data().toString() == vorher) {
            state.SkipWithError("the table line did not change");
            break;
        }
        bench::BisGemalt(&rom, tabelle->viewport());
        eins = !eins;
    }
}
BENCHMARK(BM_ROMFeldAendern)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(stdout);
    std::_Exit(0);  // the main window would ask before it closes
}
