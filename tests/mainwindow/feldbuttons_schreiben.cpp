// The field buttons of the diagram: each opens the real number entry dialog, which the tests answer
// with key events, and writes the result back into the state and the fields.
#include "diagramm_fixture.h"
#include "feldbuttons.h"
#include "maschine.h"
#include "systemzahleditor.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>
#include <vector>

using namespace trevolin;

namespace {

// Stands in for the display and keeps two things the tests judge: field texts and line redraws.
// The other callbacks are empty, so a call to them leaves no trace here.
class AnzeigeAufnahme : public Anzeige {
public:
    // Holds the latest text per field; a second write to the same field replaces the first, so a
    // check sees what the user would see at the end.
    std::map<Feld, std::string> felder;
    std::vector<Feld> reihenfolge;
    // One entry per redraw call, in call order, holding the phase number. An empty vector
    // therefore means that no lines were redrawn at all.
    std::vector<int> leitungen;

    void FeldText(Feld feld, const std::string& text) override {
        felder[feld] = text;
        reihenfolge.push_back(feld);
    }
    void RegisterZentrieren(int) override {}
    void Leitungen(int phase) override { leitungen.push_back(phase); }
    void Aktivieren(const std::string&, bool) override {}
    void Sichtbar(const std::string&, bool) override {}
    void Fenstertitel(const std::string&) override {}
    void AllesEinblenden() override {}
    void RAMZeileWaehlen(int) override {}
    void DisassemblerZeileWaehlen(int) override {}
    void RAMInhalterneuern(int) override {}
    void RAMZeileZeigen(int) override {}
    void DisassembleButtonAktivieren() override {}
    void ROMZeileFolgen(int) override {}
    void EditorenVerwerfen() override {}
    void EditorenAenderungenUebernehmen() override {}

    bool Hat(Feld f) const { return felder.count(f) > 0; }
    QString Text(Feld f) const { return Hat(f) ? QString::fromStdString(felder.at(f)) : QStringLiteral("<none>"); }
    // The recorder accumulates over several clicks. A test that checks a second click's redraws
    // has to clear it in between, or the earlier entries count too.
    void Leeren() {
        felder.clear();
        reihenfolge.clear();
        leitungen.clear();
    }
};

// What the test saw in the dialog.
struct Gesehen {
    // Stays false when no number dialog appeared, in which case the other members keep their
    // earlier values. Check it first before trusting them.
    bool offen = false;
    QString titel;
    QString geliefert;  // the delivered box's text at the opening
    int bitbreite = 0;
};

// The delivered box of the open dialog (the green one).
ZahlFeld* GeliefertesFeld(SystemzahlEditor& e) {
    // Goes through the boxes by index and returns the widget of the first one the model marks as
    // green. Model and widgets share the same index.
    for (int i = 0; i < kZahlfelder; ++i) {
        if (e.Modell().Gruen(static_cast<Zahlfeld>(i))) return e.Feld(static_cast<Zahlfeld>(i));
    }
    return nullptr;
}

// Answers the next dialog: types `eingabe` digit by digit into the delivered box (overtype: a digit,
// then Right), then presses Enter, or Escape when `abbrechen`. `waehrenddessen` runs while it is open.
void Beantworten(const QString& eingabe, bool abbrechen, Gesehen& gesehen,
                 std::function<void()> waehrenddessen = {}) {
    // Has to be queued before the button is clicked: the click opens a modal dialog and returns
    // only when it closes, so the zero timer fires inside the dialog's own event loop. The
    // arguments are copied because this function has returned by then; `gesehen` is held by
    // reference and must outlive the dialog.
    QTimer::singleShot(0, [=, &gesehen] {
        auto* e = qobject_cast<SystemzahlEditor*>(QApplication::activeModalWidget());
        // Without an open number dialog the answer is dropped and `gesehen.offen` stays false,
        // which is how the tests prove that a click opened nothing.
        if (!e) return;
        gesehen.offen = true;
        gesehen.titel = e->windowTitle();
        gesehen.bitbreite = e->Modell().Bitbreite();
        ZahlFeld* feld = GeliefertesFeld(*e);
        gesehen.geliefert = feld->text();
        // Selecting the first character makes the first typed digit replace it instead of being
        // inserted before it.
        feld->setSelection(0, 1);
        for (QChar c : eingabe) {
            QTest::keyClick(feld, c.toLatin1());
            QTest::keyClick(feld, Qt::Key_Right);
        }
        // Runs after the typing and before the closing key, so it can change the state behind the
        // dialog as a timed run would.
        if (waehrenddessen) waehrenddessen();
        // Either key ends the modal loop, and with it the button click that is waiting in the
        // test.
        QTest::keyClick(feld, abbrechen ? Qt::Key_Escape : Qt::Key_Return);
    });
    // A dialog still open after five seconds is closed, so a key it did not accept leads to a
    // failed check instead of a test run that hangs in the modal loop.
    QTimer::singleShot(5000, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
}

}  // namespace

// Drives the button handler against a real machine with a recording display. The machine works on
// `z` itself, so tests may change the state after init() and read the results there. `maschine` is
// declared last and so destroyed first, while the objects it was built on still exist.
class FeldbuttonsSchreiben : public QObject {
    Q_OBJECT

    Zustand z;
    AnzeigeAufnahme anzeige;
    test::StilleDialoge dialoge;
    test::HandUhr uhr;
    StandardZufall zufall;
    std::unique_ptr<Maschine> maschine;

    // Blocks while a dialog is open, so an answer must be queued with Beantworten before a click
    // that opens one.
    void Klick(const char* button) { FeldButtonClick(nullptr, *maschine, QString::fromLatin1(button)); }

private slots:
    // Qt Test calls this before each test function and before each data row, so no row sees the
    // registers or recordings of the one before.
    void init() {
        z = Zustand();
        // The ALU and address mode tables are needed by dependentStateFollowsTheRow, which takes
        // its expected names from them.
        ALUBefehleInitialisieren(z);
        MCARModiInitialisieren(z);
        // Byte count and digits belong together: two hexadecimal digits per byte, so one byte goes
        // with "00".
        z.ByteAnzahlWert = 1;
        z.MDRZiffern = "00";
        anzeige.Leeren();
        maschine = std::make_unique<Maschine>(z, anzeige, dialoge, uhr, zufall);
    }

    // The 32-bit registers take the signed value of the eight digits; the field shows them.
    void wideRegistersTakeTheSignedValue_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("titel");
        // The field travels as int, so the enum needs no meta type of its own; the test casts it
        // back.
        QTest::addColumn<int>("feld");
        QTest::newRow("R3 de") << "Button_Register(3)" << 0 << "Allzweckregister R3" << int(Feld::Allzweckregister3);
        QTest::newRow("R7 en") << "Button_Register(7)" << 1 << "All-purpose Register R7" << int(Feld::Allzweckregister7);
        QTest::newRow("X") << "Button_X_Register" << 1 << "X Register of the ALU" << int(Feld::X_Register);
        QTest::newRow("Y") << "Button_Y_Register" << 0 << "Y-Register der ALU" << int(Feld::Y_Register);
        QTest::newRow("Z") << "Button_Z_Register" << 1 << "Z Register of the ALU" << int(Feld::Z_Register);
    }
    void wideRegistersTakeTheSignedValue() {
        QFETCH(QString, button);
        QFETCH(int, sprache);
        QFETCH(QString, titel);
        QFETCH(int, feld);
        z.Sprache = sprache;
        Gesehen g;
        // FFFFFFFE is 4294967294 unsigned. As a signed 32-bit number it is 4294967294 - 4294967296
        // = -2, the value expected in the register below.
        Beantworten(QStringLiteral("FFFFFFFE"), false, g);
        FeldButtonClick(nullptr, *maschine, button);
        QVERIFY(g.offen);
        QCOMPARE(g.titel, titel);
        QCOMPARE(g.bitbreite, 32);
        // The dialog's box holds the bare digits; the trailing H appears in the diagram field
        // only, as the field check below shows.
        QCOMPARE(g.geliefert, QStringLiteral("00000000"));
        // Pairs the fields with their registers so that one loop can check all five for each row:
        // -2 in the one belonging to the button, 0 in the other four.
        const std::map<int, double*> register_ = {
            {int(Feld::Allzweckregister3), &z.AllzweckregisterWert[3]},
            {int(Feld::Allzweckregister7), &z.AllzweckregisterWert[7]},
            {int(Feld::X_Register), &z.XWert}, {int(Feld::Y_Register), &z.YWert}, {int(Feld::Z_Register), &z.ZWert}};
        // Only the button's own register changes.
        for (const auto& [f, wert] : register_) QCOMPARE(*wert, f == feld ? -2.0 : 0.0);
        QCOMPARE(anzeige.Text(static_cast<Feld>(feld)), QStringLiteral("FFFFFFFEH"));
        QVERIFY(anzeige.leitungen.empty());
    }

    void cancelWritesNothingAndShowsTheStoredValue() {
        // The value is 2^32 - 1, above the signed 32-bit range. The dialog still shows it with
        // eight digits, FFFFFFFF.
        z.AllzweckregisterWert[0] = 4294967295.0;
        Gesehen g;
        // A timed run changes R0 while the dialog is open; Abbrechen must keep that value.
        Beantworten(QStringLiteral("1234"), true, g, [this] { z.AllzweckregisterWert[0] = 77; });
        Klick("Button_Register(0)");
        QCOMPARE(g.geliefert, QStringLiteral("FFFFFFFF"));
        QCOMPARE(z.AllzweckregisterWert[0], 77.0);
        // 77 is 4 * 16 + 13, hence 4D. The text proves that a cancelled dialog refreshes the field
        // from the register as it is after closing, not from the FFFFFFFF it opened with.
        QCOMPARE(anzeige.Text(Feld::Allzweckregister0), QStringLiteral("0000004DH"));

        // A switch row likewise: the row the run put there stays.
        z.Phase = 3;  // get phase pending
        anzeige.Leeren();
        Beantworten(QStringLiteral("11"), true, g, [this] { z.AktuellerMikrocodebefehl.XBus = "00000100"; });
        Klick("X_Bus_Button");
        QCOMPARE(QString::fromStdString(z.AktuellerMikrocodebefehl.XBus), QStringLiteral("00000100"));
        QCOMPARE(anzeige.Text(Feld::X_Bus), QStringLiteral("00000100"));
        // Phase 3 was executed last, so phase 1 is pending and its lines are redrawn although the
        // dialog was cancelled.
        QCOMPARE(anzeige.leitungen, std::vector<int>{1});
    }

    // Small registers are reduced to their width, and their field shows the reduced value.
    void smallRegistersAreReducedAndShownReduced_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<QStringList>("felder");  // "field=text"
        // Three digits can hold 12 bits, the register 11: FFF is 4095, and 4095 - 2048 = 2047,
        // shown as 7FF. Likewise 7FF in ten bits becomes 2047 - 1024 = 1023, or 3FF.
        QTest::newRow("MAR FFF") << "Button_MAR" << "FFF" << 11 << 2047 << QStringList{"MAR=7FFH"};
        QTest::newRow("next MCAR 7FF") << "Button_MCAR_Next" << "7FF" << 10 << 1023
                                       << QStringList{"NextMCAR_Adressrechner=3FFH"};
        // The same register is edited with 12 bits here and with 10 bits from the calculator's
        // button in the next row. Both buttons refresh both fields.
        QTest::newRow("MCAR at the ROM") << "Button_MCROM_MCAR" << "FFF" << 12 << 4095
                                         << QStringList{"MCAR_Speicher=FFFH", "MCAR_Adressrechner=FFFH"};
        QTest::newRow("MCAR in the calculator") << "Button_MCAR_MCAR" << "7FF" << 10 << 1023
                                                << QStringList{"MCAR_Adressrechner=3FFH", "MCAR_Speicher=3FFH"};
        QTest::newRow("MCOP") << "Button_MCOP" << "A5" << 8 << 165 << QStringList{"MCOP=A5H"};
        // Binary boxes take one key per bit, and their field text ends in B: 100001 is 32 + 1 =
        // 33.
        QTest::newRow("MCN") << "Button_MCN" << "100001" << 6 << 33 << QStringList{"MCN=100001B"};
        QTest::newRow("Maske") << "Button_Maske" << "1010" << 4 << 10 << QStringList{"MCAR_Maske=1010B"};
        // The address calculator's condition codes appear in two fields, so a change through
        // either button has to reach both.
        QTest::newRow("CC calc") << "Button_CC" << "1001" << 4 << 9
                                 << QStringList{"MCAR_CC_Register=1001B", "CC_Register=1001B"};
        QTest::newRow("CC flags") << "Button_CC_Register" << "0110" << 4 << 6
                                  << QStringList{"CC_Register=0110B", "MCAR_CC_Register=0110B"};
        QTest::newRow("CC ALU") << "Button_CC_Register_ALU" << "1100" << 4 << 12 << QStringList{"CC_Register_ALU=1100B"};
    }
    void smallRegistersAreReducedAndShownReduced() {
        QFETCH(QString, button);
        QFETCH(QString, eingabe);
        QFETCH(int, breite);
        QFETCH(int, erwartet);
        QFETCH(QStringList, felder);
        Gesehen g;
        Beantworten(eingabe, false, g);
        FeldButtonClick(nullptr, *maschine, button);
        QVERIFY(g.offen);
        QCOMPARE(g.bitbreite, breite);
        // The map copies the register values, so it must be built after the click; built earlier
        // it would hold the old ones.
        const std::map<QString, int> werte = {
            {"Button_MAR", z.MARWert},         {"Button_MCAR_Next", z.NextMCARWert},
            {"Button_MCROM_MCAR", z.MCARWert}, {"Button_MCAR_MCAR", z.MCARWert},
            {"Button_MCOP", z.MCOPWert},       {"Button_MCN", z.MCNWert},
            {"Button_Maske", z.MaskeWert},     {"Button_CC", z.CCRegisterWert},
            {"Button_CC_Register", z.CCRegisterWert}, {"Button_CC_Register_ALU", z.CCRegisterALUWert}};
        QCOMPARE(werte.at(button), erwartet);
        const std::map<QString, Feld> namen = {
            {"MAR", Feld::MAR}, {"NextMCAR_Adressrechner", Feld::NextMCAR_Adressrechner},
            {"MCAR_Speicher", Feld::MCAR_Speicher}, {"MCAR_Adressrechner", Feld::MCAR_Adressrechner},
            {"MCOP", Feld::MCOP}, {"MCN", Feld::MCN}, {"MCAR_Maske", Feld::MCAR_Maske},
            {"MCAR_CC_Register", Feld::MCAR_CC_Register}, {"CC_Register", Feld::CC_Register},
            {"CC_Register_ALU", Feld::CC_Register_ALU}};
        for (const QString& f : felder) {
            // Splits an entry such as "MAR=7FFH" into the field name and the text expected in it.
            const QStringList teile = f.split('=');
            QCOMPARE(anzeige.Text(namen.at(teile[0])), teile[1]);
        }
        // The ALU's flags are not the address calculator's.
        if (button == QLatin1String("Button_CC_Register_ALU")) {
            QCOMPARE(z.CCRegisterWert, 0);
            QVERIFY(!anzeige.Hat(Feld::CC_Register));
        }
        QVERIFY(anzeige.leitungen.empty());
    }

    void mdrEditsItsBytes() {
        // The width of the dialog follows from the byte count: 2 bytes give the 16 bits checked
        // below.
        z.ByteAnzahlWert = 2;
        // The register is kept twice, as digits and as a number, so the test sets both to the same
        // content.
        z.MDRZiffern = "1234";
        z.MDRWert = 0x1234;
        Gesehen g;
        Beantworten(QStringLiteral("8001"), false, g);
        Klick("Button_MDR");
        QCOMPARE(g.bitbreite, 16);
        QCOMPARE(g.geliefert, QStringLiteral("1234"));
        QCOMPARE(QString::fromStdString(z.MDRZiffern), QStringLiteral("8001"));
        // 8001H is 32769; the sign bit of the two bytes is set, so the number is 32769 - 65536 =
        // -32767 while the digits stay 8001.
        QCOMPARE(z.MDRWert, -32767.0);
        QCOMPARE(anzeige.Text(Feld::MDR), QStringLiteral("8001H"));
    }

    void byteFormatCutsOrExtendsTheMdr_data() {
        QTest::addColumn<QString>("ziffern");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("anzahl");
        // Widening fills up with zeros on the left, so 1A keeps its value of 16 + 10 = 26.
        QTest::newRow("1 to 4") << "1A" << 1 << "11" << "0000001A" << 26.0 << " 4 Byte";
        QTest::newRow("4 to 1") << "0000001A" << 4 << "00" << "1A" << 26.0 << " 1 Byte";
        QTest::newRow("signed") << "8000" << 2 << "01" << "8000" << -32768.0 << " 2 Byte";
        // Narrowing keeps the low digits: 12345678 becomes 5678, which is 20480 + 1536 + 112 + 8 =
        // 22136.
        QTest::newRow("drop high") << "12345678" << 4 << "01" << "5678" << 22136.0 << " 2 Byte";
    }
    void byteFormatCutsOrExtendsTheMdr() {
        QFETCH(QString, ziffern);
        QFETCH(int, bytes);
        QFETCH(QString, format);
        QFETCH(QString, neu);
        QFETCH(double, wert);
        QFETCH(QString, anzahl);
        z.MDRZiffern = ziffern.toStdString();
        z.ByteAnzahlWert = bytes;
        z.Phase = 1;
        Gesehen g;
        Beantworten(format, false, g);
        Klick("IOModus_Button");
        QCOMPARE(QString::fromStdString(z.AktuellerMikrocodebefehl.Byteformat), format);
        // The format bits select the size: 11 for four bytes, 01 for two, 00 for one. The digit
        // string must have twice that length.
        QCOMPARE(z.ByteAnzahlWert, format == QLatin1String("11") ? 4 : (format == QLatin1String("01") ? 2 : 1));
        QCOMPARE(QString::fromStdString(z.MDRZiffern), neu);
        QCOMPARE(anzeige.Text(Feld::MDR), neu + "H");
        QCOMPARE(anzeige.Text(Feld::ByteAnzahl), anzahl);
        QCOMPARE(z.MDRWert, wert);
        QVERIFY(anzeige.leitungen.empty());
        // The ROM is never written.
        QCOMPARE(QString::fromStdString(z.Mikrocode[0].Byteformat), QStringLiteral("00"));
    }

    // Switch rows go into the current microinstruction; the lines follow in the phase that uses them.
    void switchRowsRecolourTheirPhase_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("eingabe");
        // The pending phase is the one after this: 0 and 3 lead to 1, 1 leads to 2, and 2 leads to
        // 3.
        QTest::addColumn<int>("phase");  // Phase, the one executed last
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QList<int>>("leitungen");
        // X and Y lines belong to phase 1, ALU lines to phase 2 and Z lines to phase 3. Outside
        // its phase a row is stored and shown without a redraw, hence the empty lists.
        QTest::newRow("X bus, get pending") << "X_Bus_Button" << "00000011" << 3 << "00000011" << QList<int>{1};
        QTest::newRow("X bus, put pending") << "X_Bus_Button" << "00000011" << 2 << "00000011" << QList<int>{};
        QTest::newRow("Y bus, get pending") << "Y_Bus_Button" << "10000000" << 0 << "10000000" << QList<int>{1};
        QTest::newRow("Z bus, put pending") << "Z_Bus_Button" << "01000000" << 2 << "01000000" << QList<int>{3};
        QTest::newRow("Z bus, get pending") << "Z_Bus_Button" << "01000000" << 3 << "01000000" << QList<int>{};
        QTest::newRow("ALU, calculate pending") << "ALU_FC_Button" << "1000000" << 1 << "1000000" << QList<int>{2};
        QTest::newRow("ALU, get pending") << "ALU_FC_Button" << "1000000" << 3 << "1000000" << QList<int>{};
        // The MC, MCNext and IO rows are not tied to one phase: they redraw whichever is pending,
        // here 3 after phase 2.
        QTest::newRow("MC, any phase") << "MC_Button" << "01" << 2 << "01" << QList<int>{3};
        QTest::newRow("MCNext, any phase") << "MCNext_Button" << "011010" << 1 << "011010" << QList<int>{2};
        QTest::newRow("IO, any phase") << "IOSchalter_Button" << "10000001" << 3 << "10000001" << QList<int>{1};
    }
    void switchRowsRecolourTheirPhase() {
        QFETCH(QString, button);
        QFETCH(QString, eingabe);
        QFETCH(int, phase);
        QFETCH(QString, feld);
        QFETCH(QList<int>, leitungen);
        z.Phase = phase;
        Gesehen g;
        Beantworten(eingabe, false, g);
        FeldButtonClick(nullptr, *maschine, button);
        QVERIFY(g.offen);
        // Each switch is one bit and one key, so the length of the input is also the width of the
        // dialog.
        QCOMPARE(g.bitbreite, static_cast<int>(eingabe.size()));
        const Mikrocodebefehl& m = z.AktuellerMikrocodebefehl;
        // Copies the rows out of the current microinstruction and so has to follow the click. The
        // MCNext row is stored in two parts: 011010 is jump mode 01 followed by mask 1010.
        const std::map<QString, std::pair<std::string, Feld>> zeilen = {
            {"X_Bus_Button", {m.XBus, Feld::X_Bus}}, {"Y_Bus_Button", {m.YBus, Feld::Y_Bus}},
            {"Z_Bus_Button", {m.ZBus, Feld::Z_Bus}}, {"ALU_FC_Button", {m.ALUFC, Feld::ALU_FC}},
            {"MC_Button", {m.MC, Feld::MC}}, {"MCNext_Button", {m.MCN.Sprungmode + m.MCN.Maske, Feld::MCNext}},
            {"IOSchalter_Button", {m.IOSchalter.Text(), Feld::IOSchalter}}};
        QCOMPARE(QString::fromStdString(zeilen.at(button).first), feld);
        QCOMPARE(anzeige.Text(zeilen.at(button).second), feld);
        QCOMPARE(QList<int>(anzeige.leitungen.begin(), anzeige.leitungen.end()), leitungen);
        // Neither the ROM nor its texts change, and the project is not marked as changed.
        QVERIFY(z.Mikrocode[0] == Mikrocodebefehl());
        QVERIFY(!anzeige.Hat(Feld::MCDR_Speicher) && !anzeige.Hat(Feld::MCDR_Adressrechner));
        QCOMPARE(z.ProjektGeaendert(), 0);
    }

    void dependentStateFollowsTheRow() {
        z.Sprache = 1;
        Gesehen g;
        // Read as a binary number, 1000001 is 64 + 1 = 65, the index of the operation name in the
        // table.
        Beantworten(QStringLiteral("1000001"), false, g);
        Klick("ALU_FC_Button");
        QCOMPARE(z.ALUFCWert, 65);
        QCOMPARE(anzeige.Text(Feld::ALU_Operation),
                 QString::fromStdString(OhneEndLeerzeichen(z.ALUBefehle[65].Name)));

        // The last two bits give the status: 01 is 1, 10 is 2, 11 is 3 and 00 is 0. The last row
        // sets the six other bits to show that they do not count. Statuses 0 and 3 share one text.
        struct {
            const char* eingabe;
            int status;
            const char* deutsch;
            const char* englisch;
        } const io[] = {{"00000001", 1, "Lesend", "Reading"},
                        {"00000010", 2, "Schreibend", "Writing"},
                        {"00000011", 3, "Wartend", "Waiting"},
                        {"11111100", 0, "Wartend", "Waiting"}};
        for (const auto& f : io) {
            for (int sprache = 0; sprache < 2; ++sprache) {
                z.Sprache = sprache;
                Beantworten(QString::fromLatin1(f.eingabe), false, g);
                Klick("IOSchalter_Button");
                QCOMPARE(g.titel, sprache == 0 ? QStringLiteral("IO-Schalter und RAM-Modus des aktuellen Mikrocodes")
                                               : QStringLiteral("IO switches of the current microcode"));
                QCOMPARE(z.IOStatusWert, f.status);
                QCOMPARE(anzeige.Text(Feld::IOStatus), QString::fromUtf8(sprache == 0 ? f.deutsch : f.englisch));
            }
        }

        // The mode name follows MC and the jump mode; MC 11 with jump mode 10 has none.
        z.Sprache = 1;
        Beantworten(QStringLiteral("11"), false, g);
        Klick("MC_Button");
        // Mode 11 selects entry 3 here; with jump mode 01 further down, the same mode selects
        // entry 4.
        QCOMPARE(anzeige.Text(Feld::MC_Operation), QString::fromStdString(OhneEndLeerzeichen(z.MCARModi[3])));
        Beantworten(QStringLiteral("100000"), false, g);
        Klick("MCNext_Button");
        QCOMPARE(QString::fromStdString(z.AktuellerMikrocodebefehl.MCN.Sprungmode), QStringLiteral("10"));
        // The field must really be written with an empty text. Without that write the recorder
        // would still hold the name from the step before.
        QCOMPARE(anzeige.Text(Feld::MC_Operation), QString());
        Beantworten(QStringLiteral("010011"), false, g);
        Klick("MCNext_Button");
        QCOMPARE(QString::fromStdString(z.AktuellerMikrocodebefehl.MCN.Maske), QStringLiteral("0011"));
        QCOMPARE(anzeige.Text(Feld::MC_Operation), QString::fromStdString(OhneEndLeerzeichen(z.MCARModi[4])));
    }

    void dialogStartsFromTheStateNotTheField() {
        z.AktuellerMikrocodebefehl.XBus = "00101000";
        // Written straight into the recorder, so field and state disagree and the dialog's start
        // value reveals its source.
        anzeige.FeldText(Feld::X_Bus, "X-Bus");  // the field shows the element name
        Gesehen g;
        // Types nothing and cancels: the dialog is opened just to read what it starts with.
        Beantworten(QString(), true, g);
        Klick("X_Bus_Button");
        QCOMPARE(g.geliefert, QStringLiteral("00101000"));
        QCOMPARE(g.titel, QStringLiteral("X Bus switches of the current microcode"));
        QCOMPARE(anzeige.Text(Feld::X_Bus), QStringLiteral("00101000"));
    }

    void invalidLanguageOpensNoDialogButRowsRedrawTheirLines() {
        z.Sprache = 2;
        z.Phase = 3;
        Gesehen g;
        // One queued answer serves all four clicks. As no dialog starts an event loop, it fires in
        // processEvents() below, finds nothing open and leaves `offen` false.
        Beantworten(QStringLiteral("1"), false, g);
        Klick("Button_MAR");
        Klick("X_Bus_Button");
        Klick("IOSchalter_Button");
        Klick("IOModus_Button");
        QCoreApplication::processEvents();
        QVERIFY(!g.offen);
        // With phase 1 pending, the X bus row and the IO row each redraw once. The register button
        // and the byte format button redraw nothing.
        QCOMPARE(anzeige.leitungen, (std::vector<int>{1, 1}));
        QVERIFY(anzeige.felder.empty());
    }

    void unknownButtonsDoNothing() {
        Gesehen g;
        // An index past R7, a missing index, an index on a button that takes none, an unknown name
        // and an empty one.
        for (const char* name : {"Button_Register(8)", "Button_Register", "Button_MAR(1)", "Knopf", ""}) {
            Beantworten(QStringLiteral("1"), false, g);
            Klick(name);
            // Lets the queued answer run out before the next name is tried, so it cannot meet a
            // later dialog.
            QCoreApplication::processEvents();
        }
        // `offen` is set by an answer and not reset in the loop, so one check at the end covers
        // all the names.
        QVERIFY(!g.offen);
        QVERIFY(anzeige.felder.empty());
    }
};

// Builds a main() with an application object, which the dialogs need. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(FeldbuttonsSchreiben)
#include "feldbuttons_schreiben.moc"
