// Drives the real number entry dialog with key events and mouse clicks.
#include "hilfe.h"
#include "systemzahleditor.h"
#include "werteditieren.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace trevolin;

namespace {

using F = Zahlfeld;

// Answers the next modal dialog with `antwort` as soon as the event loop runs it.
void Beantworten(std::function<void(SystemzahlEditor&)> antwort) {
    // A zero-delay timer fires only when an event loop next runs, here the loop of the modal
    // dialog that WertEditieren opens, so a test calls Beantworten first and WertEditieren second.
    // The lambda holds its own copy of `antwort`, because Beantworten has returned by then.
    QTimer::singleShot(0, [antwort] {
        auto* editor = qobject_cast<SystemzahlEditor*>(QApplication::activeModalWidget());
        // QVERIFY returns from the lambda alone, not from the test: a failure here skips the
        // answer and leaves the dialog to the timer below.
        QVERIFY(editor);
        antwort(*editor);
    });
    // A failed answer must not leave the modal dialog open for ever.
    QTimer::singleShot(5000, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
}

// Stores a copy of each help request instead of opening any help, so that the requests can be
// compared after the dialogs are gone.
class HilfeAufnahme : public Hilfebote {
public:
    std::vector<Hilfeanfrage> anfragen;
    bool Senden(const Hilfeanfrage& a) override {
        anfragen.push_back(a);
        return true;
    }
};

QString Text(SystemzahlEditor& e, F f) { return e.Feld(f)->text(); }

// The search goes by object name and not by caption, because captions change with the language. An
// unknown name gives null, so `name` must be one that the dialog really sets.
QPushButton* Knopf(SystemzahlEditor& e, const char* name) {
    return e.findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

// The tests reach the dialog in two ways. Those about typing build an editor with Offen and send
// events to it directly; those about results go through WertEditieren, whose modal loop runs the
// answer prepared by Beantworten, and then compare the returned text and the changed `wert`.
class WidgetSystemzahlEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<SystemzahlEditor> Offen(int w, int format, double wert) {
        // The editor is filled before it is shown, and no modal loop runs, so the test keeps
        // control between key presses. The returned pointer owns it and destroys it when the test
        // function ends, also after a failed check.
        auto e = std::make_unique<SystemzahlEditor>(1);
        e->Fuellen(w, format, wert, QStringLiteral("Test"), 1);
        e->show();
        QApplication::setActiveWindow(e.get());
        return e;
    }

private slots:
    void binaryBoxOvertypesOneDigitAtATime() {
        auto e = Offen(8, 2, 0);
        ZahlFeld* b = e->Feld(F::Binaerzahl);
        b->setFocus();
        // The box works with a selection of exactly one digit in place of a caret: typing replaces
        // that digit, and the arrow keys move the selection.
        QCOMPARE(b->selectionStart(), 0);
        QCOMPARE(b->selectedText().size(), 1);

        QTest::keyClick(b, Qt::Key_1);
        QCOMPARE(b->text(), QStringLiteral("10000000"));
        QCOMPARE(b->selectionStart(), 0);  // the selection stays on the digit just typed
        QTest::keyClick(b, Qt::Key_Right);
        QTest::keyClick(b, Qt::Key_Right);
        QTest::keyClick(b, Qt::Key_1);
        QCOMPARE(b->text(), QStringLiteral("10100000"));
        QCOMPARE(b->selectionStart(), 2);
        // 10100000 is 128 + 32 = 160; the top bit of the eight is set, so the signed box shows 160
        // - 256 = -96.
        QCOMPARE(Text(*e, F::VorzeichenloseDezimalzahl), QStringLiteral("160"));
        QCOMPARE(Text(*e, F::VorzeichenbehafteteDezimalzahl), QStringLiteral("-96"));
        QCOMPARE(Text(*e, F::Hexadezimalzahl), QStringLiteral("A0"));

        // Backspace, Ctrl+V and any other character type a zero over the selected digit.
        QTest::keyClick(b, Qt::Key_Backspace);
        // The selection was still on index 2, so the second 1 becomes 0. The length stays eight,
        // as Backspace overwrites and removes nothing.
        QCOMPARE(b->text(), QStringLiteral("10000000"));
        QTest::keyClick(b, Qt::Key_Left);
        QTest::keyClick(b, Qt::Key_Left);
        QCOMPARE(b->selectionStart(), 0);
        QTest::keyClick(b, Qt::Key_Left);  // not beyond the first digit
        QCOMPARE(b->selectionStart(), 0);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(b->text(), QStringLiteral("00000000"));
        QTest::keyClick(b, Qt::Key_X);
        QCOMPARE(b->text(), QStringLiteral("00000000"));
        QTest::keyClick(b, Qt::Key_1);
        QTest::keyClick(b, Qt::Key_Z, Qt::AltModifier);  // a mnemonic key types nothing
        QCOMPARE(b->text(), QStringLiteral("10000000"));
        // Clears the leading 1 again, so that the text checked after the run to the right contains
        // just the digit typed there.
        QTest::keyClick(b, Qt::Key_0);

        // To the last digit and not beyond it; releasing Shift moves the selection one digit left.
        for (int i = 0; i < 10; ++i) QTest::keyClick(b, Qt::Key_Right);
        // From index 0 seven presses reach the last of the eight digits; the other three must have
        // no effect.
        QCOMPARE(b->selectionStart(), 7);
        QTest::keyClick(b, Qt::Key_1);
        QCOMPARE(b->text(), QStringLiteral("00000001"));
        QTest::keyRelease(b, Qt::Key_Shift);
        QCOMPARE(b->selectionStart(), 6);
        QCOMPARE(b->selectedText().size(), 1);
        QCOMPARE(Text(*e, F::Hexadezimalzahl), QStringLiteral("01"));
    }

    void hexBoxUppercasesAndReplacesOtherCharacters() {
        // Eleven bits need three hexadecimal digits, which together can hold twelve bits. This
        // width therefore shows where the boxes differ.
        auto e = Offen(11, 16, 0);
        ZahlFeld* h = e->Feld(F::Hexadezimalzahl);
        h->setFocus();
        QTest::keyClick(h, Qt::Key_F);
        QTest::keyClick(h, Qt::Key_Right);
        QTest::keyClick(h, 'a');
        QTest::keyClick(h, Qt::Key_Right);
        QTest::keyClick(h, 'g');
        // The lower-case a arrives as A, and g, which is no hexadecimal digit, is typed as 0 over
        // the third digit.
        QCOMPARE(h->text(), QStringLiteral("FA0"));
        // FA0 with w = 11: the hexadecimal box keeps 12 bits, the others take 11.
        QCOMPARE(Text(*e, F::Binaerzahl), QStringLiteral("11110100000"));
        // FA0 is 4000; without bit 11 it is 4000 - 2048 = 1952. Bit 10 is the sign at this width,
        // which gives 1952 - 2048 = -96.
        QCOMPARE(Text(*e, F::VorzeichenloseDezimalzahl), QStringLiteral("1952"));
        QCOMPARE(Text(*e, F::VorzeichenbehafteteDezimalzahl), QStringLiteral("-96"));
        // The third digit is 0 already, so nothing changes, and the selection does not move
        // either. It takes the Left key below to bring the A under the next Backspace.
        QTest::keyClick(h, Qt::Key_Backspace);
        QCOMPARE(h->text(), QStringLiteral("FA0"));
        QTest::keyClick(h, Qt::Key_Left);
        QTest::keyClick(h, Qt::Key_Backspace);
        QCOMPARE(h->text(), QStringLiteral("F00"));
    }

    // Text that arrives without a key press passes the same filters as typing: no box ever holds a
    // foreign character, so none can reach a register or a switch row.
    void composedCharactersPassTheKeyFilters() {
        struct Fall {
            int format;
            F feld;
            const char* zusammengesetzt;
            const char* erwartet;
        } const faelle[] = {
            {2, F::Binaerzahl, "é", "00000000"},  // é types "0" over the first digit
            {2, F::Binaerzahl, "1", "10000000"},
            {16, F::Hexadezimalzahl, "b", "B0"},
            {16, F::Hexadezimalzahl, "ü", "00"},
        };
        for (const auto& f : faelle) {
            // Each row gets a new editor, so that it starts from zeros and does not depend on the
            // row before.
            auto e = Offen(8, f.format, 0);
            ZahlFeld* feld = e->Feld(f.feld);
            feld->setFocus();
            feld->setSelection(0, 1);
            QInputMethodEvent ereignis(QString(), {});
            // A commit string is how an input method delivers finished text. No key event
            // accompanies it, so filtering in the key handler alone would miss it. sendEvent
            // returns after delivery, and the text can be compared at once.
            ereignis.setCommitString(QString::fromUtf8(f.zusammengesetzt));
            QApplication::sendEvent(feld, &ereignis);
            QCOMPARE(feld->text(), QString::fromLatin1(f.erwartet));
        }

        auto e = Offen(8, 10, 0);
        // With format 10 the signed box is disabled until its button is clicked.
        QTest::mouseClick(Knopf(*e, "V"), Qt::LeftButton);
        ZahlFeld* s = e->Feld(F::VorzeichenbehafteteDezimalzahl);
        s->setFocus();
        s->selectAll();
        QInputMethodEvent ereignis(QString(), {});
        ereignis.setCommitString(QStringLiteral("4x2"));
        QApplication::sendEvent(s, &ereignis);
        // The decimal box drops the x and closes the gap, whereas the binary and hexadecimal boxes
        // put a 0 in place of a foreign character.
        QCOMPARE(s->text(), QStringLiteral("42"));
    }

    void middleButtonPastesNothing() {
        QClipboard* ablage = QGuiApplication::clipboard();
        // The selection clipboard exists on platforms such as X11; elsewhere a middle click has
        // nothing to paste and the test would prove nothing.
        if (!ablage->supportsSelection()) QSKIP("this platform has no selection to paste with the middle button");
        ablage->setText(QStringLiteral("Register"), QClipboard::Selection);
        auto b = Offen(8, 2, 0);
        ZahlFeld* binaer = b->Feld(F::Binaerzahl);
        // Pasted at the end, the last eight characters would be the pasted word.
        QTest::mouseClick(binaer, Qt::MiddleButton, {}, QPoint(binaer->width() - 4, binaer->height() / 2));
        QCOMPARE(binaer->text(), QStringLiteral("00000000"));
    }

    void formatButtonsChooseTheEditableBox() {
        auto e = Offen(8, 16, 0);
        QVERIFY(e->Feld(F::Hexadezimalzahl)->isEnabled());
        QVERIFY(!e->Feld(F::Binaerzahl)->isEnabled());

        QTest::mouseClick(Knopf(*e, "D"), Qt::LeftButton);
        QVERIFY(e->Feld(F::VorzeichenloseDezimalzahl)->isEnabled());
        QVERIFY(!e->Feld(F::Hexadezimalzahl)->isEnabled());
        // The green box stays the delivered one whichever box is edited.
        QCOMPARE(e->Feld(F::Hexadezimalzahl)->palette().color(QPalette::Disabled, QPalette::Base), QColor(0, 255, 0));
        ZahlFeld* u = e->Feld(F::VorzeichenloseDezimalzahl);
        u->selectAll();
        QTest::keyClicks(u, "3-x00");  // "-" and letters are discarded in the unsigned box
        // The typed digits make 300, which is reduced to the eight bits of the width: 300 - 256 =
        // 44, or 2C in hexadecimal.
        QCOMPARE(u->text(), QStringLiteral("44"));
        QCOMPARE(Text(*e, F::Hexadezimalzahl), QStringLiteral("2C"));
        // Ctrl+V leaves a decimal box unchanged, unlike the binary box, where it types a zero.
        QTest::keyClick(u, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(u->text(), QStringLiteral("44"));

        QTest::mouseClick(Knopf(*e, "V"), Qt::LeftButton);
        ZahlFeld* s = e->Feld(F::VorzeichenbehafteteDezimalzahl);
        QVERIFY(s->isEnabled() && !u->isEnabled());
        s->selectAll();
        QTest::keyClick(s, Qt::Key_Minus);  // a lone "-" turns into 0
        QCOMPARE(s->text(), QStringLiteral("0"));
        s->selectAll();
        QTest::keyClicks(s, "300");
        // The signed box keeps 300 as typed although it exceeds eight bits; the unsigned box
        // beside it shows the reduced 44.
        QCOMPARE(s->text(), QStringLiteral("300"));
        QCOMPARE(u->text(), QStringLiteral("44"));
        // A negative number: the digits first, then "-" in front of them.
        s->selectAll();
        QTest::keyClicks(s, "5");
        // The caret must stand before the 5, otherwise the minus would not become a leading sign.
        // In eight bits -5 is 256 - 5 = 251, or 11111011.
        s->setCursorPosition(0);
        QTest::keyClick(s, Qt::Key_Minus);
        QCOMPARE(s->text(), QStringLiteral("-5"));
        QCOMPARE(Text(*e, F::Binaerzahl), QStringLiteral("11111011"));

        QTest::mouseClick(Knopf(*e, "B"), Qt::LeftButton);
        QVERIFY(e->Feld(F::Binaerzahl)->isEnabled() && !s->isEnabled());
        // Returning to the binary box must bring back its one-digit selection, because overtyping
        // depends on it.
        QCOMPARE(e->Feld(F::Binaerzahl)->selectedText().size(), 1);
    }

    void enterAcceptsTheEdit() {
        Zustand z;
        z.Bitbreite = 11;
        z.Uebergabeformat = 16;
        double wert = 2047;
        Beantworten([](SystemzahlEditor& e) {
            QCOMPARE(Text(e, F::Hexadezimalzahl), QStringLiteral("7FF"));
            QCOMPARE(e.windowTitle(), QStringLiteral("MAR of the External RAM"));
            // Loaded afresh for the main window: centred on the screen (up to the frame, which is
            // not known before the first show).
            QVERIFY((e.frameGeometry().center() - e.screen()->geometry().center()).manhattanLength() <= 6);
            ZahlFeld* h = e.Feld(F::Hexadezimalzahl);
            // Nothing is selected by the test: the F replaces the 7 of 7FF because the dialog
            // opens with the first digit selected.
            QTest::keyClick(h, Qt::Key_F);
            QTest::keyClick(h, Qt::Key_Return);
        });
        const QString text = WertEditieren(z, wert, QStringLiteral("MAR of the External RAM"));
        // The text keeps all twelve bits of the three digits, while the number takes the low
        // eleven as a signed value: eleven ones are -1.
        QCOMPARE(text, QStringLiteral("FFF"));
        QCOMPARE(wert, -1.0);
        // A caller of the main window gets a fresh dialog next time.
        QVERIFY(!GeladenerSystemzahlEditor());
    }

    void escapeRestoresTheOpening() {
        Zustand z;
        z.Bitbreite = 32;
        z.Uebergabeformat = 16;
        double wert = 4294967295.0;
        Beantworten([](SystemzahlEditor& e) {
            // Opened through the enabled hex box: the decimals show no leading blank.
            QCOMPARE(Text(e, F::VorzeichenloseDezimalzahl), QStringLiteral("4294967295"));
            QCOMPARE(Text(e, F::VorzeichenbehafteteDezimalzahl), QStringLiteral("-1"));
            QTest::mouseClick(Knopf(e, "D"), Qt::LeftButton);
            ZahlFeld* u = e.Feld(F::VorzeichenloseDezimalzahl);
            u->selectAll();
            QTest::keyClicks(u, "12");
            // The edit has reached the other boxes before Escape is pressed, so the results below
            // prove that it is undone and not merely ignored.
            QCOMPARE(Text(e, F::Hexadezimalzahl), QStringLiteral("0000000C"));
            QTest::keyClick(u, Qt::Key_Escape);
        });
        const QString text = WertEditieren(z, wert, QStringLiteral("R0"));
        QCOMPARE(text, QStringLiteral("FFFFFFFF"));
        // Cancelling restores the text, but the number still comes back in signed form: 4294967295
        // is 2^32 - 1, which is -1 at 32 bits.
        QCOMPARE(wert, -1.0);
    }

    void binaryFormatKeepsTheBlanksAndReturnsSigned() {
        Zustand z;
        z.Bitbreite = 4;
        z.Uebergabeformat = 2;
        double wert = 15;
        Beantworten([](SystemzahlEditor& e) {
            QCOMPARE(Text(e, F::Binaerzahl), QStringLiteral("1111"));
            // Opened in binary format, the unsigned box pads 15 with a leading blank. Four ones
            // read as signed are 15 - 16 = -1, and that is returned even though nothing was
            // edited.
            QCOMPARE(Text(e, F::VorzeichenloseDezimalzahl), QStringLiteral(" 15"));
            QCOMPARE(Text(e, F::VorzeichenbehafteteDezimalzahl), QStringLiteral("-1"));
            QCOMPARE(Text(e, F::Hexadezimalzahl), QStringLiteral("F"));
            QTest::mouseClick(Knopf(e, "OK"), Qt::LeftButton);
        });
        QCOMPARE(WertEditieren(z, wert, QStringLiteral("CC")), QStringLiteral("1111"));
        QCOMPARE(wert, -1.0);
    }

    void signedFormatIsEditedAfterItsButton() {
        Zustand z;
        z.Bitbreite = 8;
        z.Uebergabeformat = 10;
        double wert = 5;
        Beantworten([](SystemzahlEditor& e) {
            ZahlFeld* s = e.Feld(F::VorzeichenbehafteteDezimalzahl);
            QVERIFY(!s->isEnabled());
            QCOMPARE(s->palette().color(QPalette::Disabled, QPalette::Base), QColor(0, 255, 0));
            QTest::mouseClick(Knopf(e, "V"), Qt::LeftButton);
            QVERIFY(s->isEnabled());
            s->selectAll();
            QTest::keyClicks(s, "300");
            // The keypad's Enter accepts just as Return does in the other tests.
            QTest::keyClick(s, Qt::Key_Enter);
        });
        QCOMPARE(WertEditieren(z, wert, QStringLiteral("S")), QStringLiteral("300"));
        // Neither the text nor the number is cut to eight bits when the signed box is the
        // delivered one, so a caller can receive a value outside the width.
        QCOMPARE(wert, 300.0);
    }

    void closeBoxCancelsLikeAbbrechen() {
        Zustand z;
        z.Bitbreite = 8;
        z.Uebergabeformat = 2;
        double wert = 5;
        Beantworten([](SystemzahlEditor& e) {
            // The typed 1 would make 10000101. Closing discards it, and since 5 is the same signed
            // and unsigned, the number stays as it was.
            QTest::keyClick(e.Feld(F::Binaerzahl), Qt::Key_1);
            e.close();
        });
        QCOMPARE(WertEditieren(z, wert, QStringLiteral("X")), QStringLiteral("00000101"));
        QCOMPARE(wert, 5.0);
    }

    void listingCallerKeepsTheDialogWhereItWas() {
        Zustand z;
        z.Bitbreite = 12;
        z.Uebergabeformat = 16;
        double wert = 0;
        QPoint wohin;
        // Capturing `wohin` by reference is sound because the answer runs inside WertEditieren,
        // while the local still exists.
        Beantworten([&wohin](SystemzahlEditor& e) {
            e.move(e.pos() + QPoint(37, 21));
            wohin = e.pos();
            QTest::keyClick(e.Feld(F::Hexadezimalzahl), Qt::Key_Return);
        });
        WertEditieren(z, wert, QStringLiteral("Range"), EditorAufrufer::Liste);
        // After a call for the listing the dialog stays loaded. The QPointer becomes null by
        // itself when the editor is destroyed, which the last check uses.
        QPointer<SystemzahlEditor> erster = GeladenerSystemzahlEditor();
        QVERIFY(erster);
        Beantworten([&wohin](SystemzahlEditor& e) {
            QCOMPARE(e.pos(), wohin);
            QTest::keyClick(e.Feld(F::Hexadezimalzahl), Qt::Key_Return);
        });
        // The main window's call reuses the loaded dialog at its moved place, then unloads it on
        // return.
        WertEditieren(z, wert, QStringLiteral("Range"), EditorAufrufer::Hauptfenster);
        QVERIFY(!erster);
    }

    void helpShowsContextEightOfTheDocumentation() {
        HilfeAufnahme bote;
        // The dialog's help now goes to a local object, so it must be unregistered before this
        // function ends.
        HilfeboteSetzen(&bote);
        for (int sprache = 0; sprache < 2; ++sprache) {
            Zustand z;
            z.Sprache = sprache;
            z.Bitbreite = 8;
            z.Uebergabeformat = 16;
            double wert = 1;
            Beantworten([](SystemzahlEditor& e) {
                QTest::mouseClick(Knopf(e, "Hilfe"), Qt::LeftButton);
                QVERIFY(e.isVisible());  // the help leaves the dialog open
                QTest::mouseClick(Knopf(e, "OK"), Qt::LeftButton);
            });
            WertEditieren(z, wert, QStringLiteral("H"));
        }
        HilfeboteSetzen(nullptr);
        // One click for each language. A mismatch ends the test here, which also protects the
        // indexing below.
        QCOMPARE(bote.anfragen.size(), std::size_t{2});
        for (int sprache = 0; sprache < 2; ++sprache) {
            const Hilfeanfrage& a = bote.anfragen[static_cast<std::size_t>(sprache)];
            QCOMPARE(a.sprache, sprache);
            QCOMPARE(a.datei, HilfedateiName(sprache, Hilfedatei::Dokumentation));
            QCOMPARE(a.kontext, 8);
            QCOMPARE(a.befehl, 1);
        }
        QCOMPARE(bote.anfragen[0].datei.toLower(), QStringLiteral("trevolin.hlp"));
        QCOMPARE(bote.anfragen[1].datei.toLower(), QStringLiteral("trevolyn.hlp"));
    }

    void relabelBothLanguagesAndNothingElse() {
        // Relabelling with no dialog loaded loads one, without showing it.
        SystemzahlEditorBeschriftungaendern(0);
        SystemzahlEditor* e = GeladenerSystemzahlEditor();
        QVERIFY(e);
        QVERIFY(!e->isVisible());  // loaded hidden
        auto label = [e](const char* n) { return e->findChild<QLabel*>(QString::fromLatin1(n))->text(); };
        QCOMPARE(label("Uebergabe2Label"), QStringLiteral("Übergabeformat"));
        QCOMPARE(Knopf(*e, "Abbrechen")->text(), QStringLiteral("&Abbrechen"));
        SystemzahlEditorBeschriftungaendern(1);
        QCOMPARE(label("VorzeichenbehaftetLabel"), QStringLiteral("Signed decimal:"));
        QCOMPARE(Knopf(*e, "Hilfe")->text(), QStringLiteral("&Help"));
        // Language 2 gives English as well; the two captions checked here were not looked at after
        // language 1.
        SystemzahlEditorBeschriftungaendern(2);
        QCOMPARE(label("BinaerLabel"), QStringLiteral("Binary:"));
        QCOMPARE(Knopf(*e, "D")->text(), QStringLiteral("&U"));
        // The self-sizing label that follows the green one still fits its English text.
        QLabel* l3 = e->findChild<QLabel*>(QStringLiteral("Uebergabe3Label"));
        QVERIFY(l3->width() >= l3->sizeHint().width());
        // This editor was never opened through WertEditieren, which would otherwise unload it, so
        // the test deletes it.
        delete e;
    }
};

// Supplies main with a QApplication and runs the private slots as tests. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(WidgetSystemzahlEditor)
#include "widget_systemzahleditor.moc"
