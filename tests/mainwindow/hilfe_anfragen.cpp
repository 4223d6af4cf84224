// The help layer: every help request of the program reaches the viewer with its file, context and
// command; the viewer finds the page of a request, and answers a missing help file or context with a
// page of its own in the request's language.
#include "hilfe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <vector>

using namespace trevolin;

namespace {

class Aufzeichnung : public Hilfebote {
public:
    std::vector<Hilfeanfrage> anfragen;
    bool Senden(const Hilfeanfrage& a) override {
        anfragen.push_back(a);
        return true;
    }
};

struct Anfragefall {
    const char* wer;
    Hilfedatei datei;
    int kontext;
    int befehl;
    const char* dateiDe;
    const char* dateiEn;
};

// Every help request of the program. The commands are the help viewer's fixed numbers: 1 the topic
// of a context, 2 quit, 4 help on using the viewer, 11 the finder (contents and index).
const Anfragefall kAnfragen[] = {
    {"menu Index", Hilfedatei::Dokumentation, 0, 11, "trevolin.hlp", "trevolyn.hlp"},
    {"menu Menue_Examples", Hilfedatei::Beispiele, 0, 11, "Beispiele.hlp", "Examples.hlp"},
    {"menu Helponhelpwindow", Hilfedatei::HilfeZurHilfe, 0, 4, "winhelp.hlp", "winhelp.hlp"},
    {"RAM editor", Hilfedatei::Dokumentation, 2, 1, "trevolin.hlp", "trevolyn.hlp"},
    {"ROM editor", Hilfedatei::Dokumentation, 3, 1, "trevolin.hlp", "trevolyn.hlp"},
    {"instruction table", Hilfedatei::Dokumentation, 4, 1, "trevolin.hlp", "trevolyn.hlp"},
    {"file dialogs", Hilfedatei::Dokumentation, 5, 1, "trevolin.hlp", "trevolyn.hlp"},
    {"number entry dialog", Hilfedatei::Dokumentation, 8, 1, "trevolin.hlp", "trevolyn.hlp"},
    {"RAM listing", Hilfedatei::Dokumentation, 9, 1, "trevolin.hlp", "trevolyn.hlp"},
    {"ROM listing", Hilfedatei::Dokumentation, 10, 1, "trevolin.hlp", "trevolyn.hlp"},
    {"shut-down", Hilfedatei::Dokumentation, 0, 2, "trevolin.hlp", "trevolyn.hlp"},
};

void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// A small help folder: a documentation file with contexts 0 and 3, one whose table points outside
// its folder, and help on help in both languages.
void HilfeordnerAnlegen(const QString& wurzel) {
    Schreiben(wurzel + "/trevolin/inhalt.html", "<html><body>Inhalt</body></html>");
    Schreiben(wurzel + "/trevolin/editor.html", "<html><body>ROM-Editor</body></html>");
    Schreiben(wurzel + "/trevolin/kontexte.txt", "# Kontext Seite\n0 inhalt.html\n3   editor.html\n"
                                                 "4 fehlt.html\n7 ../geheim.html\n");
    Schreiben(wurzel + "/geheim.html", "<html><body>outside</body></html>");
    Schreiben(wurzel + "/winhelp/de/inhalt.html", "<html><body>Hilfe benutzen</body></html>");
    Schreiben(wurzel + "/winhelp/en/inhalt.html", "<html><body>Using help</body></html>");
}

Hilfeanfrage Anfrage(int sprache, const char* datei, int kontext, int befehl) {
    Hilfeanfrage a;
    a.sprache = sprache;
    a.datei = QString::fromUtf8(datei);
    a.kontext = kontext;
    a.befehl = befehl;
    return a;
}

}  // namespace

class HilfeAnfragen : public QObject {
    Q_OBJECT

private slots:
    void init() { HilfeboteSetzen(&bote_); bote_.anfragen.clear(); }
    void cleanup() { HilfeboteSetzen(nullptr); }

    void jedeAnfrageErreichtDenBetrachter() {
        for (int sprache : {0, 1}) {
            for (const Anfragefall& f : kAnfragen) {
                bote_.anfragen.clear();
                HilfeAnzeigen(sprache, f.datei, f.kontext, f.befehl);
                QCOMPARE(bote_.anfragen.size(), std::size_t{1});
                const Hilfeanfrage erwartet =
                    Anfrage(sprache, sprache == 0 ? f.dateiDe : f.dateiEn, f.kontext, f.befehl);
                QVERIFY2(bote_.anfragen.front() == erwartet, f.wer);
                QVERIFY(LetzteHilfeanfrage() == erwartet);
            }
        }
    }

    // The documentation entry follows the language: trevolyn.hlp, then after a switch trevolin.hlp.
    // A language other than 0 or 1 keeps the file of the last request.
    void dateiFolgtDerSprache() {
        HilfeAnzeigen(1, Hilfedatei::Dokumentation, 0, 11);
        HilfeAnzeigen(0, Hilfedatei::Dokumentation, 0, 11);
        HilfeAnzeigen(5, Hilfedatei::Beispiele, 8, 1);
        QCOMPARE(bote_.anfragen.size(), std::size_t{3});
        QCOMPARE(bote_.anfragen[0].datei, QStringLiteral("trevolyn.hlp"));
        QCOMPARE(bote_.anfragen[1].datei, QStringLiteral("trevolin.hlp"));
        QCOMPARE(bote_.anfragen[2].datei, QStringLiteral("trevolin.hlp"));
        QCOMPARE(bote_.anfragen[2].kontext, 8);
        QCOMPARE(bote_.anfragen[2].befehl, 1);
    }

    void anfragezeileHinUndZurueck() {
        const Hilfeanfrage a = Anfrage(0, "Beispiele.hlp", 10, 1);
        Hilfeanfrage b;
        QVERIFY(HilfeanfrageLesen(HilfeanfrageZeile(a), b));
        QVERIFY(a == b);
        for (const char* kaputt : {"", "HILFE", "HILFE 1 x 0 a.hlp", "hallo 1 1 1 a.hlp", "HILFE 1 1"}) {
            Hilfeanfrage c = a;
            QVERIFY2(!HilfeanfrageLesen(QString::fromUtf8(kaputt), c), kaputt);
            QVERIFY(c == a);
        }
    }

    void seitenDerAnfragen() {
        QTemporaryDir dir;
        HilfeordnerAnlegen(dir.path());
        const QString wurzel = dir.path();
        struct Fall {
            Hilfeanfrage anfrage;
            QString seite;     // expected page, relative to the folder; empty: an own page
            QString enthaelt;  // for an own page: text it holds
        };
        const Fall faelle[] = {
            {Anfrage(0, "trevolin.hlp", 3, 1), "trevolin/editor.html", ""},
            {Anfrage(0, "Trevolin.hlp", 0, 1), "trevolin/inhalt.html", ""},
            {Anfrage(0, "TREVOLIN.HLP", 9, 11), "trevolin/inhalt.html", ""},
            {Anfrage(1, "trevolin.hlp", 0, 4), "winhelp/en/inhalt.html", ""},
            {Anfrage(0, "winhelp.hlp", 0, 4), "winhelp/de/inhalt.html", ""},
            {Anfrage(0, "trevolin.hlp", 6, 1), "", "Kontextnummer 6"},
            {Anfrage(1, "trevolin.hlp", 6, 1), "", "context number 6"},
            {Anfrage(1, "trevolin.hlp", 4, 1), "", "context number 4"},   // page missing
            {Anfrage(1, "trevolin.hlp", 7, 1), "", "context number 7"},   // outside the folder
            {Anfrage(0, "Beispiele.hlp", 0, 11), "", "„Beispiele.hlp“ ist nicht vorhanden"},
            {Anfrage(1, "trevolyn.hlp", 3, 1), "", "\"trevolyn.hlp\" does not exist"},
            {Anfrage(1, "../trevolin.hlp", 3, 1), "", "does not exist"},
            {Anfrage(1, "", 0, 11), "", "does not exist"},
            {Anfrage(1, "trevolin.hlp", 0, 42), "", "command 42"},
        };
        for (const Fall& f : faelle) {
            const Hilfeseite s = HilfeseiteSuchen(wurzel, f.anfrage);
            const QString name = HilfeanfrageZeile(f.anfrage);
            if (!f.seite.isEmpty()) {
                QCOMPARE(s.datei, QFileInfo(wurzel + "/" + f.seite).absoluteFilePath());
            } else {
                QVERIFY2(s.datei.isEmpty(), qPrintable(name));
                QVERIFY2(s.html.contains(f.enthaelt), qPrintable(name + " -> " + s.html));
            }
        }
        // The page for a missing context leads to the file's contents.
        const Hilfeseite s = HilfeseiteSuchen(wurzel, Anfrage(0, "trevolin.hlp", 1, 1));
        QVERIFY(s.html.contains(QUrl::fromLocalFile(QFileInfo(wurzel + "/trevolin/inhalt.html").absoluteFilePath()).toString()));
        // Quit has no page.
        const Hilfeseite ende = HilfeseiteSuchen(wurzel, Anfrage(0, "trevolin.hlp", 0, 2));
        QVERIFY(ende.datei.isEmpty() && ende.html.isEmpty());
    }

    // The viewer's own buttons. "Contents" shows the contents of the file shown last; help on the
    // viewer leaves that file alone, and when help on the viewer is all it has shown yet, "Contents"
    // shows that file's contents rather than a page about a missing file. Both follow the language of
    // the last request.
    void knoepfeDesBetrachters() {
        QTemporaryDir dir;
        HilfeordnerAnlegen(dir.path());
        struct Schritt {
            Hilfeanfrage gezeigt;
            Hilfeanfrage inhalt;
            QString inhaltsseite;  // relative to the folder; empty: a page of the viewer's own
        };
        const Schritt schritte[] = {
            {Anfrage(1, "winhelp.hlp", 0, 4), Anfrage(1, "winhelp.hlp", 0, 11),
             "winhelp/en/inhalt.html"},
            {Anfrage(0, "trevolin.hlp", 3, 1), Anfrage(0, "trevolin.hlp", 0, 11),
             "trevolin/inhalt.html"},
            {Anfrage(1, "winhelp.hlp", 0, 4), Anfrage(1, "trevolin.hlp", 0, 11),
             "trevolin/inhalt.html"},
            {Anfrage(0, "Beispiele.hlp", 0, 11), Anfrage(0, "Beispiele.hlp", 0, 11), ""},
        };
        Betrachterverlauf verlauf;
        for (const Schritt& s : schritte) {
            verlauf.Gezeigt(s.gezeigt);
            const QString name = HilfeanfrageZeile(s.gezeigt);
            QVERIFY2(verlauf.Inhalt() == s.inhalt, qPrintable(name + " -> " + HilfeanfrageZeile(verlauf.Inhalt())));
            const Hilfeanfrage hilfe = verlauf.HilfeZurHilfe();
            QCOMPARE(hilfe.befehl, 4);
            QCOMPARE(hilfe.sprache, s.gezeigt.sprache);
            const Hilfeseite seite = HilfeseiteSuchen(dir.path(), verlauf.Inhalt());
            if (s.inhaltsseite.isEmpty()) {
                QVERIFY2(seite.datei.isEmpty(), qPrintable(name));
            } else {
                QCOMPARE(seite.datei, QFileInfo(dir.path() + "/" + s.inhaltsseite).absoluteFilePath());
            }
        }
    }

    // The pages that ship: every context asked for exists in both languages, the examples and help
    // on help have contents pages, no local link of any page is broken (nor the place it points to),
    // and every entry of a context table names a page.
    void mitgelieferteSeiten() {
        const QString wurzel = HilfeordnerSuchen(QStringLiteral("/nicht/vorhanden"));
        QVERIFY2(QFileInfo(wurzel).isDir(), qPrintable(wurzel));
        for (int sprache : {0, 1}) {
            const QString doku = HilfedateiName(sprache, Hilfedatei::Dokumentation);
            for (int kontext : {0, 2, 3, 4, 5, 8, 9, 10}) {
                const Hilfeseite s = HilfeseiteSuchen(wurzel, Anfrage(sprache, doku.toUtf8().constData(), kontext, 1));
                QVERIFY2(!s.datei.isEmpty(), qPrintable(doku + " " + QString::number(kontext)));
            }
            for (Hilfedatei d : {Hilfedatei::Dokumentation, Hilfedatei::Beispiele, Hilfedatei::HilfeZurHilfe}) {
                const QByteArray name = HilfedateiName(sprache, d).toUtf8();
                const Hilfeseite s = HilfeseiteSuchen(wurzel, Anfrage(sprache, name.constData(), 0,
                                                                      d == Hilfedatei::HilfeZurHilfe ? 4 : 11));
                QVERIFY2(!s.datei.isEmpty(), name.constData());
            }
        }
        static const QRegularExpression verweis(QStringLiteral("href=\"([^\"#:]+)(#[^\"]*)?\""));
        QDirIterator it(wurzel, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
        int seiten = 0;
        while (it.hasNext()) {
            const QString seite = it.next();
            ++seiten;
            QFile f(seite);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(f.readAll());
            auto treffer = verweis.globalMatch(html);
            while (treffer.hasNext()) {
                const QRegularExpressionMatch t = treffer.next();
                const QString ziel = t.captured(1);
                const QString zielseite = QFileInfo(seite).dir().filePath(ziel);
                QVERIFY2(QFileInfo(zielseite).isFile(), qPrintable(seite + " -> " + ziel));
                // A link to a place in a page needs that place: the viewer would show the page's top.
                const QString marke = t.captured(2).mid(1);
                if (marke.isEmpty()) continue;
                QFile z(zielseite);
                QVERIFY(z.open(QIODevice::ReadOnly));
                const QString zielhtml = QString::fromUtf8(z.readAll());
                QVERIFY2(zielhtml.contains("name=\"" + marke + "\"") || zielhtml.contains("id=\"" + marke + "\""),
                         qPrintable(seite + " -> " + ziel + "#" + marke));
            }
        }
        QVERIFY(seiten > 20);
        // Every line of every context table names a page beside it.
        QDirIterator kt(wurzel, {QStringLiteral("kontexte.txt")}, QDir::Files, QDirIterator::Subdirectories);
        int tabellen = 0;
        while (kt.hasNext()) {
            const QString tabelle = kt.next();
            ++tabellen;
            QFile f(tabelle);
            QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
            while (!f.atEnd()) {
                const QString zeile = QString::fromUtf8(f.readLine()).trimmed();
                if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))) continue;
                const QStringList teile = zeile.split(QRegularExpression(QStringLiteral("\\s+")));
                QVERIFY2(teile.size() == 2, qPrintable(tabelle + ": " + zeile));
                QVERIFY2(QFileInfo(QFileInfo(tabelle).dir().filePath(teile.at(1))).isFile(),
                         qPrintable(tabelle + ": " + zeile));
            }
        }
        QVERIFY(tabellen >= 6);
    }

    // The viewer program itself: it answers each line at once and ends on quit.
    void betrachterBeantwortetBefehle() {
        const QString programm = HilfeprogrammPfad();
        if (programm.isEmpty()) QSKIP("the viewer program is not built");
        QTemporaryDir dir;
        HilfeordnerAnlegen(dir.path());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(programm, {QStringLiteral("--protokoll"), QStringLiteral("--ordner"), dir.path()});
        QVERIFY(p.waitForStarted(10000));
        auto zeile = [&p] {
            QElapsedTimer t;
            t.start();
            while (!p.canReadLine() && t.elapsed() < 10000) p.waitForReadyRead(100);
            return QString::fromUtf8(p.readLine()).trimmed();
        };
        auto antwort = [&p, &zeile](const Hilfeanfrage& a) {
            p.write((HilfeanfrageZeile(a) + "\n").toUtf8());
            return zeile();
        };
        // Told where the main window is, the window opens right of it.
        p.write((NebenZeile(QRect(0, 0, 300, 200)) + "\n").toUtf8());
        QCOMPARE(antwort(Anfrage(0, "trevolin.hlp", 3, 1)),
                 "SEITE " + QFileInfo(dir.path() + "/trevolin/editor.html").absoluteFilePath());
        const QStringList platz = zeile().split(QLatin1Char(' '));
        QCOMPARE(platz.value(0), QStringLiteral("PLATZ"));
        QVERIFY2(platz.value(1).toInt() >= 300, qPrintable(platz.join(QLatin1Char(' '))));
        QCOMPARE(antwort(Anfrage(1, "trevolin.hlp", 0, 11)),
                 "SEITE " + QFileInfo(dir.path() + "/trevolin/inhalt.html").absoluteFilePath());
        QCOMPARE(antwort(Anfrage(1, "winhelp.hlp", 0, 4)),
                 "SEITE " + QFileInfo(dir.path() + "/winhelp/en/inhalt.html").absoluteFilePath());
        QVERIFY(antwort(Anfrage(0, "Beispiele.hlp", 0, 11)).contains("Hilfedatei nicht gefunden"));
        QVERIFY(antwort(Anfrage(1, "trevolin.hlp", 8, 1)).contains("Topic not found"));
        QCOMPARE(antwort(Anfrage(1, "trevolin.hlp", 0, 2)), QStringLiteral("ENDE"));
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
    }

    // Without a viewer program the request says so in a box of the request's language that does not
    // hold up the caller, and remembers the request all the same.
    void ohneBetrachterEineMeldung() {
        struct Unerreichbar : Hilfebote {
            bool Senden(const Hilfeanfrage&) override { return false; }
        } unerreichbar;
        HilfeboteSetzen(&unerreichbar);
        for (int sprache : {0, 1}) {
            HilfeAnzeigen(sprache, Hilfedatei::Dokumentation, 3, 1);
            QCOMPARE(LetzteHilfeanfrage().kontext, 3);
            QMessageBox* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("HilfeprogrammFehlt") && w->isVisible()) box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QVERIFY(!box->isModal());
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->windowTitle(), sprache == 0 ? QStringLiteral("Hilfe") : QStringLiteral("Help"));
            QVERIFY(box->text().contains(QStringLiteral("trevolin_hilfe")));
            box->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The standard messenger: the first request starts the viewer, and quit lets it end by itself
    // before the request returns, so that the program's end does not have to kill it.
    void beendenLaesstDenBetrachterEnden() {
        if (HilfeprogrammPfad().isEmpty()) QSKIP("the viewer program is not built");
        HilfeboteSetzen(nullptr);
        auto laufende = [] {
            int n = 0;
            for (QProcess* p : QCoreApplication::instance()->findChildren<QProcess*>())
                if (p->state() != QProcess::NotRunning) ++n;
            return n;
        };
        HilfeAnzeigen(1, Hilfedatei::Dokumentation, 3, 1);
        QTRY_COMPARE_WITH_TIMEOUT(laufende(), 1, 10000);
        HilfeAnzeigen(1, Hilfedatei::Dokumentation, 0, 2);
        QCOMPARE(laufende(), 0);
        // Quit with no viewer running starts none.
        HilfeAnzeigen(0, Hilfedatei::Dokumentation, 0, 2);
        QCOMPARE(laufende(), 0);
    }

private:
    Aufzeichnung bote_;
};

QTEST_MAIN(HilfeAnfragen)
#include "hilfe_anfragen.moc"
