// The machine-instruction table window: its load, the close box's width cycle, Enter, the one
// yellow cell that follows list and map, mnemonic edits, relabelling, and its place behind the
// editors' seam of the main window.
#include "editoren.h"
#include "fakes.h"
#include "geometrie.h"
#include "hilfe.h"
#include "instructiontable/maschinensprachebefehle.h"
#include "mikrocodesimulator.h"
#include "opcodeuebersicht/opcodeuebersicht.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QFontInfo>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>
#include <QtMath>
#include <QtTest/qtestspontaneevent.h>

using namespace trevolin;
using trevolin::test::Pruefstand;

namespace {

// Collects the help requests and reports each as sent. Tests install it by address and remove it
// with `HilfeboteSetzen(nullptr)` before it is destroyed.
struct Bote : Hilfebote {
    QList<Hilfeanfrage> anfragen;
    bool Senden(const Hilfeanfrage& a) override {
        anfragen << a;
        return true;
    }
};

// A close request as the window system makes it (title bar, system menu).
void Schliessknopf(QWidget* fenster) {
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(fenster, &e);
}

// These helpers find the children by object name, so renaming a child in the window breaks them. A
// name that is not found gives a null pointer, and `Text` dereferences its result at once.
QListWidget* Tabelle(QWidget* f) { return f->findChild<QListWidget*>(QStringLiteral("Tabelle")); }
OpcodeUebersicht* Karte(QWidget* f) { return f->findChild<OpcodeUebersicht*>(QStringLiteral("UebersichtBild")); }
QPushButton* Knopf(QWidget* f, const char* name) { return f->findChild<QPushButton*>(QLatin1String(name)); }
QString Text(QWidget* f, const char* name) { return f->findChild<QLabel*>(QLatin1String(name))->text(); }

// The colour of each cell of the map as it shows now (read from a picture of the map).
QList<QColor> Zellenfarben(QWidget* f) {
    // `grab` paints the widget into a picture even while it is hidden, so the colours can be
    // checked before the window is shown. The picture is in device pixels: at a ratio of 2, the
    // logical point 10 lies at pixel 20, hence the factor below.
    const QImage bild = Karte(f)->grab().toImage();
    const double faktor = bild.devicePixelRatio();
    QList<QColor> farben;
    for (int s = 0; s < kSegmente; ++s) {
        const QPoint m = OpcodeUebersicht::Zellenrechteck(s).center();
        farben << bild.pixelColor(qFloor(m.x() * faktor), qFloor(m.y() * faktor));
    }
    return farben;
}

QColor FarbeDerZelle(QWidget* f, int s) { return Zellenfarben(f)[s]; }

// The segments whose cell is yellow.
QList<int> GelbeZellen(QWidget* f) {
    // The segments come out in ascending order, so comparing with a list of one number proves two
    // things at once: that cell is yellow, and no other is.
    const QList<QColor> farben = Zellenfarben(f);
    QList<int> gelb;
    for (int s = 0; s < kSegmente; ++s)
        if (farben[s] == QColor(255, 255, 0)) gelb << s;
    return gelb;
}

void Zeigen(QWidget& f) {
    f.show();
    // Key events and focus need an active window, so the helper waits until the window system has
    // activated it.
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
}

}  // namespace

class MaschinensprachebefehleTest : public QObject {
    Q_OBJECT
private slots:
    void ladenFuelltDieListeVerborgen() {
        Pruefstand p(0);
        // Has to be set before the window is constructed, because the constructor already builds
        // the lines and the map from the state.
        p.z().Mnemoniks[0x0A] = FesteBreite("JMP nm", kMnemonikBreite);
        Maschinensprachebefehle f(p.maschine);
        QVERIFY(!f.isVisible());
        QCOMPARE(p.dialoge.sanduhrGezeigt, 1);  // the hourglass while it is built
        QCOMPARE(p.dialoge.sanduhrOffen, 0);
        QCOMPARE(f.windowTitle(), QStringLiteral("Maschinenbefehle"));
        QListWidget* t = Tabelle(&f);
        QCOMPARE(t->count(), 256);
        QCOMPARE(t->item(0x0A)->text(), QStringLiteral("0AH: JMP nm              "));
        // An opcode without a mnemonic of its own shows the default text with its number and
        // counts as free. That is why cell 0BH is green and 0AH, with its JMP, is red. Cell 0 is
        // free too, but the mark of the selected line covers its colour.
        QCOMPARE(t->item(0xFF)->text(), QStringLiteral("FFH: Opcode FFH          "));
        QCOMPARE(t->currentRow(), 0);
        QCOMPARE(f.MarkiertesSegment(), 0);
        QCOMPARE(f.Fensterbreitenstufe(), 0);
        QCOMPARE(f.size(), PxRechteck(0, 0, 5535, 3180).size());
        QCOMPARE(Karte(&f)->geometry(), PxRechteck(360, 360, 1695, 1695));
        QCOMPARE(GelbeZellen(&f), QList<int>{0});
        QCOMPARE(FarbeDerZelle(&f, 0x0B), QColor(0, 255, 0));
        QCOMPARE(FarbeDerZelle(&f, 0x0A), QColor(255, 0, 0));
    }

    void langeZeilePasstInDieListe() {
        Pruefstand p;
        // The worst case for the width: the full number of characters, all of them a wide letter.
        // In a font with fixed pitch it is no wider than other lines of that length, which is why
        // the pitch is checked as well.
        p.z().Mnemoniks[5] = std::string(kMnemonikBreite, 'W');
        Maschinensprachebefehle f(p.maschine);
        Zeigen(f);
        QListWidget* t = Tabelle(&f);
        QCOMPARE(t->horizontalScrollBar()->maximum(), 0);
        QVERIFY(t->visualItemRect(t->item(5)).width() <= t->viewport()->width());
        QVERIFY(t->font().fixedPitch() || QFontInfo(t->font()).fixedPitch());
    }

    void schliessknopfWechseltDieBreite() {
        Pruefstand p;
        Maschinensprachebefehle f(p.maschine);
        Zeigen(f);
        // The widths below are outer widths, frame included, while `width()` gives the inner one.
        // The difference is measured once and added, so the test also holds on a platform that
        // draws no frame.
        const int rahmen = f.frameGeometry().width() - f.width();
        const int hoehe = f.height();
        // Two widths alternate, so after an even number of requests the cycle is back at step 0.
        // The height must not change along the way.
        for (int breite : {2440, 5665, 2440, 5665}) {
            Schliessknopf(&f);
            QVERIFY(f.isVisible());
            QCOMPARE(f.width() + rahmen, Px(breite));
            QCOMPARE(f.height(), hoehe);
        }
        QCOMPARE(f.Fensterbreitenstufe(), 0);
        // The program's own close goes through.
        QVERIFY(f.close());
        QVERIFY(!f.isVisible());
    }

    void enterMinimiertAusserAufHilfe() {
        Bote bote;
        HilfeboteSetzen(&bote);
        Pruefstand p(0);
        Maschinensprachebefehle f(p.maschine);
        Zeigen(f);
        Tabelle(&f)->setFocus();
        // Sent to the native window rather than to a widget, so Qt delivers the key to whatever
        // has the focus. With the list focused, Enter minimises the window and sends no help
        // request.
        QTest::keyClick(f.windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(f.isMinimized());
        QVERIFY(bote.anfragen.isEmpty());

        f.showNormal();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        Knopf(&f, "Hilfe")->setFocus();
        QTest::keyClick(f.windowHandle(), Qt::Key_Enter);
        QVERIFY(!f.isMinimized());
        QCOMPARE(bote.anfragen.size(), 1);
        QCOMPARE(bote.anfragen[0], (Hilfeanfrage{0, QStringLiteral("trevolin.hlp"), 4, kHilfeKontext}));

        p.z().Sprache = 1;
        // The captions were not rewritten after `Sprache` changed, yet the request already names
        // the other help file: the language is read at the click.
        QTest::mouseClick(Knopf(&f, "Hilfe"), Qt::LeftButton);
        QCOMPARE(bote.anfragen.last(), (Hilfeanfrage{1, QStringLiteral("trevolyn.hlp"), 4, kHilfeKontext}));
        QTest::mouseClick(Knopf(&f, "Beenden"), Qt::LeftButton);
        QTRY_VERIFY(f.isMinimized());
        HilfeboteSetzen(nullptr);
    }

    void einGelbFolgtListeUndKarte() {
        Pruefstand p;
        Maschinensprachebefehle f(p.maschine);
        Zeigen(f);
        QListWidget* t = Tabelle(&f);
        // The line has to be visible first, since the click goes to a point in the viewport.
        t->scrollToItem(t->item(0x2A));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualItemRect(t->item(0x2A)).center());
        QCOMPARE(f.MarkiertesSegment(), 0x2A);
        QCOMPARE(GelbeZellen(&f), QList<int>{0x2A});  // column 10, row 2; cell 0 green again
        QCOMPARE(FarbeDerZelle(&f, 0), QColor(0, 255, 0));

        // The arrow key changes the current row without a click, so the mark has to follow the
        // selection and not the mouse.
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(GelbeZellen(&f), QList<int>{0x2B});

        // A press on the map selects the same line; the line is scrolled into view.
        const QRect zelle = OpcodeUebersicht::Zellenrechteck(0xF3);
        // The right button selects as well. Cell F3H lies in column 3, row 15, far from the lines
        // now in view, so the list has to scroll to it.
        QTest::mousePress(Karte(&f), Qt::RightButton, Qt::NoModifier, zelle.center());
        QCOMPARE(t->currentRow(), 0xF3);
        QVERIFY(t->viewport()->rect().intersects(t->visualItemRect(t->item(0xF3))));
        QCOMPARE(GelbeZellen(&f), QList<int>{0xF3});

        // Repaints come from the state: a whole repaint still shows the one mark.
        f.repaint();
        QCOMPARE(GelbeZellen(&f), QList<int>{0xF3});

        // A double click on a line does nothing more than its click.
        t->scrollToItem(t->item(3));
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualItemRect(t->item(3)).center());
        QVERIFY(f.isVisible());
        QCOMPARE(GelbeZellen(&f), QList<int>{3});
    }

    void mnemonikAenderungFolgtInZeileUndZelle() {
        Pruefstand p;
        Maschinensprachebefehle f(p.maschine);
        f.show();
        p.z().Mnemoniks[7] = FesteBreite("LDA n", kMnemonikBreite);
        // The umlauts take two bytes each in UTF-8. The padding has to count characters: counted
        // in bytes, this line would end up three spaces short.
        p.z().Mnemoniks[9] = FesteBreite("ÄÖÜ opcode", kMnemonikBreite);
        f.MnemonikGeaendert(7);
        f.MnemonikGeaendert(9);
        // Numbers outside 0 to 255 are ignored. -1 and 256 are the nearest ones on either side,
        // and neither may touch a line or a cell.
        f.MnemonikGeaendert(-1);
        f.MnemonikGeaendert(256);
        QCOMPARE(Tabelle(&f)->item(7)->text(), QStringLiteral("07H: LDA n               "));
        QCOMPARE(Tabelle(&f)->item(9)->text(), QStringLiteral("09H: ÄÖÜ opcode          "));
        QCOMPARE(FarbeDerZelle(&f, 7), QColor(255, 0, 0));
        QCOMPARE(FarbeDerZelle(&f, 9), QColor(255, 0, 0));
        // An edit recolours its own cell but does not move the selection, so the mark stays on
        // cell 0.
        QCOMPARE(GelbeZellen(&f), QList<int>{0});
    }

    void umbeschriftenBehaeltDieZeilen() {
        Pruefstand p(1);
        Maschinensprachebefehle f(p.maschine);
        QCOMPARE(Text(&f, "MnemonikListenLabel"), QStringLiteral("Registrated Machine Code Mnemonics: "));
        QCOMPARE(Knopf(&f, "Beenden")->text(), QStringLiteral("&Cancel"));
        // Keeps the lines as they were, because relabelling may change captions but not the
        // mnemonics, which are data and belong to no language.
        QStringList vorher;
        for (int k = 0; k < 256; ++k) vorher << Tabelle(&f)->item(k)->text();

        p.z().Sprache = 0;
        f.MaschinenCodeBeschriftungaendern();
        QCOMPARE(f.windowTitle(), QStringLiteral("Maschinenbefehle"));
        QCOMPARE(Text(&f, "MnemonikListenLabel"), QStringLiteral("Eingetragene Maschinensprache Mnemoniks:"));
        QCOMPARE(Text(&f, "UebersichtstafelLabel"), QStringLiteral("Übersichtstafel:"));
        QCOMPARE(Text(&f, "BelegtesLabel"), QStringLiteral("Belegtes Segment"));
        QCOMPARE(Text(&f, "FreiesLabel"), QStringLiteral("Freies Segment"));
        QCOMPARE(Text(&f, "AusgewaehltesLabel"), QStringLiteral("Ausgewähltes Segment"));
        QCOMPARE(Knopf(&f, "Beenden")->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(Knopf(&f, "Hilfe")->text(), QStringLiteral("&Hilfe"));
        for (int k = 0; k < 256; ++k) QCOMPARE(Tabelle(&f)->item(k)->text(), vorher[k]);

        p.z().Sprache = 2;  // no language: nothing changes
        f.MaschinenCodeBeschriftungaendern();
        QCOMPARE(f.windowTitle(), QStringLiteral("Maschinenbefehle"));

        p.z().Sprache = 1;
        f.MaschinenCodeBeschriftungaendern();
        QCOMPARE(f.windowTitle(), QStringLiteral("Machine Codes"));
        QCOMPARE(Text(&f, "AusgewaehltesLabel"), QStringLiteral("Chosen Segment"));
        QCOMPARE(Knopf(&f, "Hilfe")->text(), QStringLiteral("&Help"));
    }

    void hinterDerNahtDesHauptfensters() {
        Mikrocodesimulator h(1);
        h.Laden();
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        Editorfenster& e = h.editoren();
        const auto fenster = Editorfenster::Fenster::Maschinensprachebefehle;
        QWidget* f = e.Geladen(fenster);
        QVERIFY2(f, "the start-up relabel loads the table");
        QVERIFY(!f->isVisible());

        h.Aktion(QStringLiteral("Maschinenbefehl_Menu"))->trigger();
        QVERIFY(f->isVisible());
        QVERIFY(!f->isMinimized());
        QTest::mouseClick(Knopf(f, "Beenden"), Qt::LeftButton);
        QTRY_VERIFY(f->isMinimized());
        h.Aktion(QStringLiteral("Maschinenbefehl_Menu"))->trigger();
        QTRY_VERIFY(!f->isMinimized());
        QVERIFY(f->isVisible());

        // Hidden while the main window is minimised, minimised when it is back.
        h.showMinimized();
        QTRY_VERIFY(!f->isVisible());
        h.showNormal();
        QTRY_VERIFY(f->isMinimized());
        h.Aktion(QStringLiteral("Maschinenbefehl_Menu"))->trigger();
        QTRY_VERIFY(!f->isMinimized());

        // The ROM editor's mnemonic edits reach the loaded table.
        h.zustand().Mnemoniks[0x11] = FesteBreite("INC A", kMnemonikBreite);
        // This call is reached through `Editoren`, not through the `Editorfenster` interface. The
        // cast is valid because the main window installs an `Editoren` itself. The state is
        // written first, since the table takes its new text from there.
        static_cast<Editoren&>(e).BefehlstabelleMnemonikGeaendert(0x11);
        QCOMPARE(Tabelle(f)->item(0x11)->text(), QStringLiteral("11H: INC A               "));

        // A language switch relabels it.
        h.SpracheDeutschClick();
        QCOMPARE(f->windowTitle(), QStringLiteral("Maschinenbefehle"));

        // Discarded by the program (its close box refuses only the user): loaded anew, fresh.
        Tabelle(f)->setCurrentRow(9);
        // Destroys the window, so `f` must not be used again until it has been fetched anew.
        // `Geladen` gives null until the relabelling call loads the table once more, hidden as at
        // the start.
        e.Verwerfen();
        QVERIFY(!e.Geladen(fenster));
        e.MaschinenCodeBeschriftungaendern();
        f = e.Geladen(fenster);
        QVERIFY(f);
        QVERIFY(!f->isVisible());
        QCOMPARE(Tabelle(f)->currentRow(), 0);
        QCOMPARE(f->windowTitle(), QStringLiteral("Maschinenbefehle"));
    }
};

QTEST_MAIN(MaschinensprachebefehleTest)
#include "widget_maschinensprachebefehle.moc"
