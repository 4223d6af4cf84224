// The run timer: periodic while enabled, silent when stopped, and counting from each start.
#include "taktgeber.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using trevolin::Taktgeber;

class TaktgeberLauf : public QObject {
    Q_OBJECT
private slots:
    void FeuertWiederholtBisZumAnhalten() {
        Taktgeber t(5);
        QSignalSpy ticks(&t, &Taktgeber::timeout);
        t.start();
        QVERIFY(t.isActive());
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 2000);  // a tick nobody answers does not stop it
        t.stop();
        QVERIFY(!t.isActive());
        const auto bisher = ticks.count();
        QTest::qWait(40);
        QCOMPARE(ticks.count(), bisher);
    }

    void ZaehltVomNeustartAn() {
        Taktgeber t(5);
        QElapsedTimer uhr;
        qint64 ersterTick = -1;
        connect(&t, &Taktgeber::timeout, this, [&] {
            if (ersterTick < 0) ersterTick = uhr.nsecsElapsed();
        });
        t.start();
        QTest::qSleep(4);  // blocks the loop: a restart now must count 5 ms afresh
        uhr.start();
        t.start();
        QTRY_VERIFY_WITH_TIMEOUT(ersterTick >= 0, 2000);
        QVERIFY2(ersterTick >= 4900000, qPrintable(QString::number(ersterTick)));
    }
};

QTEST_MAIN(TaktgeberLauf)
#include "taktgeber_lauf.moc"
