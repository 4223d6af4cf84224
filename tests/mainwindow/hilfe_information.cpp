// The about box of the help menu (texts per language, blinking heading, closing) and the printer
// set-up of the file menu.
#include "information.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace trevolin;

namespace {

// Runs `pruefen` on the modal dialog that the call opens, then closes it (if `pruefen` left it
// open) with Esc.
void MitDialog(const std::function<void()>& oeffnen, const std::function<void(QDialog*)>& pruefen) {
    // Set by the timer callback once a modal dialog was found. If none opened, it stays false and
    // the check at the end fails.
    bool gesehen = false;
    // The timer has to be set before oeffnen is called, because that call blocks until the dialog
    // closes. The callback then runs inside the dialog's own event loop, while the locals it
    // refers to still exist.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        gesehen = true;
        pruefen(d);
        // A failed check inside pruefen returns from pruefen alone, so control still gets here and
        // the dialog is closed. Otherwise oeffnen would never return and the test run would hang.
        if (d->isVisible()) QTest::keyClick(d, Qt::Key_Escape);
    });
    oeffnen();
    QVERIFY(gesehen);
}

// Returns the text of the label with this object name. A missing label gives a placeholder instead
// of a null access, so a comparison with the expected text fails and shows the reason.
QString Text(QDialog* d, const char* name) {
    auto* l = d->findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<fehlt>");
}

}  // namespace

// Each dialog here is modal and is opened through MitDialog, so the checks run in lambdas while
// the opening call is still waiting.
class HilfeInformation : public QObject {
    Q_OBJECT

private slots:
    // Expected texts per language number. They hold umlauts as UTF-8 bytes, which is why the
    // comparisons convert them with fromUtf8.
    void texteJeSprache() {
        struct Fall {
            int sprache;
            const char* titel;
            const char* willkommen1;
            const char* willkommen2;
            const char* vertrieb;
            const char* erstelltAnfang;
        } faelle[] = {
            {0, "Infos über den Mikrocodesimulator Trevolin2000", "Herzlich willkommen!",
             "Sie arbeiten gerade mit dem Mikrocodesimulator, einem Simulationsprogramm für eine CPU.",
             "Mikrocodesimulator Trevolin2000 wird vertrieben von:", "Geschrieben"},
            {1, "Infos about Microcodesimulator Trevolyn2000", "Welcome!",
             "You are currently working with the CPU-Simulator! Have much fun!",
             "Microcodesimulator Trevolyn2000 is distributed by:", "Written"},
        };
        for (const Fall& f : faelle) {
            MitDialog([&] { InformationZeigen(nullptr, f.sprache); }, [&](QDialog* d) {
                QCOMPARE(d->objectName(), QStringLiteral("Information"));
                QCOMPARE(d->windowTitle(), QString::fromUtf8(f.titel));
                QCOMPARE(Text(d, "Willkommen1Label"), QString::fromUtf8(f.willkommen1));
                QCOMPARE(Text(d, "Willkommen2Label"), QString::fromUtf8(f.willkommen2));
                QCOMPARE(Text(d, "AdresseLabel_3"), QString::fromUtf8(f.vertrieb));
                // Only the first word and the ending of this label are compared, so the words
                // between them can change without breaking the test.
                QVERIFY(Text(d, "ErstelltLabel").startsWith(QString::fromUtf8(f.erstelltAnfang)));
                QVERIFY(Text(d, "ErstelltLabel").endsWith(QStringLiteral("01.11.2001")));
                QVERIFY(!Text(d, "AdresseLabel_2").isEmpty());
                auto* ok = d->findChild<QPushButton*>(QStringLiteral("OKButton"));
                QVERIFY(ok);
                QCOMPARE(ok->text(), QStringLiteral("&OK"));
                // The title bar must offer neither minimising nor maximising.
                QVERIFY(!(d->windowFlags() & Qt::WindowMinimizeButtonHint));
                QVERIFY(!(d->windowFlags() & Qt::WindowMaximizeButtonHint));
            });
        }
    }

    // The heading blinks once a second, and every showing starts with it visible.
    void ueberschriftBlinkt() {
        // The second round shows that a new showing does not take over a hidden heading from the
        // one before.
        for (int mal = 0; mal < 2; ++mal) {
            MitDialog([] { InformationZeigen(nullptr, 1); }, [](QDialog* d) {
                auto* kopf = d->findChild<QLabel*>(QStringLiteral("Willkommen1Label"));
                auto* zeit = d->findChild<QTimer*>(QStringLiteral("Zeitmesser1"));
                // Both are checked before use, since findChild gives null for an unknown name.
                QVERIFY(kopf && zeit);
                QVERIFY(kopf->isVisible());
                QCOMPARE(zeit->interval(), 1000);
                QVERIFY(zeit->isActive());
                // Waits for one full blink, first hidden and then visible again. The macro keeps
                // processing events, so the dialog's timer can tick although this code runs inside
                // a callback. The limit of 5000 ms is generous against the interval of 1000 ms,
                // which leaves room for a slow machine.
                QTRY_VERIFY_WITH_TIMEOUT(!kopf->isVisible(), 5000);
                QTRY_VERIFY_WITH_TIMEOUT(kopf->isVisible(), 5000);
            });
        }
    }

    void okUndEscSchliessen() {
        MitDialog([] { InformationZeigen(nullptr, 0); }, [](QDialog* d) {
            // The click must close the dialog by itself. The visibility check comes before
            // MitDialog would send its own Esc, which it leaves out for a dialog already hidden.
            d->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
            QVERIFY(!d->isVisible());
        });
        MitDialog([] { InformationZeigen(nullptr, 0); }, [](QDialog* d) {
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
    }

    // The set-up form of the printer dialog; cancelling leaves the printer as it was.
    void druckereinstellung() {
        QPrinter drucker;
        // Name and orientation are noted first and compared with themselves later, so the test
        // does not depend on which printer, if any, the machine has.
        const QString vorher = drucker.printerName();
        const QPageLayout::Orientation ausrichtung = drucker.pageLayout().orientation();
        for (int sprache : {0, 1}) {
            MitDialog([&] { DruckereinstellungZeigen(nullptr, sprache, drucker); }, [&](QDialog* d) {
                // This check makes the static_casts below valid, because the lambda ends here for
                // a dialog of another type.
                QVERIFY(qobject_cast<QPrintDialog*>(d));
                // Compares addresses: the dialog must work on the caller's printer object, not on
                // a copy.
                QCOMPARE(static_cast<QPrintDialog*>(d)->printer(), &drucker);
                QCOMPARE(d->windowTitle(), sprache == 0 ? QStringLiteral("Druckereinstellung")
                                                        : QStringLiteral("Printer Settings"));
                // Choosing a page range belongs to printing a document, so the set-up form does
                // not offer it.
                QVERIFY(!static_cast<QPrintDialog*>(d)->testOption(QAbstractPrintDialog::PrintPageRange));
                // Takes the cancel path, on which the comparisons after the loop rely.
                d->reject();
            });
        }
        // Checked after both languages, so a change left behind by either cancelled dialog would
        // show.
        QCOMPARE(drucker.printerName(), vorher);
        QCOMPARE(drucker.pageLayout().orientation(), ausrichtung);
    }
};

QTEST_MAIN(HilfeInformation)
#include "hilfe_information.moc"
