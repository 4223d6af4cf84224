// The RAM editor behind the seam: loaded hidden by the start-up relabel, shown in its normal state
// by the menu, reached by the phases through the main window, discarded by New and Open, and its
// `MaschinenspracheButton` shows the machine-instruction table.
#include "editoren.h"
#include "mikrocodesimulator.h"
#include "rameditor/externesram.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace trevolin;
using F = Editorfenster::Fenster;

class RAMEditorSitz : public QObject {
    Q_OBJECT
private slots:
    void geladenGezeigtUndVonDenPhasenErreicht() {
        Mikrocodesimulator f(0);
        f.Laden();
        f.show();
        auto* ram = qobject_cast<ExternesRAM*>(f.editoren().Geladen(F::ExternesRAM));
        QVERIFY(ram);
        QVERIFY(!ram->isVisible());
        QCOMPARE(ram->windowTitle(), QStringLiteral("Externes RAM"));

        f.Aktion("RAM_Editor_Menu")->trigger();
        QVERIFY(ram->isVisible());
        ram->showMinimized();
        f.Aktion("RAM_Editor_Menu")->trigger();
        QVERIFY(!ram->isMinimized());

        // The diagram's RAM button shows it too, out of the minimised state.
        ram->showMinimized();
        auto* knopf = qobject_cast<QPushButton*>(f.Element("ExternerSpeicher"));
        QVERIFY(knopf);
        knopf->setEnabled(true);
        knopf->click();
        QVERIFY(ram->isVisible());
        QVERIFY(!ram->isMinimized());

        f.SpracheEnglischClick();
        QCOMPARE(ram->windowTitle(), QStringLiteral("External RAM"));

        f.zustand().RAMSpeicher[0x31].Wert = 0x5A;
        f.editoren().RAMZeileWaehlen(6);
        QCOMPARE(ram->findChild<QLineEdit*>("Adresse")->text(), QStringLiteral("030H"));
        QCOMPARE(ram->findChild<QLineEdit*>("Inhalt_1")->text(), QStringLiteral("5A"));
        f.editoren().DisassembleButtonAktivieren();
        QVERIFY(ram->findChild<QPushButton*>("DisassembleButton")->isEnabled());

        QVERIFY(!f.editoren().Geladen(F::Maschinensprachebefehle) ||
                !f.editoren().Geladen(F::Maschinensprachebefehle)->isVisible());
        QTest::mouseClick(ram->findChild<QPushButton*>("MaschinenspracheButton"), Qt::LeftButton);
        QWidget* tabelle = f.editoren().Geladen(F::Maschinensprachebefehle);
        QVERIFY(tabelle);
        QVERIFY(tabelle->isVisible());
        QVERIFY(!tabelle->isMinimized());

        f.editoren().Verwerfen();
        QVERIFY(!f.editoren().Geladen(F::ExternesRAM));
        f.editoren().RAMInhalterneuern(0);  // a hook loads it again, hidden
        QVERIFY(f.editoren().Geladen(F::ExternesRAM));
        QVERIFY(!f.editoren().Geladen(F::ExternesRAM)->isVisible());
    }
};

QTEST_MAIN(RAMEditorSitz)
#include "widget_rameditor_sitz.moc"
