// The help viewer's window: it opens beside the main window, closes with Escape and with its Close
// entry, and speaks the language of the request, Qt's own texts included.
#include "betrachter.h"
#include "qtuebersetzung.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace trevolin;

namespace {

// Builds a request for context 0 of the documentation file, whose name depends on the language: 0
// gives trevolin.hlp, and another value gives trevolyn.hlp. These tests vary only the language and
// the command.
Hilfeanfrage Anfrage(int sprache, int befehl) {
    Hilfeanfrage a;
    a.sprache = sprache;
    a.datei = sprache == 0 ? QStringLiteral("trevolin.hlp") : QStringLiteral("trevolyn.hlp");
    a.kontext = 0;
    a.befehl = befehl;
    return a;
}

}  // namespace

// The tests share no member state. Those that need a window build their own Betrachter on an empty
// temporary folder, so no help page has to exist for them.
class HilfeBetrachter : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this function with the test of the same name without _data and runs that test
    // once per row. The column names and types here must match the QFETCH lines there.
    void platzNebenDemHauptfenster_data() {
        QTest::addColumn<QRect>("haupt");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QRect>("bildschirm");
        QTest::addColumn<QRect>("erwartet");
        const QRect hd(0, 0, 1920, 1080);
        // The main window covers x 300 to 921, so 1920 - 922 = 998 pixels are free on the right.
        // The wanted 760 fit, and the help window starts at 922.
        QTest::newRow("room on the right") << QRect(300, 100, 622, 450) << QSize(760, 640) << hd << QRect(922, 100, 760, 640);
        // Right of 1622 only 298 pixels are left, but 1000 are free on the left, so the window
        // ends at the main window's edge: 1000 - 760 = 240.
        QTest::newRow("room only on the left") << QRect(1000, 100, 622, 450) << QSize(760, 640) << hd << QRect(240, 100, 760, 640);
        // Both sides offer 329 pixels (1280 - 951 on the right). The tie goes to the right, and
        // the width shrinks from 760 to 329 while the height stays.
        QTest::newRow("neither: the wider side, narrowed") << QRect(329, 300, 622, 450) << QSize(760, 640)
                                                           << QRect(0, 0, 1280, 1024) << QRect(951, 300, 329, 640);
        QTest::newRow("left wider, narrowed") << QRect(500, 0, 700, 450) << QSize(760, 640) << QRect(0, 0, 1280, 1024)
                                              << QRect(0, 0, 500, 640);
        // The gaps are 100 on the left and 80 on the right. Neither holds the smallest width of
        // 320, so the window sits at the left screen edge and covers part of the main window.
        QTest::newRow("no room: the smallest width at the wider edge") << QRect(100, 0, 1100, 450) << QSize(760, 640)
                                                                 << QRect(0, 0, 1280, 1024) << QRect(0, 0, 320, 640);
        // At y 700 a height of 640 would pass the bottom edge of 1080, so the window moves up to
        // 1080 - 640 = 440.
        QTest::newRow("kept on the screen vertically") << QRect(300, 700, 622, 450) << QSize(760, 640) << hd
                                                       << QRect(922, 440, 760, 640);
        // A second screen beginning at x 1920: the free width is 3840 - 2842 = 998. A calculation
        // that took the screen's width for its right edge would find no room here.
        QTest::newRow("screen with an offset") << QRect(2220, 100, 622, 450) << QSize(760, 640) << QRect(1920, 0, 1920, 1080)
                                               << QRect(2842, 100, 760, 640);
    }
    void platzNebenDemHauptfenster() {
        QFETCH(QRect, haupt);
        QFETCH(QSize, groesse);
        QFETCH(QRect, bildschirm);
        QFETCH(QRect, erwartet);
        const QRect platz = HilfefensterPlatz(haupt, groesse, bildschirm);
        QCOMPARE(platz, erwartet);
        QVERIFY(bildschirm.contains(platz));
        // A narrowed window must stay clear of the main window. At the smallest width an overlap
        // is allowed, as in the row with 320 pixels.
        if (platz.width() < groesse.width() && platz.width() > kMindestbreite) QVERIFY(!platz.intersects(haupt));
    }

    void nebenzeileHinUndZurueck() {
        QRect r;
        // The negative x checks that a main window partly off the screen survives the trip through
        // text.
        QVERIFY(NebenZeileLesen(NebenZeile(QRect(-5, 12, 622, 450)), r));
        QCOMPARE(r, QRect(-5, 12, 622, 450));
        // Rejected are a bare keyword, a missing number, letters in place of numbers, and a help
        // request, which reaches the viewer through the same ZeileVerarbeiten.
        for (const char* kaputt : {"NEBEN", "NEBEN 1 2 3", "NEBEN a b c d", "HILFE 1 11 0 trevolyn.hlp"})
            QVERIFY2(!NebenZeileLesen(QString::fromLatin1(kaputt), r), kaputt);
    }

    // The window opens beside the main window whose frame the line before the request names, and
    // again there after it was closed.
    void oeffnetNebenDemHauptfenster() {
        QTemporaryDir ordner;
        Betrachter b(ordner.path(), false, false);
        const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
        // The main window fills the left third from the screen's edge, so the free room is on the
        // right.
        const QRect haupt(schirm.left(), schirm.top(), schirm.width() / 3, schirm.height() / 2);
        b.ZeileVerarbeiten(NebenZeile(haupt));
        b.ZeileVerarbeiten(HilfeanfrageZeile(Anfrage(1, 11)));
        QVERIFY(b.isVisible());
        QVERIFY2(!b.frameGeometry().intersects(haupt), qPrintable(QStringLiteral("%1,%2").arg(b.x()).arg(b.width())));
        // QRect::right() is left + width - 1, the last column inside the rectangle, so the first
        // free column is one further.
        QCOMPARE(b.x(), haupt.right() + 1);
        b.close();
        // Puts the closed window on top of the main window. The next request brings no new
        // position line, so the viewer has to remember the earlier one and place itself again.
        b.move(haupt.topLeft());
        b.Ausfuehren(Anfrage(1, 11));
        QVERIFY(!b.frameGeometry().intersects(haupt));
    }

    void escapeUndSchliessenVerbergen() {
        QTemporaryDir ordner;
        Betrachter b(ordner.path(), false, false);
        b.Ausfuehren(Anfrage(0, 11));
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        b.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b));
        auto* seite = b.findChild<QTextBrowser*>(QStringLiteral("Hilfeseite"));
        QVERIFY(seite);
        // The key goes to the page with the focus in it, where a reader's focus would be, so
        // Escape has to work from inside the text browser and not just on the bare window.
        seite->setFocus();
        QTest::keyClick(seite, Qt::Key_Escape);
        QVERIFY(!b.isVisible());

        b.Ausfuehren(Anfrage(0, 11));
        // The pointer is fetched once and used again after the change to English, so the action
        // must be relabelled in place, not replaced by a new one.
        QAction* schliessen = b.findChild<QAction*>(QStringLiteral("Schliessen"));
        QVERIFY(schliessen);
        QCOMPARE(schliessen->text(), QStringLiteral("&Schließen"));
        schliessen->trigger();
        QVERIFY(!b.isVisible());
        b.Ausfuehren(Anfrage(1, 11));
        QCOMPARE(schliessen->text(), QStringLiteral("C&lose"));
        QVERIFY(b.isVisible());
    }

    void qtTexteInDerSpracheDerAnfrage() {
        // Without Qt's German catalogue the button would keep its English text, so the test is
        // skipped rather than failed.
        if (!QFile::exists(QtUebersetzungsordner() + QStringLiteral("/qtbase_de.qm")))
            QSKIP("qtbase_de.qm is missing: install qt6-translations-l10n (scripts/setup.sh)");
        QTemporaryDir ordner;
        Betrachter b(ordner.path(), false, false);
        // Builds a new button box per call, because a standard button takes its text when it is
        // created. The box has no link to the viewer, so the translation must apply to the whole
        // application.
        auto cancel = [] {
            QDialogButtonBox k(QDialogButtonBox::Cancel);
            return k.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
        };
        b.Ausfuehren(Anfrage(0, 11));
        QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
        b.Ausfuehren(Anfrage(1, 11));
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
    }
};

// Creates the QApplication that the windows need and runs the private slots as tests.
QTEST_MAIN(HilfeBetrachter)
#include "hilfe_betrachter.moc"
