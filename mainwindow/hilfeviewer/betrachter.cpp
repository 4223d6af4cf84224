/*
 * Shows help pages in a window driven by text lines on standard input. Lesen collects the bytes
 * into lines, and ZeileVerarbeiten takes each as either the main window's position or a help
 * request. Ausfuehren carries out a request: it records it in the history, finds the page, and
 * shows and places the window. The contents and help entries of the menu use the same path, while
 * Back and Forward go straight to the browser. With logging on, Melden reports the steps on
 * standard output.
 */
#include "betrachter.h"

#include "qtuebersetzung.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QSocketNotifier>
#include <QTextBrowser>
#include <QMenuBar>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace trevolin {

// Tries the right side at full width, then the left, then narrows the window on the roomier side.
// On a screen 1920 wide with a main window covering columns 0 to 1199, a width of 760 does not fit
// into the 720 left, so the window gets 720 at x = 1200, provided kMindestbreite is no larger.
QRect HilfefensterPlatz(const QRect& haupt, const QSize& groesse, const QRect& bildschirm) {
    const int rechts = bildschirm.right() - haupt.right();  // room right of the main window
    const int links = haupt.left() - bildschirm.left();
    int breite = groesse.width();
    int x;
    if (rechts >= breite) {
        // QRect::right() is the last column inside the rectangle, so the free space starts one
        // further on.
        x = haupt.right() + 1;
    } else if (links >= breite) {
        x = haupt.left() - breite;
    } else if (rechts >= links) {
        // The minimum never exceeds the requested width. If even that does not fit, the window
        // overlaps the main window and stays on the screen.
        breite = qMax(rechts, qMin(kMindestbreite, breite));
        x = qMin(haupt.right() + 1, bildschirm.right() + 1 - breite);
    } else {
        breite = qMax(links, qMin(kMindestbreite, breite));
        x = qMax(haupt.left() - breite, bildschirm.left());
    }
    const int hoehe = qMin(groesse.height(), bildschirm.height());
    // The height was limited to the screen first, so the upper bound cannot fall below the lower
    // one, as qBound requires.
    const int y = qBound(bildschirm.top(), haupt.top(), bildschirm.bottom() + 1 - hoehe);
    return QRect(x, y, breite, hoehe);
}

Betrachter::Betrachter(QString ordner, bool protokoll, bool eingabeLesen)
    : ordner_(std::move(ordner)), protokoll_(protokoll) {
    setObjectName(QStringLiteral("Hilfebetrachter"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Hilfeseite"));
    browser_->setOpenExternalLinks(false);
    setCentralWidget(browser_);
    // The entries stand in the window's menu bar, which wraps them onto a second row when the
    // window is narrow (beside a wide main window) instead of hiding any.
    QMenuBar* leiste = menuBar();
    leiste->setNativeMenuBar(false);
    leiste->setObjectName(QStringLiteral("Hilfeleiste"));
    // Entries start without text; Beschriften labels them and therefore may run only once all five
    // exist.
    auto eintrag = [leiste](auto* ziel, auto methode) {
        QAction* a = leiste->addAction(QString());
        connect(a, &QAction::triggered, ziel, methode);
        return a;
    };
    inhalt_ = eintrag(this, [this] { Ausfuehren(verlauf_.Inhalt()); });
    zurueck_ = eintrag(browser_, &QTextBrowser::backward);
    vor_ = eintrag(browser_, &QTextBrowser::forward);
    hilfe_ = eintrag(this, [this] { Ausfuehren(verlauf_.HilfeZurHilfe()); });
    // Closing only hides the window: the viewer stays ready for the next request and keeps its
    // history; it ends when the simulator does.
    schliessen_ = eintrag(this, &QWidget::close);
    schliessen_->setObjectName(QStringLiteral("Schliessen"));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    zurueck_->setEnabled(false);
    vor_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vor_, &QAction::setEnabled);
    resize(760, 640);
    Beschriften(1);

    if (eingabeLesen) {
        // Wakes the event loop when input is ready, so waiting for requests does not block the
        // window.
        notifier_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { Lesen(); });
    }
}

// Every language other than 0 gets the English labels.
void Betrachter::Beschriften(int sprache) {
    const bool de = sprache == 0;
    inhalt_->setText(de ? QStringLiteral("&Inhalt") : QStringLiteral("&Contents"));
    zurueck_->setText(de ? QStringLiteral("&Zurück") : QStringLiteral("&Back"));
    vor_->setText(de ? QStringLiteral("&Vor") : QStringLiteral("&Forward"));
    hilfe_->setText(de ? QStringLiteral("&Hilfe benutzen") : QStringLiteral("&Using Help"));
    schliessen_->setText(de ? QStringLiteral("&Schließen") : QStringLiteral("C&lose"));
}

void Betrachter::Lesen() {
    char puffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, puffer, sizeof puffer);
    if (n <= 0) {  // the simulator has gone
        Melden(QStringLiteral("ENDE"));
        QCoreApplication::quit();
        return;
    }
    // A read may end in the middle of a line or of a UTF-8 character. The rest stays in the
    // buffer, and only complete lines are decoded.
    eingabe_.append(puffer, static_cast<int>(n));
    qsizetype ende;
    while ((ende = eingabe_.indexOf('\n')) >= 0) {
        const QString zeile = QString::fromUtf8(eingabe_.left(ende));
        eingabe_.remove(0, ende + 1);
        ZeileVerarbeiten(zeile);
    }
}

void Betrachter::ZeileVerarbeiten(const QString& zeile) {
    QRect haupt;
    if (NebenZeileLesen(zeile, haupt)) {
        // Only remembered here; it takes effect when the window next opens.
        hauptfenster_ = haupt;
        return;
    }
    Hilfeanfrage a;
    if (HilfeanfrageLesen(zeile, a)) Ausfuehren(a);
}

void Betrachter::Ausfuehren(const Hilfeanfrage& a) {
    if (a.befehl == kHilfeBeenden) {
        Melden(QStringLiteral("ENDE"));
        QCoreApplication::quit();
        return;
    }
    verlauf_.Gezeigt(a);
    QtUebersetzungSetzen(a.sprache);
    Beschriften(a.sprache);
    const Hilfeseite s = HilfeseiteSuchen(ordner_, a);
    // Set before the page is loaded, so that its relative references can be resolved.
    browser_->setSearchPaths({s.ordner});
    // Without a file, the page's own HTML text is shown instead.
    if (!s.datei.isEmpty()) {
        browser_->setSource(QUrl::fromLocalFile(s.datei));
        Melden(QStringLiteral("SEITE ") + s.datei);
    } else {
        browser_->setHtml(s.html);
        Melden(QStringLiteral("EIGEN ") + s.html);
    }
    setWindowTitle(s.titel);
    // A window already visible keeps its place and size, even if the user has moved it.
    if (!isVisible() && hauptfenster_.isValid()) {
        // A window that opens (first, or again after Close) opens beside the main window.
        QScreen* schirm = QGuiApplication::screenAt(hauptfenster_.center());
        if (!schirm) schirm = QGuiApplication::primaryScreen();
        const QRect platz = HilfefensterPlatz(hauptfenster_, size(), schirm ? schirm->availableGeometry() : hauptfenster_);
        resize(platz.size());
        move(platz.topLeft());
        Melden(QStringLiteral("PLATZ %1 %2 %3 %4").arg(platz.x()).arg(platz.y()).arg(platz.width()).arg(platz.height()));
    }
    if (isMinimized()) showNormal(); else show();
    raise();
    activateWindow();
}

void Betrachter::Melden(const QString& zeile) {
    if (!protokoll_) return;
    std::fprintf(stdout, "%s\n", zeile.toUtf8().constData());
    // Output to a pipe is normally buffered; flushing lets the reader see each line at once.
    std::fflush(stdout);
}

}  // namespace trevolin
