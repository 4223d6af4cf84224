// Access keys that several things of a window share: every Alt+letter acts. The first press acts
// on the menu bar's title (its menu opens), each further press of the same Alt+letter on the next
// bearer (a button is clicked), round again; a click starts the round anew. The shared letters
// are found here from the real captions of the main window (diagram shown, idle, during a
// break-point run, in exploration mode), of the number dialog, of every editor window that is
// built and of the two listing dialogs, in both languages.
#include "diagramm.h"
#include "druckenram/druckenram.h"
#include "druckenrom/druckenrom.h"
#include "hilfe.h"
#include "mikrocodesimulator.h"
#include "systemzahleditor.h"
#include "zahlen.h"

#include <QAbstractButton>
#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using namespace trevolin;

namespace {

class Testfenster : public Mikrocodesimulator {
public:
    using Mikrocodesimulator::Mikrocodesimulator;
    int fragen = 0;
    int meldungen = 0;
    Antwort FrageJaNein(const std::string&, const std::string&) override {
        ++fragen;
        return Antwort::Nein;
    }
    Antwort FrageJaNeinAbbrechen(const std::string&, const std::string&) override { return Antwort::Abbrechen; }
    Antwort FrageJaNeinStandardNein(const std::string&, const std::string&) override { return Antwort::Nein; }
    Antwort WiederholenAbbrechen(Symbol, const std::string&, const std::string&) override { return Antwort::Abbrechen; }
    std::string DateiDialog(const DateiDialogEinstellungen&) override { return std::string(); }
    void Meldung(Symbol, const std::string&, const std::string&) override { ++meldungen; }

protected:
    void ProgrammBeenden() override {}
};

class Hilfeaufnahme : public Hilfebote {
public:
    int anfragen = 0;
    Hilfeaufnahme() { HilfeboteSetzen(this); }
    ~Hilfeaufnahme() override { HilfeboteSetzen(nullptr); }
    bool Senden(const Hilfeanfrage&) override {
        ++anfragen;
        return true;
    }
};

enum Lage { Hauptfenster = 0, BreakPointLauf = 1, Zahldialog = 2, Erkundung = 3, ROMEditor = 4, RAMEditor = 5,
             Befehlstabelle = 6, ROMListendialog = 7, RAMListendialog = 8 };
const char* const kLagen[] = {"main window", "main window, break-point run", "number dialog",
                              "main window, exploration mode", "ROM editor", "RAM editor",
                              "machine-instruction table", "ROM listing dialog", "RAM listing dialog"};
const int kAlleLagen[] = {Hauptfenster, BreakPointLauf, Zahldialog, Erkundung, ROMEditor, RAMEditor, Befehlstabelle,
                          ROMListendialog, RAMListendialog};

// The window under test in one of its states, shown and active.
struct Aufbau {
    std::unique_ptr<Testfenster> haupt;
    std::unique_ptr<SystemzahlEditor> dialog;
    std::unique_ptr<QDialog> liste;
    QWidget* fenster = nullptr;
    QMenuBar* leiste = nullptr;

    Aufbau(int sprache, int lage) {
        if (lage == Zahldialog) {
            dialog = std::make_unique<SystemzahlEditor>(sprache);
            dialog->Fuellen(8, 16, 5.0, QStringLiteral("Wert"), sprache);
            fenster = dialog.get();
        } else if (lage == ROMListendialog || lage == RAMListendialog) {
            // A listing dialog over the main window, as its print entry shows it (here modeless).
            haupt = std::make_unique<Testfenster>(sprache);
            haupt->Laden();
            haupt->MikrocodesimulationClick();
            haupt->show();
            if (lage == ROMListendialog) {
                liste = std::make_unique<DruckenROM>(haupt->maschine(), haupt->drucker(), haupt.get());
            } else {
                liste = std::make_unique<DruckenRAM>(haupt->maschine(), haupt->drucker(), haupt.get());
            }
            fenster = liste.get();
        } else if (lage == Erkundung) {
            haupt = std::make_unique<Testfenster>(sprache);
            haupt->Laden();
            fenster = haupt.get();
            leiste = haupt->menuBar();
        } else {
            haupt = std::make_unique<Testfenster>(sprache);
            haupt->Laden();
            haupt->MikrocodesimulationClick();
            Zustand& z = haupt->zustand();
            z.Verzoegerung = 0;
            haupt->AllesEinblenden();
            if (lage == BreakPointLauf) {
                // A fetch segment that loops on itself and a break segment never reached: the run goes on.
                z.Mnemoniks[0] = FesteBreite("LOAD-INC-EXECUTE", kMnemonikBreite);
                z.Mnemoniks[2] = FesteBreite("HALT", kMnemonikBreite);
            }
            haupt->maschine().GrundzustandHerstellen();
            if (lage == BreakPointLauf) haupt->maschine().BreakPointClick();
            fenster = haupt.get();
            leiste = haupt->menuBar();
            if (lage >= ROMEditor) {
                // An editor window, shown as its button shows it; one that is not built yet is missing.
                const auto welches = static_cast<Editorfenster::Fenster>(lage - ROMEditor);
                haupt->show();
                haupt->editoren().Zeigen(welches);
                fenster = haupt->editoren().Geladen(welches);
                leiste = fenster ? fenster->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
                if (!fenster) return;
            }
        }
        fenster->show();
        fenster->activateWindow();
    }
    ~Aufbau() {
        if (haupt) haupt->maschine().LaufAnhalten();
    }
};

// The letter a caption marks with "&" (upper case), or a null character.
QChar Buchstabe(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toUpper();
    }
    return QChar();
}

// Everything visible and enabled that bears each letter: menu bar titles and buttons.
struct Traeger {
    QMap<QChar, QList<QAction*>> menues;
    QMap<QChar, QList<QAbstractButton*>> knoepfe;
    QStringList Namen(QChar c) const {
        QStringList n;
        for (QAction* a : menues.value(c)) n << a->text();
        for (QAbstractButton* b : knoepfe.value(c)) n << b->text();
        return n;
    }
    QList<QChar> Geteilte() const {
        QList<QChar> geteilt;
        QList<QChar> alle = menues.keys() + knoepfe.keys();
        std::sort(alle.begin(), alle.end());
        alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
        for (QChar c : alle)
            if (menues.value(c).size() + knoepfe.value(c).size() >= 2) geteilt << c;
        return geteilt;
    }
};

Traeger TraegerSuchen(const Aufbau& a) {
    Traeger t;
    if (a.leiste) {
        for (QAction* m : a.leiste->actions())
            if (m->isVisible() && m->isEnabled() && !Buchstabe(m->text()).isNull()) t.menues[Buchstabe(m->text())] << m;
    }
    for (QAbstractButton* b : a.fenster->findChildren<QAbstractButton*>()) {
        if (b->window() == a.fenster && b->isVisible() && b->isEnabled() && !Buchstabe(b->text()).isNull())
            t.knoepfe[Buchstabe(b->text())] << b;
    }
    return t;
}

Qt::Key Taste(QChar c) { return static_cast<Qt::Key>(c.unicode()); }

// Alt+letter with Alt held down, as the user types it: to the open menu if there is one, else to
// the focus (or to `fenster` when no widget has it); first as a shortcut, as the window system
// delivers it, then as a key press.
void AltTaste(QChar c, QWidget* fenster = nullptr) {
    QWidget* ziel = QApplication::activePopupWidget();
    if (!ziel) ziel = QApplication::focusWidget();
    if (!ziel) ziel = fenster;
    QVERIFY(ziel);
    const QString text = QString(c).toLower();
    if (!qt_sendShortcutOverrideEvent(ziel, 0, Taste(c), Qt::AltModifier, text, false, 1)) {
        QKeyEvent druck(QEvent::KeyPress, Taste(c), Qt::AltModifier, text);
        QApplication::sendEvent(ziel, &druck);
    }
    QKeyEvent los(QEvent::KeyRelease, Taste(c), Qt::AltModifier, text);
    QApplication::sendEvent(ziel, &los);
}

}  // namespace

class Zugriffstasten : public QObject {
    Q_OBJECT
private slots:
    void bekannteUeberschneidungen() {
        // The letters that users met sharing; the rule holds for every shared letter found.
        const struct {
            int sprache;
            int lage;
            QString buchstaben;
        } faelle[] = {{0, Hauptfenster, QStringLiteral("OP")}, {1, Hauptfenster, QStringLiteral("FOL")},
                      {0, BreakPointLauf, QStringLiteral("OP")}, {0, Zahldialog, QStringLiteral("H")},
                      {1, Zahldialog, QStringLiteral("H")}, {1, ROMListendialog, QStringLiteral("F")},
                      {1, RAMListendialog, QStringLiteral("F")}};
        for (const auto& f : faelle) {
            Aufbau a(f.sprache, f.lage);
            const QList<QChar> geteilt = TraegerSuchen(a).Geteilte();
            for (QChar c : f.buchstaben) QVERIFY2(geteilt.contains(c), qPrintable(QString(c)));
        }
    }

    void jederGeteilteBuchstabeWirkt_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<int>("lage");
        QTest::addColumn<QChar>("buchstabe");
        int zeilen = 0;
        for (int sprache : {0, 1}) {
            for (int lage : kAlleLagen) {
                Aufbau a(sprache, lage);
                if (!a.fenster) continue;
                const Traeger t = TraegerSuchen(a);
                for (QChar c : t.Geteilte()) {
                    const QString name = QStringLiteral("%1, %2, Alt+%3: %4")
                                             .arg(sprache == 0 ? "de" : "en", kLagen[lage], c, t.Namen(c).join(" | "));
                    QTest::newRow(qPrintable(name)) << sprache << lage << c;
                    ++zeilen;
                }
            }
        }
        QVERIFY(zeilen >= 8);
    }

    void jederGeteilteBuchstabeWirkt() {
        QFETCH(int, sprache);
        QFETCH(int, lage);
        QFETCH(QChar, buchstabe);
        Hilfeaufnahme hilfe;
        // A button that opens a modal box of a window's own does not hold up the round.
        Aufbau a(sprache, lage);
        QTimer wache;
        connect(&wache, &QTimer::timeout, this, [&a] {
            if (QWidget* m = QApplication::activeModalWidget(); m && m != a.fenster) m->close();
        });
        wache.start(50);
        QVERIFY(a.fenster);
        QVERIFY(QTest::qWaitForWindowActive(a.fenster));
        const Traeger t = TraegerSuchen(a);
        const QList<QAction*> menues = t.menues.value(buchstabe);
        const QList<QAbstractButton*> knoepfe = t.knoepfe.value(buchstabe);
        QVERIFY(menues.size() <= 1);
        std::vector<std::unique_ptr<QSignalSpy>> klicks;
        for (QAbstractButton* b : knoepfe) klicks.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
        auto geklickt = [&] {
            int n = 0;
            for (auto& s : klicks) n += static_cast<int>(s->count());
            return n;
        };
        auto menueOffen = [&] {
            return !menues.isEmpty() && a.leiste->activeAction() == menues.first() && menues.first()->menu()->isVisible();
        };

        // One round: every bearer acts once, the menu first.
        const int anzahl = static_cast<int>(menues.size() + knoepfe.size());
        for (int druck = 0; druck < anzahl; ++druck) {
            const int vorher = geklickt();
            // A modal box of the window's own that was just closed (a range button's number
            // dialog) hands the activation back only later: wait for it.
            if (!QApplication::activePopupWidget() && !QApplication::focusWidget()) {
                a.fenster->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(a.fenster));
            }
            AltTaste(buchstabe);
            if (druck == 0 && !menues.isEmpty()) {
                QVERIFY2(menueOffen(), "the first press opens the menu");
                QTest::qWait(150);
                QCOMPARE(geklickt(), vorher);
                continue;
            }
            QTRY_COMPARE_WITH_TIMEOUT(geklickt(), vorher + 1, 2000);
            QVERIFY2(!QApplication::activePopupWidget(), "a button's press leaves no menu open");
        }
        for (std::size_t i = 0; i < klicks.size(); ++i) QVERIFY2(klicks[i]->count() == 1, qPrintable(knoepfe[int(i)]->text()));

        // A click starts the round anew: the first bearer again. A button may have opened a window
        // of its own (R&OM shows the ROM editor): the window under test is made active again first.
        a.fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a.fenster));
        QTest::mouseClick(a.fenster, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        const int vorher = geklickt();
        AltTaste(buchstabe);
        if (!menues.isEmpty()) {
            QVERIFY(menueOffen());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(klicks.front()->count(), 2, 2000);
            QCOMPARE(geklickt(), vorher + 1);
        }
        if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    }

    void menueOeffnetOhneSeinUntermenue() {
        // The first press of a shared letter opens the menu as a single letter does: its first item
        // chosen, that item's submenu closed, so that the next letter goes to the menu the user sees
        // (German Alt+O, then "m" for Si&mulationsstufe, not an item of Si&mulationsmodus).
        Aufbau a(0, Hauptfenster);
        QVERIFY(QTest::qWaitForWindowActive(a.fenster));
        QMenu* optionen = a.haupt->Aktion(QStringLiteral("Optionen"))->menu();
        QVERIFY(TraegerSuchen(a).Geteilte().contains(QLatin1Char('O')));
        AltTaste(QLatin1Char('O'));
        QTest::qWait(300);
        QCOMPARE(QApplication::activePopupWidget(), optionen);
        QVERIFY(optionen->activeAction());
        QVERIFY(optionen->activeAction() == optionen->actions().constFirst());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_M);
        QTRY_VERIFY(QApplication::activePopupWidget() && QApplication::activePopupWidget() != optionen);
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("Simulationsstufe"));
        while (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    }

    void tasteHaeltLaufMitSchrittverzoegerungAn_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QChar>("buchstabe");
        QTest::addColumn<int>("druecke");
        // "&Programm anhalten!" shares its letter with "S&prachen" and "3-&Phasentakt" (third press);
        // "&Stop program!" has its own.
        QTest::newRow("de, Alt+P three times") << 0 << QChar(QLatin1Char('P')) << 3;
        QTest::newRow("en, Alt+S") << 1 << QChar(QLatin1Char('S')) << 1;
    }

    void tasteHaeltLaufMitSchrittverzoegerungAn() {
        // During a run with a step delay nearly all the time is spent in a phase's wait. A key that
        // stops the run is taken between two steps and must stop it, as a click on the button does.
        QFETCH(int, sprache);
        QFETCH(QChar, buchstabe);
        QFETCH(int, druecke);
        Aufbau a(sprache, BreakPointLauf);
        QVERIFY(QTest::qWaitForWindowActive(a.fenster));
        Zustand& z = a.haupt->zustand();
        z.Verzoegerung = 10;
        QCOMPARE(z.ProgrammLaeuft, 1);
        const Traeger t = TraegerSuchen(a);
        QCOMPARE(t.menues.value(buchstabe).size() + t.knoepfe.value(buchstabe).size(), qsizetype(druecke));
        QTest::qWait(150);
        for (int i = 0; i < druecke; ++i) AltTaste(buchstabe, a.fenster);
        // By the clock: each wait of the event loop here may take a whole step of the run.
        QElapsedTimer uhr;
        uhr.start();
        while (z.ProgrammLaeuft != 0 && uhr.elapsed() < 3000) QTest::qWait(20);
        QCOMPARE(z.ProgrammLaeuft, 0);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void einzelneBuchstabenWirkenSofort() {
        // A letter that only one thing bears acts at the first press, as always: Alt+R resets, Alt+D
        // (German) opens the file menu.
        Aufbau a(0, Hauptfenster);
        QVERIFY(QTest::qWaitForWindowActive(a.fenster));
        auto* reset = qobject_cast<QAbstractButton*>(a.haupt->diagramm()->Steuerelement(QStringLiteral("Grundzustand")));
        QVERIFY(reset);
        QSignalSpy klick(reset, &QAbstractButton::clicked);
        AltTaste(QLatin1Char('R'));
        QTRY_COMPARE_WITH_TIMEOUT(klick.count(), 1, 2000);
        AltTaste(QLatin1Char('D'));
        QVERIFY(a.leiste->activeAction() == a.haupt->Aktion(QStringLiteral("Menue_Datei")));
        QApplication::activePopupWidget()->close();
    }
};

QTEST_MAIN(Zugriffstasten)
#include "zugriffstasten.moc"
