// Explanations on a click into the diagram, the explanation pointer, and the window helpers
// (centring, etched lines).
#include "diagramm_fixture.h"
#include "erklaerungen.h"
#include "fensterhilfen.h"
#include "geometrie.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace trevolin;
using namespace trevolin::test;

class DiagrammHilfen : public QObject {
    Q_OBJECT
private slots:
    void KlickErklaertDasElement();
    void ZeigerUeberErklaerendenElementen();
    void KnoepfeFuehrenZuIhrenHandlern();
    void FensterZentrieren();
    void GeaetzteLinien();
};

namespace {
// Clicks the control and returns the title of the explanation box it opened ("" for none).
QString KlickTitel(DiagrammStand& s, const char* name) {
    QString titel;
    QTimer::singleShot(0, [&titel] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            titel = box->windowTitle();
            box->accept();
        }
    });
    QWidget* w = s.W(name);
    if (!w) return QStringLiteral("missing");
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QCoreApplication::processEvents();
    return titel;
}
}  // namespace

void DiagrammHilfen::KlickErklaertDasElement() {
    DiagrammStand s;
    s.fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.fenster.get()));
    s.diagramm->AllesEinblenden();
    const char* const kErklaerend[] = {"MAR", "Allzweckregister(3)", "RechnerALU", "ALUMCNLabel", "Z_Busleitung",
                                       "Step_Delay_Überschrift", "IOSchalter", "MC_Operation"};
    for (const char* n : kErklaerend) {
        Erklaerung e;
        QVERIFY2(ErklaerungSuchen(1, QString::fromUtf8(n), e), n);
        QCOMPARE(KlickTitel(s, n), e.titel);
    }
    // The mnemonic label, a static caption and a short connection line explain nothing.
    for (const char* n : {"MnemonikLabel", "Bezeichnung7", "MDRToZ_Bus"}) QCOMPARE(KlickTitel(s, n), QString());
}

void DiagrammHilfen::ZeigerUeberErklaerendenElementen() {
    DiagrammStand s;
    const Qt::CursorShape form = ErklaerungsZeiger().shape();
    for (const char* n : {"MAR", "X_Busleitung", "ObereMCARALU", "Step_Delay_Überschrift", "ALU_FC"}) {
        QWidget* w = s.W(n);
        QVERIFY2(w && w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == form, n);
    }
    for (const char* n : {"MnemonikLabel", "Grundzustand", "MDRToZ_Bus"}) {
        QWidget* w = s.W(n);
        QVERIFY2(w && !w->testAttribute(Qt::WA_SetCursor), n);
    }
}

void DiagrammHilfen::KnoepfeFuehrenZuIhrenHandlern() {
    DiagrammStand s;
    s.fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.fenster.get()));
    s.diagramm->AllesEinblenden();
    s.maschine.GrundzustandHerstellen();
    QSignalSpy fensterknoepfe(s.diagramm, &Diagramm::FensterbuttonGeklickt);
    for (const char* n : {"Offschalter", "Mikrocodespeicher", "ExternerSpeicher", "Button_Maschinenbefehle"}) {
        QTest::mouseClick(s.W(n), Qt::LeftButton);
        QCOMPARE(fensterknoepfe.takeFirst().at(0).toString(), QString::fromLatin1(n));
    }
    // A field button opens the number entry dialog; cancelling it leaves the value as it was.
    for (const char* n : {"Button_MAR", "Button_Register(4)", "IOSchalter_Button"}) {
        const Zustand vorher = s.zustand;
        bool dialog = false;
        QTimer::singleShot(50, [&dialog] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                dialog = true;
                w->close();
            }
        });
        QTest::mouseClick(s.W(n), Qt::LeftButton);
        QVERIFY2(dialog, n);
        QCOMPARE(s.zustand.MARWert, vorher.MARWert);
        QCOMPARE(s.zustand.AllzweckregisterWert, vorher.AllzweckregisterWert);
        QVERIFY(s.zustand.AktuellerMikrocodebefehl == vorher.AktuellerMikrocodebefehl);
    }
    // MCDR is a button without an action.
    QVERIFY(!s.W("Button_MCDR")->isEnabled());
    QVERIFY(fensterknoepfe.isEmpty());
}

void DiagrammHilfen::FensterZentrieren() {
    QWidget fenster;
    fenster.resize(300, 200);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    FormZentrieren(&fenster);
    const QRect bildschirm = fenster.screen()->geometry();
    const QPoint mitte = fenster.frameGeometry().center();
    QVERIFY(qAbs(mitte.x() - bildschirm.center().x()) <= 1);
    QVERIFY(qAbs(mitte.y() - bildschirm.center().y()) <= 1);
    FormZentrieren(nullptr);  // no window: nothing happens
}

void DiagrammHilfen::GeaetzteLinien() {
    QWidget fenster;
    fenster.resize(Px(3000), Px(1500));
    QPalette pal = fenster.palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Dark, Qt::black);
    pal.setColor(QPalette::Light, Qt::red);
    fenster.setPalette(pal);
    fenster.setAutoFillBackground(true);
    Linie3DWaagrecht(&fenster, 300, 300, 2700, 300);
    Linie3DSenkrecht(&fenster, 1500, 600, 1500, 1200);
    const QImage bild = fenster.grab().toImage();
    auto farbe = [&bild](int x, int y) { return QColor(bild.pixel(Px(x), Px(y))); };
    QCOMPARE(farbe(1500, 300), QColor(Qt::black));        // shadow of the horizontal line
    QCOMPARE(farbe(1500, 320), QColor(Qt::red));          // highlight 20 twips below
    QCOMPARE(farbe(2700 + 5, 320), QColor(Qt::red));      // reaching 5 twips beyond the end
    QCOMPARE(farbe(1500, 900), QColor(Qt::black));        // shadow of the vertical line
    QCOMPARE(farbe(1520, 900), QColor(Qt::red));          // highlight 20 twips to the right
    QCOMPARE(farbe(1500, 150), QColor(Qt::white));        // nothing elsewhere
    // The lines take no clicks.
    for (QWidget* k : fenster.findChildren<QWidget*>()) QVERIFY(k->testAttribute(Qt::WA_TransparentForMouseEvents));
}

QTEST_MAIN(DiagrammHilfen)
#include "diagramm_hilfen.moc"
