// Qt's own dialogs and buttons speak the program's language: German after the German language
// command (and at a German start), English again after the English one.
#include "mikrocodesimulator.h"
#include "qtuebersetzung.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace trevolin;

namespace {

// Takes its argument by value because remove changes the string in place. The access key may sit
// on a different letter in each language, so the tests compare texts without it.
QString OhneZugriffstaste(QString s) { return s.remove(QLatin1Char('&')); }

// The box is new on each call, so its button text comes from the translation installed at that
// moment.
QString CancelImKnopfkasten() {
    QDialogButtonBox kasten(QDialogButtonBox::Cancel);
    return OhneZugriffstaste(kasten.button(QDialogButtonBox::Cancel)->text());
}

// The box is never shown; its buttons exist and have their texts as soon as it is constructed.
QString CancelInDerMeldung() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Ok | QMessageBox::Cancel);
    return OhneZugriffstaste(box.button(QMessageBox::Cancel)->text());
}

// The labels of the program's own (non-native) file dialog, read while it is open.
QStringList DateidialogTexte(Mikrocodesimulator& f) {
    // Stays empty when no file dialog appears, so the comparison in the caller fails.
    QStringList texte;
    // Queued before DateiDialog is called, since that call waits for the dialog. The callback
    // reads the labels from within that wait.
    QTimer::singleShot(0, &f, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // Object names of the labels in Qt's own file dialog; a native dialog of the platform has
        // no such child widgets.
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            auto* l = d->findChild<QLabel*>(QString::fromLatin1(name));
            texte << (l ? OhneZugriffstaste(l->text()) : QStringLiteral("<no %1>").arg(QLatin1String(name)));
        }
        // Ends the dialog, so that DateiDialog returns and the collected texts can be handed back.
        d->reject();
    });
    DateiDialogEinstellungen e;
    e.titel = "t";
    e.filter = "Trevolin 2.0 (*.ROM)|*.ROM";
    f.DateiDialog(e);
    return texte;
}

}  // namespace

class QtTexte : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. A skip here leaves out the whole class, so the tests below can
    // rely on the German catalogue being there.
    void initTestCase() {
        const QString qm = QtUebersetzungsordner() + QStringLiteral("/qtbase_de.qm");
        if (!QFile::exists(qm))
            QSKIP(qPrintable(QStringLiteral("%1 is missing: install qt6-translations-l10n (scripts/setup.sh)").arg(qm)));
    }

    // Goes from German to English and back within one program object. The last step shows that the
    // German texts can be installed again after they were removed.
    void folgenDerProgrammsprache() {
        Mikrocodesimulator f(0);
        f.Laden();
        QCOMPARE(CancelImKnopfkasten(), QStringLiteral("Abbrechen"));
        QCOMPARE(CancelInDerMeldung(), QStringLiteral("Abbrechen"));
        QCOMPARE(DateidialogTexte(f), (QStringList{QStringLiteral("Suchen in:"), QStringLiteral("Dateiname:"),
                                                   QStringLiteral("Dateien des Typs:")}));

        f.SpracheEnglischClick();
        QCOMPARE(CancelImKnopfkasten(), QStringLiteral("Cancel"));
        QCOMPARE(CancelInDerMeldung(), QStringLiteral("Cancel"));
        QCOMPARE(DateidialogTexte(f), (QStringList{QStringLiteral("Look in:"), QStringLiteral("File name:"),
                                                   QStringLiteral("Files of type:")}));

        f.SpracheDeutschClick();
        QCOMPARE(CancelImKnopfkasten(), QStringLiteral("Abbrechen"));
    }

    // Starts in English without any language command, so the start itself must leave Qt's texts in
    // English.
    void englischerStartBleibtEnglisch() {
        Mikrocodesimulator f(1);
        f.Laden();
        QCOMPARE(CancelImKnopfkasten(), QStringLiteral("Cancel"));
    }
};

// Supplies main with the QApplication that widgets and dialogs need.
QTEST_MAIN(QtTexte)
#include "qt_texte.moc"
