// The ROM editor's commands: move and copy by dragging, reset, the remark, saving, explanations.
#include "romfenster.h"

#include "editorfenster.h"
#include "geometrie.h"
#include "mikrocodesimulator.h"
#include "opcodeuebersicht/opcodeuebersicht.h"
#include "projektdateien.h"
#include "schreibschutz.h"
#include "zahlen.h"

#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <fstream>

using namespace trevolin;
using trevolin::test::ROMFenster;
namespace fs = std::filesystem;

namespace {

// A temporary project folder, removed at the end.
struct Ordner {
    fs::path pfad;
    Ordner() {
        pfad = fs::temp_directory_path() / ("romeditor_" + std::to_string(::getpid()) + "_" + std::to_string(++zaehler));
        fs::remove_all(pfad);
        fs::create_directories(pfad);
    }
    ~Ordner() {
        std::error_code ec;
        fs::remove_all(pfad, ec);
    }
    std::string Basis() const { return (pfad / "Projekt").string(); }
    static inline int zaehler = 0;
};

std::string Lesen(const std::string& datei) {
    std::ifstream f(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Drags in the table from line `von` to line `nach` and releases with `modifikatoren`.
void Ziehen(ROMFenster& f, int von, int nach, Qt::KeyboardModifiers modifikatoren, const std::function<void()>& unterwegs = {}) {
    QListView* t = f.Tabelle();
    QTest::mousePress(t->viewport(), Qt::LeftButton, Qt::NoModifier, f.Punkt(t, von));
    if (unterwegs) unterwegs();
    const QPoint ziel = f.Punkt(t, nach);
    QTest::mouseMove(t->viewport(), ziel);
    QTest::mouseRelease(t->viewport(), Qt::LeftButton, modifikatoren, ziel);
}

void Kennzeichnen(Zustand& z) {
    for (int a = 0; a < 16; ++a) {
        z.Mikrocode[static_cast<std::size_t>(a)].XBus = ZahlInSystemzahl(a, 2, 8);
        z.MikrocodeBemerkungen[static_cast<std::size_t>(a)].Text = FesteBreite("r" + std::to_string(a), kBemerkungBreite);
    }
}

}  // namespace

class ROMAktionen : public QObject {
    Q_OBJECT
private slots:
    void verschiebenFolgtDemZiel() {
        ROMFenster f;
        Kennzeichnen(f.z());
        QVERIFY(f.Zeigen());
        f.p.dialoge.antworten = {Antwort::Ja};
        f.z().ZyklusLaeuft = 1;
        f.p.uhr.aktiv = true;
        // A timed run moves the highlight while the button is held: it must neither move the
        // selection nor become the target.
        Ziehen(f, 5, 2, Qt::ShiftModifier, [&] { f.fenster->ZeileFolgen(9); });
        QCOMPARE(f.p.dialoge.fragen.size(), std::size_t(1));
        QCOMPARE(f.p.dialoge.fragen[0].text, std::string("Do you want to move the microcode from 005H to 002H ?"));
        QVERIFY(!f.p.uhr.aktiv);  // the run stopped before the question
        QCOMPARE(f.z().ZyklusLaeuft, 0);
        QCOMPARE(f.z().Mikrocode[2].XBus, ZahlInSystemzahl(5, 2, 8));
        QCOMPARE(f.z().Mikrocode[3].XBus, ZahlInSystemzahl(2, 2, 8));
        QCOMPARE(f.z().Mikrocode[5].XBus, ZahlInSystemzahl(4, 2, 8));
        QCOMPARE(f.z().Mikrocode[5].Adresse, std::string("005H"));
        QCOMPARE(f.Zeile(2).mid(25, 8), QString::fromStdString(ZahlInSystemzahl(5, 2, 8)));
        // Fields, current address, mark, segment list and reset button show the target.
        QCOMPARE(f.fenster->AktuelleAdresse(), 2);
        QCOMPARE(f.Box("MCADR")->text(), QStringLiteral("002H"));
        QCOMPARE(f.Box("X_Register")->text(), QString::fromStdString(ZahlInSystemzahl(5, 2, 8)));
        QCOMPARE(f.Element<QPlainTextEdit>("Bemerkungen")->toPlainText().left(2), QStringLiteral("r5"));
        QVERIFY(f.Element<QPushButton>("Resetten")->text().contains(QStringLiteral("002H")));
        QCOMPARE(f.Markiert(f.Tabelle()), 2);
        QCOMPARE(f.z().ROMGeaendert, 1);
    }

    void kopierenZurZeileUnterDemZeiger() {
        ROMFenster f;
        Kennzeichnen(f.z());
        QVERIFY(f.Zeigen());
        f.p.dialoge.antworten = {Antwort::Ja};
        Ziehen(f, 0x0, 0xD, Qt::ControlModifier | Qt::KeypadModifier);  // the keypad flag does not count
        QCOMPARE(f.p.dialoge.fragen.size(), std::size_t(1));
        QCOMPARE(f.p.dialoge.fragen[0].titel, std::string("Mouse Action Copying"));
        QCOMPARE(f.z().Mikrocode[0xD].XBus, ZahlInSystemzahl(0, 2, 8));
        QCOMPARE(f.z().Mikrocode[0].XBus, ZahlInSystemzahl(0, 2, 8));
        QCOMPARE(f.fenster->AktuelleAdresse(), 0xD);
        QCOMPARE(f.Markiert(f.Segmentliste()), 3);
        auto* karte = f.Element<OpcodeUebersicht>("OpcodeOverview");
        QCOMPARE(karte->MarkiertesSegment(), 3);  // one mark, the target's segment
    }

    void ohneUmschalterOderNeinKehrtDieMarkierungZurueck_data() {
        QTest::addColumn<int>("modifikatoren");
        QTest::addColumn<bool>("frage");
        QTest::newRow("no modifier") << 0 << false;
        QTest::newRow("Shift with Ctrl") << int(Qt::ShiftModifier | Qt::ControlModifier) << false;
        QTest::newRow("Alt") << int(Qt::AltModifier) << false;
        QTest::newRow("Shift, answered No") << int(Qt::ShiftModifier) << true;
    }
    void ohneUmschalterOderNeinKehrtDieMarkierungZurueck() {
        QFETCH(int, modifikatoren);
        QFETCH(bool, frage);
        ROMFenster f;
        Kennzeichnen(f.z());
        QVERIFY(f.Zeigen());
        const Zustand vorher = f.z();
        Ziehen(f, 7, 3, Qt::KeyboardModifiers(modifikatoren));
        QCOMPARE(f.p.dialoge.fragen.size(), std::size_t(frage ? 1 : 0));
        QCOMPARE(f.Markiert(f.Tabelle()), 7);
        QCOMPARE(f.fenster->AktuelleAdresse(), 7);
        QVERIFY(f.z().Mikrocode == vorher.Mikrocode);
        QCOMPARE(f.z().ROMGeaendert, 0);
        QVERIFY(f.Tabelle()->viewport()->cursor().shape() == Qt::ArrowCursor);
    }

    // Through the real main window: the move question has Yes as its default button, so Enter moves.
    void enterBeantwortetDieVerschiebefrageMitJa() {
        Mikrocodesimulator haupt(1);
        haupt.Laden();
        haupt.MikrocodesimulationClick();
        Kennzeichnen(haupt.zustand());
        haupt.editoren().Verwerfen();  // loaded again below from the marked state
        haupt.editoren().Zeigen(Editorfenster::Fenster::MikrocodeROM);
        auto* rom = qobject_cast<MikrocodeROM*>(haupt.editoren().Geladen(Editorfenster::Fenster::MikrocodeROM));
        QVERIFY(rom);
        QVERIFY(QTest::qWaitForWindowExposed(rom));
        QString standard;
        // Enter on the question once it is open.
        std::function<void()> enter = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(20, enter);
                return;
            }
            if (box->defaultButton()) standard = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Return);
        };
        QTimer::singleShot(20, enter);
        auto* t = rom->findChild<QListView*>(QStringLiteral("MikrocodeROMTabelle"));
        const auto punkt = [t](int zeile) {
            t->scrollTo(t->model()->index(zeile, 0));
            return t->visualRect(t->model()->index(zeile, 0)).center();
        };
        QTest::mousePress(t->viewport(), Qt::LeftButton, Qt::NoModifier, punkt(5));
        QTest::mouseMove(t->viewport(), punkt(2));
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, Qt::ShiftModifier, punkt(2));
        QCOMPARE(standard, QStringLiteral("&Yes"));
        QCOMPARE(haupt.zustand().Mikrocode[2].XBus, ZahlInSystemzahl(5, 2, 8));
        QCOMPARE(rom->AktuelleAdresse(), 2);
    }

    // A key released while the button is held (Shift let go and pressed again) does not make the line
    // under the pointer the start of the drag: the line pressed stays the one that moves.
    void tasteWaehrendDesZiehensWaehltKeineZeile() {
        ROMFenster f;
        Kennzeichnen(f.z());
        QVERIFY(f.Zeigen());
        f.fenster->activateWindow();
        QListView* t = f.Tabelle();
        t->setFocus();
        f.p.dialoge.antworten = {Antwort::Ja};
        QTest::mousePress(t->viewport(), Qt::LeftButton, Qt::ShiftModifier, f.Punkt(t, 4));
        const QPoint ziel = f.Punkt(t, 6);
        QTest::mouseMove(t->viewport(), ziel);
        QCOMPARE(f.Markiert(t), 6);  // the selection follows the pointer: the target
        QTest::keyRelease(t, Qt::Key_Shift);
        QCOMPARE(f.fenster->AktuelleAdresse(), 4);
        QCOMPARE(f.Box("MCADR")->text(), QStringLiteral("004H"));
        QTest::keyPress(t, Qt::Key_Shift);
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, Qt::ShiftModifier, ziel);
        QCOMPARE(f.p.dialoge.fragen.size(), std::size_t(1));
        QCOMPARE(f.p.dialoge.fragen[0].text, std::string("Do you want to move the microcode from 004H to 006H ?"));
        QCOMPARE(f.z().Mikrocode[6].XBus, ZahlInSystemzahl(4, 2, 8));
        QCOMPARE(f.z().Mikrocode[4].XBus, ZahlInSystemzahl(5, 2, 8));
    }

    // A drag that ends without its release reaching the table (the window was minimised, or another
    // control took the focus, while the button was held) is over: the put phase follows MCAR again,
    // and the keys choose lines again.
    void unterbrochenesZiehenSperrtNichts() {
        ROMFenster f;
        QVERIFY(f.Zeigen());
        f.fenster->activateWindow();
        QListView* t = f.Tabelle();
        t->setFocus();
        QTest::mousePress(t->viewport(), Qt::LeftButton, Qt::ShiftModifier, f.Punkt(t, 4));
        f.Box("X_Register")->setFocus();  // no release follows
        f.fenster->ZeileFolgen(0x30);
        QCOMPARE(f.Markiert(t), 0x30);
        QVERIFY(t->viewport()->cursor().shape() == Qt::ArrowCursor);
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(f.fenster->AktuelleAdresse(), 0x31);
        QVERIFY(f.p.dialoge.fragen.empty());
    }

    // Dragging in the segment list chooses the pressed segment; at the release its highlight is back
    // on that segment, where the map's mark and the fields are, not on the line the pointer reached.
    void segmentlisteZiehenBleibtBeimGedruecktenSegment() {
        ROMFenster f;
        QVERIFY(f.Zeigen());
        QListView* sl = f.Segmentliste();
        QTest::mousePress(sl->viewport(), Qt::LeftButton, Qt::NoModifier, f.Punkt(sl, 3));
        const QPoint ziel = f.Punkt(sl, 6);
        QTest::mouseMove(sl->viewport(), ziel);
        QTest::mouseRelease(sl->viewport(), Qt::LeftButton, Qt::NoModifier, ziel);
        QCOMPARE(f.fenster->AktuelleAdresse(), 12);
        QCOMPARE(f.Element<OpcodeUebersicht>("OpcodeOverview")->MarkiertesSegment(), 3);
        QCOMPARE(f.Markiert(sl), 3);
        QCOMPARE(f.Markiert(f.Tabelle()), 12);
    }

    void kartenDruckLaedtDasSegment() {
        ROMFenster f;
        QVERIFY(f.Zeigen());
        auto* karte = f.Element<OpcodeUebersicht>("OpcodeOverview");
        // The pointer over the map shows that a cell can be pressed, as over the instruction table's map.
        QCOMPARE(karte->cursor().shape(), Qt::PointingHandCursor);
        QTest::mousePress(karte, Qt::LeftButton, Qt::NoModifier, OpcodeUebersicht::Zellenrechteck(5).center());
        QCOMPARE(f.fenster->AktuelleAdresse(), 0x14);
        QCOMPARE(f.Markiert(f.Tabelle()), 0x14);
        QCOMPARE(f.Markiert(f.Segmentliste()), 5);
        QCOMPARE(karte->MarkiertesSegment(), 5);
    }

    void resetNurNachJa() {
        ROMFenster f;
        Mikrocodebefehl& m = f.z().Mikrocode[0x123];
        m.XBus = m.ZBus = "11111111";
        m.MC = "11";
        f.fenster->AdresseWaehlen(0x123);
        f.fenster->findChild<QPushButton*>(QStringLiteral("Resetten"))->click();
        QCOMPARE(f.p.dialoge.fragen.size(), std::size_t(1));  // the fake answers No, the default
        QCOMPARE(m.XBus, std::string("11111111"));
        QCOMPARE(f.z().ROMGeaendert, 0);
        f.p.dialoge.antworten = {Antwort::Ja};
        f.z().ProgrammLaeuft = 1;
        f.p.uhr.aktiv = true;
        f.fenster->findChild<QPushButton*>(QStringLiteral("Resetten"))->click();
        QVERIFY(!f.p.uhr.aktiv);  // the run stopped before the question
        QCOMPARE(f.z().ProgrammLaeuft, 0);
        Mikrocodebefehl null;
        null.Adresse = "123H";
        QVERIFY(m == null);
        QCOMPARE(f.Box("X_Register")->text(), QStringLiteral("00000000"));
        QCOMPARE(f.Liste("MC")->currentIndex(), 0);
        QCOMPARE(f.Zeile(0x123).mid(6, 2), QStringLiteral("00"));
        QCOMPARE(f.z().ROMGeaendert, 1);
    }

    // An edited remark is stored into its own address whenever it would otherwise be lost.
    void bemerkungGehtNieVerloren_data() {
        QTest::addColumn<int>("weg");
        QTest::newRow("another line is loaded") << 0;
        QTest::newRow("the editor saves") << 1;
        QTest::newRow("the windows are about to be discarded") << 2;
    }
    void bemerkungGehtNieVerloren() {
        QFETCH(int, weg);
        ROMFenster f;
        QVERIFY(f.Zeigen());
        f.fenster->AdresseWaehlen(3);
        auto* box = f.Element<QPlainTextEdit>("Bemerkungen");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("Z:=X"));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, QStringLiteral("next"));
        QVERIFY(f.Element<QPushButton>("BemerkungSpeichernButton")->isEnabled());
        QCOMPARE(f.z().ROMGeaendert, 0);
        if (weg == 0) {
            QTest::mouseClick(f.Tabelle()->viewport(), Qt::LeftButton, Qt::NoModifier, f.Punkt(f.Tabelle(), 8));
        } else if (weg == 1) {
            f.Element<QPushButton>("Speichern")->click();  // exploration mode: writes nothing
        } else {
            f.fenster->AenderungenUebernehmen();
        }
        const Bemerkung& b = f.z().MikrocodeBemerkungen[3];
        QCOMPARE(b.Text.substr(0, 12), std::string("Z:=X\r\nnext  "));
        QCOMPARE(b.Markierung, '*');
        QCOMPARE(f.z().MikrocodeBemerkungen[8].Markierung, ' ');
        QVERIFY(!f.Element<QPushButton>("BemerkungSpeichernButton")->isEnabled());
        QVERIFY(f.p.dialoge.fragen.empty());
        QCOMPARE(f.z().ROMGeaendert, weg == 1 ? 0 : 1);
    }

    // Before the windows are discarded (here: entering exploration mode), the save-changes question
    // knows of a remark still being edited, and the remark is in the state it saves.
    void bemerkungVorDerSpeicherfrage() {
        struct Haupt : Mikrocodesimulator {
            using Mikrocodesimulator::Mikrocodesimulator;
            std::vector<int> geaendertBeiFrage;
            Antwort FrageJaNeinAbbrechen(const std::string&, const std::string&) override {
                geaendertBeiFrage.push_back(zustand().ROMGeaendert);
                return Antwort::Abbrechen;
            }
        } haupt(1);
        haupt.Laden();
        haupt.MikrocodesimulationClick();
        haupt.editoren().Zeigen(Editorfenster::Fenster::MikrocodeROM);
        auto* rom = qobject_cast<MikrocodeROM*>(haupt.editoren().Geladen(Editorfenster::Fenster::MikrocodeROM));
        QVERIFY(rom);
        rom->AdresseWaehlen(0x11);
        rom->findChild<QPlainTextEdit*>(QStringLiteral("Bemerkungen"))->setPlainText(QStringLiteral("noch offen"));
        QCOMPARE(haupt.zustand().ROMGeaendert, 0);
        haupt.ErkundungsmodusClick();
        QCOMPARE(haupt.geaendertBeiFrage, std::vector<int>{1});
        QCOMPARE(haupt.zustand().MikrocodeBemerkungen[0x11].Text.substr(0, 10), std::string("noch offen"));
        QCOMPARE(haupt.zustand().MikrocodeBemerkungen[0x11].Markierung, '*');
        QCOMPARE(haupt.editoren().Geladen(Editorfenster::Fenster::MikrocodeROM), static_cast<QWidget*>(rom));  // Cancel: kept
    }

    // The file menu's Save and Save As write a remark still being edited in the ROM editor, as the
    // editor's own Save does; afterwards nothing is left unsaved.
    void dateimenueSpeichertOffeneBemerkung_data() {
        QTest::addColumn<bool>("unter");
        QTest::newRow("Speichern") << false;
        QTest::newRow("Speichern unter") << true;
    }
    void dateimenueSpeichertOffeneBemerkung() {
        QFETCH(bool, unter);
        Ordner ordner;
        struct Haupt : Mikrocodesimulator {
            using Mikrocodesimulator::Mikrocodesimulator;
            std::string name;
            std::string DateiDialog(const DateiDialogEinstellungen&) override { return name; }
        } haupt(1);
        haupt.Laden();
        haupt.name = ordner.Basis() + ".ROM";
        haupt.DateiNeuClick();
        QCOMPARE(haupt.zustand().Projektpfad, ordner.Basis());
        haupt.editoren().Zeigen(Editorfenster::Fenster::MikrocodeROM);
        auto* rom = qobject_cast<MikrocodeROM*>(haupt.editoren().Geladen(Editorfenster::Fenster::MikrocodeROM));
        QVERIFY(rom);
        rom->AdresseWaehlen(0x11);
        rom->findChild<QPlainTextEdit*>(QStringLiteral("Bemerkungen"))->setPlainText(QStringLiteral("noch offen"));
        const std::string basis = unter ? ordner.Basis() + "2" : ordner.Basis();
        if (unter) {
            haupt.name = basis + ".ROM";
            haupt.DateiSichernAlsClick();
        } else {
            haupt.DateiSichernClick();
        }
        QVERIFY(Lesen(basis + ".BES").find("noch offen") != std::string::npos);
        QCOMPARE(haupt.zustand().ProjektGeaendert(), 0);
        QVERIFY(!rom->findChild<QPushButton*>(QStringLiteral("BemerkungSpeichernButton"))->isEnabled());
    }

    void bemerkungSpeichernButton() {
        ROMFenster f;
        QVERIFY(f.Zeigen());
        f.fenster->AdresseWaehlen(0x20);
        auto* box = f.Element<QPlainTextEdit>("Bemerkungen");
        auto* knopf = f.Element<QPushButton>("BemerkungSpeichernButton");
        box->setPlainText(QStringLiteral("Ω = 1"));
        QVERIFY(knopf->isEnabled());
        knopf->click();
        QVERIFY(!knopf->isEnabled());
        QCOMPARE(f.z().MikrocodeBemerkungen[0x20].Markierung, '*');
        QCOMPARE(f.z().MikrocodeBemerkungen[0x20].Text.substr(0, 6), std::string("? = 1 "));
        QCOMPARE(box->toPlainText().left(5), QStringLiteral("? = 1"));  // the box shows what was stored
        QCOMPARE(f.Zeile(0x20), QString::fromStdString(Tabellenzeile(f.z(), 0x20)));  // no table line changes
        QCOMPARE(f.z().ROMGeaendert, 1);
    }

    void speichernSchreibtDieROMGruppe() {
        Ordner o;
        ROMFenster f;
        f.z().ErkundungsmodusAktiv = 0;
        f.z().Projektpfad = o.Basis();
        f.z().Mnemoniks[1] = FesteBreite("LOAD-INC-EXECUTE", 20);
        f.z().Mikrocode[4].ALUFC = "0001011";
        BemerkungSpeichern(f.z(), 0x3FF, "Ende");
        f.z().RAMGeaendert = 1;
        f.Element<QPushButton>("Speichern")->click();
        QCOMPARE(Lesen(o.Basis() + ".ROM"), ROMBytes(f.z().Mikrocode));
        QCOMPARE(Lesen(o.Basis() + ".MNE"), MNEBytes(f.z().Mnemoniks));
        QCOMPARE(Lesen(o.Basis() + ".BES"), BESBytes(f.z().MikrocodeBemerkungen));
        QVERIFY(!fs::exists(o.Basis() + ".RAM"));
        QCOMPARE(f.z().ROMGeaendert, 0);
        QCOMPARE(f.z().RAMGeaendert, 1);  // unsaved RAM edits still make the question ask
        QVERIFY(f.p.dialoge.meldungen.empty());
        QCOMPARE(f.p.dialoge.sanduhrOffen, 0);
    }

    void speichernOhneProjektOderOhneNamen() {
        Ordner o;
        const fs::path vorher = fs::current_path();
        fs::current_path(o.pfad);
        {
            ROMFenster f;  // exploration mode: writes nothing, shows nothing
            f.z().ROMGeaendert = 1;
            f.Element<QPushButton>("Speichern")->click();
            QVERIFY(fs::is_empty(o.pfad));
            QVERIFY(f.p.dialoge.meldungen.empty() && f.p.dialoge.fragen.empty() && f.p.dialoge.dateiDialoge.empty());
        }
        {
            ROMFenster f;  // microcode simulation without a name: Save As, never "Trevolyn.ROM" here
            f.z().ErkundungsmodusAktiv = 0;
            f.z().Projektpfad = "Trevolyn";
            f.z().ROMGeaendert = 1;
            f.Element<QPushButton>("Speichern")->click();
            QCOMPARE(f.p.dialoge.dateiDialoge.size(), std::size_t(1));
            QVERIFY(f.p.dialoge.dateiDialoge[0].speichern);
            QVERIFY(fs::is_empty(o.pfad));
            QCOMPARE(f.z().ROMGeaendert, 1);
        }
        fs::current_path(vorher);
    }

    void speichernFehler() {
        Ordner o;
        {
            // Access denied: the box word for word; Retry repeats the whole save; the flag stays.
            test::Schreibschutz schutz(o.pfad);
            if (!schutz.wirksam) QSKIP("the folder cannot be made read-only here");
            ROMFenster f;
            f.z().ErkundungsmodusAktiv = 0;
            f.z().Projektpfad = o.Basis();
            f.z().ROMGeaendert = 1;
            f.p.dialoge.antworten = {Antwort::Wiederholen, Antwort::Abbrechen};
            f.Element<QPushButton>("Speichern")->click();
            QCOMPARE(f.p.dialoge.fragen.size(), std::size_t(2));
            for (const auto& frage : f.p.dialoge.fragen) {
                QCOMPARE(frage.symbol, Symbol::Ausrufezeichen);
                QCOMPARE(frage.titel, std::string("Zugriffs-Fehler"));
                QCOMPARE(frage.text, std::string("Es ist ein Zugriffs-Fehler auf dem Laufwerk aufgetreten! Möglicherweise "
                                                 "ist der Datenträger schreibgeschützt!"));
            }
            QVERIFY(f.p.dialoge.meldungen.empty());
            QCOMPARE(f.z().ROMGeaendert, 1);
        }
        {
            // Any other failure: the core's error report naming the file.
            ROMFenster f;
            f.z().ErkundungsmodusAktiv = 0;
            f.z().Projektpfad = (o.pfad / "fehlt" / "Projekt").string();
            f.z().ROMGeaendert = 1;
            f.Element<QPushButton>("Speichern")->click();
            QVERIFY(f.p.dialoge.fragen.empty());
            QCOMPARE(f.p.dialoge.meldungen.size(), std::size_t(1));
            QVERIFY(f.p.dialoge.meldungen[0].text.find("Projekt") != std::string::npos);
            QCOMPARE(f.z().ROMGeaendert, 1);
        }
    }

    void erklaerungen() {
        ROMFenster f(0);
        QVERIFY(f.Zeigen());
        QStringList titel;
        // Each box is modal: note its title and press OK.
        std::function<void()> schliessen = [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titel << box->windowTitle();
                box->accept();
            }
            if (titel.size() < 2) QTimer::singleShot(20, schliessen);
        };
        QTimer::singleShot(20, schliessen);
        auto* streifen = f.Element<QLabel>("IOSchalterTeil");
        QTest::mouseClick(streifen, Qt::LeftButton, Qt::NoModifier, streifen->rect().center());
        QCOMPARE(titel, (QStringList{QStringLiteral("Input/Output-Schalter (6 Bit)"),
                                     QStringLiteral("Input/Output-Modusschalter (2 Bit)")}));
        // The language of the moment of the click.
        f.z().Sprache = 1;
        titel.clear();
        titel << QString();  // one box expected
        QTimer::singleShot(20, schliessen);
        auto* label = f.Element<QLabel>("SegmentLabel");
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
        QCOMPARE(titel.value(1), QStringLiteral("Segment Description - Mnemonic"));
    }
};

QTEST_MAIN(ROMAktionen)
#include "widget_romeditor_aktionen.moc"
