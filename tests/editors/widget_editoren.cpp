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
        // No section is filled yet: the editor commands show no window, and none is loaded.
        const int vorher = SichtbareFenster();
        for (const char* name : {"ROM_Editor_Menu", "RAM_Editor_Menu", "Maschinenbefehl_Menu"})
            f.Aktion(QLatin1String(name))->trigger();
        QCOMPARE(SichtbareFenster(), vorher);
        for (auto fenster : {Editorfenster::Fenster::MikrocodeROM, Editorfenster::Fenster::ExternesRAM,
                             Editorfenster::Fenster::Maschinensprachebefehle})
            QVERIFY(!f.editoren().Geladen(fenster));
    }
};

QTEST_MAIN(EditorenSitz)
#include "widget_editoren.moc"
