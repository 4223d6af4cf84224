// Rate of a timed cycle run in the real main window: three-phase steps per second with the step
// delay 0, every block shown and the line animation on, and the median time the window needs for
// one three-phase step (from the get phase's preamble to the end of the put phase's line colouring).
//
// With --editoren the editor windows are shown first, in their normal state and exposed (the ROM
// editor, whose table follows MCAR on every put phase), and the run is the same.
//
// Run: QT_QPA_PLATFORM=offscreen ./run_rate [--editoren] [steps]
#include "diagramm.h"
#include "editorfenster.h"
#include "mikrocodesimulator.h"
#include "zahlen.h"
#include "zustand.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace trevolin;

namespace {

// With RUN_RATE_PAINTS set: counts the paint events per widget during the run.
struct Malzaehler : QObject {
    std::map<QString, int> n;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n[o->objectName() + QLatin1Char(' ') + QLatin1String(o->metaObject()->className())];
        return false;
    }
};

// The main window with a stopwatch on the step: the get phase's wait starts it, the line colouring
// after the put phase stops it.
class Messfenster : public Mikrocodesimulator {
public:
    using Mikrocodesimulator::Mikrocodesimulator;

    bool messen = false;
    int schritte = 0;
    std::vector<double> dauer;  // ms per three-phase step

    void Warten(int hundertstel) override {
        if (messen && zustand().Phase % 3 == 1) {  // Einzelphase has already advanced Phase to 1
            uhr_.start();
        }
        Mikrocodesimulator::Warten(hundertstel);
    }
    void Leitungen(int kommendePhase) override {
        Mikrocodesimulator::Leitungen(kommendePhase);
        if (messen && kommendePhase == 1 && uhr_.isValid()) {
            dauer.push_back(static_cast<double>(uhr_.nsecsElapsed()) / 1e6);
            uhr_.invalidate();
            ++schritte;
        }
    }

private:
    QElapsedTimer uhr_;
};

Mikrocodebefehl Befehl(int adresse, const char* mc, const char* mcn, const char* alufc, const char* x, const char* y,
                       const char* z, const char* io, const char* format) {
    Mikrocodebefehl m;
    m.Adresse = ZahlInSystemzahl(adresse, 16, 3) + "H";
    m.MC = mc;
    m.MCN.Sprungmode = std::string(mcn).substr(0, 2);
    m.MCN.Maske = std::string(mcn).substr(2, 4);
    m.ALUFC = alufc;
    m.XBus = x;
    m.YBus = y;
    m.ZBus = z;
    m.IOSchalter.SetzeText(io);
    m.Byteformat = format;
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int ziel = 1000;
    bool editoren = false;
    for (int i = 1; i < argc; ++i) {
        if (QLatin1String(argv[i]) == QLatin1String("--editoren")) {
            editoren = true;
        } else {
            ziel = std::max(1000, std::atoi(argv[i]));
        }
    }

    Messfenster fenster(1);
    fenster.Laden();
    fenster.show();
    fenster.MikrocodesimulationClick();

    // A microprogram in segment 0 that never reaches the stop address (the fetch segment is 5):
    // 0: Z := R0 + 1 into R0 and MAR;          1: read RAM, Z := R1 + R2 into R1;
    // 2: Z -> MDR, MDR -> MCOP, write RAM, conditional jump to 4 x MCOP (0) or on to 3;
    // 3: read RAM, AND with flags into R3, back to 0.
    Zustand& z = fenster.zustand();
    z.Mikrocode[0] = Befehl(0, "01", "000000", "0001001", "10000000", "00000000", "10000000", "10000000", "11");
    z.Mikrocode[1] = Befehl(1, "01", "000000", "0001011", "01000000", "00100000", "01000000", "00000001", "11");
    z.Mikrocode[2] = Befehl(2, "11", "011111", "0001011", "00010000", "00001000", "00000000", "01001010", "01");
    z.Mikrocode[3] = Befehl(3, "00", "000000", "1010011", "00010000", "00001000", "00010000", "00100001", "11");
    z.Mnemoniks[5] = FesteBreite("LOAD-INC-EXECUTE", kMnemonikBreite);

    Diagramm* d = fenster.diagramm();
    if (QAction* alles = d->findChild<QAction*>(QStringLiteral("Komplette_CPU"))) {
        if (!alles->isChecked()) alles->trigger();
    }
    if (QAction* linien = d->LinienanimationAktion(); linien && !linien->isChecked()) linien->trigger();
    qobject_cast<QPushButton*>(d->Steuerelement(QStringLiteral("Grundzustand")))->click();
    qobject_cast<QScrollBar*>(d->Steuerelement(QStringLiteral("Speedbar")))->setValue(1);  // delay 0
    app.processEvents();

    int offen = 0;
    if (editoren) {
        using F = Editorfenster::Fenster;
        for (F f : {F::MikrocodeROM, F::ExternesRAM}) {
            fenster.editoren().Zeigen(f);
            QWidget* w = fenster.editoren().Geladen(f);
            if (!w) continue;
            QElapsedTimer warten;
            warten.start();
            while (!(w->windowHandle() && w->windowHandle()->isExposed()) && warten.elapsed() < 5000) app.processEvents();
            offen += w->isVisible() && !(w->windowState() & Qt::WindowMinimized) ? 1 : 0;
        }
        for (int i = 0; i < 10; ++i) app.processEvents();
    }

    Malzaehler maler;
    if (std::getenv("RUN_RATE_PAINTS")) app.installEventFilter(&maler);
    QElapsedTimer gesamt;
    fenster.messen = true;
    gesamt.start();
    qobject_cast<QPushButton*>(d->Steuerelement(QStringLiteral("LoadIncExecZyklus")))->click();
    // A loop of its own: quitting the application would first ask the window to close.
    QEventLoop schleife;
    QTimer pruefer;
    QObject::connect(&pruefer, &QTimer::timeout, &schleife, [&] {
        if (fenster.schritte >= ziel || z.ZyklusLaeuft == 0 || gesamt.elapsed() > 60000) schleife.quit();
    });
    pruefer.start(20);
    schleife.exec();
    const double sekunden = static_cast<double>(gesamt.nsecsElapsed()) / 1e9;
    fenster.maschine().LaufAnhalten();

    std::vector<std::pair<int, QString>> liste;
    for (const auto& [name, zahl] : maler.n) liste.emplace_back(zahl, name);
    std::sort(liste.rbegin(), liste.rend());
    for (std::size_t i = 0; i < liste.size() && i < 40; ++i)
        std::fprintf(stderr, "%6d %s\n", liste[i].first, qPrintable(liste[i].second));
    std::vector<double> d2 = fenster.dauer;
    std::sort(d2.begin(), d2.end());
    const double median = d2.empty() ? 0.0 : d2[d2.size() / 2];
    if (editoren) std::printf("editors_open %d\n", offen);
    std::printf("steps_per_second %.1f\n", sekunden > 0 ? fenster.schritte / sekunden : 0.0);
    std::printf("step_ms %.4f\n", median);
    if (z.ZyklusLaeuft == 0 && fenster.schritte < ziel) std::fprintf(stderr, "the run stopped after %d steps\n", fenster.schritte);
    // The window asks before it closes; leave without the questions.
    std::fflush(stdout);
    std::_Exit(0);
}
