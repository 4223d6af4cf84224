// The opcode map widget: painted from the state alone with exactly one yellow cell, only the two
// changed cells drawn again, and presses found by the cells as they are drawn.
#include "geometrie.h"
#include "opcodeuebersicht/opcodeuebersicht.h"

#include <QPaintEvent>
#include <QtMath>
#include <QSignalSpy>
#include <QTest>

using namespace trevolin;

namespace {

Zustand NeuesProjekt() {
    Zustand z;
    SpeicherInitialisieren(z);  // the mnemonics "Opcode 00H" ... "Opcode FFH"
    return z;
}

// The colour of the grabbed picture at a point in the widget's own coordinates (the device may scale).
QColor Farbe(const QImage& bild, QPoint punkt) {
    const double faktor = bild.devicePixelRatio();
    return bild.pixelColor(qFloor(punkt.x() * faktor), qFloor(punkt.y() * faktor));
}

// The colour in the middle of each cell, as the widget shows it now.
QList<QColor> Zellenfarben(OpcodeUebersicht& karte) {
    const QImage bild = karte.grab().toImage();
    QList<QColor> farben;
    for (int s = 0; s < kSegmente; ++s) farben << Farbe(bild, OpcodeUebersicht::Zellenrechteck(s).center());
    return farben;
}

int Anzahl(const QList<QColor>& farben, const QColor& farbe) {
    int n = 0;
    for (const QColor& f : farben) n += f == farbe ? 1 : 0;
    return n;
}

// Records the region of each paint event.
class Malprotokoll : public QObject {
public:
    QList<QRegion> regionen;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) regionen << static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

const QColor kGruen(0, 255, 0), kRot(255, 0, 0), kGelb(255, 255, 0);

}  // namespace

class OpcodeUebersichtTest : public QObject {
    Q_OBJECT
private slots:
    void neuesProjektGruenMitGelberNull() {
        Zustand z = NeuesProjekt();
        OpcodeUebersicht karte(z, nullptr);
        QCOMPARE(karte.size(), QSize(Px(1695), Px(1695)));
        const QList<QColor> farben = Zellenfarben(karte);
        QCOMPARE(farben[0], kGelb);
        QCOMPARE(Anzahl(farben, kGelb), 1);
        QCOMPARE(Anzahl(farben, kGruen), 255);
        // Each cell outlined in black, the picture black around the cells.
        const QImage bild = karte.grab().toImage();
        for (int s : {0, 17, 255}) {
            const QRect r = OpcodeUebersicht::Zellenrechteck(s);
            QCOMPARE(Farbe(bild, r.topLeft()), QColor(Qt::black));
            QCOMPARE(Farbe(bild, QPoint(r.right() + 1, r.center().y())), QColor(Qt::black));
            QCOMPARE(Farbe(bild, QPoint(r.center().x(), r.bottom() + 1)), QColor(Qt::black));
        }
        QCOMPARE(Farbe(bild, QPoint(Px(1650), Px(1650))), QColor(Qt::black));  // beyond the cells
    }

    void markierenBewegtDasEineGelb() {
        Zustand z = NeuesProjekt();
        z.Mnemoniks[5] = FesteBreite("ADD", kMnemonikBreite);
        OpcodeUebersicht karte(z, nullptr);
        for (int s : {5, 0x2A, 0x2A, 255, 0}) {
            karte.SegmentMarkieren(s);
            const QList<QColor> farben = Zellenfarben(karte);
            QCOMPARE(karte.MarkiertesSegment(), s);
            QCOMPARE(farben[s], kGelb);
            QCOMPARE(Anzahl(farben, kGelb), 1);
        }
        QCOMPARE(Zellenfarben(karte)[5], kRot);  // used again once the mark left it
        karte.SegmentMarkieren(-1);
        karte.SegmentMarkieren(256);
        QCOMPARE(karte.MarkiertesSegment(), 0);
    }

    void nurDieZweiZellenWerdenGemalt() {
        Zustand z = NeuesProjekt();
        OpcodeUebersicht karte(z, nullptr);
        karte.show();
        QVERIFY(QTest::qWaitForWindowExposed(&karte));
        Malprotokoll protokoll;
        karte.installEventFilter(&protokoll);
        karte.SegmentMarkieren(0x2A);
        QTRY_VERIFY(!protokoll.regionen.isEmpty());
        QRegion gemalt;
        for (const QRegion& r : protokoll.regionen) gemalt += r;
        const QRegion erwartet = QRegion(OpcodeUebersicht::Zellenrechteck(0).adjusted(0, 0, 1, 1)) +
                                 QRegion(OpcodeUebersicht::Zellenrechteck(0x2A).adjusted(0, 0, 1, 1));
        QCOMPARE(gemalt, erwartet);

        protokoll.regionen.clear();
        karte.SegmentMarkieren(0x2A);  // already marked: nothing drawn
        QTest::qWait(50);
        QVERIFY(protokoll.regionen.isEmpty());
        karte.removeEventFilter(&protokoll);
    }

    void umbenennenFaerbtBeimNeuzeichnen() {
        Zustand z = NeuesProjekt();
        OpcodeUebersicht karte(z, nullptr);
        karte.SegmentMarkieren(9);
        z.Mnemoniks[9] = FesteBreite("opcode 09H", kMnemonikBreite);
        z.Mnemoniks[10] = FesteBreite("SUB", kMnemonikBreite);
        karte.SegmentNeuZeichnen(9);
        karte.SegmentNeuZeichnen(10);
        QList<QColor> farben = Zellenfarben(karte);
        QCOMPARE(farben[9], kGelb);  // marked: stays yellow
        QCOMPARE(farben[10], kRot);
        karte.SegmentMarkieren(10);
        farben = Zellenfarben(karte);
        QCOMPARE(farben[9], kRot);
        QCOMPARE(farben[10], kGelb);
        QCOMPARE(Anzahl(farben, kGelb), 1);
    }

    void druckFindetDieGezeichneteZelle() {
        Zustand z = NeuesProjekt();
        OpcodeUebersicht karte(z, nullptr);
        QSignalSpy gedrueckt(&karte, &OpcodeUebersicht::SegmentGedrueckt);
        for (int s = 0; s < kSegmente; ++s) {
            const QRect r = OpcodeUebersicht::Zellenrechteck(s);
            QCOMPARE(OpcodeUebersicht::SegmentBeiPunkt(r.topLeft()), s);
            QCOMPARE(OpcodeUebersicht::SegmentBeiPunkt(r.bottomRight()), s);
        }
        const QRect letzte = OpcodeUebersicht::Zellenrechteck(255);
        QTest::mousePress(&karte, Qt::RightButton, Qt::ShiftModifier, letzte.bottomRight());
        QTest::mousePress(&karte, Qt::LeftButton, Qt::NoModifier, letzte.bottomRight() + QPoint(1, 0));
        QTest::mousePress(&karte, Qt::LeftButton, Qt::NoModifier, letzte.bottomRight() + QPoint(0, 1));
        QTest::mousePress(&karte, Qt::MiddleButton, Qt::NoModifier, OpcodeUebersicht::Zellenrechteck(0x2A).center());
        QCOMPARE(gedrueckt.count(), 2);
        QCOMPARE(gedrueckt[0][0].toInt(), 255);
        QCOMPARE(gedrueckt[1][0].toInt(), 0x2A);
        QCOMPARE(karte.MarkiertesSegment(), 0);  // the window decides what a press marks
    }
};

QTEST_MAIN(OpcodeUebersichtTest)
#include "widget_opcodeuebersicht.moc"
