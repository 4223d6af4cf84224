// The seam between the main window and the editor windows: the window installs the editors' own
// `Editoren` before it loads, so that the start-up relabel and load reach the editors' module.
#include "editoren.h"
#include "mikrocodesimulator.h"

#include <QAction>
#include <QApplication>
#include <QTest>

using namespace trevolin;

namespace {

int SichtbareFenster() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() ? 1 : 0;
    return n;
}

}  // namespace

class EditorenSitz : public QObject {
    Q_OBJECT
private slots:
    void hauptfensterSetztEditoren() {
        Mikrocodesimulator f(1);
        Editorfenster* sitz = &f.editoren();
        QVERIFY2(dynamic_cast<Editoren*>(sitz), "the main window installs the editors' module itself");
        f.Laden();
        f.show();
        QCOMPARE(&f.editoren(), sitz);
        // The sections not filled yet: their editor commands show no window, and none is loaded.
        const int vorher = SichtbareFenster();
        f.Aktion(QStringLiteral("RAM_Editor_Menu"))->trigger();
        QCOMPARE(SichtbareFenster(), vorher);
        QVERIFY(!f.editoren().Geladen(Editorfenster::Fenster::ExternesRAM));
        // The ROM editor is loaded, hidden, by the start-up relabel and shown by its menu entry.
        QWidget* rom = f.editoren().Geladen(Editorfenster::Fenster::MikrocodeROM);
        QVERIFY(rom);
        QVERIFY(!rom->isVisible());
        f.Aktion(QStringLiteral("ROM_Editor_Menu"))->trigger();
        QVERIFY(rom->isVisible());
    }
};

QTEST_MAIN(EditorenSitz)
#include "widget_editoren.moc"
