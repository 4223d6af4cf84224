// Benchmarks of the editor windows, in a real (offscreen unless told otherwise) application.
//
// Run: build-rel/bench/editors_bench   (sets QT_QPA_PLATFORM=offscreen unless it is set)
#include "editors_bench.h"

#include "mikrocodesimulator.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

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

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
