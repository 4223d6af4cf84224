// The main window as the user meets it: the start language, the state after loading, the menu
// captions of both languages, the two modes, the road to the end of the program, the step delay
// wait, and a reset and a stepped phase seen in the fields.
#include "diagramm.h"
#include "einstieg.h"
#include "hilfe.h"
#include "mikrocodesimulator.h"
#include "testfenster.h"
#include "zahlen.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <ctime>
#include <string>
#include <vector>

using namespace trevolin;
using trevolin::test::Testfenster;

namespace {

// Finds the text by trying one type after the other, so tests can treat menu items, buttons,
// labels and text fields alike. Ampersands that mark the access key stay in the result, and so in
// the expected texts.
QString Beschriftung(QObject* o) {
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(o)) return t->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(o)) return t->toPlainText();
    return QStringLiteral("<no text>");
}

bool Aktiv(Testfenster& f, const char* name) {
    // Names are read as UTF-8 because some of them contain umlauts, such as Datei_Öffnen.
    QObject* o = f.Element(QString::fromUtf8(name));
    if (!o) {
        // A missing control fails the test instead of passing as "disabled".
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(QString::fromUtf8(name))), __FILE__, __LINE__);
        // qFail records the failure but does not leave the calling test, so a value has to be
        // returned here all the same.
        return false;
    }
    // An action is not a widget and must be sorted out first; whatever is left is cast to QWidget
    // without a check. For a widget the answer also depends on its parents: inside a disabled
    // parent it counts as disabled.
    if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled();
    return static_cast<QWidget*>(o)->isEnabled();
}

// Prefers the text the diagram itself reports for the field and falls back to the caption of its
// widget. The two placeholder texts tell a missing field from a widget without text.
QString FeldAnzeige(Testfenster& f, Feld feld) {
    std::string text;
    if (f.diagramm()->AngezeigterText(feld, text)) return QString::fromStdString(text);
    if (QWidget* w = f.diagramm()->FeldWidget(feld)) return Beschriftung(w);
    return QStringLiteral("<no field>");
}

// A ROM whose fetch segment 0 loops on itself: LOAD-INC-EXECUTE never reaches another segment.
void EndloserZyklus(Zustand& z) {
    // Mnemonics are stored in a fixed width, so a text must be padded before it goes into the
    // table and stripped before it is compared. The entry LOAD-INC-EXECUTE is what makes segment 0
    // the fetch segment.
    z.Mnemoniks[0] = FesteBreite("LOAD-INC-EXECUTE", kMnemonikBreite);
    z.Mnemoniks[1] = FesteBreite("ADD", kMnemonikBreite);
}

// The window loaded, in microcode simulation with the endless cycle, after a reset.
Zustand& ZurueckgesetztMitEndlosemZyklus(Testfenster& f) {
    // The order matters: entering microcode simulation fills the tables afresh and would wipe the
    // cycle, so the mnemonics are written after it, and the reset then starts from them. The
    // returned state belongs to the window `f`.
    f.Laden();
    f.MikrocodesimulationClick();
    EndloserZyklus(f.zustand());
    f.maschine().GrundzustandHerstellen();
    return f.zustand();
}

// Records the help requests instead of starting the viewer.
class Hilfeaufnahme : public Hilfebote {
public:
    std::vector<Hilfeanfrage> anfragen;
    // Registers itself for as long as it lives and deregisters in the destructor. Declared before
    // the window, it is destroyed after it and so still receives the request sent on quitting.
    Hilfeaufnahme() { HilfeboteSetzen(this); }
    ~Hilfeaufnahme() override { HilfeboteSetzen(nullptr); }
    bool Senden(const Hilfeanfrage& a) override {
        anfragen.push_back(a);
        return true;
    }
};

// Builds an expected request in one line, to be compared as a whole with the recorded one.
Hilfeanfrage Anfrage(int sprache, const char* datei, int kontext, int befehl) {
    Hilfeanfrage a;
    a.sprache = sprache;
    a.datei = QString::fromLatin1(datei);
    a.kontext = kontext;
    a.befehl = befehl;
    return a;
}

// Indexed by the language number: 0 is German, 1 is English.
const char* const kTitelOhneDatei[2] = {"Mikrocodesimulator Trevolin2000 [keine Datei!]",
                                        "Microcodesimulator Trevolyn2000 [No File!]"};

}  // namespace

// Slots ending in _data supply the rows for the test of the same name. A test that needs a window
// builds its own, so none depends on what another left behind.
class HauptfensterRahmen : public QObject {
    Q_OBJECT
private slots:
    void startsprache_data();
    void startsprache();
    void startzustand();
    void menuebeschriftungen();
    void menueaufbau();
    void sprachwechselBehaeltZustand();
    void sprachwechselZeigtKopfzeileUndLauf();
    void laufOhneFetchSegmentEndetSichtbar_data();
    void laufOhneFetchSegmentEndetSichtbar();
    void modusWechsel();
    void moduswechselHaeltLaufAn();
    void beenden_data();
    void beenden();
    void beendenMitSichern();
    void escapeNurMitPowerblock();
    void wartenBedientKeineEingabe();
    void grundzustandUndPhase();
    void einstiegUebergabe();
    void editorenBeimMinimieren();
    void editorenNeuAufgebaut();
    void sprachwechselReihenfolge();
    void dateifilter();
    void hilfemenue();
    void dateidialogMitHilfeknopf();
    void editorAenderungZaehltVorDerFrage();
    void frageMitStandardNein();
    void wiederholenOderAbbrechen();
};

// The number gets 1 added and is rounded, halves to the even neighbour; an odd result means
// English, an even one German. So 1.6 gives 2.6, then 3, English, while 2.5 gives 3.5, then 4,
// German. Text without a number counts as 0 and gives 1, English.
void HauptfensterRahmen::startsprache_data() {
    QTest::addColumn<QString>("argumente");
    QTest::addColumn<int>("sprache");
    struct Fall { const char* name; const char* argumente; int sprache; };
    const Fall faelle[] = {
        {"none", "", 1},        {"0", "0", 1},           {"1", "1", 0},        {"2", "2", 1},
        {"3", "3", 0},          {"-1", "-1", 0},         {"-2", "-2", 1},      {"0.5 plus 1 rounds to 2", "0.5", 0},
        {"1.5 plus 1 rounds to 2", "1.5", 0}, {"2.5 plus 1 rounds to 4", "2.5", 0}, {"1.6 plus 1 rounds to 3", "1.6", 1}, {"-0.5 plus 1 rounds to 0", "-0.5", 0}, {"-3", "-3", 0}, {"-4", "-4", 1}, {"text", "abc", 1},
        {"number then text", "1 xyz", 0}, {"blanks first", "   1", 0}, {"exponent", "1e1", 1},
        {"huge", "1e300", 0},
    };
    for (const Fall& f : faelle) QTest::newRow(f.name) << QString::fromLatin1(f.argumente) << f.sprache;
}

void HauptfensterRahmen::startsprache() {
    QFETCH(QString, argumente);
    QFETCH(int, sprache);
    QCOMPARE(StartspracheAusArgumenten(argumente.toStdString()), sprache);
}

void HauptfensterRahmen::startzustand() {
    // Both languages are run because the title, the default project name and the disabled language
    // item depend on it.
    for (int sprache : {0, 1}) {
        Testfenster f(sprache);
        f.Laden();
        const Zustand& z = f.zustand();
        QCOMPARE(f.windowTitle(), QString::fromUtf8(kTitelOhneDatei[sprache]));
        QCOMPARE(z.ErkundungsmodusAktiv, 1);
        QCOMPARE(z.ProjektGeaendert(), 0);
        QCOMPARE(QString::fromStdString(z.Projektpfad), QString::fromLatin1(sprache == 0 ? "Trevolin" : "Trevolyn"));
        QVERIFY2(f.fragen.empty(), "no question at start-up");
        for (const char* name : {"Datei_Sichern", "Datei_Sichern_als", "Druck_RAM", "Druck_MikrocodeROM",
                                 "Erkundungsmodus"}) {
            QVERIFY2(!Aktiv(f, name), name);
        }
        QVERIFY(Aktiv(f, "Mikrocodesimulation"));
        QVERIFY(Aktiv(f, "Datei_Neu"));
        // The item of the language in use is disabled, so the menu offers just the other one.
        QCOMPARE(Aktiv(f, "Sprache_Deutsch"), sprache != 0);
        QCOMPARE(Aktiv(f, "Sprache_Englisch"), sprache != 1);
        QCOMPARE(f.Aktion(QStringLiteral("Datei_Sichern"))->shortcut(), QKeySequence(Qt::Key_F2));
        QVERIFY(!f.TaktgeberAktiv());

        // Of the run controls only Reset is enabled; no level is checked.
        QVERIFY(Aktiv(f, "Grundzustand"));
        for (const char* name : {"Einzelphasetaste", "Dreiphasentakt", "LoadIncExecZyklus", "Break_Point",
                                 "Button_Register(0)", "Button_MAR", "Mikrocodespeicher"}) {
            QVERIFY2(!Aktiv(f, name), name);
        }
        // The six visibility levels are numbered from 1.
        for (int stufe = 1; stufe <= 6; ++stufe) QVERIFY(!f.diagramm()->StufeAktiv(stufe));
    }
}

void HauptfensterRahmen::menuebeschriftungen() {
    struct Fall { const char* name; const char* deutsch; const char* englisch; };
    const Fall faelle[] = {
        {"Menue_Datei", "&Datei", "&File"},
        {"Datei_Öffnen", "Ö&ffnen ...", "O&pen ..."},
        {"Datei_Sichern_als", "Speichern &unter ...", "Save &as ..."},
        {"Druck_RAM", "Drucken &Externes-RAM ...", "Print &External RAM ..."},
        {"Beenden", "&Beenden", "&Exit"},
        {"Maschinenbefehl_Menu", "&Maschinenbefehle", "&Machine Codes"},
        {"Simulationsmodus", "&Simulationsmodus", "&Simulation Mode"},
        {"Erkundungsmodus", "&Erkundungsmodus", "&Exploration Mode"},
        {"Simulationsstufe", "Si&mulationsstufe", "Simulation &Level"},
        {"Sichtbarkeit", "Si&chtbarkeit", "&Visibility"},
        {"Sprache_Menu", "S&prachen", "&Languages"},
        {"Sprache_Englisch", "&Englisch", "&English"},
        {"Helponhelpwindow", "&Hilfe benutzen", "&Using Windows Help"},
        {"Infosueber", "&Info über ...", "&Info about ..."},
        {"Hilfefenster", "&?", "&?"},
    };
    Testfenster f(1);
    f.Laden();
    // Starts from an English window, so each click is a real change. Going back to German a second
    // time shows that a caption survives the round trip.
    for (int sprache : {0, 1, 0}) {
        if (sprache == 0) f.SpracheDeutschClick(); else f.SpracheEnglischClick();
        QCOMPARE(f.zustand().Sprache, sprache);
        for (const Fall& fall : faelle) {
            QAction* a = f.Aktion(QString::fromUtf8(fall.name));
            // Stops here with the item's name when it does not exist, before the pointer is used.
            QVERIFY2(a, fall.name);
            QCOMPARE(a->text(), QString::fromUtf8(sprache == 0 ? fall.deutsch : fall.englisch));
        }
        QCOMPARE(f.windowTitle(), QString::fromUtf8(kTitelOhneDatei[sprache]));
        QCOMPARE(Aktiv(f, "Sprache_Deutsch"), sprache != 0);
        QCOMPARE(Aktiv(f, "Sprache_Englisch"), sprache != 1);
    }
}

void HauptfensterRahmen::menueaufbau() {
    // Each menu's items in order ("-" a separator, "+" before a name: enabled at start), with the
    // menus of the menu bar in their order.
    struct Fall { const char* menue; std::vector<const char*> eintraege; };
    // The empty name stands for the menu bar itself; the other names are looked up as menus.
    const Fall faelle[] = {
        {"", {"+Menue_Datei", "+Editor_Menu", "+Optionen", "+Sprache_Menu", "+Hilfefenster"}},
        {"Menue_Datei", {"+Datei_Neu", "+Datei_Öffnen", "Datei_Sichern", "Datei_Sichern_als", "-",
                         "Druck_MikrocodeROM", "Druck_RAM", "+Druckereinstellung", "-", "+Beenden"}},
        {"Editor_Menu", {"+ROM_Editor_Menu", "+RAM_Editor_Menu", "+Maschinenbefehl_Menu"}},
        {"Optionen", {"+Simulationsmodus", "+Simulationsstufe", "+Sichtbarkeit"}},
        {"Simulationsmodus", {"+LeitungssimulationMenue", "-", "Erkundungsmodus", "+Mikrocodesimulation"}},
        {"Hilfefenster", {"+Index", "+Menue_Examples", "-", "+Helponhelpwindow", "-", "+Infosueber"}},
    };
    for (int sprache : {0, 1}) {
        Testfenster f(sprache);
        f.Laden();
        for (const Fall& fall : faelle) {
            QList<QAction*> aktionen;
            if (*fall.menue == 0) {
                aktionen = f.menuBar()->actions();
            } else {
                auto* m = f.findChild<QMenu*>(QString::fromUtf8(fall.menue));
                QVERIFY2(m, fall.menue);
                aktionen = m->actions();
            }
            QStringList ist, soll;
            for (QAction* a : aktionen) {
                // Turns each item into one string, such as "+Datei_Neu" when enabled,
                // "Datei_Sichern" when disabled or "-" for a separator. A single list comparison
                // then covers order, separators and enabled states.
                ist << (a->isSeparator() ? QStringLiteral("-")
                                         : (a->isEnabled() ? QStringLiteral("+") : QString()) + a->objectName());
            }
            for (const char* e : fall.eintraege) soll << QString::fromUtf8(e);
            QCOMPARE(ist, soll);
        }
        // Save is the one item with a shortcut; the circuit simulation is on from the start.
        for (QAction* a : f.findChildren<QAction*>()) {
            if (a->objectName() != QLatin1String("Datei_Sichern")) QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->objectName()));
        }
        QAction* linien = f.Aktion(QStringLiteral("LeitungssimulationMenue"));
        QVERIFY(linien && linien->isCheckable() && linien->isChecked());
        // The modes and languages show which one is active by being disabled, not by a check mark,
        // so none of them may be checkable.
        for (const char* name : {"Erkundungsmodus", "Mikrocodesimulation", "Sprache_Deutsch", "Sprache_Englisch", "Index"}) {
            QVERIFY2(!f.Aktion(QString::fromLatin1(name))->isCheckable(), name);
        }
    }
}

void HauptfensterRahmen::sprachwechselBehaeltZustand() {
    // With a project the title keeps the path; enabled states and levels stay as they were.
    Testfenster f(1);
    f.Laden();
    f.MikrocodesimulationClick();
    // Set directly in the state without touching a file. The title picks it up when the language
    // change writes it anew.
    f.zustand().Projektpfad = "/tmp/projekte/addierer";
    // The mode has just enabled this item. Disabling it by hand shows whether a language change
    // recomputes the enabled states or leaves them alone.
    f.Aktion(QStringLiteral("Druck_RAM"))->setEnabled(false);
    // Switches on level 1 and leaves level 2 off, a setting the checks below can recognise after
    // the language change.
    QAction* register0bis7 = f.Aktion(QStringLiteral("R0_7"));
    if (register0bis7) register0bis7->trigger();
    f.SpracheDeutschClick();
    if (register0bis7) {
        QVERIFY(register0bis7->isChecked());
        QVERIFY(f.diagramm()->StufeAktiv(1));
        QVERIFY(!f.diagramm()->StufeAktiv(2));
    }
    QCOMPARE(f.windowTitle(), QStringLiteral("Mikrocodesimulator Trevolin2000 [/tmp/projekte/addierer]"));
    QVERIFY(!Aktiv(f, "Druck_RAM"));
    QVERIFY(Aktiv(f, "Druck_MikrocodeROM"));
    QVERIFY(Aktiv(f, "Erkundungsmodus"));
    QVERIFY(!Aktiv(f, "Mikrocodesimulation"));
    QCOMPARE(f.zustand().ErkundungsmodusAktiv, 0);
    QCOMPARE(f.zustand().Projektpfad, std::string("/tmp/projekte/addierer"));
}

void HauptfensterRahmen::sprachwechselZeigtKopfzeileUndLauf() {
    Testfenster f(1);
    Zustand& z = ZurueckgesetztMitEndlosemZyklus(f);
    // After the reset phase 1 is pending; this step executes it, so the captions below must name
    // phase 2.
    f.maschine().Einzelphase();
    QCOMPARE(z.Phase, 1);
    // Changed in the state alone. The captions can show 01AH only if the language change builds
    // them from the state again.
    z.AktuellerMikrocodebefehl.Adresse = "01AH";

    f.SpracheDeutschClick();
    QCOMPARE(FeldAnzeige(f, Feld::Einzelphasetaste), QStringLiteral("Rechenphase Phase &2"));
    QCOMPARE(FeldAnzeige(f, Feld::Bezeichnung_AktuellerMC),
             QString::fromUtf8("Mikrocode-Anweisung 01AH für die Phase 2:"));
    QCOMPARE(FeldAnzeige(f, Feld::Beschreibungsfeldueberschrift), QStringLiteral("Mikrocode 01AH:"));
    f.SpracheEnglischClick();
    QCOMPARE(FeldAnzeige(f, Feld::Bezeichnung_AktuellerMC), QStringLiteral("Microcode Instruction 01AH in Phase 2:"));
    QCOMPARE(FeldAnzeige(f, Feld::Beschreibungsfeldueberschrift), QStringLiteral("Microcode 01AH:"));

    // A running cycle keeps its stop caption, now in English; the idle break-point button its start caption.
    z.AktuellerMikrocodebefehl.Adresse = "000H";
    f.maschine().LoadIncExecZyklusClick();
    // The flag says that a run is meant to go on; the timer is what triggers its steps. Both are
    // checked here and again after the language change.
    QCOMPARE(z.ZyklusLaeuft, 1);
    QVERIFY(f.TaktgeberAktiv());
    // The window is already English. The click writes the captions again, which must not turn the
    // stop caption back into the start caption.
    f.SpracheEnglischClick();
    QCOMPARE(FeldAnzeige(f, Feld::LoadIncExecZyklus), QStringLiteral("Stop &Cycle!"));
    QCOMPARE(FeldAnzeige(f, Feld::Break_Point), QStringLiteral("&Break Point Run"));
    QCOMPARE(z.ZyklusLaeuft, 1);
    QVERIFY(f.TaktgeberAktiv());

    // A break-point run (segment 2, never reached) started meanwhile: both buttons keep their
    // stop captions through the next switch.
    z.Mnemoniks[2] = FesteBreite("HALT", kMnemonikBreite);
    // Starts the second run without stopping the first, so both buttons have a stop caption to
    // keep.
    f.maschine().BreakPointClick();
    QCOMPARE(z.ProgrammLaeuft, 1);
    f.SpracheDeutschClick();
    QCOMPARE(FeldAnzeige(f, Feld::LoadIncExecZyklus), QStringLiteral("&Zyklus anhalten!"));
    QCOMPARE(FeldAnzeige(f, Feld::Break_Point), QStringLiteral("&Programm anhalten!"));
    QVERIFY(f.TaktgeberAktiv());
    // Stops the timer before the window goes out of scope.
    f.maschine().LaufAnhalten();
}

void HauptfensterRahmen::laufOhneFetchSegmentEndetSichtbar_data() {
    QTest::addColumn<int>("sprache");
    QTest::addColumn<bool>("zyklusZuerst");
    QTest::addColumn<QString>("zyklusText");
    QTest::addColumn<QString>("breakText");
    // Entry 0 is the cycle button's start caption, entry 1 the break-point button's; the rows
    // below rely on that order.
    const QString de[2] = {QStringLiteral("&Load-Inc.-Execute Zyklus"), QStringLiteral("&Break-Point-Ablauf")};
    const QString en[2] = {QStringLiteral("&Load-Inc.-Execute Cycle"), QStringLiteral("&Break Point Run")};
    QTest::newRow("de, break-point run, then the cycle button") << 0 << false << de[0] << de[1];
    QTest::newRow("en, break-point run, then the cycle button") << 1 << false << en[0] << en[1];
    QTest::newRow("de, cycle run, then the break-point button") << 0 << true << de[0] << de[1];
    QTest::newRow("en, cycle run, then the break-point button") << 1 << true << en[0] << en[1];
}

void HauptfensterRahmen::laufOhneFetchSegmentEndetSichtbar() {
    // A run is going; then the fetch segment is gone (its mnemonic edited) and the other run button
    // finds none: its box, one step, the timer off, and both buttons say that nothing runs.
    QFETCH(int, sprache);
    QFETCH(bool, zyklusZuerst);
    QFETCH(QString, zyklusText);
    QFETCH(QString, breakText);
    Testfenster f(sprache);
    Zustand& z = ZurueckgesetztMitEndlosemZyklus(f);
    // Gives the break-point run a segment to look for that the endless cycle does not reach, so
    // the run cannot end by itself.
    z.Mnemoniks[2] = FesteBreite("HALT", kMnemonikBreite);
    if (zyklusZuerst) f.maschine().LoadIncExecZyklusClick();
    else f.maschine().BreakPointClick();
    QVERIFY(f.TaktgeberAktiv());
    // Overwrites the fetch mnemonic while the run is on. The second button searches the table
    // again and finds no fetch segment.
    z.Mnemoniks[0] = FesteBreite("ADD", kMnemonikBreite);
    if (zyklusZuerst) f.maschine().BreakPointClick();
    else f.maschine().LoadIncExecZyklusClick();
    // Exactly one box: the failed start reports itself once, and stopping the first run adds no
    // message of its own.
    QCOMPARE(f.meldungen.size(), std::size_t{1});
    QVERIFY(!f.TaktgeberAktiv());
    QCOMPARE(z.ZyklusLaeuft, 0);
    QCOMPARE(z.ProgrammLaeuft, 0);
    // The button of the first run has to change back as well, although it was the other one that
    // was pressed.
    QCOMPARE(FeldAnzeige(f, Feld::LoadIncExecZyklus), zyklusText);
    QCOMPARE(FeldAnzeige(f, Feld::Break_Point), breakText);
}

void HauptfensterRahmen::modusWechsel() {
    Testfenster f(1);
    f.Laden();
    Zustand& z = f.zustand();
    // Everything shown first: entering the mode hides it again.
    f.Aktion(QStringLiteral("Komplette_CPU"))->trigger();
    // The window has not been shown yet, so isVisible() would be false for everything in it.
    // isVisibleTo() tells whether the control would appear once the window does.
    QVERIFY(f.diagramm()->Steuerelement(QStringLiteral("Grundzustand"))->isVisibleTo(&f));
    f.MikrocodesimulationClick();
    QCOMPARE(z.ErkundungsmodusAktiv, 0);
    // The default project name takes the place of the "no file" note as soon as the mode allows
    // saving a project.
    QCOMPARE(f.windowTitle(), QStringLiteral("Microcodesimulator Trevolyn2000 [Trevolyn]"));
    QVERIFY(f.fragen.empty());
    QVERIFY(Aktiv(f, "Druck_RAM"));
    QVERIFY(Aktiv(f, "Druck_MikrocodeROM"));
    QVERIFY(!Aktiv(f, "Datei_Sichern"));
    QVERIFY(!Aktiv(f, "Datei_Sichern_als"));
    QVERIFY(Aktiv(f, "Erkundungsmodus"));
    QVERIFY(!Aktiv(f, "Mikrocodesimulation"));
    QVERIFY(Aktiv(f, "Grundzustand"));
    QVERIFY(!Aktiv(f, "Einzelphasetaste"));
    for (int stufe = 1; stufe <= 6; ++stufe) QVERIFY(!f.diagramm()->StufeAktiv(stufe));
    for (const char* block : {"Register", "Power", "RAM", "MCROM", "Grundzustand"}) {
        QWidget* w = f.diagramm()->Steuerelement(QString::fromLatin1(block));
        // A block that does not exist fails here too, instead of passing as hidden.
        QVERIFY2(w && !w->isVisibleTo(&f), block);
    }

    // A reset enables saving outside exploration mode.
    f.maschine().GrundzustandHerstellen();
    // Before the reset this item was disabled, as checked above; the mode change alone does not
    // enable it.
    QVERIFY(Aktiv(f, "Datei_Sichern"));

    // Back to exploration mode with unsaved changes: Cancel keeps everything.
    z.Mikrocode[5].ALUFC = "0000001";
    z.ROMGeaendert = 1;
    // Replaces the queue of answers from which the test window serves the next questions. Cancel
    // must leave mode, table and title as they are.
    f.antworten = {Antwort::Abbrechen};
    f.ErkundungsmodusClick();
    QCOMPARE(f.fragen, std::vector<std::string>{"Saving Microcodesimulator files"});
    QCOMPARE(z.ErkundungsmodusAktiv, 0);
    QCOMPARE(z.Mikrocode[5].ALUFC, std::string("0000001"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Microcodesimulator Trevolyn2000 [Trevolyn]"));

    // No discards the changes from memory.
    f.antworten = {Antwort::Nein};
    f.ErkundungsmodusClick();
    QCOMPARE(z.ErkundungsmodusAktiv, 1);
    // Shows that the edit is really gone from memory and not merely hidden by the mode.
    QCOMPARE(z.Mikrocode[5].ALUFC, std::string("0000000"));
    QCOMPARE(f.windowTitle(), QString::fromUtf8(kTitelOhneDatei[1]));
    QVERIFY(!Aktiv(f, "Erkundungsmodus"));
    QVERIFY(Aktiv(f, "Mikrocodesimulation"));
    for (const char* name : {"Datei_Sichern", "Datei_Sichern_als", "Druck_RAM", "Druck_MikrocodeROM"}) {
        QVERIFY2(!Aktiv(f, name), name);
    }

    // Microcode simulation from the menu starts from fresh tables.
    z.Mnemoniks[7] = FesteBreite("ALT", kMnemonikBreite);
    f.MikrocodesimulationClick();
    QCOMPARE(OhneEndLeerzeichen(z.Mnemoniks[7]), std::string("Opcode 07H"));
}

void HauptfensterRahmen::moduswechselHaeltLaufAn() {
    // Entering either mode first stops a timed run, even when the save question is cancelled.
    struct Fall { bool zurErkundung; Antwort antwort; };
    // Covers Cancel and No on the way to exploration mode, and No on a repeated entry into
    // microcode simulation.
    const Fall faelle[] = {{true, Antwort::Abbrechen}, {true, Antwort::Nein}, {false, Antwort::Nein}};
    for (const Fall& fall : faelle) {
        Testfenster f(1);
        Zustand& z = ZurueckgesetztMitEndlosemZyklus(f);
        f.maschine().LoadIncExecZyklusClick();
        QVERIFY(f.TaktgeberAktiv());
        // Makes the save question appear, so the run has to be stopped on a path that may still be
        // cancelled.
        z.ROMGeaendert = 1;
        f.antworten = {fall.antwort};
        if (fall.zurErkundung) f.ErkundungsmodusClick(); else f.MikrocodesimulationClick();
        QVERIFY(!f.TaktgeberAktiv());
        QCOMPARE(z.ZyklusLaeuft, 0);
        QCOMPARE(z.ProgrammLaeuft, 0);
        // The English stop caption contains "Stop" and the start caption does not, so this shows
        // that the button was set back too.
        QCOMPARE(FeldAnzeige(f, Feld::LoadIncExecZyklus).contains(QStringLiteral("Stop")), false);
        // Lets waiting events run, so a late tick that started the timer again would show.
        QTest::qWait(30);
        QVERIFY(!f.TaktgeberAktiv());
    }
}

void HauptfensterRahmen::beenden_data() {
    QTest::addColumn<int>("sprache");
    QTest::addColumn<bool>("simulation");
    QTest::addColumn<bool>("geaendert");
    // Answers in the order in which the questions come; they are stored as int and cast back in
    // the test.
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<QStringList>("fragen");
    QTest::addColumn<int>("beendet");
    const int ja = static_cast<int>(Antwort::Ja), nein = static_cast<int>(Antwort::Nein),
              abbrechen = static_cast<int>(Antwort::Abbrechen);
    const QString quit = QStringLiteral("Quit Microcodesimulator");
    const QString sichern = QStringLiteral("Saving Microcodesimulator files");
    // In exploration mode a set change flag is ignored: the quit question is the only one.
    QTest::newRow("exploration, yes") << 1 << false << true << QList<int>{ja} << QStringList{quit} << 1;
    QTest::newRow("exploration, no") << 1 << false << true << QList<int>{nein} << QStringList{quit} << 0;
    QTest::newRow("German exploration, yes") << 0 << false << false << QList<int>{ja}
                                             << QStringList{QStringLiteral("Mikrocodesimulator verlassen")} << 1;
    QTest::newRow("unchanged project") << 1 << true << false << QList<int>{ja} << QStringList{quit} << 1;
    // Cancel in the save question ends the whole attempt, so the quit question does not follow.
    QTest::newRow("changed, cancel") << 1 << true << true << QList<int>{abbrechen} << QStringList{sichern} << 0;
    QTest::newRow("changed, no, no") << 1 << true << true << QList<int>{nein, nein} << QStringList{sichern, quit} << 0;
    QTest::newRow("changed, no, yes") << 1 << true << true << QList<int>{nein, ja} << QStringList{sichern, quit} << 1;
}

void HauptfensterRahmen::beenden() {
    QFETCH(int, sprache);
    QFETCH(bool, simulation);
    QFETCH(bool, geaendert);
    QFETCH(QList<int>, antworten);
    QFETCH(QStringList, fragen);
    QFETCH(int, beendet);
    Testfenster f(sprache);
    f.Laden();
    if (simulation) f.MikrocodesimulationClick();
    // Set after the mode change, so it is the closing and not the mode change that meets the
    // changed project.
    f.zustand().ROMGeaendert = geaendert ? 1 : 0;
    for (int a : antworten) f.antworten.push_back(static_cast<Antwort>(a));
    f.show();
    // Sends the close event at once and returns after the questions are answered. A refused close
    // leaves the window visible, which is checked below.
    f.close();
    QStringList gefragt;
    for (const std::string& t : f.fragen) gefragt << QString::fromStdString(t);
    QCOMPARE(gefragt, fragen);
    QCOMPARE(f.beendet, beendet);
    QCOMPARE(f.isVisible(), beendet == 0);
    // Reading the last entry is possible because each row expects at least one question and the
    // comparison above has already passed.
    const bool quitGefragt = gefragt.last() == QLatin1String("Quit Microcodesimulator") ||
                             gefragt.last() == QLatin1String("Mikrocodesimulator verlassen");
    // When the save question was cancelled there is no quit text to compare.
    if (!quitGefragt) return;
    const std::string text = f.fragetexte.back();
    if (sprache == 0) {
        QCOMPARE(QString::fromStdString(text), QString::fromUtf8("Waaas?! - jetzt schon aufhören?\r\n War doch soooo schön!"));
    } else {
        QCOMPARE(QString::fromStdString(text), QStringLiteral("Whaaat?! - do you really want to quit?\r\n It was so funny, wasn't it?"));
    }
    // The changes stay unsaved when the user said No.
    if (geaendert && simulation) QCOMPARE(f.zustand().ProjektGeaendert(), 1);
}

void HauptfensterRahmen::beendenMitSichern() {
    // Yes in the save question writes the project; No in the quit question keeps the program running.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    Testfenster f(1);
    f.Laden();
    f.MikrocodesimulationClick();
    // A path without an extension. The project is written as four files that differ in their
    // ending alone.
    const std::string basis = (ordner.path() + QStringLiteral("/projekt")).toStdString();
    f.zustand().Projektpfad = basis;
    f.zustand().Mnemoniks[3] = FesteBreite("LOAD-INC-EXECUTE", kMnemonikBreite);
    f.zustand().ROMGeaendert = 1;
    f.antworten = {Antwort::Ja, Antwort::Nein};
    f.show();
    f.close();
    QCOMPARE(f.fragen, (std::vector<std::string>{"Saving Microcodesimulator files", "Quit Microcodesimulator"}));
    QCOMPARE(f.beendet, 0);
    // A successful save clears the change flags, even though the program goes on running
    // afterwards.
    QCOMPARE(f.zustand().ProjektGeaendert(), 0);
    for (const char* endung : {".ROM", ".RAM", ".MNE", ".BES"}) {
        QVERIFY2(QFile::exists(QString::fromStdString(basis) + QLatin1String(endung)), endung);
    }
}

void HauptfensterRahmen::escapeNurMitPowerblock() {
    Testfenster f(1);
    f.Laden();
    f.show();
    f.activateWindow();
    // Qt delivers keyboard shortcuts in the active window, so without this wait a missing question
    // could simply mean that the window was not active yet.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY2(f.fragen.empty(), "the power block is hidden: Escape does nothing");
    QAction* power = f.Aktion(QStringLiteral("Power_Reset"));
    QVERIFY(power);
    power->trigger();
    // Confirms that the block is really showing before the key is sent a second time.
    QWidget* aus = f.diagramm()->Steuerelement(QStringLiteral("Offschalter"));
    QVERIFY(aus && aus->isVisibleTo(&f));
    QTest::keyClick(&f, Qt::Key_Escape);
    QCOMPARE(f.fragen, std::vector<std::string>{"Quit Microcodesimulator"});
    // No answer was queued, and an unanswered quit question does not end the program.
    QCOMPARE(f.beendet, 0);
}

// The timers are all queued first and fire while Warten() is running. Timers must go on, but run
// steps, a close request, a click and a key have to be held back until it returns.
void HauptfensterRahmen::wartenBedientKeineEingabe() {
    Testfenster f(1);
    f.Laden();
    f.show();
    bool weckerGelaufen = false;
    QTimer::singleShot(20, &f, [&] { weckerGelaufen = true; });
    // Ticks of the run timer that fall into the wait run no step.
    f.MikrocodesimulationClick();
    // Chosen so that a step leaves a visible trace: it would copy R1 into X.
    f.zustand().Mikrocode[0].XBus = "01000000";  // a step would load R1 into X
    f.maschine().GrundzustandHerstellen();
    f.zustand().Haltadresse = 999;
    const double x = f.zustand().XWert;
    // Without this difference a step could not be noticed, because X would already hold the value
    // of R1.
    QVERIFY(x != f.zustand().AllzweckregisterWert[1]);
    // Switches the run timer on inside the wait, so its ticks fall into the remaining time.
    QTimer::singleShot(5, &f, [&] { f.TaktgeberAktivieren(true); });
    // A close request during the wait is served only after it.
    QTimer::singleShot(40, &f, [&] { f.close(); });
    // So are a click and a key that arrive during the wait: they are handled after it.
    bool waehrend = false;
    QStringList bedient;
    // The two controls become children of the diagram and are deleted with it. They give the held
    // back mouse and key events a place to arrive.
    auto* probeKnopf = new QPushButton(QStringLiteral("Probe"), f.diagramm());
    auto* probeFeld = new QLineEdit(f.diagramm());
    probeKnopf->setGeometry(0, 0, 60, 20);
    probeFeld->setGeometry(0, 30, 60, 20);
    probeKnopf->show();
    probeFeld->show();
    // The flag is read when the signal arrives, so the entry tells whether the event was handled
    // before or after Warten() returned.
    connect(probeKnopf, &QPushButton::clicked, &f, [&] { bedient << (waehrend ? "click during" : "click after"); });
    connect(probeFeld, &QLineEdit::textEdited, &f, [&] { bedient << (waehrend ? "key during" : "key after"); });
    QTimer::singleShot(30, &f, [&] {
        QTest::mouseClick(probeKnopf, Qt::LeftButton);
        QTest::keyClick(probeFeld, Qt::Key_X);
    });
    QElapsedTimer uhr;
    uhr.start();
    // Measures the processor time of the process beside the elapsed time, to tell a sleeping wait
    // from a busy loop.
    const std::clock_t rechenzeit = std::clock();
    waehrend = true;
    // One unit is ten milliseconds, so 15 makes a delay of 150 ms, the lower limit checked below.
    f.Warten(15);
    waehrend = false;
    QVERIFY2(bedient.isEmpty(), qPrintable(bedient.join(QStringLiteral(", "))));
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - rechenzeit) / CLOCKS_PER_SEC;
    QVERIFY2(uhr.elapsed() >= 150, "waits the whole delay");
    QVERIFY2(uhr.elapsed() < 1000, "and not much longer");
    QVERIFY2(weckerGelaufen, "timers and repaints go on during the wait");
    // The limit is half the delay: a loop that polls without sleeping would use close to the full
    // 150 ms.
    QVERIFY2(cpuMs < 75.0, qPrintable(QStringLiteral("the wait does not spin (%1 ms CPU)").arg(cpuMs)));
    QVERIFY2(f.fragen.empty(), "no question during the wait");
    // The ticks during the wait executed no step, or X would now hold R1.
    QCOMPARE(f.zustand().XWert, x);
    // Must come before the checks that follow: they run the event loop, and an active run timer
    // would then execute steps.
    f.TaktgeberAktivieren(false);
    // The held back close request is delivered once the event loop runs again, so this polls
    // instead of checking at once.
    QTRY_COMPARE(f.fragen.size(), std::size_t{1});
    QTRY_COMPARE(bedient, (QStringList{QStringLiteral("click after"), QStringLiteral("key after")}));
    QCOMPARE(probeFeld->text(), QStringLiteral("x"));
    QCOMPARE(f.fragen.front(), std::string("Quit Microcodesimulator"));
    // With 0 the wait returns at once.
    uhr.restart();
    f.Warten(0);
    QVERIFY(uhr.elapsed() < 10);
}

void HauptfensterRahmen::grundzustandUndPhase() {
    Testfenster f(1);
    f.Laden();
    f.MikrocodesimulationClick();
    Zustand& z = f.zustand();
    // Microinstruction 000H: R1 and R2 onto the X and Y buses.
    z.Mikrocode[0].XBus = "01000000";
    z.Mikrocode[0].YBus = "00100000";
    f.Aktion(QStringLiteral("R0_7"))->trigger();
    f.show();
    QWidget* reset = f.diagramm()->Steuerelement(QStringLiteral("Grundzustand"));
    QVERIFY(reset);
    QTest::mouseClick(reset, Qt::LeftButton);
    // Phase holds the phase executed last, so after a reset it is 3 and phase 1 comes next.
    QCOMPARE(z.Phase, 3);
    for (int i = 0; i < 8; ++i) {
        // The expected text is computed from the register itself, so the test does not depend on
        // what the reset puts there. Eight digits stand for 32 bits.
        QCOMPARE(FeldAnzeige(f, AllzweckregisterFeld(i)),
                 QString::fromStdString(HexText(z.AllzweckregisterWert[static_cast<std::size_t>(i)], 8)));
    }
    QCOMPARE(FeldAnzeige(f, Feld::X_Register), QString::fromStdString(HexText(z.XWert, 8)));
    QCOMPARE(FeldAnzeige(f, Feld::Einzelphasetaste), QStringLiteral("Get Phase &1"));
    QCOMPARE(FeldAnzeige(f, Feld::Bezeichnung_AktuellerMC), QStringLiteral("Microcode Instruction 000H in Phase 1:"));
    QCOMPARE(FeldAnzeige(f, Feld::X_Bus), QStringLiteral("01000000"));
    QVERIFY(Aktiv(f, "Einzelphasetaste"));
    QVERIFY(Aktiv(f, "Datei_Sichern"));

    QWidget* phase = f.diagramm()->Steuerelement(QStringLiteral("Einzelphasetaste"));
    QVERIFY(phase);
    QTest::mouseClick(phase, Qt::LeftButton);
    // The first phase has loaded X and Y from the selected registers, and the captions move on to
    // phase 2.
    QCOMPARE(z.Phase, 1);
    QCOMPARE(z.XWert, z.AllzweckregisterWert[1]);
    QCOMPARE(z.YWert, z.AllzweckregisterWert[2]);
    QCOMPARE(FeldAnzeige(f, Feld::X_Register), QString::fromStdString(HexText(z.AllzweckregisterWert[1], 8)));
    QCOMPARE(FeldAnzeige(f, Feld::Y_Register), QString::fromStdString(HexText(z.AllzweckregisterWert[2], 8)));
    QCOMPARE(FeldAnzeige(f, Feld::Einzelphasetaste), QStringLiteral("Calculate Phase &2"));
    QCOMPARE(FeldAnzeige(f, Feld::Bezeichnung_AktuellerMC), QStringLiteral("Microcode Instruction 000H in Phase 2:"));
}

void HauptfensterRahmen::einstiegUebergabe() {
    // The start window speaks the start language and hands over once, after one second.
    for (int sprache : {0, 1}) {
        int weiter = 0;
        bool sichtbarBeimWeiter = false;
        // The callback refers to the window it is passed to. That works because it is called by
        // the window's timer later, when the construction is long finished.
        Einstieg e(sprache, [&] {
            ++weiter;
            sichtbarBeimWeiter = e.isVisible();
        });
        e.show();
        auto* name = e.findChild<QLabel*>(QStringLiteral("ProgrammNameLabel"));
        QVERIFY(name);
        QCOMPARE(name->text(), QString::fromLatin1(sprache == 0 ? "Mikrocodesimulator Trevolin2000"
                                                                 : "Microcodesimulator Trevolyn2000"));
        auto* gruss = e.findChild<QLabel*>(QStringLiteral("Herzlich1Label"));
        QVERIFY(gruss);
        QCOMPARE(gruss->text(), QString::fromLatin1(sprache == 0 ? "Herzlich willkommen im ..." : "Welcome to the ..."));
        // Well below one second, so a handover that comes too early is caught; the check after it
        // then allows one more second for it to happen.
        QTest::qWait(800);
        QCOMPARE(weiter, 0);
        QTRY_COMPARE_WITH_TIMEOUT(weiter, 1, 1000);
        QVERIFY2(sichtbarBeimWeiter, "the start window stays on the screen while the main window loads");
        QVERIFY(!e.isVisible());
        // Longer than the first delay, so a timer that repeats would have called a second time by
        // now.
        QTest::qWait(1100);
        QCOMPARE(weiter, 1);
    }
}

namespace {

// Three plain windows standing in for the editor windows.
class Editorattrappe : public Editorfenster {
public:
    using Editorfenster::Editorfenster;
    QWidget fenster[3];
    // Uses the enum value as an index from 0 to 2. The cast is needed because the method is const
    // but hands out a window that the caller may change.
    QWidget* Geladen(Fenster f) const override { return const_cast<QWidget*>(&fenster[static_cast<int>(f)]); }
};

}  // namespace

void HauptfensterRahmen::editorenBeimMinimieren() {
    Testfenster f(1);
    f.Laden();
    auto attrappe = std::make_unique<Editorattrappe>(f.maschine());
    // The window takes over ownership in the next line. The plain pointer stays usable for as long
    // as `f` keeps these editors.
    Editorattrappe* e = attrappe.get();
    f.EditorenSetzen(std::move(attrappe));
    f.show();
    e->fenster[0].show();
    e->fenster[1].show();
    // One editor is already minimised before the main window is, the other is open normally; both
    // have to come back.
    e->fenster[1].showMinimized();
    // fenster[2] was never shown.
    f.setWindowState(Qt::WindowMinimized);
    for (QWidget& w : e->fenster) QVERIFY(!w.isVisible());
    f.setWindowState(Qt::WindowNoState);
    QVERIFY(e->fenster[0].isVisible());
    // This one was open at normal size. It returns minimised like the other, so restoring the main
    // window does not bring back the earlier size.
    QVERIFY(e->fenster[0].windowState() & Qt::WindowMinimized);
    QVERIFY(e->fenster[1].isVisible());
    QVERIFY(e->fenster[1].windowState() & Qt::WindowMinimized);
    QVERIFY2(!e->fenster[2].isVisible(), "a window the user never opened does not appear");
}

namespace {

// Records the calls into the editor seam with what the main window showed at that moment.
class Editorprotokoll : public Editorfenster {
public:
    // Its overrides write a log entry and do nothing else, so no real editor window is built and
    // the log shows the bare order of the calls.
    Editorprotokoll(Maschine& m, Mikrocodesimulator& f) : Editorfenster(m), f_(f) {}
    QStringList log;
    // Reads entry 7 at the moment of the call, so the log tells whether the tables were already
    // fresh when the editors were loaded.
    void Laden() override { log << QStringLiteral("Laden ") + QString::fromStdString(OhneEndLeerzeichen(z_.Mnemoniks[7])); }
    void Verwerfen() override { log << QStringLiteral("Verwerfen"); }
    void MikrocodeROMBeschriftungaendern() override { log << Zeile("ROM"); }
    void ExternesRAMBeschriftungaendern() override { log << Zeile("RAM"); }
    void MaschinenCodeBeschriftungaendern() override { log << Zeile("Maschinencode"); }

private:
    // The window's relabel has run before the editors': the menus and the title speak the language.
    QString Zeile(const char* fenster) const {
        // Gives lines such as "ROM 1 &File ...", with the language number, a menu caption and the
        // window title as they are at the time of the call.
        return QString::fromLatin1(fenster) + QLatin1Char(' ') + QString::number(z_.Sprache) + QLatin1Char(' ') +
               f_.Aktion(QStringLiteral("Menue_Datei"))->text() + QLatin1Char(' ') + f_.windowTitle();
    }
    Mikrocodesimulator& f_;
};

}  // namespace

void HauptfensterRahmen::editorenNeuAufgebaut() {
    // Entering microcode simulation from the menu rebuilds the editor windows from the fresh
    // tables, so that none shows or writes back what it held before; exploration mode likewise.
    Testfenster f(1);
    f.Laden();
    auto protokoll = std::make_unique<Editorprotokoll>(f.maschine(), f);
    Editorprotokoll* p = protokoll.get();
    f.EditorenSetzen(std::move(protokoll));
    // A mark that must be gone before Laden is called. If the editors were loaded ahead of the
    // tables, the log would read "Laden ALT".
    f.zustand().Mnemoniks[7] = FesteBreite("ALT", kMnemonikBreite);
    f.MikrocodesimulationClick();
    QCOMPARE(p->log, (QStringList{QStringLiteral("Verwerfen"), QStringLiteral("Laden Opcode 07H")}));
    p->log.clear();
    // Set again because the first mode change has replaced it with the default name.
    f.zustand().Mnemoniks[7] = FesteBreite("ALT", kMnemonikBreite);
    f.ErkundungsmodusClick();
    QCOMPARE(p->log, (QStringList{QStringLiteral("Verwerfen"), QStringLiteral("Laden Opcode 07H")}));
}

void HauptfensterRahmen::sprachwechselReihenfolge() {
    // Loading the window applies the start language (which relabels, and so loads, the editor
    // windows) before it enters exploration mode, which rebuilds them from the initialised tables.
    Testfenster f(1);
    auto protokoll = std::make_unique<Editorprotokoll>(f.maschine(), f);
    Editorprotokoll* p = protokoll.get();
    f.EditorenSetzen(std::move(protokoll));
    f.zustand().Mnemoniks[7] = FesteBreite("ALT", kMnemonikBreite);
    f.Laden();
    // Three relabel calls, then one discard and one load.
    QCOMPARE(p->log.size(), 5);
    // Compares the beginning alone and leaves the title at this early moment open. After the later
    // switches the whole line is compared.
    QVERIFY2(p->log[0].startsWith(QLatin1String("ROM 1 &File ")), qPrintable(p->log[0]));
    QVERIFY(p->log[1].startsWith(QLatin1String("RAM 1 &File ")));
    QVERIFY(p->log[2].startsWith(QLatin1String("Maschinencode 1 &File ")));
    QCOMPARE(p->log.mid(3), (QStringList{QStringLiteral("Verwerfen"), QStringLiteral("Laden Opcode 07H")}));
    p->log.clear();

    f.SpracheDeutschClick();
    const QString de = QString::fromUtf8(" 0 &Datei ") + QString::fromUtf8(kTitelOhneDatei[0]);
    // A language switch in a loaded window relabels the three editors and does not discard or
    // reload them, so their content stays.
    QCOMPARE(p->log, (QStringList{QStringLiteral("ROM") + de, QStringLiteral("RAM") + de,
                                  QStringLiteral("Maschinencode") + de}));
    p->log.clear();
    f.SpracheEnglischClick();
    const QString en = QString::fromUtf8(" 1 &File ") + QString::fromUtf8(kTitelOhneDatei[1]);
    QCOMPARE(p->log, (QStringList{QStringLiteral("ROM") + en, QStringLiteral("RAM") + en,
                                  QStringLiteral("Maschinencode") + en}));
}

void HauptfensterRahmen::dateifilter() {
    struct Fall { const char* filter; QStringList erwartet; };
    // A filter is a list of pairs, description then pattern, separated by bars. A description that
    // already names its pattern is kept; otherwise the patterns are added in brackets with blanks
    // for the semicolons, so "Texte|*.TXT;*.LST" becomes "Texte (*.TXT *.LST)". An empty filter
    // gives an empty list.
    const Fall faelle[] = {
        {"Trevolin 2.0 (*.ROM)|*.ROM", {QStringLiteral("Trevolin 2.0 (*.ROM)")}},
        {"Trevolin 2.0 (*.ROM)|*.ROM|Trevolin 1.2 (*.IDX)|*.IDX",
         {QStringLiteral("Trevolin 2.0 (*.ROM)"), QStringLiteral("Trevolin 1.2 (*.IDX)")}},
        {"Texte|*.TXT;*.LST", {QStringLiteral("Texte (*.TXT *.LST)")}},
        {"", {}},
    };
    for (const Fall& fall : faelle) {
        QCOMPARE(Mikrocodesimulator::DateifilterUmwandeln(fall.filter), fall.erwartet);
    }
}

void HauptfensterRahmen::hilfemenue() {
    // Declared before the window so that it outlives it and no request reaches a real viewer.
    Hilfeaufnahme hilfe;
    Testfenster f(1);
    f.Laden();
    f.Aktion(QStringLiteral("Index"))->trigger();
    f.Aktion(QStringLiteral("Menue_Examples"))->trigger();
    f.Aktion(QStringLiteral("Helponhelpwindow"))->trigger();
    f.SpracheDeutschClick();
    f.Aktion(QStringLiteral("Index"))->trigger();
    f.Aktion(QStringLiteral("Menue_Examples"))->trigger();
    // Quitting closes the viewer with the documentation file of the current language.
    f.antworten = {Antwort::Ja};
    // Quitting sends one more request, the last in the list below. It names the German file
    // because the language was switched before.
    f.close();
    QCOMPARE(f.beendet, 1);
    const std::vector<Hilfeanfrage> erwartet = {
        Anfrage(1, "trevolyn.hlp", 0, 11),  Anfrage(1, "Examples.hlp", 0, 11),
        Anfrage(1, "winhelp.hlp", 0, 4), Anfrage(0, "trevolin.hlp", 0, 11),
        Anfrage(0, "Beispiele.hlp", 0, 11), Anfrage(0, "trevolin.hlp", 0, 2),
    };
    // Checked first, since the loop below reads the recorded list at each expected index.
    QCOMPARE(hilfe.anfragen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        QVERIFY2(hilfe.anfragen[i] == erwartet[i], qPrintable(HilfeanfrageZeile(hilfe.anfragen[i])));
    }
}

void HauptfensterRahmen::dateidialogMitHilfeknopf() {
    // The real file dialog: not the platform's, with the converted filter, the default extension
    // and a help button that asks for its context in the documentation file.
    Hilfeaufnahme hilfe;
    // The plain window class instead of the test window, so that the real dialog opens.
    Mikrocodesimulator f(0);
    f.Laden();
    DateiDialogEinstellungen e;
    e.speichern = false;
    e.mussExistieren = true;
    e.titel = "Mikrocodesimulatordatei öffnen";
    e.filter = "Trevolin 2.0 (*.ROM)|*.ROM|Trevolin 1.2 (*.IDX)|*.IDX";
    e.standardEndung = "ROM";
    bool gesehen = false;
    // Fires inside the event loop of the modal dialog, which DateiDialog() opens further down and
    // which blocks until the dialog is closed.
    QTimer::singleShot(0, &f, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        gesehen = true;
        QVERIFY(d->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(d->windowTitle(), QString::fromUtf8("Mikrocodesimulatordatei öffnen"));
        QCOMPARE(d->nameFilters(), (QStringList{QStringLiteral("Trevolin 2.0 (*.ROM)"), QStringLiteral("Trevolin 1.2 (*.IDX)")}));
        QCOMPARE(d->defaultSuffix(), QStringLiteral("ROM"));
        QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
        auto* knoepfe = d->findChild<QDialogButtonBox*>();
        QVERIFY(knoepfe);
        QPushButton* hilfeknopf = knoepfe->button(QDialogButtonBox::Help);
        QVERIFY(hilfeknopf);
        QCOMPARE(hilfeknopf->text(), QStringLiteral("&Hilfe"));
        // Asking for help must leave the dialog open, so it is closed separately in the next step.
        hilfeknopf->click();
        d->reject();
    });
    // A cancelled dialog yields an empty file name.
    QCOMPARE(f.DateiDialog(e), std::string());
    QVERIFY(gesehen);
    QCOMPARE(hilfe.anfragen.size(), std::size_t{1});
    // The request carries the German file of the language passed to the window, together with the
    // context of this dialog.
    QVERIFY(hilfe.anfragen[0] == Anfrage(0, "trevolin.hlp", 5, 1));
}

namespace {

// An editor that still holds an unstored edit and stores it when asked.
class HaltendesEditorfenster : public Editorfenster {
public:
    using Editorfenster::Editorfenster;
    // Counts the calls, so a test can tell one request to store from several.
    int uebernommen = 0;
    void AenderungenUebernehmen() override {
        ++uebernommen;
        // Storing an edit is what marks the project as changed, so this flag is set during the
        // call and not before.
        z_.ROMGeaendert = 1;
    }
};

// Runs `pruefen` on the message box that opens next, once it is shown.
template <typename F>
void BeimNaechstenKasten(QObject* kontext, bool& gesehen, F pruefen) {
    // To be called before the box is opened, since opening it blocks; the timer then fires inside
    // the box's event loop. `gesehen` is held by reference and must outlive the box. If `kontext`
    // is destroyed first, the check does not run.
    QTimer::singleShot(0, kontext, [&gesehen, pruefen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        gesehen = true;
        pruefen(box);
    });
}

}  // namespace

void HauptfensterRahmen::editorAenderungZaehltVorDerFrage() {
    // The flags are clear, but the editor stores its edit first: the question asks.
    Testfenster f(1);
    f.Laden();
    f.MikrocodesimulationClick();
    auto editor = std::make_unique<HaltendesEditorfenster>(f.maschine());
    HaltendesEditorfenster* e = editor.get();
    f.EditorenSetzen(std::move(editor));
    // Makes sure that the question below can come from the editor's edit alone.
    QCOMPARE(f.zustand().ProjektGeaendert(), 0);
    f.antworten = {Antwort::Abbrechen};
    f.show();
    f.close();
    // The editors are asked once per attempt to close.
    QCOMPARE(e->uebernommen, 1);
    QCOMPARE(f.fragen, std::vector<std::string>{"Saving Microcodesimulator files"});
    QVERIFY(f.isVisible());
}

void HauptfensterRahmen::frageMitStandardNein() {
    Testfenster f(0);
    bool gesehen = false;
    BeimNaechstenKasten(&f, gesehen, [](QMessageBox* box) {
        QCOMPARE(box->text(), QStringLiteral("Text"));
        QVERIFY(box->button(QMessageBox::Yes));
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
        // The cautious answer is the default, so pressing Enter without reading does not confirm
        // anything.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QTest::keyClick(box, Qt::Key_Return);  // Enter takes the default
    });
    // The qualified name calls the real window's method and bypasses the test window, which would
    // answer from its queue without opening a box.
    QCOMPARE(f.Mikrocodesimulator::FrageJaNeinStandardNein("Titel", "Text"), Antwort::Nein);
    QVERIFY(gesehen);

    gesehen = false;
    // The second round picks Yes explicitly, to show that the result follows the button and is not
    // fixed to the default.
    BeimNaechstenKasten(&f, gesehen, [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    QCOMPARE(f.Mikrocodesimulator::FrageJaNeinStandardNein("Titel", "Text"), Antwort::Ja);
    QVERIFY(gesehen);
}

void HauptfensterRahmen::wiederholenOderAbbrechen() {
    Testfenster f(0);
    bool gesehen = false;
    BeimNaechstenKasten(&f, gesehen, [](QMessageBox* box) {
        QCOMPARE(box->icon(), QMessageBox::Critical);
        // Guards against an extra button such as OK, which would give an answer the caller does
        // not expect.
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->button(QMessageBox::Retry)->text(), QStringLiteral("&Wiederholen"));
        QCOMPARE(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        box->button(QMessageBox::Retry)->click();
    });
    QCOMPARE(f.Mikrocodesimulator::WiederholenAbbrechen(Symbol::Fehler, "Titel", "Text"), Antwort::Wiederholen);
    QVERIFY(gesehen);

    gesehen = false;
    // Escape counts as Cancel, so closing the box by key does not start another attempt.
    BeimNaechstenKasten(&f, gesehen, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(f.Mikrocodesimulator::WiederholenAbbrechen(Symbol::Ausrufezeichen, "Titel", "Text"), Antwort::Abbrechen);
    QVERIFY(gesehen);
}

// Provides main() with an application object for the windows; the generated moc code is included
// below because the test class is defined in this source file.
QTEST_MAIN(HauptfensterRahmen)
#include "hauptfenster_rahmen.moc"
