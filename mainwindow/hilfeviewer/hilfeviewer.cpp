// trevolin_hilfe: the help viewer of the microcode simulator.
//
// Reads one request per line on its standard input ("HILFE <language> <command> <context> <file>",
// see hilfe.h) and shows the page of each in its window: command 1 the topic of a context number,
// 4 help on using the viewer, 11 the contents and index of the file, 2 closes the viewer. A missing
// help file or context shows a page saying so. The viewer ends when its input ends.
//
// Options: --ordner DIR uses DIR as the help folder; --protokoll writes one line per request to
// standard output ("SEITE <path>", "EIGEN <title of the viewer's own page>", "ENDE").
#include "hilfe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QSocketNotifier>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

using namespace trevolin;

namespace {

class Betrachter : public QMainWindow {
public:
    Betrachter(QString ordner, bool protokoll) : ordner_(std::move(ordner)), protokoll_(protokoll) {
        setObjectName(QStringLiteral("Hilfebetrachter"));
        browser_ = new QTextBrowser(this);
        browser_->setObjectName(QStringLiteral("Hilfeseite"));
        browser_->setOpenExternalLinks(false);
        setCentralWidget(browser_);
        auto* leiste = addToolBar(QString());
        leiste->setObjectName(QStringLiteral("Hilfeleiste"));
        leiste->setMovable(false);
        inhalt_ = leiste->addAction(QString(), this, [this] { Ausfuehren(verlauf_.Inhalt()); });
        zurueck_ = leiste->addAction(QString(), browser_, &QTextBrowser::backward);
        vor_ = leiste->addAction(QString(), browser_, &QTextBrowser::forward);
        hilfe_ = leiste->addAction(QString(), this, [this] { Ausfuehren(verlauf_.HilfeZurHilfe()); });
        zurueck_->setEnabled(false);
        vor_->setEnabled(false);
        connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QAction::setEnabled);
        connect(browser_, &QTextBrowser::forwardAvailable, vor_, &QAction::setEnabled);
        resize(760, 640);
        Beschriften(1);

        notifier_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { Lesen(); });
    }

private:
    void Beschriften(int sprache) {
        const bool de = sprache == 0;
        inhalt_->setText(de ? QStringLiteral("&Inhalt") : QStringLiteral("&Contents"));
        zurueck_->setText(de ? QStringLiteral("&Zurück") : QStringLiteral("&Back"));
        vor_->setText(de ? QStringLiteral("&Vor") : QStringLiteral("&Forward"));
        hilfe_->setText(de ? QStringLiteral("&Hilfe benutzen") : QStringLiteral("&Using Help"));
    }

    void Lesen() {
        char puffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, puffer, sizeof puffer);
        if (n <= 0) {  // the simulator has gone
            Melden(QStringLiteral("ENDE"));
            QCoreApplication::quit();
            return;
        }
        eingabe_.append(puffer, static_cast<int>(n));
        qsizetype ende;
        while ((ende = eingabe_.indexOf('\n')) >= 0) {
            const QString zeile = QString::fromUtf8(eingabe_.left(ende));
            eingabe_.remove(0, ende + 1);
            Hilfeanfrage a;
            if (HilfeanfrageLesen(zeile, a)) Ausfuehren(a);
        }
    }

    void Ausfuehren(const Hilfeanfrage& a) {
        if (a.befehl == kHilfeBeenden) {
            Melden(QStringLiteral("ENDE"));
            QCoreApplication::quit();
            return;
        }
        verlauf_.Gezeigt(a);
        Beschriften(a.sprache);
        const Hilfeseite s = HilfeseiteSuchen(ordner_, a);
        browser_->setSearchPaths({s.ordner});
        if (!s.datei.isEmpty()) {
            browser_->setSource(QUrl::fromLocalFile(s.datei));
            Melden(QStringLiteral("SEITE ") + s.datei);
        } else {
            browser_->setHtml(s.html);
            Melden(QStringLiteral("EIGEN ") + s.html);
        }
        setWindowTitle(s.titel);
        if (isMinimized()) showNormal(); else show();
        raise();
        activateWindow();
    }

    void Melden(const QString& zeile) {
        if (!protokoll_) return;
        std::fprintf(stdout, "%s\n", zeile.toUtf8().constData());
        std::fflush(stdout);
    }

    QString ordner_;
    bool protokoll_;
    QTextBrowser* browser_;
    QAction *inhalt_, *zurueck_, *vor_, *hilfe_;
    QSocketNotifier* notifier_;
    QByteArray eingabe_;
    Betrachterverlauf verlauf_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setStyle(QStringLiteral("Fusion"));
    app.setQuitOnLastWindowClosed(true);
    QString ordner;
    bool protokoll = false;
    const QStringList argumente = app.arguments();
    for (int i = 1; i < argumente.size(); ++i) {
        if (argumente.at(i) == QLatin1String("--ordner") && i + 1 < argumente.size()) ordner = argumente.at(++i);
        else if (argumente.at(i) == QLatin1String("--protokoll")) protokoll = true;
    }
    if (ordner.isEmpty()) ordner = HilfeordnerSuchen(QCoreApplication::applicationDirPath());
    Betrachter fenster(QFileInfo(ordner).absoluteFilePath(), protokoll);
    return app.exec();
}
