// What the widget tests of the listing dialogs share: the main window answered by the test, a
// modal dialog seen from inside, the number dialog answered with typed digits, and the pages of a
// PDF file as text.
#pragma once

#include "listendialog.h"
#include "systemzahleditor.h"
#include "testfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace trevolin {
namespace test {

// The real main window, loaded, in microcode simulation (the print entries enabled).
inline std::unique_ptr<Testfenster> Hauptfenster(int sprache) {
    auto f = std::make_unique<Testfenster>(sprache);
    f->Laden();
    f->MikrocodesimulationClick();
    return f;
}

template <typename T = QWidget>
T* Kind(QWidget* w, const char* name) {
    return w->findChild<T*>(QLatin1String(name));
}

inline void Klicken(QWidget* dialog, const char* knopf) {
    auto* k = Kind<QAbstractButton>(dialog, knopf);
    QVERIFY2(k, knopf);
    k->click();
}

// Runs `pruefen` on the modal window that `oeffnen` shows, then closes it (if it is still open).
// True when a modal window was seen.
inline bool MitModalemFenster(const std::function<void()>& oeffnen, const std::function<void(QWidget*)>& pruefen) {
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        gesehen = true;
        pruefen(w);
        if (QApplication::activeModalWidget() == w) w->close();
    });
    oeffnen();
    return gesehen;
}

// Answers the next number dialog: types `ziffern` into its delivered box and presses Enter (or
// Escape when `abbrechen`). Records the dialog's title and width.
struct Zahlantwort {
    QString titel;
    int bitbreite = 0;
    int format = 0;
    bool gesehen = false;
};

inline void ZahlBeantworten(const QString& ziffern, bool abbrechen, Zahlantwort& antwort) {
    QTimer::singleShot(0, [=, &antwort] {
        auto* e = qobject_cast<SystemzahlEditor*>(QApplication::activeModalWidget());
        if (!e) return;
        antwort.gesehen = true;
        antwort.titel = e->windowTitle();
        antwort.bitbreite = e->Modell().Bitbreite();
        ZahlFeld* feld = nullptr;
        for (int i = 0; i < kZahlfelder; ++i) {
            if (e->Modell().Gruen(static_cast<Zahlfeld>(i))) {
                feld = e->Feld(static_cast<Zahlfeld>(i));
                antwort.format = i;
            }
        }
        if (!feld) return;
        feld->setFocus();
        feld->setSelection(0, 1);
        for (QChar c : ziffern) {
            QTest::keyClick(feld, c.toLatin1());
            QTest::keyClick(feld, Qt::Key_Right);
        }
        QTest::keyClick(feld, abbrechen ? Qt::Key_Escape : Qt::Key_Return);
    });
}

// A program of the poppler tools on `pdf`; its standard output.
inline QString Poppler(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a PDF file as pdftotext reads them in its layout mode: one list of lines a page,
// blanks at the line ends dropped, empty lines dropped.
inline QList<QStringList> PdfSeiten(const QString& pdf) {
    const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QList<QStringList> seiten;
    QStringList seiten_texte = text.split(QLatin1Char('\f'));
    if (!seiten_texte.isEmpty() && seiten_texte.last().trimmed().isEmpty()) seiten_texte.removeLast();
    for (const QString& s : seiten_texte) {
        QStringList zeilen;
        for (QString z : s.split(QLatin1Char('\n'))) {
            while (z.endsWith(QLatin1Char(' '))) z.chop(1);
            if (!z.isEmpty()) zeilen << z;
        }
        seiten << zeilen;
    }
    return seiten;
}

// The lines of a listing as the PDF should show them: without the empty lines and line-end blanks.
inline QStringList Sichtbar(const std::vector<std::string>& zeilen) {
    QStringList s;
    for (const std::string& z : zeilen) {
        QString q = QString::fromStdString(z);
        while (q.endsWith(QLatin1Char(' '))) q.chop(1);
        if (!q.isEmpty()) s << q;
    }
    return s;
}

}  // namespace test
}  // namespace trevolin
