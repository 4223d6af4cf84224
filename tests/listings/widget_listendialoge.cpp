// The two listing dialogs: their controls, places and captions in both languages, the range
// buttons through the number dialog, the range check, the keys and help, and their showing from
// the file menu of the real main window.
#include "druckenram/druckenram.h"
#include "druckenrom/druckenrom.h"
#include "geometrie.h"
#include "hilfe.h"
#include "listenhilfen.h"

#include <QAction>
#include <QGroupBox>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>

using namespace trevolin;
using namespace trevolin::test;

namespace {

// Takes the place of the help sender for as long as it lives and keeps each request for the test
// to look at. It registers a bare pointer to itself, so the destructor has to take it back, also
// when a failed check leaves the test early.
class Hilfeaufnahme : public Hilfebote {
public:
    QList<Hilfeanfrage> anfragen;
    Hilfeaufnahme() { HilfeboteSetzen(this); }
    ~Hilfeaufnahme() override { HilfeboteSetzen(nullptr); }
    bool Senden(const Hilfeanfrage& a) override {
        anfragen << a;
        return true;
    }
};

// The caller owns the dialog and has to declare it after the main window, as the tests do. It is
// then destroyed first, while the machine and the printer it was given still exist.
std::unique_ptr<Listendialog> Dialog(bool ram, Testfenster& haupt) {
    if (ram) return std::make_unique<DruckenRAM>(haupt.maschine(), haupt.drucker(), &haupt);
    return std::make_unique<DruckenROM>(haupt.maschine(), haupt.drucker(), &haupt);
}

// A printer that cannot print: a PDF file without a name.
void OhneDrucker(QPrinter& drucker) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString());
}

// The order counts: it is that of the boxes from top to bottom, and fenster() works out each box's
// place from its position in this list.
const char* const kKaestchenROM[] = {"Segmentkennzeichen", "Zeilennummern", "Mnemonic", "Bemerkungen",
                                     "Maschinencodetabelle"};
const char* const kKaestchenRAM[] = {"Maschinencodetabelle", "DisassemblerTabelle"};

QStringList Kaestchen(bool ram) {
    QStringList n;
    if (ram) {
        for (const char* k : kKaestchenRAM) n << QLatin1String(k);
    } else {
        for (const char* k : kKaestchenROM) n << QLatin1String(k);
    }
    return n;
}

}  // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to fill the
// table for the slot of the same name. Each test builds its own main window and dialog, so no
// state passes from one row to the next.
class Listendialoge : public QObject {
    Q_OBJECT

private slots:
    // Every control where the layout puts it (in twips, inside its frame), with its font.
    void plaetze_data() {
        QTest::addColumn<bool>("ram");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rahmen");  // the parent's name
        QTest::addColumn<QRect>("twips");
        // An empty name means that the control lies directly in the dialog and not in a frame.
        const QString fenster;
        const QString bereich = QStringLiteral("DruckbereichRahmen");
        const QString optional = QStringLiteral("OptionalRahmen");
        struct Zeile {
            bool ram;
            const char* name;
            QString rahmen;
            QRect twips;
        };
        // The places are relative to the parent, so both frames have controls starting at 120. The
        // button for the end address is bisAdresse in the ROM dialog but bisadresse in the RAM
        // dialog, and findChild tells upper from lower case, so the two spellings must stay as
        // they are.
        const Zeile zeilen[] = {
            {false, "DruckbereichRahmen", fenster, {120, 120, 2985, 1215}},
            {false, "vonAdresse", bereich, {120, 330, 2085, 285}},
            {false, "anfangsadresse", bereich, {2190, 330, 735, 285}},
            {false, "bisAdresse", bereich, {120, 720, 2085, 285}},
            {false, "Endadresse", bereich, {2190, 720, 735, 285}},
            {false, "OptionalRahmen", fenster, {120, 1440, 2985, 1815}},
            {false, "Hilfe", fenster, {3240, 180, 1215, 465}},
            {false, "Abbrechen", fenster, {3240, 780, 1215, 465}},
            {false, "Drucken", fenster, {3240, 2130, 1245, 465}},
            {false, "File", fenster, {3240, 2760, 1245, 465}},
            {true, "DruckbereichRahmen", fenster, {120, 120, 3135, 1215}},
            {true, "vonAdresse", bereich, {120, 330, 2115, 285}},
            {true, "anfangsadresse", bereich, {2190, 330, 855, 285}},
            {true, "bisadresse", bereich, {120, 840, 2115, 285}},
            {true, "Endadresse", bereich, {2190, 840, 855, 285}},
            {true, "OptionalRahmen", fenster, {120, 1470, 3165, 1005}},
            {true, "Hilfe", fenster, {3480, 1500, 1095, 465}},
            {true, "Abbrechen", fenster, {3480, 360, 1095, 465}},
            {true, "Drucken", fenster, {3480, 870, 1095, 465}},
            {true, "File", fenster, {3480, 2010, 1095, 465}},
        };
        // The dialog goes into the name of the row because most controls occur in both, and a
        // failure then tells which of the two is meant.
        for (const Zeile& z : zeilen)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(z.ram ? "RAM" : "ROM", z.name)))
                << z.ram << QString::fromLatin1(z.name) << z.rahmen << z.twips;
    }
    void plaetze() {
        QFETCH(bool, ram);
        QFETCH(QString, name);
        QFETCH(QString, rahmen);
        QFETCH(QRect, twips);
        auto haupt = Hauptfenster(1);
        auto d = Dialog(ram, *haupt);
        QWidget* w = d->findChild<QWidget*>(name);
        QVERIFY(w);
        // Checked before the geometry, since the same numbers would mean another place under
        // another parent.
        QCOMPARE(w->parentWidget()->objectName(), rahmen.isEmpty() ? d->objectName() : rahmen);
        // The table is in twips, the widget in pixels. Both sides go through the project's own
        // conversion, so the check does not depend on one fixed screen resolution.
        QCOMPARE(w->geometry(), PxRechteck(twips.x(), twips.y(), twips.width(), twips.height()));
        // Only the two address displays are labels. They have the fixed-width font, and every
        // other control in the table has Arial.
        const bool label = qobject_cast<QLabel*>(w) != nullptr;
        QCOMPARE(w->font().families().value(0), label ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
        QCOMPARE(w->font().pointSizeF(), 9.0);
    }

    // The windows: fixed size, no minimise or maximise, modal, centred; the boxes checked, one
    // under the other inside the optional frame, and the range labels as designed.
    void fenster_data() {
        QTest::addColumn<bool>("ram");
        QTest::newRow("ROM") << false;
        QTest::newRow("RAM") << true;
    }
    void fenster() {
        QFETCH(bool, ram);
        auto haupt = Hauptfenster(0);
        auto d = Dialog(ram, *haupt);
        QCOMPARE(d->objectName(), ram ? QStringLiteral("DruckenRAM") : QStringLiteral("DruckenROM"));
        // This test does not show the dialog, so size, flags and place have to be settled by the
        // time its constructor returns.
        QCOMPARE(d->size(), ram ? QSize(Px(4680), Px(2610)) : QSize(Px(4560), Px(3375)));
        // Equal limits are what makes the window fixed: the user can't drag it to another size.
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(d->isModal());
        const QPoint mitte = d->screen()->geometry().center();
        // Two pixels are allowed because halving an odd width or height rounds, in the dialog as
        // well as here.
        QVERIFY(std::abs(d->geometry().center().x() - mitte.x()) <= 2);
        QVERIFY(std::abs(d->geometry().center().y() - mitte.y()) <= 2);
        // A new dialog covers the whole memory, with both ends included: 0 to 1023 for the ROM and
        // 0 to 2047 for the RAM. The labels must say the same as the two numbers, since the number
        // dialog changes both.
        QCOMPARE(d->Druckanfang, 0);
        QCOMPARE(d->Druckende, ram ? 2047 : 1023);
        QCOMPARE(Kind<QLabel>(d.get(), "anfangsadresse")->text(), QStringLiteral("000H"));
        QCOMPARE(Kind<QLabel>(d.get(), "Endadresse")->text(), ram ? QStringLiteral("7FFH") : QStringLiteral("3FFH"));
        QVERIFY(Kind<QLabel>(d.get(), "Endadresse")->alignment() & Qt::AlignHCenter);
        const int links = ram ? 90 : 120;
        const int breite = ram ? 3165 : 2985;
        // Place of the first box in twips; the loop adds the row distance. The fifth ROM box comes
        // to 240 + 4 * 300 = 1440 in a frame 1815 high, the second RAM box to 270 + 330 = 600 in
        // one of 1005.
        int oben = ram ? 270 : 240;
        for (const QString& n : Kaestchen(ram)) {
            auto* k = d->findChild<QCheckBox*>(n);
            QVERIFY2(k, qPrintable(n));
            QVERIFY(k->isChecked());
            QCOMPARE(k->parentWidget()->objectName(), QStringLiteral("OptionalRahmen"));
            QCOMPARE(k->x(), Px(links));
            QCOMPARE(k->y(), Px(oben));
            // A box that reached past its frame would be clipped, as a child widget is drawn only
            // inside its parent.
            QVERIFY(k->geometry().right() < Px(breite) && k->geometry().bottom() < Px(ram ? 1005 : 1815));
            oben += ram ? 330 : 300;
        }
    }

    // The captions of the load for each language; any other language keeps the design captions.
    void beschriftungen_data() {
        QTest::addColumn<bool>("ram");
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QStringList>("texte");  // title, then name=text pairs
        // Pairs that are the same in both dialogs. An ampersand marks the access key of a caption,
        // so moving one changes the keyboard use and not just the text.
        auto gemeinsam = [](int sprache) {
            return sprache == 0
                       ? QStringList{"Hilfe=&Hilfe", "Abbrechen=&Abbrechen", "Drucken=&Drucken", "File=Text-&File",
                                     "OptionalRahmen=Optional ausdrucken", "vonAdresse=Drucken &von Adresse"}
                       : QStringList{"Hilfe=&Help", "Abbrechen=&Cancel", "Drucken=&Print", "File=Text &File",
                                     "OptionalRahmen=Print Optional", "vonAdresse=Print &from Address"};
        };
        QTest::newRow("ROM de") << false << 0
                                << (QStringList{"Drucken des ROM-Inhalts", "DruckbereichRahmen=Druckbereich",
                                                "bisAdresse=Drucken &bis Adresse", "Bemerkungen=Bemerkungen",
                                                "Mnemonic=Mnemonics", "Zeilennummern=Zeilennummern",
                                                "Segmentkennzeichen=Segementkennzeichen",
                                                "Maschinencodetabelle=Maschinencode-Tabelle"}
                                    << gemeinsam(0));
        QTest::newRow("ROM en") << false << 1
                                << (QStringList{"Printing of the ROM contents", "DruckbereichRahmen=Print Range",
                                                "bisAdresse=Print &to Address", "Bemerkungen=Remarks",
                                                "Mnemonic=Mnemonics", "Zeilennummern=Row Numbers",
                                                "Segmentkennzeichen=Segment Identification",
                                                "Maschinencodetabelle=Machinecode Table"}
                                    << gemeinsam(1));
        // The RAM dialog has wordings of its own: Print Scope where the ROM dialog has Print
        // Range, content for contents, and Maschinencode Table for Machinecode Table. Such pairs
        // can't move into the shared list.
        QTest::newRow("RAM de") << true << 0
                                << (QStringList{"Drucken des RAM-Inhalts", "DruckbereichRahmen=Druckbereich",
                                                "bisadresse=Drucken &bis Adresse",
                                                "Maschinencodetabelle=Maschinencode-Tabelle",
                                                "DisassemblerTabelle=Disassembler-Tabelle"}
                                    << gemeinsam(0));
        QTest::newRow("RAM en") << true << 1
                                << (QStringList{"Printing of the RAM content", "DruckbereichRahmen=Print Scope",
                                                "bisadresse=Print &to Address",
                                                "Maschinencodetabelle=Maschinencode Table",
                                                "DisassemblerTabelle=Disassembler Table"}
                                    << gemeinsam(1));
        // Language 2 stands for any value other than 0 and 1. The titles and the ampersands in the
        // boxes differ from the German of language 0, which shows that the design captions are a
        // set apart.
        QTest::newRow("ROM, other language") << false << 2
                                             << QStringList{"Drucken des ROMs", "Segmentkennzeichen=&Segmentkennzeichen",
                                                            "Mnemonic=&Mnemoniks", "Bemerkungen=B&emerkungen",
                                                            "Zeilennummern=&Zeilennummern", "Drucken=&Drucken",
                                                            "File=Text-&File"};
        QTest::newRow("RAM, other language") << true << 2
                                             << QStringList{"Drucken des RAMs", "bisadresse=Drucken &bis Adresse",
                                                            "Hilfe=&Hilfe", "DruckbereichRahmen=Druckbereich"};
    }
    void beschriftungen() {
        QFETCH(bool, ram);
        QFETCH(int, sprache);
        QFETCH(QStringList, texte);
        auto haupt = Hauptfenster(sprache == 2 ? 1 : sprache);
        // The main window is built in one of its two languages, and the value under test goes into
        // the state afterwards. This must happen before the dialog is made, because the dialog
        // chooses its captions while it is built.
        haupt->zustand().Sprache = sprache;
        auto d = Dialog(ram, *haupt);
        // Takes the title off the list, so that the loop below meets nothing but pairs.
        QCOMPARE(d->windowTitle(), texte.takeFirst());
        for (const QString& paar : texte) {
            const QString name = paar.section(QLatin1Char('='), 0, 0);
            const QString text = paar.section(QLatin1Char('='), 1);
            QWidget* w = d->findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(name));
            // A frame has a title and no button text, so it needs a branch of its own. Everything
            // else in the table must be a button of some kind: a label listed there would give a
            // null pointer in the other branch.
            if (auto* r = qobject_cast<QGroupBox*>(w)) {
                QCOMPARE(r->title(), text);
            } else {
                QCOMPARE(qobject_cast<QAbstractButton*>(w)->text(), text);
            }
        }
    }

    // The range buttons set Bitbreite 12 and hexadecimal delivery, show the three digits and
    // "H", and keep the value of the digits (FFF is 4095, not -1); the range check then decides,
    // with German warnings in both languages. Abbrechen in the number dialog keeps everything.
    void bereichsknoepfe_data() {
        QTest::addColumn<bool>("ram");
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("anfang");  // digits typed for the start, empty: not clicked
        QTest::addColumn<QString>("ende");
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<int>("druckanfang");
        QTest::addColumn<int>("druckende");
        QTest::addColumn<QString>("warnung");  // empty: the check passes
        const QString endeROM = QStringLiteral("Die Endadresse des Druckbereichs darf nicht größer als 1023=3FFH sein!");
        const QString endeRAM = QStringLiteral("Die Endadresse des Druckbereichs darf nicht größer als 2047=7FFH sein!");
        const QString anfang = QStringLiteral("Die Anfangsadresse des Druckbereichs darf nicht größer sein als die Endadresse!");
        // FFF fills all twelve bits and would be -1 if read with a sign. A start of 0 would then
        // lie above the end and bring the other warning, so this row also tells the two readings
        // apart.
        QTest::newRow("ROM end FFF") << false << 1 << "" << "FFF" << false << 0 << 4095 << endeROM;
        QTest::newRow("RAM end FFF") << true << 0 << "" << "FFF" << false << 0 << 4095 << endeRAM;
        QTest::newRow("ROM end 400") << false << 0 << "" << "400" << false << 0 << 1024 << endeROM;
        QTest::newRow("RAM start above end, en") << true << 1 << "100" << "0FF" << false << 256 << 255 << anfang;
        QTest::newRow("ROM start above end, de") << false << 0 << "3FF" << "3FE" << false << 1023 << 1022 << anfang;
        // The end is not touched and keeps its 2047. The start is then both above the end and
        // above the memory, and the message is the one about the order.
        QTest::newRow("start FFF above end FFF") << true << 1 << "FFF" << "" << false << 4095 << 2047 << anfang;
        QTest::newRow("RAM 005 to 00A") << true << 1 << "005" << "00A" << false << 5 << 10 << "";
        // The digits are typed but given up, so the full range stays, and it passes the check.
        QTest::newRow("Abbrechen keeps the range") << false << 1 << "123" << "234" << true << 0 << 1023 << "";
    }
    void bereichsknoepfe() {
        QFETCH(bool, ram);
        QFETCH(int, sprache);
        QFETCH(QString, anfang);
        QFETCH(QString, ende);
        QFETCH(bool, abbrechen);
        QFETCH(int, druckanfang);
        QFETCH(int, druckende);
        QFETCH(QString, warnung);
        auto haupt = Hauptfenster(sprache);
        OhneDrucker(haupt->drucker());
        auto d = Dialog(ram, *haupt);
        d->show();
        // Read before the first click, since these are the texts that must still stand there after
        // Abbrechen.
        const QString vorherAnfang = Kind<QLabel>(d.get(), "anfangsadresse")->text();
        const QString vorherEnde = Kind<QLabel>(d.get(), "Endadresse")->text();
        struct Knopf {
            QString ziffern;
            const char* name;
            const char* label;
            const char* titel;
        };
        const Knopf knoepfe[] = {
            {anfang, "vonAdresse", "anfangsadresse", "Druckbereichs-Anfang festlegen"},
            {ende, ram ? "bisadresse" : "bisAdresse", "Endadresse", "Druckbereichs-Ende festlegen"},
        };
        for (const Knopf& k : knoepfe) {
            // No digits means that this button is left alone, and its end of the range keeps the
            // value from the start.
            if (k.ziffern.isEmpty()) continue;
            // Both values are set to something else first. The 12 and the hexadecimal format found
            // below can then only come from the click, not from the state left by an earlier one.
            haupt->zustand().Bitbreite = 32;
            haupt->zustand().Uebergabeformat = 10;
            Zahlantwort antwort;
            // The answer has to be arranged before the click, because the click does not return
            // until the number dialog is closed. By then antwort holds what that dialog looked
            // like.
            ZahlBeantworten(k.ziffern, abbrechen, antwort);
            Klicken(d.get(), k.name);
            QVERIFY(antwort.gesehen);
            QCOMPARE(antwort.titel, QString::fromUtf8(k.titel));
            QCOMPARE(antwort.bitbreite, 12);
            QCOMPARE(antwort.format, int(Zahlfeld::Hexadezimalzahl));
            // The first letter tells the labels apart: a for anfangsadresse, E for Endadresse.
            // Otherwise the label shows the digits as typed, so 005 becomes 005H with its zeros.
            const QString erwartet = abbrechen ? (k.label[0] == 'a' ? vorherAnfang : vorherEnde) : k.ziffern + "H";
            QCOMPARE(Kind<QLabel>(d.get(), k.label)->text(), erwartet);
        }
        QCOMPARE(d->Druckanfang, druckanfang);
        QCOMPARE(d->Druckende, druckende);

        // Drucken checks the range first (a passing range then meets the missing printer); File
        // checks it the same way.
        for (const char* knopf : {"Drucken", "File"}) {
            // Emptied for each button, so that what Drucken reported is not counted for File.
            haupt->meldungen.clear();
            haupt->meldungstexte.clear();
            haupt->fragen.clear();
            Klicken(d.get(), knopf);
            QVERIFY(d->isVisible());
            if (warnung.isEmpty()) {
                // A passing range may still bring other messages, such as the one about the
                // printer. Only a first message with the title of the range check would be wrong.
                QVERIFY(haupt->meldungen.empty() || haupt->meldungen[0] != "Druckbereich überprüfen");
                continue;
            }
            // Exactly one message also rules out that Drucken goes on to the printer after the
            // range was refused.
            QCOMPARE(haupt->meldungen.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(haupt->meldungen[0]), QStringLiteral("Druckbereich überprüfen"));
            QCOMPARE(QString::fromStdString(haupt->meldungstexte[0]), warnung);
            QVERIFY2(haupt->fragen.empty(), "a refused range asks nothing about the text file");
        }
    }

    // Enter is Drucken unless a button has the focus (then it is that button), Escape and the close
    // box close like Abbrechen; Hilfe opens the documentation at the dialog's context.
    void tastenUndHilfe_data() {
        QTest::addColumn<bool>("ram");
        QTest::addColumn<int>("sprache");
        QTest::newRow("ROM de") << false << 0;
        QTest::newRow("RAM en") << true << 1;
    }
    void tastenUndHilfe() {
        QFETCH(bool, ram);
        QFETCH(int, sprache);
        auto haupt = Hauptfenster(sprache);
        OhneDrucker(haupt->drucker());
        Hilfeaufnahme hilfe;
        auto d = Dialog(ram, *haupt);
        // Enter reaches Drucken from a check box only because that button is the default of the
        // dialog.
        QVERIFY(Kind<QPushButton>(d.get(), "Drucken")->isDefault());
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // A check box does not take Enter for itself, so the key goes on to the default button.
        // That the box is still checked afterwards shows that it was not toggled.
        Kind<QCheckBox>(d.get(), "Maschinencodetabelle")->setFocus();
        QTest::keyClick(d.get(), Qt::Key_Return);
        QCOMPARE(haupt->meldungen.size(), std::size_t{1});  // Drucken ran and met the missing printer
        QVERIFY(d->isVisible());
        QVERIFY(Kind<QCheckBox>(d.get(), "Maschinencodetabelle")->isChecked());
        // A push button with the focus becomes the one that Enter presses, ahead of the default.
        // The count of messages is not reset, so the 1 below is still the one from Drucken.
        Kind<QPushButton>(d.get(), "File")->setFocus();
        QTest::keyClick(d.get(), Qt::Key_Return);
        QCOMPARE(haupt->fragen.size(), std::size_t{1});  // the text export asked, nothing printed
        QCOMPARE(haupt->meldungen.size(), std::size_t{1});
        QVERIFY(d->isVisible());

        Klicken(d.get(), "Hilfe");
        QCOMPARE(hilfe.anfragen.size(), 1);
        QCOMPARE(hilfe.anfragen[0].datei, HilfedateiName(sprache, Hilfedatei::Dokumentation));
        // The two dialogs have contexts of their own in the same documentation file, 9 for the RAM
        // and 10 for the ROM.
        QCOMPARE(hilfe.anfragen[0].kontext, ram ? 9 : 10);
        QCOMPARE(hilfe.anfragen[0].befehl, kHilfeKontext);
        QVERIFY(d->isVisible());

        QTest::keyClick(d.get(), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
        // The same dialog is shown again after each closing. Closing may therefore only hide it:
        // one that deleted itself would leave the unique_ptr with a dead object.
        d->show();
        d->close();
        QVERIFY(!d->isVisible());
        d->show();
        Klicken(d.get(), "Abbrechen");
        QVERIFY(!d->isVisible());
    }

    // In English "Print &from Address" and "Text &File" share F: the first Alt+F opens the number
    // dialog, and the user closes that with a key of its own; the next Alt+F is Text File.
    void geteilteZugriffstasteNachZahldialog_data() {
        QTest::addColumn<bool>("ram");
        QTest::newRow("ROM") << false;
        QTest::newRow("RAM") << true;
    }
    void geteilteZugriffstasteNachZahldialog() {
        QFETCH(bool, ram);
        // English is needed here: only its captions give the start button and the text file button
        // the same letter.
        auto haupt = Hauptfenster(1);
        auto d = Dialog(ram, *haupt);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        // Sends the key press the way Qt handles a real one: the shortcuts are tried first, and
        // only if none takes the key does the focused widget get it as an ordinary press. Without
        // a focused widget the dialog itself is the target.
        auto altF = [&d] {
            QWidget* ziel = d->focusWidget() ? d->focusWidget() : d.get();
            if (!qt_sendShortcutOverrideEvent(ziel, 0, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"), false, 1)) {
                QKeyEvent druck(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
                QApplication::sendEvent(ziel, &druck);
            }
        };
        // Between buttons that share an access key Qt moves on by one at each press, and opening
        // the number dialog in between must not set this back to the first.
        for (int druck = 0; druck < 2; ++druck) {
            // The closed number dialog hands the activation back only later.
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d.get()));
            // New for each round, so that the number dialog seen at the first press does not count
            // for the second.
            Zahlantwort antwort;
            ZahlBeantworten(QString(), true, antwort);  // Escape, typed into the number dialog
            altF();
            if (druck == 0) QVERIFY2(antwort.gesehen, "the first Alt+F is Print from Address");
            if (druck == 1) QVERIFY2(!antwort.gesehen, "the second Alt+F is not Print from Address again");
        }
        // The single question proves that the second press reached Text File, and that the first
        // one did not.
        QCOMPARE(haupt->fragen.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(haupt->fragen[0]), QStringLiteral("Overwrite text file"));
    }

    // The print entries: disabled at the start and in exploration mode, enabled by microcode
    // simulation and by New; they show their dialog modally over the main window, a fresh one at
    // every showing, in the language of that moment.
    void menueeintraege() {
        // Declared before the main window and so destroyed after it: the folder is removed only
        // when the window that worked with a file in it is gone.
        QTemporaryDir ordner;
        auto haupt = std::make_unique<Testfenster>(1);
        haupt->Laden();
        QAction* rom = haupt->Aktion(QStringLiteral("Druck_MikrocodeROM"));
        QAction* ram = haupt->Aktion(QStringLiteral("Druck_RAM"));
        // True only if both entries are in the wanted state, so one that lags behind the other is
        // noticed too.
        auto freigegeben = [&](bool an) { return rom->isEnabled() == an && ram->isEnabled() == an; };
        QVERIFY(freigegeben(false));
        haupt->maschine().GrundzustandHerstellen();  // a reset in exploration mode leaves them alone
        QVERIFY(freigegeben(false));
        haupt->MikrocodesimulationClick();
        QVERIFY(freigegeben(true));
        // Back to disabled first, or the effect of New below could not be told from that of the
        // microcode simulation.
        haupt->ErkundungsmodusClick();
        QVERIFY(freigegeben(false));
        // The file name is laid ready before New is called and points into the temporary folder,
        // so the test leaves nothing behind elsewhere.
        haupt->dateiname = ordner.filePath(QStringLiteral("neu.ROM")).toStdString();
        haupt->DateiNeuClick();
        QVERIFY(freigegeben(true));
        haupt->show();

        for (QAction* eintrag : {rom, ram}) {
            const bool istRAM = eintrag == ram;
            // A QPointer turns null by itself when its widget is destroyed. This lets the test ask
            // after the closing whether the dialog is really gone, where a plain pointer would
            // dangle.
            QPointer<QWidget> erster;
            // The trigger does not return while the modal dialog is open, so the checks run in the
            // second function, which also has to close the dialog.
            QVERIFY(MitModalemFenster([&] { eintrag->trigger(); }, [&](QWidget* d) {
                erster = d;
                QCOMPARE(d->objectName(), istRAM ? QStringLiteral("DruckenRAM") : QStringLiteral("DruckenROM"));
                QCOMPARE(d->parentWidget(), haupt.get());
                QCOMPARE(d->windowModality(), Qt::ApplicationModal);
                QCOMPARE(d->windowTitle(), istRAM ? QStringLiteral("Printing of the RAM content")
                                                  : QStringLiteral("Printing of the ROM contents"));
                // The cast is not checked at run time; it rests on the object name compared above.
                auto* dialog = static_cast<Listendialog*>(d);
                // Range, label and box are all changed before Abbrechen. If the next showing
                // reused this dialog or its values, the 5, 005H or the cleared box would turn up
                // again.
                dialog->Druckanfang = 5;
                Kind<QLabel>(d, "anfangsadresse")->setText(QStringLiteral("005H"));
                Kind<QCheckBox>(d, "Maschinencodetabelle")->setChecked(false);
                Klicken(d, "Abbrechen");
            }));
            QVERIFY2(!erster, "the closed dialog is discarded");
            // The language changes between two showings, while no dialog is open. The German title
            // below can then only come from captions chosen anew at the second showing.
            haupt->SpracheDeutschClick();
            QVERIFY(MitModalemFenster([&] { eintrag->trigger(); }, [&](QWidget* d) {
                auto* dialog = static_cast<Listendialog*>(d);
                QCOMPARE(dialog->Druckanfang, 0);
                QCOMPARE(Kind<QLabel>(d, "anfangsadresse")->text(), QStringLiteral("000H"));
                QVERIFY(Kind<QCheckBox>(d, "Maschinencodetabelle")->isChecked());
                QCOMPARE(d->windowTitle(), istRAM ? QStringLiteral("Drucken des RAM-Inhalts")
                                                  : QStringLiteral("Drucken des ROM-Inhalts"));
                QTest::keyClick(d, Qt::Key_Escape);
            }));
            // Set back for the RAM round, whose first showing expects the English title again.
            haupt->SpracheEnglischClick();
        }
    }
};

// Supplies main with the application object that widgets need. The include behind it brings in the
// code moc generates for the class, which is required because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(Listendialoge)
#include "widget_listendialoge.moc"
