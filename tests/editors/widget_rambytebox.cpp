// The RAM editor's byte boxes: overtype, the key filter, and every paste path normalised or closed.
#include "ramfenster_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

using namespace trevolin;
using test::RAMFenster;

class RAMBytebox : public QObject {
    Q_OBJECT

    // The window with A5 at address 010H (row 2), the boxes showing row 2, box 0 focused with its
    // first digit selected.
    std::unique_ptr<RAMFenster> f;
    Bytebox* box = nullptr;

    void Vorbereiten() {
        f = std::make_unique<RAMFenster>();
        f->Bytes(0x10, {0xA5, 0x41});
        f->Laden();
        f->Zeigen();
        f->fenster->DisassemblerZeileWaehlen(0x10);
        box = f->Inhalt(0);
        box->setFocus(Qt::TabFocusReason);
        QCOMPARE(box->text(), QStringLiteral("A5"));
        QCOMPARE(box->selectedText(), QStringLiteral("A"));
    }

private slots:
    void init() { Vorbereiten(); }
    void cleanup() { f.reset(); }

    void ziffernUeberschreibenUndBleibenAusgewaehlt() {
        QTest::keyClick(box, Qt::Key_7, Qt::NoModifier);
        QCOMPARE(box->text(), QStringLiteral("75"));
        QCOMPARE(box->selectedText(), QStringLiteral("7"));
        QCOMPARE(box->selectionStart(), 0);
        QCOMPARE(f->z().RAMSpeicher[0x10].Wert, 0x75);
        QCOMPARE(f->Zeile(2), QStringLiteral("010H:  75H 41H 00H 00H 00H 00H 00H 00H   uA......"));
        QCOMPARE(f->Ascii(), QStringLiteral("uA......"));
        QCOMPARE(f->Adresse(), QStringLiteral("010H"));
        QCOMPARE(f->z().RAMGeaendert, 1);
        QCOMPARE(f->z().ROMGeaendert, 0);
        QVERIFY(f->Knopf("DisassembleButton")->isEnabled());
        // The next digit goes over the second character; lower case is raised.
        QTest::keyClick(box, Qt::Key_Right);
        QCOMPARE(box->selectedText(), QStringLiteral("5"));
        QTest::keyClicks(box, "c");
        QCOMPARE(box->text(), QStringLiteral("7C"));
        QCOMPARE(f->z().RAMSpeicher[0x10].Wert, 0x7C);
        QCOMPARE(box->selectedText(), QStringLiteral("C"));
        QTest::keyClick(box, Qt::Key_Left);
        QCOMPARE(box->selectedText(), QStringLiteral("7"));
    }

    void nichtHexZeichenTippenNull_data() {
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("text");
        QTest::newRow("G") << "G" << "05";
        QTest::newRow("z") << "z" << "05";
        QTest::newRow("Z then 9 over the digit still selected") << "Z9" << "95";
        QTest::newRow("umlaut") << QString::fromUtf8("ä") << "05";
        QTest::newRow("blank") << " " << "05";
    }
    void nichtHexZeichenTippenNull() {
        QFETCH(QString, tasten);
        QFETCH(QString, text);
        for (const QChar c : tasten) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(box->text(), text);
        QVERIFY(f->z().RAMSpeicher[0x10].Wert <= 255);
        QCOMPARE(f->z().RAMSpeicher[0x10].Wert, text.toInt(nullptr, 16));
    }

    void ruecktasteTipptNullEntfSchiebtNachLinks() {
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("05"));
        f->fenster->DisassemblerZeileWaehlen(0x10);
        f->Bytes(0x10, {0xA5});
        f->fenster->RAMZeileZeigen(2);
        box->setSelection(0, 1);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QStringLiteral("50"));
        QCOMPARE(f->z().RAMSpeicher[0x10].Wert, 0x50);
    }

    void einfuegenIstGesperrtOderWirdNormalisiert() {
        QApplication::clipboard()->setText(QStringLiteral("ZZ"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);  // types "0" like every Ctrl+letter
        QCOMPARE(box->text(), QStringLiteral("05"));
        box->setSelection(0, 1);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(box->text(), QStringLiteral("05"));
        QCOMPARE(box->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!box->acceptDrops());

        // The X11 selection paste with the middle button.
        if (QApplication::clipboard()->supportsSelection())
            QApplication::clipboard()->setText(QStringLiteral("GG"), QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton);
        QCOMPARE(box->text(), QStringLiteral("05"));

        // An input method's text passes the key filter character by character.
        box->setSelection(0, 1);
        QInputMethodEvent im;
        im.setCommitString(QStringLiteral("zB"));
        QApplication::sendEvent(box, &im);
        QCOMPARE(box->text(), QStringLiteral("0B"));
        QCOMPARE(f->z().RAMSpeicher[0x10].Wert, 0x0B);

        // Whatever path still writes a text (here the box's own paste) is normalised.
        box->selectAll();
        box->insert(QStringLiteral("GZ7"));
        QCOMPARE(box->text(), QStringLiteral("00"));
        QCOMPARE(f->z().RAMSpeicher[0x10].Wert, 0);
        box->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("9ZZ"));
        box->paste();
        QCOMPARE(box->text(), QStringLiteral("90"));
        QCOMPARE(f->z().RAMSpeicher[0x10].Wert, 0x90);
    }

    // The machine shows other bytes: the focused box keeps its digit selected for the next keystroke,
    // the other boxes show no selection (only one box is being typed in).
    void zeigenHaeltDieAuswahlNurImFokussiertenFeld() {
        QTest::keyClick(box, Qt::Key_Right);
        f->Bytes(0x10, {0x3C, 0x4D, 0x5E});
        f->fenster->RAMZeileZeigen(2);
        QCOMPARE(f->Boxen().left(8), QStringLiteral("3C 4D 5E"));
        QCOMPARE(box->selectedText(), QStringLiteral("C"));
        for (int k = 1; k < 8; ++k) QVERIFY2(!f->Inhalt(k)->hasSelectedText(), qPrintable(QString::number(k)));
        // A box reached later by the mouse or by Tab still starts with one digit selected.
        QTest::mouseClick(f->Inhalt(2), Qt::LeftButton, {}, QPoint(2, f->Inhalt(2)->height() / 2));
        QCOMPARE(f->Inhalt(2)->selectedText(), QStringLiteral("5"));
        QVERIFY(!box->hasSelectedText());
        QTest::keyClick(f->Inhalt(2), Qt::Key_Tab);
        QCOMPARE(f->Inhalt(3)->selectedText(), QStringLiteral("0"));
    }

    void fokusWaehltDieDisassemblerzeileDesBytes() {
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(f->Inhalt(1)->hasFocus());
        QCOMPARE(f->Disassembler()->currentIndex().row(), 0x11);
        QCOMPARE(f->Inhalt(1)->selectedText(), QStringLiteral("4"));
        QCOMPARE(f->z().RAMGeaendert, 0);  // showing is no edit
        QVERIFY(!f->Knopf("DisassembleButton")->isEnabled());
    }
};

QTEST_MAIN(RAMBytebox)
#include "widget_rambytebox.moc"
