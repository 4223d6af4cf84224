/*
 * Carries help requests from the calling program to a separate viewer and turns them into pages
 * there. HilfeAnzeigen merges each call into the one stored last request and hands it to the
 * current messenger, by default a ProzessBote that writes text lines to the viewer's standard
 * input. HilfeanfrageLesen and NebenZeileLesen turn such lines back into values, and
 * HilfeseiteSuchen maps a request to a page file or to a page built on the spot. Writers and
 * readers of a line share one format, so HilfeanfrageZeile and HilfeanfrageLesen, like NebenZeile
 * and NebenZeileLesen, must change together.
 */
#include "hilfe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <QUrl>
#include <QWidget>

namespace trevolin {

namespace {

const char* const kProgrammName = "trevolin_hilfe";
constexpr int kBeendenWarten = 3000;  // ms the viewer is given to end after quit

// Before the first request the stored one has language 1 and no file, so a first call with a
// language other than 0 or 1 goes out with an empty file name.
Hilfeanfrage& Letzte() {
    static Hilfeanfrage letzte{1, QString(), 0, kHilfeInhalt};
    return letzte;
}

// The QPointer turns null when the window is destroyed, after which NebenFenster falls back to the
// active window.
QPointer<QWidget>& Neben() {
    static QPointer<QWidget> fenster;
    return fenster;
}

// Starts the viewer on the first request and writes each request on its standard input.
class ProzessBote : public Hilfebote {
public:
    bool Senden(const Hilfeanfrage& anfrage) override {
        // A viewer that has ended counts as not running, so the next request starts a new one. The
        // null test covers the time before the first start.
        const bool laeuft = prozess_ && prozess_->state() != QProcess::NotRunning;
        if (anfrage.befehl == kHilfeBeenden) {
            if (laeuft) {
                // Let the viewer end by itself: the request closes its window, the end of its input
                // ends it in any case.
                Schreiben(anfrage);
                // QProcess closes the channel only after the data already written has gone out, so
                // the quit line still reaches the viewer.
                prozess_->closeWriteChannel();
                // Only quit blocks the caller: up to 3000 ms for a voluntary end, then, after
                // kill, up to 3000 ms more for the process to be gone.
                if (!prozess_->waitForFinished(kBeendenWarten)) {
                    prozess_->kill();
                    prozess_->waitForFinished(kBeendenWarten);
                }
            }
            // With no viewer running there is nothing to quit, which counts as success. False
            // would make HilfeAnzeigen report a missing program.
            return true;
        }
        if (!laeuft) {
            const QString programm = HilfeprogrammPfad();
            if (programm.isEmpty()) return false;
            // Frees the process object of a viewer that has ended; on the first start the pointer
            // is null and delete does nothing.
            delete prozess_;
            // The application object owns the process, and the QPointer member turns null when it
            // deletes it. This matters because the messenger is a static object and outlives an
            // application created in main.
            prozess_ = new QProcess(QCoreApplication::instance());
            prozess_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Nobody reads the viewer's standard output, so it goes to the null device instead of
            // piling up in QProcess's buffer; its error output passes through to our own.
            prozess_->setStandardOutputFile(QProcess::nullDevice());
            prozess_->start(programm, QStringList());
        }
        // The position line goes out before the request line, so the viewer can know the frame
        // when it reads the request. Without a visible window the line is left out.
        if (QWidget* neben = NebenFenster()) {
            prozess_->write((NebenZeile(neben->frameGeometry()) + QLatin1Char('\n')).toUtf8());
        }
        Schreiben(anfrage);
        return true;
    }

private:
    static QWidget* NebenFenster() {
        // A window set by HilfeNebenFenster wins even while hidden; the result is then nullptr,
        // not the active window. For a child widget, window() yields the top-level window around
        // it.
        QWidget* w = Neben() ? Neben().data() : QApplication::activeWindow();
        return w && w->isVisible() ? w->window() : nullptr;
    }
    void Schreiben(const Hilfeanfrage& anfrage) {
        prozess_->write((HilfeanfrageZeile(anfrage) + QLatin1Char('\n')).toUtf8());
    }
    QPointer<QProcess> prozess_;
};

Hilfebote*& Bote() {
    static Hilfebote* bote = nullptr;
    return bote;
}

// The choice is made anew for each request. A messenger set from outside is held as a bare
// pointer, so it must live until another one or nullptr replaces it.
Hilfebote& AktuellerBote() {
    static ProzessBote standard;
    return Bote() ? *Bote() : standard;
}

void ProgrammFehlt(int sprache) {
    // Not modal: a help request must never hold up the caller.
    auto* box = new QMessageBox(QMessageBox::Warning,
                                sprache == 0 ? QStringLiteral("Hilfe") : QStringLiteral("Help"),
                                sprache == 0
                                    ? QStringLiteral("Das Hilfeprogramm „trevolin_hilfe“ wurde nicht "
                                                     "gefunden. Es gehört in denselben Ordner wie der "
                                                     "Mikrocodesimulator.")
                                    : QStringLiteral("The help program \"trevolin_hilfe\" was not "
                                                     "found. It belongs in the same folder as the "
                                                     "microcode simulator."),
                                QMessageBox::Ok, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("HilfeprogrammFehlt"));
    box->setTextFormat(Qt::PlainText);
    // Nothing keeps a pointer to the box; closing it deletes it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

QString Escape(const QString& s) { return s.toHtmlEscaped(); }

// A page of the viewer's own: a heading, a paragraph and, where there is one, a link to the contents.
QString EigeneSeite(const QString& ueberschrift, const QString& absatz, const QString& verweis,
                    const QString& verweistext) {
    // The two-argument arg fills both places in one pass, so a "%1" within the heading or
    // paragraph stays as it is. Both go in as HTML, so callers escape inserted file names first.
    QString html = QStringLiteral("<html><body><h2>%1</h2><p>%2</p>").arg(ueberschrift, absatz);
    if (!verweis.isEmpty()) html += QStringLiteral("<p><a href=\"%1\">%2</a></p>").arg(verweis, verweistext);
    return html + QStringLiteral("</body></html>");
}

// The context table of a folder: "<number> <page>" per line; "#" starts a comment.
bool KontextSeite(const QString& ordner, int kontext, QString& seite) {
    QFile f(QDir(ordner).filePath(QStringLiteral("kontexte.txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString zeile = in.readLine().trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))) continue;
        const QStringList teile = zeile.split(QRegularExpression(QStringLiteral("\\s+")));
        bool ok = false;
        const int n = teile.value(0).toInt(&ok);
        // The first matching line wins, and words after the page name are ignored. Lines whose
        // first word is no number are passed over; without a match `seite` keeps its value.
        if (ok && n == kontext && teile.size() >= 2) {
            seite = teile.at(1);
            return true;
        }
    }
    return false;
}

// A page name of the context table must stay inside its folder.
bool SeitennameGueltig(const QString& name) {
    // Neither a slash nor a second dot fits: "thema_12.html" and "a.htm" pass, "../a.html" does
    // not.
    static const QRegularExpression gueltig(QStringLiteral("^[A-Za-z0-9_-]+\\.html?$"));
    return gueltig.match(name).hasMatch();
}

}  // namespace

QString HilfedateiName(int sprache, Hilfedatei datei) {
    if (sprache != 0 && sprache != 1) return QString();
    switch (datei) {
    case Hilfedatei::Dokumentation: return sprache == 0 ? QStringLiteral("trevolin.hlp") : QStringLiteral("trevolyn.hlp");
    case Hilfedatei::Beispiele: return sprache == 0 ? QStringLiteral("Beispiele.hlp") : QStringLiteral("Examples.hlp");
    case Hilfedatei::HilfeZurHilfe: return QStringLiteral("winhelp.hlp");
    }
    return QString();
}

void HilfeAnzeigen(int sprache, Hilfedatei datei, int kontext, int befehl) {
    Hilfeanfrage& a = Letzte();
    // Context and command are replaced on each call, file and language only for language 0 or 1.
    // After a request for "trevolin.hlp" in German, a call with language 2 and context 7 asks for
    // context 7 of that same file in German.
    a.kontext = kontext;
    if (sprache == 0 || sprache == 1) {
        a.datei = HilfedateiName(sprache, datei);
        a.sprache = sprache;
    }
    a.befehl = befehl;
    if (!AktuellerBote().Senden(a)) ProgrammFehlt(a.sprache);
}

void Betrachterverlauf::Gezeigt(const Hilfeanfrage& anfrage) {
    // Help on the viewer must not replace the remembered file, or Inhalt would lead away from it.
    // Only its language is taken over, and "winhelp.hlp" fills in while no file is known.
    if (anfrage.befehl != kHilfeZurHilfe) letzte_ = anfrage;
    else if (letzte_.datei.isEmpty()) letzte_.datei = HilfedateiName(0, Hilfedatei::HilfeZurHilfe);
    letzte_.sprache = anfrage.sprache;
}

Hilfeanfrage Betrachterverlauf::Inhalt() const {
    Hilfeanfrage a = letzte_;
    a.kontext = 0;
    a.befehl = kHilfeInhalt;
    return a;
}

Hilfeanfrage Betrachterverlauf::HilfeZurHilfe() const {
    Hilfeanfrage a = letzte_;
    a.kontext = 0;
    a.befehl = kHilfeZurHilfe;
    return a;
}

Hilfeanfrage LetzteHilfeanfrage() { return Letzte(); }

void HilfeboteSetzen(Hilfebote* bote) { Bote() = bote; }

QString HilfeprogrammPfad() {
    QStringList kandidaten;
    // applicationDirPath needs an application object; without one this candidate is left out.
    if (QCoreApplication::instance())
        kandidaten << QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kProgrammName));
#ifdef TREVOLIN_HILFE_PROGRAMM
    kandidaten << QStringLiteral(TREVOLIN_HILFE_PROGRAMM);
#endif
    for (const QString& k : kandidaten) {
        const QFileInfo fi(k);
        if (fi.isFile() && fi.isExecutable()) return fi.absoluteFilePath();
    }
    return QString();
}

QString HilfeanfrageZeile(const Hilfeanfrage& a) {
    // The file name is filled in last, so a "%" in it cannot be taken for a later placeholder.
    // Language 0, command 1, context 25 and "trevolin.hlp" give "HILFE 0 1 25 trevolin.hlp".
    return QStringLiteral("HILFE %1 %2 %3 %4").arg(a.sprache).arg(a.befehl).arg(a.kontext).arg(a.datei);
}

bool HilfeanfrageLesen(const QString& zeile, Hilfeanfrage& anfrage) {
    // The blank before the file name is optional because trimmed() removes it when the name is
    // empty: "HILFE 1 11 0" is a valid line.
    static const QRegularExpression form(QStringLiteral("^HILFE (-?\\d+) (-?\\d+) (-?\\d+) ?(.*)$"));
    const QRegularExpressionMatch m = form.match(zeile.trimmed());
    if (!m.hasMatch()) return false;
    bool ok1 = false, ok2 = false, ok3 = false;
    Hilfeanfrage a;
    a.sprache = m.captured(1).toInt(&ok1);
    a.befehl = m.captured(2).toInt(&ok2);
    a.kontext = m.captured(3).toInt(&ok3);
    a.datei = m.captured(4).trimmed();
    // The pattern admits digits of any length, so a number too large for int, such as 99999999999,
    // is caught here. `anfrage` is written only after all checks.
    if (!ok1 || !ok2 || !ok3) return false;
    anfrage = a;
    return true;
}

void HilfeNebenFenster(QWidget* fenster) { Neben() = fenster; }

QString NebenZeile(const QRect& f) {
    return QStringLiteral("NEBEN %1 %2 %3 %4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
}

bool NebenZeileLesen(const QString& zeile, QRect& fenster) {
    // The position may be negative, as on a screen left of the main one, but width and height may
    // not: "NEBEN -1200 40 800 600" is read, a width of -800 is rejected.
    static const QRegularExpression form(QStringLiteral("^NEBEN (-?\\d+) (-?\\d+) (\\d+) (\\d+)$"));
    const QRegularExpressionMatch m = form.match(zeile.trimmed());
    if (!m.hasMatch()) return false;
    fenster = QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    return true;
}

QString HilfeordnerSuchen(const QString& programmOrdner) {
    const QString daneben = QDir(programmOrdner).filePath(QStringLiteral("help"));
    if (QFileInfo(daneben).isDir()) return daneben;
#ifdef TREVOLIN_HILFE_QUELLORDNER
    if (QFileInfo(QStringLiteral(TREVOLIN_HILFE_QUELLORDNER)).isDir()) return QStringLiteral(TREVOLIN_HILFE_QUELLORDNER);
#endif
    // Returned even though it does not exist; HilfeseiteSuchen then finds no contents page in it
    // and answers with its "not found" page.
    return daneben;
}

Hilfeseite HilfeseiteSuchen(const QString& hilfeordner, const Hilfeanfrage& anfrage) {
    const bool de = anfrage.sprache == 0;
    Hilfeseite s;
    if (anfrage.befehl == kHilfeBeenden) return s;

    // Help on using the viewer, whatever file the request names.
    QString datei = anfrage.datei;
    if (anfrage.befehl == kHilfeZurHilfe) datei = QStringLiteral("winhelp.hlp");

    // The file's folder: its name without ".hlp", in lower case; nothing but a plain name.
    static const QRegularExpression name(QStringLiteral("^([A-Za-z0-9_-]+)\\.hlp$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = name.match(datei);
    QString ordner;
    if (m.hasMatch()) {
        // "Beispiele.hlp" leads to the folder "beispiele". A "de" or "en" folder inside it is
        // preferred where it exists; otherwise the folder itself serves both languages.
        ordner = QDir(hilfeordner).filePath(m.captured(1).toLower());
        const QString sprachordner = QDir(ordner).filePath(de ? QStringLiteral("de") : QStringLiteral("en"));
        if (QFileInfo(sprachordner).isDir()) ordner = sprachordner;
    }
    const QString inhalt = QDir(ordner).filePath(QStringLiteral("inhalt.html"));
    s.titel = (de ? QStringLiteral("Hilfe – ") : QStringLiteral("Help – ")) + (datei.isEmpty() ? QStringLiteral("?") : datei);

    // A rejected file name leaves `ordner` empty, and QDir takes an empty path for the current
    // directory. Without the first test an "inhalt.html" lying there could pass for the help
    // file's contents.
    if (ordner.isEmpty() || !QFileInfo(inhalt).isFile()) {
        s.ordner = hilfeordner;
        s.html = de ? EigeneSeite(QStringLiteral("Hilfedatei nicht gefunden"),
                                  QStringLiteral("Die Hilfedatei „%1“ ist nicht vorhanden. Bitte prüfen Sie, "
                                                 "ob der Ordner <i>help</i> neben dem Hilfeprogramm liegt.")
                                      .arg(Escape(datei)),
                                  QString(), QString())
                    : EigeneSeite(QStringLiteral("Help file not found"),
                                  QStringLiteral("The help file \"%1\" does not exist. Please check that the "
                                                 "folder <i>help</i> lies beside the help program.")
                                      .arg(Escape(datei)),
                                  QString(), QString());
        return s;
    }
    s.ordner = ordner;
    const QString zumInhalt = QUrl::fromLocalFile(QFileInfo(inhalt).absoluteFilePath()).toString();

    if (anfrage.befehl == kHilfeInhalt || anfrage.befehl == kHilfeZurHilfe) {
        s.datei = QFileInfo(inhalt).absoluteFilePath();
        return s;
    }
    if (anfrage.befehl == kHilfeKontext) {
        QString seite;
        // The order matters: `seite` is set only once the table has a match, and its name is
        // checked before it becomes part of a path. If any test fails, the "topic not found" page
        // follows.
        if (KontextSeite(ordner, anfrage.kontext, seite) && SeitennameGueltig(seite) &&
            QFileInfo(QDir(ordner).filePath(seite)).isFile()) {
            s.datei = QFileInfo(QDir(ordner).filePath(seite)).absoluteFilePath();
            return s;
        }
        s.html = de ? EigeneSeite(QStringLiteral("Thema nicht gefunden"),
                                  QStringLiteral("Die Hilfedatei „%1“ enthält kein Thema zur Kontextnummer %2.")
                                      .arg(Escape(datei))
                                      .arg(anfrage.kontext),
                                  zumInhalt, QStringLiteral("Zum Inhaltsverzeichnis"))
                    : EigeneSeite(QStringLiteral("Topic not found"),
                                  QStringLiteral("The help file \"%1\" holds no topic for the context number %2.")
                                      .arg(Escape(datei))
                                      .arg(anfrage.kontext),
                                  zumInhalt, QStringLiteral("Go to the contents"));
        return s;
    }
    s.html = de ? EigeneSeite(QStringLiteral("Unbekannter Hilfebefehl"),
                              QStringLiteral("Der Hilfebefehl %1 wird nicht unterstützt.").arg(anfrage.befehl),
                              zumInhalt, QStringLiteral("Zum Inhaltsverzeichnis"))
                : EigeneSeite(QStringLiteral("Unknown help command"),
                              QStringLiteral("The help command %1 is not supported.").arg(anfrage.befehl),
                              zumInhalt, QStringLiteral("Go to the contents"));
    return s;
}

}  // namespace trevolin
