// What the editor benchmarks share: one main window that carries the machine, and a wait until a
// window is exposed and painted.
#pragma once

#include <benchmark/benchmark.h>

#include <QEvent>
#include <QObject>

class QWidget;

namespace trevolin {
class Mikrocodesimulator;

namespace bench {

Mikrocodesimulator& Hauptfenster();

// Counts the paint events of the widget it watches.
struct Malwaechter : QObject {
    int gemalt = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++gemalt;
        return false;
    }
};

// Serves events until `fenster` is exposed and `flaeche` has been painted once more.
void BisGemalt(QWidget* fenster, QWidget* flaeche);

}  // namespace bench
}  // namespace trevolin
