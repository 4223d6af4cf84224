// The RAM editor window: loading, the phases' hooks with real phases, the coupling of row, byte
// boxes and disassembly line, stale marking, move and copy, reset, save, the buttons, the close box.
#include "ramfenster_fixture.h"

#include "hilfe.h"
#include "rameditor/ramzeilen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <filesystem>
#include <random>
#include <set>

using namespace trevolin;
using test::RAMFenster;

namespace {

// Scrolls the row into view before asking for its rectangle: a row outside the viewport would
// yield a point that no click can reach. The result is in viewport coordinates, so the mouse
// events have to go to `viewport()` and not to the list itself.
QPoint Mitte(QListView* liste, int zeile) {
    const QModelIndex i = liste->model()->index(zeile, 0);
    liste->scrollTo(i);
    return liste->visualRect(i).center();
}

// Flattens the recorded `dataChanged` signals into a set of rows. Both ends of a signal's range
// are inclusive, and the set swallows repeats, so a check holds whether the model reports rows 0
// and 1 as one range or as two signals.
std::set<int> GeaenderteZeilen(const QSignalSpy& spy) {
    std::set<int> zeilen;
    for (const QList<QVariant>& signal : spy) {
        const QModelIndex von = signal.at(0).value<QModelIndex>(), bis = signal.at(1).value<QModelIndex>();
        for (int r = von.row(); r <= bis.row(); ++r) zeilen.insert(r);
    }
    return zeilen;
}

// Keeps the help requests for inspection and reports each as sent. It is registered by address, so
// a test has to call `HilfeboteSetzen(nullptr)` before its local instance goes out of scope.
struct AufzeichnenderBote : trevolin::Hilfebote {
    std::vector<Hilfeanfrage> anfragen;
    bool Senden(const Hilfeanfrage& a) override {
        anfragen.push_back(a);
        return true;
    }
};

}  // namespace

class ExternesRAMTest : public QObject {
    Q_OBJECT

private slots:
    void ladenZeigtZeileNullUndAendertNichts() {
        RAMFenster f;
        f.Bytes(0, {0x41, 0x42, 0x1E, 0x80});
        f.z().RAMSpeicher[9].Adresse = 77;  // exploration mode gives every cell its own address
        f.Laden();
        // Loading numbers the cells by their index again: the 77 planted above is gone, and the
        // addresses shown agree with the cells they stand for.
        QCOMPARE(f.z().RAMSpeicher[9].Adresse, 9);
        QCOMPARE(f.RAMTabelle()->model()->rowCount(), 256);
        // The disassembly has one line per byte and the table one row per 8 bytes, so 256 * 8 =
        // 2048. The row of an address is therefore the address divided by 8, which the expected
        // rows in the tests below rest on.
        QCOMPARE(f.Disassembler()->model()->rowCount(), 2048);
        // With uniform sizes the view measures one line and takes its height for the rest, instead
        // of measuring all 2048.
        QVERIFY(f.Disassembler()->uniformItemSizes());
        QCOMPARE(f.Disassembler()->currentIndex().row(), 0);
        QCOMPARE(f.RAMTabelle()->currentIndex().row(), 0);
        QCOMPARE(f.Boxen(), QStringLiteral("41 42 1E 80 00 00 00 00"));
        QCOMPARE(f.Adresse(), QStringLiteral("000H"));
        QCOMPARE(f.Ascii(), QStringLiteral("AB......"));  // 1EH and 80H are not printable
        QCOMPARE(f.Zeile(0), QStringLiteral("000H:  41H 42H 1EH 80H 00H 00H 00H 00H   AB......"));
        // Straight after loading, the disassembly matches the RAM, so there is nothing to rebuild.
        // The button's enabled state is the stale mark that the later tests look at.
        QVERIFY(!f.Knopf("DisassembleButton")->isEnabled());
        QCOMPARE(f.z().RAMGeaendert, 0);
        QVERIFY(!f.fenster->isVisible());
    }

    // The get phase's RAM read selects MAR's row: the boxes, Adresse and AsciiDump follow, so the
    // next keystroke writes into the row that is shown.
    void holphaseMitRAMLesenHaeltBoxenAufDerZeileDerMaschine() {
        RAMFenster f;
        f.Bytes(0x28, {0x61, 0x62});
        f.Laden();
        f.Zeigen();
        Zustand& z = f.z();
        z.IOStatusWert = 1;
        z.ByteAnzahlWert = 1;
        // 29H is 41, and 41 / 8 = 5 remainder 1: the read has to select row 5, whose first address
        // is 28H. An address in the middle of a row shows that the window rounds down to the row
        // and does not take MAR as its start.
        z.MARWert = 0x29;
        f.maschine.Holphase();
        QCOMPARE(f.RAMTabelle()->currentIndex().row(), 5);
        QCOMPARE(f.Boxen(), QStringLiteral("61 62 00 00 00 00 00 00"));
        QCOMPARE(f.Adresse(), QStringLiteral("028H"));
        QCOMPARE(f.Ascii(), QStringLiteral("ab......"));
        QCOMPARE(z.RAMGeaendert, 0);

        Bytebox* box = f.Inhalt(0);
        box->setFocus(Qt::TabFocusReason);
        // The key replaces the first digit and leaves the second, so 61H becomes 71H. Cell 0 is
        // checked as well, because a window that moved the selection but not the target of its
        // boxes would write into row 0.
        QTest::keyClick(box, Qt::Key_7);
        QCOMPARE(z.RAMSpeicher[0x28].Wert, 0x71);
        QCOMPARE(z.RAMSpeicher[0].Wert, 0);
        QCOMPARE(f.Zeile(5).left(11), QStringLiteral("028H:  71H "));
    }

    void holphaseMitMCOPWaehltDieDisassemblerzeileMitIhremKlick() {
        RAMFenster f;
        // Fills the row with the low byte of each address, so the boxes tell which row they show:
        // 120H holds 20H, 127H holds 27H.
        for (int a = 0x120; a < 0x128; ++a) f.z().RAMSpeicher[static_cast<std::size_t>(a)].Wert = a & 0xFF;
        f.Laden();
        Zustand& z = f.z();
        z.IOStatusWert = 0;
        z.MARWert = 0x123;
        // `IOStatusWert` is 0 here, so the selection comes from this switch and not from a RAM
        // read. 123H is 291, and 291 / 8 = 36 = 24H, the table row that begins at 120H.
        z.AktuellerMikrocodebefehl.IOSchalter.IO5 = '1';
        f.maschine.Holphase();
        QCOMPARE(f.Disassembler()->currentIndex().row(), 0x123);
        QCOMPARE(f.fenster->AktuelleAdresse(), 0x123);
        QCOMPARE(f.RAMTabelle()->currentIndex().row(), 0x24);
        QCOMPARE(f.Boxen(), QStringLiteral("20 21 22 23 24 25 26 27"));
        QCOMPARE(f.Adresse(), QStringLiteral("120H"));

        // Selected again with the line already selected: its click handling still runs.
        f.Bytes(0x120, {0xEE});
        // Qt reports no change of the current row when the same row is set again. Handling tied to
        // that signal alone would leave the old 20 in the box, so the new EE proves that the boxes
        // were filled afresh.
        f.fenster->DisassemblerZeileWaehlen(0x123);
        QCOMPARE(f.Inhalt(0)->text(), QStringLiteral("EE"));
    }

    // A put-phase write rebuilds only the rows it wrote; Adresse names the row the boxes show.
    void bringphaseSchreibtUndErneuertNurIhreZeilen() {
        RAMFenster f;
        f.Laden();
        // The spies are created after loading, so they count what the put phase changes and not
        // the filling of the lists.
        QSignalSpy ram(f.RAMTabelle()->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy dis(f.Disassembler()->model(), &QAbstractItemModel::dataChanged);
        Zustand& z = f.z();
        z.IOStatusWert = 2;
        z.ByteAnzahlWert = 4;
        // Four bytes from address 6 cross a row border: 11 and 22 go to cells 6 and 7 in row 0, 33
        // and 44 to cells 8 and 9 in row 1. That is why two rows change, while the selection stays
        // on row 0, the row of MAR.
        z.MARWert = 6;
        MDRZiffernSetzen(z, "11223344");
        f.maschine.Bringphase();
        QCOMPARE(GeaenderteZeilen(ram), (std::set<int>{0, 1}));
        // The write does not touch the disassembly list. It merely enables the button, and the
        // lines keep their old text until the user asks for a rebuild.
        QCOMPARE(dis.count(), 0);
        QCOMPARE(f.Zeile(1).left(15), QStringLiteral("008H:  33H 44H "));
        QCOMPARE(f.RAMTabelle()->currentIndex().row(), 0);
        QCOMPARE(f.Boxen(), QStringLiteral("00 00 00 00 00 00 11 22"));
        QCOMPARE(f.Adresse(), QStringLiteral("000H"));
        QCOMPARE(f.Ascii(), QStringLiteral(".......\""));  // 11H and 22H
        QVERIFY(f.Knopf("DisassembleButton")->isEnabled());
        QCOMPARE(f.Disassemblerzeile(6), QStringLiteral("[006H]=00H: Opcode 00H"));  // stale until the button
        QTest::mouseClick(f.Knopf("DisassembleButton"), Qt::LeftButton);
        QCOMPARE(f.Disassemblerzeile(6), QStringLiteral("[006H]=11H: Opcode 11H"));
        QVERIFY(!f.Knopf("DisassembleButton")->isEnabled());
    }

    void rameinhaltErneuernNenntSeineZeile() {
        RAMFenster f;
        f.Laden();
        // The argument is an address, not a row: 13 / 8 = 1, and row 1 begins at 008H.
        f.fenster->RAMInhalterneuern(13);
        QCOMPARE(f.Adresse(), QStringLiteral("008H"));
        QSignalSpy ram(f.RAMTabelle()->model(), &QAbstractItemModel::dataChanged);
        // The last valid address, 2047, belongs to row 255. The spy was created after the first
        // call, so row 1 must not turn up in its set.
        f.fenster->RAMInhalterneuern(2047);
        QCOMPARE(GeaenderteZeilen(ram), (std::set<int>{255}));
    }

    void klickAufDisassemblerzeileWaehltIhreZeile() {
        RAMFenster f;
        f.Bytes(0x120, {1, 2, 3, 4, 5, 6, 7, 8});
        f.Laden();
        f.Zeigen();
        QListView* d = f.Disassembler();
        QTest::mouseClick(d->viewport(), Qt::LeftButton, {}, Mitte(d, 0x125));
        QCOMPARE(f.fenster->AktuelleAdresse(), 0x125);
        QCOMPARE(f.RAMTabelle()->currentIndex().row(), 0x24);
        QCOMPARE(f.Boxen(), QStringLiteral("01 02 03 04 05 06 07 08"));
        QCOMPARE(f.Adresse(), QStringLiteral("120H"));
        // A plain click on a table row selects the disassembly line of its first address.
        QListView* t = f.RAMTabelle();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, Mitte(t, 3));
        QCOMPARE(d->currentIndex().row(), 0x18);
        QCOMPARE(f.Adresse(), QStringLiteral("018H"));
        QCOMPARE(f.z().RAMGeaendert, 0);
        QVERIFY(!f.Knopf("DisassembleButton")->isEnabled());
        // Ctrl+click on the selected line keeps it selected (no row -1 anywhere).
        QTest::mouseClick(d->viewport(), Qt::LeftButton, Qt::ControlModifier, Mitte(d, 0x18));
        QVERIFY(d->selectionModel()->isRowSelected(0x18, QModelIndex()));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::ControlModifier, Mitte(t, 3));
        QVERIFY(t->selectionModel()->isRowSelected(3, QModelIndex()));
        QCOMPARE(f.fenster->AktuelleZeile(), 3);
    }

    void verschiebenMitShiftFragtUndMarkiertDieDisassemblyAlsVeraltet() {
        RAMFenster f;
        // Marks rows 0, 1 and 2 with 10H, 11H and 12H in their first byte, so that the order after
        // the move can be read off.
        for (int r = 0; r < 3; ++r) f.Bytes(8 * r, {0x10 + r});
        f.Laden();
        f.Zeigen();
        f.dialoge.antworten = {Antwort::Ja};
        // Sets up the state of a timed run, so the test can see that both the flag and the clock
        // are stopped before the question is asked.
        f.z().ZyklusLaeuft = 1;
        f.uhr.aktiv = true;
        QListView* t = f.RAMTabelle();
        // The press fixes the source and the release fixes the target. The source has to be
        // remembered at the press, because the current row may change before the release; here it
        // jumps to 7, and the question still names 010H, the start of row 2.
        QTest::mousePress(t->viewport(), Qt::LeftButton, Qt::ShiftModifier, Mitte(t, 2));
        f.fenster->RAMZeileWaehlen(7);  // a timed run's tick in between moves the selection
        QCOMPARE(t->currentIndex().row(), 7);
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, Qt::ShiftModifier, Mitte(t, 0));
        QCOMPARE(f.uhr.aktiv, false);  // the run stopped for the question
        QCOMPARE(f.z().ZyklusLaeuft, 0);
        QCOMPARE(f.dialoge.fragen.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(f.dialoge.fragen[0].titel), QStringLiteral("Mouse Action Moving"));
        QCOMPARE(QString::fromStdString(f.dialoge.fragen[0].text),
                 QStringLiteral("Do you want to move 8 bytes beginning at 010H to 000H ?"));
        // A move takes the row out and inserts it at the target, so nothing is overwritten: 10H
        // 11H 12H becomes 12H 10H 11H. Rows 0 and 1 have each slid down by 8 bytes.
        QCOMPARE(f.z().RAMSpeicher[0].Wert, 0x12);
        QCOMPARE(f.z().RAMSpeicher[8].Wert, 0x10);
        QCOMPARE(f.z().RAMSpeicher[16].Wert, 0x11);
        QCOMPARE(f.Zeile(0).left(11), QStringLiteral("000H:  12H "));
        QCOMPARE(f.Zeile(2).left(11), QStringLiteral("010H:  11H "));
        QCOMPARE(f.Disassembler()->currentIndex().row(), 0);
        QCOMPARE(f.RAMTabelle()->currentIndex().row(), 0);
        QCOMPARE(f.z().RAMGeaendert, 1);
        // The disassembly still shows the old bytes: the button says it is stale.
        QCOMPARE(f.Disassemblerzeile(0), QStringLiteral("[000H]=10H: Opcode 10H"));
        QVERIFY(f.Knopf("DisassembleButton")->isEnabled());
    }

    void kopierenNeinUndBeideTasten() {
        RAMFenster f(0);
        f.Bytes(0x18, {0x33});
        f.Laden();
        f.Zeigen();
        QListView* t = f.RAMTabelle();
        // Ctrl copies; No leaves the RAM and returns to the source row.
        f.dialoge.antworten = {Antwort::Nein};
        QTest::mousePress(t->viewport(), Qt::LeftButton, Qt::ControlModifier, Mitte(t, 3));
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, Qt::ControlModifier, Mitte(t, 1));
        QCOMPARE(f.dialoge.fragen.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(f.dialoge.fragen[0].text),
                 QStringLiteral("Sollen die folgenden 8 Bytes von 018H nach 008H kopiert werden?"));
        QCOMPARE(f.z().RAMSpeicher[8].Wert, 0);
        QCOMPARE(f.RAMTabelle()->currentIndex().row(), 3);
        QCOMPARE(f.Disassembler()->currentIndex().row(), 0x18);
        QVERIFY(!f.Knopf("DisassembleButton")->isEnabled());
        // Shift and Ctrl together: no question, nothing moves.
        QTest::mousePress(t->viewport(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, Mitte(t, 3));
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, Mitte(t, 1));
        QCOMPARE(f.dialoge.fragen.size(), std::size_t{1});
        QCOMPARE(f.z().RAMGeaendert, 0);
        // Yes copies.
        f.dialoge.antworten = {Antwort::Ja};
        QTest::mousePress(t->viewport(), Qt::LeftButton, Qt::ControlModifier, Mitte(t, 3));
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, Qt::ControlModifier, Mitte(t, 1));
        // A copy overwrites the target row, unlike a move, which shifts the rows between. The
        // button is enabled now because the RAM has changed and the disassembly has not.
        QCOMPARE(f.z().RAMSpeicher[8].Wert, 0x33);
        QCOMPARE(f.Boxen().left(2), QStringLiteral("33"));
        QVERIFY(f.Knopf("DisassembleButton")->isEnabled());
    }

    void mnemonikAenderungMarkiertAlsVeraltet() {
        RAMFenster f;
        f.Laden();
        // The disassembly shows mnemonics next to the bytes, so a changed mnemonic makes it stale
        // even though no RAM cell was written.
        f.fenster->MnemonikGeaendert(0);
        QVERIFY(f.Knopf("DisassembleButton")->isEnabled());
    }

    void resetFragtMitStandardNein() {
        RAMFenster f;
        f.Bytes(0x10, {1, 2, 3, 4, 5, 6, 7, 8});
        f.Laden();
        f.fenster->DisassemblerZeileWaehlen(0x10);
        QTest::mouseClick(f.Knopf("Resetten"), Qt::LeftButton);  // the fake answers the default, No
        QCOMPARE(f.dialoge.fragen.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(f.dialoge.fragen[0].titel), QStringLiteral("Reset External RAM"));
        QCOMPARE(f.z().RAMSpeicher[0x10].Wert, 1);
        f.dialoge.antworten = {Antwort::Ja};
        QTest::mouseClick(f.Knopf("Resetten"), Qt::LeftButton);
        for (int k = 0; k < 8; ++k) QCOMPARE(f.z().RAMSpeicher[static_cast<std::size_t>(0x10 + k)].Wert, 0);
        QCOMPARE(f.Boxen(), QStringLiteral("00 00 00 00 00 00 00 00"));
        QCOMPARE(f.Zeile(2), QStringLiteral("010H:  00H 00H 00H 00H 00H 00H 00H 00H   ........"));
        QCOMPARE(f.z().RAMGeaendert, 1);
    }

    // A press of another button than the left one in the table: the boxes, Adresse and the row that
    // the reset then writes stay one and the same row.
    void andereMaustasteInDerTabelleTrenntBoxenNichtVonIhrerZeile_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    // Qt Test runs this once for each row of the `_data` function. Whether the press selects row 5
    // or leaves row 0 is left open; what must hold is that Adresse, the boxes and the reset agree
    // on one row.
    void andereMaustasteInDerTabelleTrenntBoxenNichtVonIhrerZeile() {
        QFETCH(int, taste);
        RAMFenster f;
        f.Bytes(0, {1, 2, 3, 4, 5, 6, 7, 8});
        f.Bytes(0x28, {9, 10, 11, 12, 13, 14, 15, 16});
        f.Laden();
        f.Zeigen();
        QListView* t = f.RAMTabelle();
        QTest::mouseClick(t->viewport(), Qt::MouseButton(taste), {}, Mitte(t, 5));
        // Reads the row back from the window: "028H" without its last character is 28 in
        // hexadecimal, that is cell 40.
        const int gezeigt = f.Adresse().left(3).toInt(nullptr, 16);
        QCOMPARE(f.Boxen(), gezeigt == 0 ? QStringLiteral("01 02 03 04 05 06 07 08")
                                         : QStringLiteral("09 0A 0B 0C 0D 0E 0F 10"));
        f.dialoge.antworten = {Antwort::Ja};
        QTest::mouseClick(f.Knopf("Resetten"), Qt::LeftButton);
        const int anderer = gezeigt == 0 ? 0x28 : 0;
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(f.z().RAMSpeicher[static_cast<std::size_t>(gezeigt + k)].Wert, 0);
            // The row that was not shown has to keep its bytes: cells 0 to 7 hold k + 1, and the
            // cells from 28H hold k + 9.
            QCOMPARE(f.z().RAMSpeicher[static_cast<std::size_t>(anderer + k)].Wert, anderer == 0 ? k + 1 : k + 9);
        }
    }

    void speichernSchreibtDieRAMDateiNurAusserhalbDesErkundungsmodus() {
        namespace fs = std::filesystem;
        // The random number in the name keeps runs that happen at the same time out of each
        // other's directory, so `is_empty` below speaks for this run alone.
        const fs::path ordner = fs::temp_directory_path() / ("trevolin-ramfenster-" + std::to_string(std::random_device()()));
        fs::create_directories(ordner);
        RAMFenster f;
        f.Laden();
        f.z().Projektpfad = (ordner / "p").string();
        f.z().RAMGeaendert = 1;
        // Both change flags are set so that the save can be seen to treat them separately: it
        // clears the RAM flag and leaves the ROM flag standing, along with a ROM file that was
        // never written.
        f.z().ROMGeaendert = 1;
        QTest::mouseClick(f.Knopf("Speichern"), Qt::LeftButton);  // exploration mode
        QVERIFY(fs::is_empty(ordner));
        QCOMPARE(f.z().RAMGeaendert, 1);
        f.z().ErkundungsmodusAktiv = 0;
        QTest::mouseClick(f.Knopf("Speichern"), Qt::LeftButton);
        QVERIFY(fs::exists(ordner / "p.RAM"));
        QVERIFY(!fs::exists(ordner / "p.ROM"));
        QCOMPARE(f.z().RAMGeaendert, 0);
        QCOMPARE(f.z().ROMGeaendert, 1);
        QVERIFY(f.dialoge.meldungen.empty());
        fs::remove_all(ordner);
    }

    void schliessfeldWechseltDieHoehe() {
        RAMFenster f;
        f.Laden();
        f.Zeigen();
        const int voll = f.fenster->height();
        QVERIFY(f.Disassembler()->geometry().bottom() < voll);
        QVERIFY(f.Knopf("Abbrechen")->geometry().bottom() < voll);
        std::vector<int> hoehen;
        for (int i = 0; i < 3; ++i) {
            QCloseEvent e;
            // Marks the event as coming from the window system. The window refuses such a close
            // and changes its height instead, whereas `close()` further down sends an event
            // without the mark and is let through.
            QSpontaneKeyEvent::setSpontaneous(&e);
            QApplication::instance()->notify(f.fenster.get(), &e);  // sendEvent would clear "spontaneous"
            QVERIFY(!e.isAccepted());
            hoehen.push_back(f.fenster->height());
        }
        QVERIFY(hoehen[0] < voll);
        // The height toggles between two values, so the second request brings back exactly the
        // full height and the third the same short one. A height worked out from the current one
        // could drift here.
        QCOMPARE(hoehen[1], voll);
        QCOMPARE(hoehen[2], hoehen[0]);
        // The byte boxes stay visible in the short height, the buttons do not.
        QVERIFY(f.Kind<QLabel>("InhaltLabel")->geometry().bottom() < hoehen[0]);
        QVERIFY(f.Knopf("Speichern")->geometry().top() > hoehen[0]);
        QVERIFY(f.fenster->isVisible());
        // The program's own close goes ahead.
        QVERIFY(f.fenster->close());
        QVERIFY(!f.fenster->isVisible());
    }

    void beschriftungHilfeAbbrechenMaschinensprache() {
        RAMFenster f(0);
        f.Laden();
        QCOMPARE(f.fenster->windowTitle(), QStringLiteral("Externes RAM"));
        QCOMPARE(f.Knopf("Speichern")->text(), QStringLiteral("&Speichern"));
        f.z().Sprache = 1;
        // Setting `Sprache` alone changes no caption; this call rewrites them. With the value 2
        // below, the texts of the last language stay as they are.
        f.fenster->ExternesRAMBeschriftungaendern();
        QCOMPARE(f.fenster->windowTitle(), QStringLiteral("External RAM"));
        QCOMPARE(f.Knopf("MaschinenspracheButton")->text(), QStringLiteral("&Machine Codes"));
        QCOMPARE(f.Kind<QLabel>("DisassemblerLabel")->text(), QStringLiteral("Disassembler Table:"));
        QCOMPARE(f.Kind<QLabel>("Adresselabel")->text(), QStringLiteral("Addr.:"));
        QCOMPARE(f.Knopf("Resetten")->text(), QStringLiteral("R&eset"));
        f.z().Sprache = 2;
        f.fenster->ExternesRAMBeschriftungaendern();
        QCOMPARE(f.Knopf("Abbrechen")->text(), QStringLiteral("&Cancel"));

        AufzeichnenderBote bote;
        HilfeboteSetzen(&bote);
        f.z().Sprache = 1;
        QTest::mouseClick(f.Knopf("Hilfe"), Qt::LeftButton);
        HilfeboteSetzen(nullptr);
        QCOMPARE(bote.anfragen.size(), std::size_t{1});
        QCOMPARE(bote.anfragen[0].datei, QStringLiteral("trevolyn.hlp"));
        QCOMPARE(bote.anfragen[0].kontext, 2);
        QCOMPARE(bote.anfragen[0].befehl, kHilfeKontext);

        // The window does not open the table itself but emits a signal, so one click has to give
        // exactly one emission.
        QSignalSpy spy(f.fenster.get(), &ExternesRAM::MaschinenspracheGewuenscht);
        QTest::mouseClick(f.Knopf("MaschinenspracheButton"), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);

        f.Zeigen();
        QTest::mouseClick(f.Knopf("Abbrechen"), Qt::LeftButton);
        QVERIFY(f.fenster->isMinimized());
    }

    void eingabeUndEscapeWieStandardUndAbbruchknopf() {
        RAMFenster f;
        f.Laden();
        f.Zeigen();
        f.fenster->activateWindow();
        QSignalSpy speichern(f.Knopf("Speichern"), &QPushButton::clicked);
        QSignalSpy hilfe(f.Knopf("Hilfe"), &QPushButton::clicked);
        f.Inhalt(3)->setFocus();
        // Return in a byte box presses Speichern, the default button. Further down, a focused
        // button takes Enter for itself, so Hilfe counts one click and Speichern stays at one.
        QTest::keyClick(f.Inhalt(3), Qt::Key_Return);
        QCOMPARE(speichern.count(), 1);
        QCOMPARE(f.Inhalt(3)->text(), QStringLiteral("00"));  // Enter types nothing
        AufzeichnenderBote bote;
        HilfeboteSetzen(&bote);
        f.Knopf("Hilfe")->setFocus();
        QTest::keyClick(f.Knopf("Hilfe"), Qt::Key_Enter);  // Enter presses the focused button
        HilfeboteSetzen(nullptr);
        QCOMPARE(hilfe.count(), 1);
        QCOMPARE(speichern.count(), 1);
        QTest::keyClick(f.Inhalt(3), Qt::Key_Escape);
        QVERIFY(f.fenster->isMinimized());
    }

    void erklaerungInBeidenSprachen() {
        RAMFenster f(0);
        f.Laden();
        f.Zeigen();
        QString gezeigt;
        // The click below blocks inside the message box until it is closed. The timer is therefore
        // queued first and fires in the box's own event loop, where it reads the text and accepts.
        // If no box opens, `gezeigt` stays empty and the check fails.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                gezeigt = box->windowTitle() + "|" + box->text();
                box->accept();
            }
        });
        QTest::mouseClick(f.Kind<QLabel>("TabellenfussLabel1"), Qt::LeftButton);
        QVERIFY(gezeigt.startsWith(QStringLiteral("Adresse des Externen-RAMs|Dies ist die Adresse")));
    }
};

QTEST_MAIN(ExternesRAMTest)
#include "widget_externesram.moc"
