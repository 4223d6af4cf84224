// The seam between the main window and the editor windows: the window installs the editors' own
// `Editoren` before it loads, so that the start-up relabel and load reach the editors' module.
#include "editoren.h"
#include "mikrocodesimulator.h"

#include <QAction>
#include <QApplication>
#include <QTest>

using namespace trevolin;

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
        // The start-up relabel loads each editor window hidden; its editor command shows it.
        using F = Editorfenster::Fenster;
        const std::pair<const char*, F> befehle[] = {
            {"ROM_Editor_Menu", F::MikrocodeROM}, {"RAM_Editor_Menu", F::ExternesRAM},
            {"Maschinenbefehl_Menu", F::Maschinensprachebefehle}};
        for (const auto& [name, fenster] : befehle) {
            QWidget* w = f.editoren().Geladen(fenster);
            QVERIFY2(w, name);
            QVERIFY2(!w->isVisible(), name);
            f.Aktion(QLatin1String(name))->trigger();
            QVERIFY2(w->isVisible(), name);
        }
    }
};

QTEST_MAIN(EditorenSitz)
#include "widget_editoren.moc"
