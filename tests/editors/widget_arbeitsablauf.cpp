// What a student does with the editors, end to end through the real main window and its menus: a new
// project, a small microprogram typed into the ROM editor, a few bytes typed into the RAM editor, a
// reset and clock steps whose effect the program must have, the editors' own saves, and the project
// opened again.
#include "testfenster.h"

#include "diagramm.h"
#include "projektdateien.h"
#include "rameditor/externesram.h"
#include "romeditor/mikrocoderom.h"
#include "zahlen.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <initializer_list>
#include <map>
#include <string>

using namespace trevolin;
using trevolin::test::Testfenster;
using F = Editorfenster::Fenster;

namespace {

const char* const kEndungen[] = {"ROM", "RAM", "MNE", "BES"};

std::string Lesen(const std::string& datei) {
    QFile f(QString::fromStdString(datei));
    if (!f.open(QIODevice::ReadOnly)) return "<missing " + datei + ">";
    return f.readAll().toStdString();
}

template <class T = QWidget>
T* Kind(QWidget* fenster, const char* name) {
    T* w = fenster->findChild<T*>(QLatin1String(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

// A control of the main window's diagram, as a button.
QAbstractButton* Knopf(Testfenster& f, const char* name) {
    auto* b = qobject_cast<QAbstractButton*>(f.Element(QLatin1String(name)));
    if (!b) qFatal("no button %s", name);
    return b;
}

void Klicken(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center()); }

// Types `text` key by key; a letter beyond ASCII (an umlaut) comes as its own key with its text, as
// a German keyboard sends it.
void Tippen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        const auto taste = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, w, taste, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, taste, QString(c), Qt::NoModifier);
    }
}

// The ROM editor's bit box `name` gets `bits`: Home, then each bit typed and the selection moved on.
void BitsTippen(QWidget* rom, const char* name, const char* bits) {
    auto* box = Kind<QLineEdit>(rom, name);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Home);
    for (const char* b = bits; *b; ++b) {
        QTest::keyClick(box, *b);
        QTest::keyClick(box, Qt::Key_Right);
    }
}

// The ROM editor's drop-down list `name` gets item `index` by the arrow keys.
void ListeWaehlen(QWidget* rom, const char* name, int index) {
    auto* liste = Kind<QComboBox>(rom, name);
    liste->setFocus(Qt::TabFocusReason);
    QTest::keyClick(liste, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(liste, Qt::Key_Down);
}

// The ROM editor's table goes to line `a` by the keyboard, as the user's choice of the line.
void ZeileWaehlen(QWidget* rom, int a) {
    auto* tabelle = Kind<QListView>(rom, "MikrocodeROMTabelle");
    tabelle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabelle, Qt::Key_Home);
    for (int i = 0; i < a; ++i) QTest::keyClick(tabelle, Qt::Key_Down);
}

// One field of a microinstruction as the student types it: bits into a bit box, or the item of a
// drop-down list.
struct Feldeingabe {
    const char* name;
    const char* bits;  // nullptr for a list
    int eintrag;
};

// Chooses ROM line `a` and types the fields into it.
void ZeileTippen(QWidget* rom, int a, std::initializer_list<Feldeingabe> felder) {
    ZeileWaehlen(rom, a);
    for (const Feldeingabe& e : felder) {
        if (e.bits) {
            BitsTippen(rom, e.name, e.bits);
        } else {
            ListeWaehlen(rom, e.name, e.eintrag);
        }
    }
}

// Selects the whole text of a text box by Ctrl+A and types `text` over it.
void Ueberschreiben(QWidget* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    Tippen(box, text);
}

// Into the RAM editor's byte boxes from box `k` on: two hex digits each (the digit typed stays
// selected, Right moves to the second one), Tab to the next box.
void BytesTippen(QWidget* ram, int k, const QStringList& bytes) {
    auto* box = Kind<QLineEdit>(ram, qPrintable(QStringLiteral("Inhalt_%1").arg(k)));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(2, box->height() / 2));
    for (const QString& b : bytes) {
        QWidget* jetzt = QApplication::focusWidget();
        QTest::keyClick(jetzt, b.at(0).toLatin1());
        QTest::keyClick(jetzt, Qt::Key_Right);
        QTest::keyClick(jetzt, b.at(1).toLatin1());
        QTest::keyClick(jetzt, Qt::Key_Tab);
    }
}

// Shows an editor window by its menu item and waits until it is the active window.
QWidget* EditorOeffnen(Testfenster& f, const char* menue, F fenster) {
    f.Aktion(QLatin1String(menue))->trigger();
    QWidget* w = f.editoren().Geladen(fenster);
    if (!w || !QTest::qWaitForWindowActive(w)) qFatal("%s: no active editor window", menue);
    return w;
}

// The two microinstructions as the student types them.
// 000H: X:=00H, Z:=X; Z->R0, Z->MAR; MCAR:=4xMCN with MCN 1, on to 004H.
// 004H: read one byte at MAR; X:=R0, MDR->Y; Z:=X+1; Z->R0, Z->MAR; back to 004H.
Mikrocodebefehl Erwartet(int a) {
    Mikrocodebefehl m;
    m.Adresse = ZahlInSystemzahl(a, 16, 3) + "H";
    m.MCN.Maske = "0001";
    m.ZBus = "10000000";
    m.IOSchalter.IO1 = '1';
    if (a == 0) {
        m.ALUFC = "0100000";
    } else {
        m.ALUFC = "0001001";
        m.XBus = "10000000";
        m.IOSchalter.IO4 = '1';
        m.IOSchalter.IO8 = '1';
    }
    return m;
}

const char* const kBemerkung = "Zähler R0 und MAR auf 0\r\nSchleife ab 004H";

}  // namespace

class Arbeitsablauf : public QObject {
    Q_OBJECT
private slots:
    void neuTippenLaufenSpeichernOeffnen() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const std::string basis = ordner.filePath(QStringLiteral("Kurs")).toStdString();
        auto datei = [&](const char* endung) { return basis + "." + endung; };

        Testfenster f(0);
        f.Laden();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Zustand& z = f.zustand();

        // 1. File > New into the temporary folder.
        f.dateiname = datei("ROM");
        f.Aktion(QStringLiteral("Datei_Neu"))->trigger();
        QVERIFY(f.fragen.empty() && f.meldungen.empty());
        QCOMPARE(f.dateiDialoge.size(), std::size_t(1));
        QVERIFY(f.dateiDialoge[0].speichern);
        QCOMPARE(z.Projektpfad, basis);
        QCOMPARE(z.ErkundungsmodusAktiv, 0);
        const std::string ramNachNeu = Lesen(datei("RAM"));
        QCOMPARE(ramNachNeu, RAMBytes(z.RAMSpeicher));

        // 2. The microprogram, typed into the ROM editor: line 004H first, then 000H.
        QWidget* rom = EditorOeffnen(f, "ROM_Editor_Menu", F::MikrocodeROM);
        ZeileTippen(rom, 4, {{"MCNextCC", "0001", 0}, {"ALU_FC", nullptr, 9}, {"X_Register", "10000000", 0},
                             {"Z_Register", "10000000", 0}, {"ZtoMAR", "1", 0}, {"MDRtoY", "1", 0},
                             {"IOStatus", nullptr, 1}});
        QCOMPARE(Kind<QLineEdit>(rom, "MCADR")->text(), QStringLiteral("004H"));
        auto* mnemonik = Kind<QLineEdit>(rom, "Mnemonic");
        Ueberschreiben(mnemonik, QStringLiteral("Zähl-Load-Inc-Exe"));
        QCOMPARE(mnemonik->text(), QStringLiteral("Zähl-Load-Inc-Exe   "));
        QCOMPARE(mnemonik->cursorPosition(), 17);

        ZeileTippen(rom, 0, {{"MCNextCC", "0001", 0}, {"ALU_FC", nullptr, 32}, {"Z_Register", "10000000", 0},
                             {"ZtoMAR", "1", 0}});
        QCOMPARE(Kind<QLineEdit>(rom, "MCADR")->text(), QStringLiteral("000H"));
        auto* bemerkung = Kind<QPlainTextEdit>(rom, "Bemerkungen");
        Ueberschreiben(bemerkung, QStringLiteral("Zähler R0 und MAR auf 0"));
        QTest::keyClick(bemerkung, Qt::Key_Return);
        Tippen(bemerkung, QStringLiteral("Schleife ab 004H"));

        QVERIFY(z.Mikrocode[0] == Erwartet(0));
        QVERIFY(z.Mikrocode[4] == Erwartet(4));
        Mikrocodebefehl leer;
        leer.Adresse = "008H";
        QVERIFY(z.Mikrocode[8] == leer);
        QCOMPARE(z.Mnemoniks[1], FesteBreite("Zähl-Load-Inc-Exe", kMnemonikBreite));
        QCOMPARE(z.ROMGeaendert, 1);
        QCOMPARE(z.RAMGeaendert, 0);

        // 3. A few bytes into the RAM editor's row 000H.
        QWidget* ram = EditorOeffnen(f, "RAM_Editor_Menu", F::ExternesRAM);
        BytesTippen(ram, 0, {QStringLiteral("41"), QStringLiteral("e4"), QStringLiteral("7F"), QStringLiteral("c3")});
        const int bytes[] = {0x41, 0xE4, 0x7F, 0xC3, 0, 0, 0, 0};
        for (int a = 0; a < 8; ++a) QCOMPARE(z.RAMSpeicher[static_cast<std::size_t>(a)].Wert, bytes[a]);
        QCOMPARE(Kind<QListView>(ram, "RAMTabelle")->model()->index(0, 0).data().toString().left(23),
                 QStringLiteral("000H:  41H E4H 7FH C3H "));
        QCOMPARE(z.RAMGeaendert, 1);

        // 4. Reset and four three-phase steps: 000H once, then 004H three times, each reading the
        // byte at MAR into the MDR and Y and counting R0 and MAR on.
        Klicken(Knopf(f, "Grundzustand"));
        QCOMPARE(z.MCARWert, 0);
        QVERIFY(Knopf(f, "Dreiphasentakt")->isEnabled());
        for (int i = 0; i < 4; ++i) Klicken(Knopf(f, "Dreiphasentakt"));
        QCOMPARE(z.MCARWert, 4);
        QCOMPARE(z.AllzweckregisterWert[0], 3.0);
        QCOMPARE(z.MARWert, 3);
        QCOMPARE(z.MDRZiffern, std::string("7F"));
        QCOMPARE(z.YWert, double(0x7F));
        std::string r0;
        QVERIFY(f.diagramm()->AngezeigterText(Feld::Allzweckregister0, r0));
        QCOMPARE(r0, std::string("00000003H"));
        // The ROM editor's highlight followed MCAR; its fields stayed on the user's line 000H with the
        // remark still being edited.
        auto* tabelle = Kind<QListView>(rom, "MikrocodeROMTabelle");
        QVERIFY(!(rom->windowState() & Qt::WindowMinimized));
        QCOMPARE(tabelle->currentIndex().row(), 4);
        QCOMPARE(static_cast<MikrocodeROM*>(rom)->AktuelleAdresse(), 0);
        QCOMPARE(Kind<QLineEdit>(rom, "MCADR")->text(), QStringLiteral("000H"));
        QCOMPARE(Kind<QComboBox>(rom, "ALU_FC")->currentIndex(), 32);
        QVERIFY(Kind<QPushButton>(rom, "BemerkungSpeichernButton")->isEnabled());
        QCOMPARE(bemerkung->toPlainText().left(23), QStringLiteral("Zähler R0 und MAR auf 0"));

        // A cycle run finds the fetch segment by the typed mnemonic: one machine instruction, then it
        // stops with MCAR back at 004H.
        Klicken(Knopf(f, "LoadIncExecZyklus"));
        QVERIFY(f.meldungen.empty());
        QCOMPARE(z.ZyklusLaeuft, 1);
        QTRY_COMPARE(z.ZyklusLaeuft, 0);
        QVERIFY(!f.TaktgeberAktiv());
        QCOMPARE(z.AllzweckregisterWert[0], 4.0);
        QCOMPARE(z.MDRZiffern, std::string("C3"));
        QCOMPARE(tabelle->currentIndex().row(), 4);
        QCOMPARE(z.RAMGeaendert, 1);  // the program only read the RAM

        // 5. The editors' saves: each writes its own files and clears its own flag.
        Klicken(Kind<QPushButton>(rom, "Speichern"));
        QCOMPARE(z.ROMGeaendert, 0);
        QCOMPARE(z.RAMGeaendert, 1);
        QCOMPARE(z.MikrocodeBemerkungen[0].Markierung, '*');
        QCOMPARE(z.MikrocodeBemerkungen[0].Text, FesteBreite(kBemerkung, kBemerkungBreite));
        QCOMPARE(Lesen(datei("RAM")), ramNachNeu);
        Klicken(Kind<QPushButton>(ram, "Speichern"));
        QCOMPARE(z.RAMGeaendert, 0);
        QVERIFY(f.fragen.empty() && f.meldungen.empty());

        std::map<std::string, std::string> gespeichert;
        for (const char* e : kEndungen) gespeichert[e] = Lesen(datei(e));
        QCOMPARE(gespeichert["ROM"], ROMBytes(z.Mikrocode));
        QCOMPARE(gespeichert["RAM"], RAMBytes(z.RAMSpeicher));
        QCOMPARE(gespeichert["MNE"], MNEBytes(z.Mnemoniks));
        QCOMPARE(gespeichert["BES"], BESBytes(z.MikrocodeBemerkungen));
        const Zustand getippt = z;

        // File > Open of the same project, without the save-changes question. The files stay as
        // saved, and the state read from them is the state typed.
        auto oeffnen = [&] {
            f.dateiDialoge.clear();
            f.dateiname = datei("ROM");
            f.Aktion(QString::fromUtf8("Datei_Öffnen"))->trigger();
            QCOMPARE(f.dateiDialoge.size(), std::size_t(1));
            QVERIFY(!f.dateiDialoge[0].speichern);
            QVERIFY(f.meldungen.empty());
            QCOMPARE(z.Projektpfad, basis);
            for (const char* e : kEndungen) QCOMPARE(Lesen(datei(e)), gespeichert[e]);
            QVERIFY(z.Mikrocode == getippt.Mikrocode);
            QVERIFY(z.Mnemoniks == getippt.Mnemoniks);
            QCOMPARE(z.MikrocodeBemerkungen[0].Text, getippt.MikrocodeBemerkungen[0].Text);
            QCOMPARE(BESBytes(z.MikrocodeBemerkungen), gespeichert["BES"]);
            for (int a = 0; a < kRAMGroesse; ++a) {
                QCOMPARE(z.RAMSpeicher[static_cast<std::size_t>(a)].Wert, getippt.RAMSpeicher[static_cast<std::size_t>(a)].Wert);
            }
            QCOMPARE(z.ProjektGeaendert(), 0);
        };
        oeffnen();
        if (QTest::currentTestFailed()) return;
        QVERIFY(f.fragen.empty());
        // The editors, loaded anew, show what came from the files, umlauts included.
        rom = EditorOeffnen(f, "ROM_Editor_Menu", F::MikrocodeROM);
        QCOMPARE(Kind<QPlainTextEdit>(rom, "Bemerkungen")->toPlainText().left(40),
                 QString::fromUtf8("Zähler R0 und MAR auf 0\nSchleife ab 004H"));
        QCOMPARE(Kind<QListView>(rom, "OpCodeTabelle")->model()->index(1, 0).data().toString(),
                 QStringLiteral("01H: Zähl-Load-Inc-Exe   "));
        ram = EditorOeffnen(f, "RAM_Editor_Menu", F::ExternesRAM);
        QCOMPARE(Kind<QListView>(ram, "RAMTabelle")->model()->index(0, 0).data().toString().left(23),
                 QStringLiteral("000H:  41H E4H 7FH C3H "));

        // An edit in one editor and a save from the other: the question is asked (answered No, so
        // the edit is dropped and the files stay as they were).
        for (const bool imRAM : {true, false}) {
            ram = EditorOeffnen(f, "RAM_Editor_Menu", F::ExternesRAM);
            rom = EditorOeffnen(f, "ROM_Editor_Menu", F::MikrocodeROM);
            if (imRAM) {
                ram->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(ram));
                BytesTippen(ram, 5, {QStringLiteral("99")});
                QCOMPARE(z.RAMSpeicher[5].Wert, 0x99);
                Klicken(Kind<QPushButton>(rom, "Speichern"));
                QCOMPARE(z.RAMGeaendert, 1);
            } else {
                // A remark typed and not stored: Open's question knows of it all the same.
                Ueberschreiben(Kind<QPlainTextEdit>(rom, "Bemerkungen"), QStringLiteral("Übung 2"));
                Klicken(Kind<QPushButton>(ram, "Speichern"));
                QCOMPARE(z.ROMGeaendert, 0);
                QCOMPARE(z.MikrocodeBemerkungen[0].Text, getippt.MikrocodeBemerkungen[0].Text);
            }
            f.fragen.clear();
            f.antworten = {Antwort::Nein};
            oeffnen();
            if (QTest::currentTestFailed()) return;
            QCOMPARE(f.fragen, std::vector<std::string>{"Mikrocodesimulator-Dateien sichern"});
        }
    }
};

QTEST_MAIN(Arbeitsablauf)
#include "widget_arbeitsablauf.moc"
