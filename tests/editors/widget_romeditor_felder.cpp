// The ROM editor's fields and their coupling with the table, the segment list and the machine.
#include "romfenster.h"

#include "editoren.h"
#include "mikrocodesimulator.h"
#include "geometrie.h"
#include "hilfe.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QtTest/qtestspontaneevent.h>

using namespace trevolin;
using trevolin::test::ROMFenster;

namespace {

// Stands in for the help dispatcher: it stores each request in order and answers true, so a test
// can count the requests and look into them.
class Hilfezeuge : public Hilfebote {
public:
    std::vector<Hilfeanfrage> anfragen;
    bool Senden(const Hilfeanfrage& a) override {
        anfragen.push_back(a);
        return true;
    }
};

}  // namespace

// Qt Test runs each private slot as a test of its own, and every slot builds its own window or
// machine, so no ROM state passes from one to the next. The clipboard and the registered help
// dispatcher belong to the whole process, so the slots that need them set them themselves.
class ROMFelder : public QObject {
    Q_OBJECT
private slots:
    // Filling the fields from a line must not count as an edit. The spy, the change flag, the
    // remark's mark and the disabled save button would each show a write-back.
    void ladenIstKeineBearbeitung() {
        ROMFenster f;
        QVERIFY(!f.fenster->isVisible());
        QCOMPARE(f.Tabelle()->model()->rowCount(), 1024);
        QCOMPARE(f.Segmentliste()->model()->rowCount(), 256);
        QCOMPARE(f.Markiert(f.Tabelle()), 0);
        QCOMPARE(f.Box("MCADR")->text(), QStringLiteral("000H"));
        for (const char* l : {"MC", "MCNextMode", "ALU_FC", "IOStatus", "Bytemodus"}) QCOMPARE(f.Liste(l)->currentIndex(), 0);
        QCOMPARE(f.Liste("ALU_FC")->count(), 128);
        QCOMPARE(f.Box("Mnemonic")->text(), QStringLiteral("Opcode 00H          "));
        QVERIFY(f.Box("Mnemonic")->isEnabled());
        QVERIFY(!f.Element<QPushButton>("BemerkungSpeichernButton")->isEnabled());
        // The caption holds a line break between text and address. Removing it leaves no blank,
        // hence "Microcode000H".
        QCOMPARE(f.Element<QPushButton>("Resetten")->text().remove(QLatin1Char('\n')), QStringLiteral("&Reset Microcode000H"));

        // Loading lines with damaged or unusual content writes nothing back.
        f.z().Mikrocode[5].MC = "2x";
        f.z().Mikrocode[5].ALUFC = "11111119";
        // The spy starts after the damaged bits were put straight into the state, so only signals
        // caused by loading can reach it.
        QSignalSpy geaendert(&f.fenster->Tabellenmodell(), &QAbstractItemModel::dataChanged);
        f.fenster->MikrocodeLaden(5);
        QVERIFY(!f.Box("Mnemonic")->isEnabled());
        QCOMPARE(f.Box("Mnemonic")->text(), QStringLiteral("Opcode 01H          "));
        QCOMPARE(f.Liste("MC")->currentIndex(), -1);  // no item for damaged bits, the bits named instead
        QCOMPARE(f.Liste("MC")->placeholderText(), QStringLiteral("Invalid bits: \"2x\""));
        QCOMPARE(f.Liste("ALU_FC")->currentIndex(), -1);
        f.fenster->MikrocodeLaden(4);
        QVERIFY(f.Box("Mnemonic")->isEnabled());
        // Loading an intact line must also clear the placeholder, or the previous line's bad bits
        // would still be named.
        QCOMPARE(f.Liste("MC")->placeholderText(), QString());
        QCOMPARE(geaendert.count(), 0);
        QCOMPARE(f.z().ROMGeaendert, 0);
        QCOMPARE(f.z().MikrocodeBemerkungen[5].Markierung, ' ');
        QVERIFY(!f.Element<QPushButton>("BemerkungSpeichernButton")->isEnabled());
    }

    // Each key in X_Register over its third character: what the box and the field hold after it.
    void bitboxTasten_data() {
        // The text column only describes the key: the test fetches it but does not pass it on,
        // because QTest derives the event's text from the key code.
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikatoren");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<int>("auswahl");
        QTest::newRow("a types 0") << "11111111" << int(Qt::Key_A) << 0 << "a" << "11011111" << 2;
        QTest::newRow("1 stays selected") << "00000000" << int(Qt::Key_1) << 0 << "1" << "00100000" << 2;
        QTest::newRow("Backspace types 0") << "11111111" << int(Qt::Key_Backspace) << 0 << "" << "11011111" << 2;
        QTest::newRow("Enter types 0") << "11111111" << int(Qt::Key_Return) << 0 << "" << "11011111" << 2;
        // The test puts "111" on the clipboard first, so a real paste would leave ones; the
        // expected 0 shows that the key is taken as an ordinary non-1 key.
        QTest::newRow("Ctrl+V types 0") << "11111111" << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << "11011111" << 2;
        QTest::newRow("Ctrl+X types 0") << "11111111" << int(Qt::Key_X) << int(Qt::ControlModifier) << "" << "11011111" << 2;
        QTest::newRow("Shift+Insert pastes nothing") << "11111111" << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "" << "11111111" << 2;
        // The bit at index 2 drops out, the rest moves up and a 0 fills the end: 10|1|10101
        // becomes 10 10101 0, that is 10101010.
        QTest::newRow("Delete shifts left") << "10110101" << int(Qt::Key_Delete) << 0 << "" << "10101010" << 2;
        QTest::newRow("Left") << "00000000" << int(Qt::Key_Left) << 0 << "" << "00000000" << 1;
        QTest::newRow("Right") << "00000000" << int(Qt::Key_Right) << 0 << "" << "00000000" << 3;
        QTest::newRow("End") << "00000000" << int(Qt::Key_End) << 0 << "" << "00000000" << 7;
    }
    // Runs once per data row. The third bit is selected, one key is sent, and then box, state,
    // selection and table row must agree.
    void bitboxTasten() {
        QFETCH(QString, vorher);
        QFETCH(int, taste);
        QFETCH(int, modifikatoren);
        QFETCH(QString, text);
        QFETCH(QString, nachher);
        QFETCH(int, auswahl);
        QGuiApplication::clipboard()->setText(QStringLiteral("111"));
        ROMFenster f;
        // The value goes straight into the state, so the box shows it only after the line is
        // loaded again.
        f.z().Mikrocode[0].XBus = vorher.toStdString();
        f.fenster->MikrocodeLaden(0);
        QLineEdit* box = f.Box("X_Register");
        f.BoxWaehlen(box, 2);
        const QString zeileVorher = f.Zeile(0);
        // Created after loading and selecting, so the count covers the key press alone.
        QSignalSpy geaendert(&f.fenster->Tabellenmodell(), &QAbstractItemModel::dataChanged);
        QTest::keyClick(box, static_cast<Qt::Key>(taste), Qt::KeyboardModifiers(modifikatoren));
        QCOMPARE(box->text(), nachher);
        QCOMPARE(QString::fromStdString(f.z().Mikrocode[0].XBus), nachher);
        QCOMPARE(box->selectionStart(), auswahl);
        // Whatever the key did, exactly one character stays selected; the box is edited bit by
        // bit.
        QCOMPARE(box->selectedText().size(), 1);
        const bool anders = nachher != vorher;
        // A key that leaves the value as it was, such as 1 over a 1 or a cursor key, must neither
        // signal the table nor set the change flag.
        QCOMPARE(geaendert.count(), anders ? 1 : 0);  // the one line, alone
        if (anders) {
            QCOMPARE(geaendert.first().at(0).toModelIndex().row(), 0);
            // The X bus bits take up columns 25 to 32 of the row's text.
            QCOMPARE(f.Zeile(0).mid(25, 8), nachher);
            QVERIFY(f.Zeile(0) != zeileVorher);
        }
        QCOMPARE(f.z().ROMGeaendert, anders ? 1 : 0);
        Q_UNUSED(text);
    }

    void einfuegenWirdWieImSpeicherGezeigt() {
        ROMFenster f;
        QLineEdit* box = f.Box("X_Register");
        f.BoxWaehlen(box, 0);
        // An input method commit delivers several characters at once and without key events, so it
        // takes another way into the box than typing. The x turns into 0: "1x1" over a zero line
        // gives 10100000, in the box and in the state alike.
        QInputMethodEvent e;
        e.setCommitString(QStringLiteral("1x1"));
        QApplication::sendEvent(box, &e);
        QCOMPARE(box->text(), QStringLiteral("10100000"));
        QCOMPARE(f.z().Mikrocode[0].XBus, std::string("10100000"));
        QCOMPARE(box->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!box->acceptDrops());
        // A middle click (the X11 selection paste) pastes nothing and keeps the one selected bit.
        f.BoxWaehlen(box, 3);
        QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(2, box->height() / 2));
        QCOMPARE(box->text(), QStringLiteral("10100000"));
        QCOMPARE(box->selectionStart(), 3);
        QCOMPARE(box->selectedText().size(), 1);
        // Tabbing into a box selects its first bit.
        QLineEdit* y = f.Box("Y_Register");
        // Makes sure Y_Register does not already have the focus, so that the Tab key must be what
        // brings it there.
        y->clearFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(y));
        QCOMPARE(y->selectionStart(), 0);
        QCOMPARE(y->selectedText().size(), 1);
        // An IO box holds one character: typing replaces it, the field follows.
        QLineEdit* io = f.Box("MDRtoMCOP");
        f.BoxWaehlen(io, 0);
        QTest::keyClick(io, Qt::Key_1);
        QCOMPARE(io->text(), QStringLiteral("1"));
        QCOMPARE(f.z().Mikrocode[0].IOSchalter.IO5, '1');
        // The same shift as in the eight-bit boxes: with one character nothing moves up, and the
        // filling 0 is all that remains.
        QTest::keyClick(io, Qt::Key_Delete);
        QCOMPARE(io->text(), QStringLiteral("0"));
        QCOMPARE(f.z().Mikrocode[0].IOSchalter.IO5, '0');
    }

    void listeWaehlen() {
        ROMFenster f;
        QVERIFY(f.Zeigen());
        f.fenster->AdresseWaehlen(7);
        QComboBox* io = f.Liste("IOStatus");
        io->setFocus();
        // Two steps down lead from item 0 to item 2, whose bits are 10: the first goes to IO7, the
        // second to IO8. In the row they are the last two of the eight switch characters from
        // column 52.
        QTest::keyClick(io, Qt::Key_Down);
        QTest::keyClick(io, Qt::Key_Down);
        QCOMPARE(io->currentIndex(), 2);
        QCOMPARE(f.z().Mikrocode[7].IOSchalter.IO7, '1');
        QCOMPARE(f.z().Mikrocode[7].IOSchalter.IO8, '0');
        QCOMPARE(f.Zeile(7).mid(52, 8), QStringLiteral("00000010"));
        // Still 1 after two changes of the selection: a flag, not a counter.
        QCOMPARE(f.z().ROMGeaendert, 1);
    }

    void listenBehaltenDieSpracheDesLadens() {
        ROMFenster f(0);
        QCOMPARE(f.Liste("IOStatus")->itemText(2), QStringLiteral("10: Schreibend"));
        f.fenster->AdresseWaehlen(0x1A3);
        // Changing the language and refreshing the captions renews title, button and labels, but
        // the list items keep the German texts they were filled with.
        f.z().Sprache = 1;
        f.fenster->MikrocodeROMBeschriftungaendern();
        QCOMPARE(f.fenster->windowTitle(), QStringLiteral("Microcode ROM"));
        QCOMPARE(f.Element<QPushButton>("Resetten")->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 QStringLiteral("&Reset Microcode 1A3H"));
        QCOMPARE(f.Liste("IOStatus")->itemText(2), QStringLiteral("10: Schreibend"));
        QCOMPARE(f.Element<QLabel>("BeschreibungLabel")->text(), QStringLiteral("Remarks"));
    }

    void mnemonikBearbeiten() {
        ROMFenster f;
        QVERIFY(f.Zeigen());
        QSignalSpy mnemonik(f.fenster.get(), &MikrocodeROM::MnemonikGeaendert);
        f.fenster->AdresseWaehlen(0x10);
        QLineEdit* box = f.Box("Mnemonic");
        box->setFocus();
        // With everything selected, the first key replaces the old mnemonic instead of being added
        // to it.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("MOV A,n"));
        QCOMPARE(f.z().Mnemoniks[4], std::string("MOV A,n             "));
        QCOMPARE(box->text(), QStringLiteral("MOV A,n             "));
        QCOMPARE(box->cursorPosition(), 7);
        // The mnemonic belongs to the whole group, so all four rows from 10H to 13H show it,
        // starting at column 64.
        for (int a = 0x10; a < 0x14; ++a) QCOMPARE(f.Zeile(a).mid(64), QStringLiteral("MOV A,n             "));
        QCOMPARE(f.Segmentliste()->model()->index(4, 0).data().toString(), QStringLiteral("04H: MOV A,n             "));
        QVERIFY(mnemonik.count() > 0);
        QCOMPARE(mnemonik.last().at(0).toInt(), 4);
        QCOMPARE(f.z().ROMGeaendert, 1);
    }

    // Table, segment list, map and fields move together; the machine moves only the highlight.
    void kopplung() {
        ROMFenster f;
        QVERIFY(f.Zeigen());
        QListView* t = f.Tabelle();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, f.Punkt(t, 0x13));
        QCOMPARE(f.fenster->AktuelleAdresse(), 0x13);
        QCOMPARE(f.Markiert(f.Segmentliste()), 4);
        QCOMPARE(f.Box("MCADR")->text(), QStringLiteral("013H"));
        QListView* sl = f.Segmentliste();
        // The other direction picks the first line of the segment: 5 * 4 = 20, which is 14H.
        QTest::mouseClick(sl->viewport(), Qt::LeftButton, Qt::NoModifier, f.Punkt(sl, 5));
        QCOMPARE(f.fenster->AktuelleAdresse(), 0x14);
        QCOMPARE(f.Markiert(t), 0x14);
        // A Ctrl+click on the selected line leaves it selected.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::ControlModifier, f.Punkt(t, 0x14));
        QCOMPARE(f.Markiert(t), 0x14);
        QVERIFY(t->selectionModel()->isSelected(t->model()->index(0x14, 0)));
        // Key navigation loads the line it reaches.
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(f.fenster->AktuelleAdresse(), 0x15);
        QCOMPARE(f.Box("MCADR")->text(), QStringLiteral("015H"));

        // The put phase's follow: in the normal state the highlight only.
        f.fenster->ZeileFolgen(0x200);
        QCOMPARE(f.Markiert(t), 0x200);
        QCOMPARE(f.fenster->AktuelleAdresse(), 0x15);
        QCOMPARE(f.Box("MCADR")->text(), QStringLiteral("015H"));
        // While a mouse button is held on the table, the run leaves the selection alone.
        QTest::mousePress(t->viewport(), Qt::LeftButton, Qt::NoModifier, f.Punkt(t, 0x200));
        f.fenster->ZeileFolgen(0x30);
        QCOMPARE(f.Markiert(t), 0x200);
        // The button must be up again before the next check; otherwise the held button alone could
        // keep the highlight still and the minimised state would prove nothing.
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, Qt::NoModifier, f.Punkt(t, 0x200));
        // Minimised, nothing follows.
        f.fenster->showMinimized();
        f.fenster->ZeileFolgen(0x31);
        QCOMPARE(f.Markiert(t), 0x200);
    }

    // Through the real main window: each put phase highlights MCAR while the editor is in its normal
    // state; the fields stay on the user's line; minimised, nothing follows.
    void bringphaseFolgtMCAR() {
        Mikrocodesimulator haupt(1);
        haupt.Laden();
        haupt.MikrocodesimulationClick();
        Zustand& z = haupt.zustand();
        z.Mikrocode[0].MC = "01";  // 000H goes on to 001H, 001H (all zeros) back to 000H
        // Brings the machine to its base state after the ROM line was changed, so the phases
        // counted below start from 000H.
        haupt.maschine().GrundzustandHerstellen();
        haupt.editoren().Zeigen(Editorfenster::Fenster::MikrocodeROM);
        auto* rom = qobject_cast<MikrocodeROM*>(haupt.editoren().Geladen(Editorfenster::Fenster::MikrocodeROM));
        QVERIFY(rom);
        QVERIFY(QTest::qWaitForWindowExposed(rom));
        // 40H lies outside the loop between 000H and 001H, so a field that followed the run would
        // be noticed.
        rom->AdresseWaehlen(0x40);
        auto* t = rom->findChild<QListView*>(QStringLiteral("MikrocodeROMTabelle"));
        // Three single phases complete one microinstruction, taking MCAR from 0 to 1; the three
        // further down take it back to 0.
        for (int i = 0; i < 3; ++i) haupt.maschine().Einzelphase();
        QCOMPARE(z.MCARWert, 1);
        QCOMPARE(t->currentIndex().row(), 1);
        QCOMPARE(rom->AktuelleAdresse(), 0x40);
        QCOMPARE(rom->findChild<QLineEdit*>(QStringLiteral("MCADR"))->text(), QStringLiteral("040H"));
        rom->showMinimized();
        for (int i = 0; i < 3; ++i) haupt.maschine().Einzelphase();
        QCOMPARE(z.MCARWert, 0);
        // MCAR is 0 by now, so the highlight still on row 1 shows that the minimised editor was
        // left alone.
        QCOMPARE(t->currentIndex().row(), 1);
        QCOMPARE(z.ROMGeaendert, 0);
    }

    // Asking with Geladen creates nothing. Following a line does load the editor, and it sets the
    // highlight although the window stays hidden. Zeigen then also brings it back from the
    // minimised state, and after Verwerfen it counts as not loaded again.
    void editorenLadenBeiErsterBerufung() {
        test::Pruefstand p;
        Editoren e(p.maschine);
        QVERIFY(!e.Geladen(Editorfenster::Fenster::MikrocodeROM));
        e.ROMZeileFolgen(9);
        auto* rom = qobject_cast<MikrocodeROM*>(e.Geladen(Editorfenster::Fenster::MikrocodeROM));
        QVERIFY(rom);
        QVERIFY(!rom->isVisible());
        QCOMPARE(rom->findChild<QListView*>(QStringLiteral("MikrocodeROMTabelle"))->currentIndex().row(), 9);
        rom->showMinimized();
        e.Zeigen(Editorfenster::Fenster::MikrocodeROM);
        QVERIFY(rom->isVisible());
        QVERIFY(!(rom->windowState() & Qt::WindowMinimized));
        e.Verwerfen();
        QVERIFY(!e.Geladen(Editorfenster::Fenster::MikrocodeROM));
    }

    void schliessfeldWechseltDieHoehe() {
        ROMFenster f;
        QVERIFY(f.Zeigen());
        // The expected heights are those of the whole window with its frame, while height() leaves
        // the frame out, so the difference is added back below.
        const int rahmen = f.fenster->frameGeometry().height() - f.fenster->height();
        // The heights go round in a circle of three; the fourth close request returns to the first
        // one.
        for (int twips : {4500, 2450, 6900, 4500}) {
            QCloseEvent e;
            QSpontaneKeyEvent::setSpontaneous(&e);  // the user's close box, not a close from code
            // Calls notify directly because QCoreApplication::sendEvent would clear the
            // spontaneous mark just set.
            QApplication::instance()->notify(f.fenster.get(), &e);
            QVERIFY(!e.isAccepted());
            QVERIFY(f.fenster->isVisible());
            QCOMPARE(f.fenster->height() + rahmen, Px(twips));
        }
        QVERIFY(f.fenster->close());  // a close from code goes through
    }

    void abbrechenHilfeUndZugriffstasten() {
        Hilfezeuge zeuge;
        HilfeboteSetzen(&zeuge);
        // Language 0 gives the German captions, on which the access keys Alt+H and Alt+Z depend.
        ROMFenster f(0);
        QVERIFY(f.Zeigen());
        f.fenster->activateWindow();
        f.Box("X_Register")->setFocus();
        QTest::keyClick(f.fenster.get(), Qt::Key_F1);
        QCOMPARE(zeuge.anfragen.size(), std::size_t(1));
        QTest::keyClick(f.fenster.get(), Qt::Key_H, Qt::AltModifier);  // "&Hilfe"; the button clicks animated
        QTRY_COMPARE(zeuge.anfragen.size(), std::size_t(2));
        for (const Hilfeanfrage& a : zeuge.anfragen) {
            QCOMPARE(a.kontext, 3);
            QCOMPARE(a.befehl, kHilfeKontext);
            QCOMPARE(a.datei, HilfedateiName(0, Hilfedatei::Dokumentation));
        }
        // Alt+Z is "Mikrocode 000H &zurücksetzen": the question, answered No by the fake.
        QTest::keyClick(f.fenster.get(), Qt::Key_Z, Qt::AltModifier);
        QTRY_COMPARE(f.p.dialoge.fragen.size(), std::size_t(1));
        QCOMPARE(f.p.dialoge.fragen[0].titel, std::string("Mikrocodebefehl löschen"));
        // Escape minimises the editor rather than closing it. The change of window state can
        // arrive late, so the check below waits for it.
        QTest::keyClick(f.fenster.get(), Qt::Key_Escape);
        QTRY_VERIFY(f.fenster->windowState() & Qt::WindowMinimized);
        // The witness is a local object, so its pointer is taken out of the global registration
        // before the slot ends.
        HilfeboteSetzen(nullptr);
    }
};

// Supplies main with a QApplication and runs the slots. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ROMFelder)
#include "widget_romeditor_felder.moc"
