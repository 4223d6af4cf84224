// Simulation levels and visibility items: which blocks and extras each click sequence shows, and
// which check marks it leaves.
#include "diagramm_fixture.h"
#include "wertfeld.h"

#include <QtTest>

using namespace trevolin;
using namespace trevolin::test;

// Each case builds its own DiagrammStand, so no click or visibility state carries over from one to
// the next. Except for the value test, the cases reduce the whole diagram to one string with
// Stand() and compare that, so an unexpected extra block fails a case just as a missing one does.
class DiagrammStufen : public QObject {
    Q_OBJECT
private slots:
    void Klickfolgen_data();
    void Klickfolgen();
    void WerteBleibenBeimAusblenden();
    void FeldAusserhalbDesRahmensFolgtSeinemBlock();
};

namespace {

// Each block with controls of its own frame(s) and controls outside them.
struct Teil {
    char zeichen;
    // Must not be empty: Stand() compares the number of visible names with the size of this list,
    // and 0 of 0 would print the letter for a block that shows nothing.
    std::vector<const char*> namen;
};
// The order of the entries is the order of the letters in the expected strings, and 'B' has to
// stay the first extra because Stand() puts the bar in front of it.
const std::vector<Teil>& Teile() {
    static const std::vector<Teil> t = {
        {'R', {"Register", "Taktgeberquarz", "Z_BusTORegister(3)", "RegisterToX_Bus(0)", "X_Bus_Button",
               "Bezeichnung_AktuellerMC", "AnstehendePhaseLabel"}},
        {'A', {"ALU_Chip", "Flags", "ALU_FC", "X_Busleitung", "Z_BusToZ_Register", "CC_RegisterToALU"}},
        {'M', {"RAM", "IOSchalter", "IOModus_Button", "Y_BusToMDR", "MARToZ_Bus"}},
        {'O', {"MCROM", "MC", "MCNext_Button", "MCDR_Busleitung"}},
        {'C', {"MC_Rechner", "MCAdressdatenbus", "CC_RegisterToMCAR", "NextMCAR_AdressrechnerToBus"}},
        {'B', {"Beschreibung", "Beschreibungsfeldüberschrift"}},
        {'S', {"Speedbar", "Speeddisplay", "Step_Delay_Überschrift"}},
        {'P', {"Power", "Grundzustand"}},
    };
    return t;
}

// "RAMOC|BSP" for the shown blocks and extras ("?" for a block shown only in part), then the six
// level marks and the marks of Beschreibungsfenster, Step_Delay, Power_Reset and Alles.
QString Stand(const DiagrammStand& s) {
    QString bild;
    for (const Teil& t : Teile()) {
        if (t.zeichen == 'B') bild += QLatin1Char('|');
        int an = 0;
        for (const char* n : t.namen) an += s.Sichtbar(n) ? 1 : 0;
        // With 7 names under 'R', 7 visible ones give "R", 1 to 6 give "?" and 0 give no
        // character. No expected string contains "?", so a half-shown block fails its row.
        if (an == static_cast<int>(t.namen.size())) bild += QLatin1Char(t.zeichen);
        else if (an > 0) bild += QLatin1Char('?');
    }
    bild += QLatin1Char(' ');
    for (const char* n : {"R0_7", "ALU_Register", "ALU_Reg_RAM", "ALU_Reg_RAM_ROM", "ALU_Reg_RAM_ROM_Adresse",
                          "Komplette_CPU"})
        bild += s.Aktion(n)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    bild += QLatin1Char(' ');
    for (const char* n : {"Beschreibungsfenster", "Step_Delay", "Power_Reset", "Alles"})
        bild += s.Aktion(n)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return bild;
}

}  // namespace

void DiagrammStufen::Klickfolgen_data() {
    QTest::addColumn<QStringList>("klicks");
    QTest::addColumn<QString>("erwartet");
    auto fall = [](const char* name, QStringList klicks, const char* erwartet) {
        QTest::newRow(name) << klicks << QString::fromLatin1(erwartet);
    };
    fall("start: nothing shown", {}, "| 000000 0000");
    fall("level 1 shows registers and power", {"R0_7"}, "R|P 100000 0010");
    fall("level 5 checks the complete CPU too", {"ALU_Reg_RAM_ROM_Adresse"}, "RAMOC|P 111111 0010");
    fall("complete CPU at level 5 hides all", {"ALU_Reg_RAM_ROM_Adresse", "Komplette_CPU"}, "| 000000 0000");
    // The marks equal those of level 5, so the extras tell the two apart: this click brings B, S
    // and P, whereas level 5 from level 0 brings P alone.
    fall("complete CPU at level 0 shows all", {"Komplette_CPU"}, "RAMOC|BSP 111111 1111");
    fall("complete CPU twice", {"Komplette_CPU", "Komplette_CPU"}, "| 000000 0000");
    // Clicking a checked item goes to the level below that item, not below the current one: at
    // level 4 the marks are 111100, and the second item then leads to 1, not 3.
    fall("level 4 then ALU item goes to level 1", {"ALU_Reg_RAM_ROM", "ALU_Register"}, "R|P 100000 0010");
    fall("checked item lowers to the level below", {"ALU_Reg_RAM", "ALU_Reg_RAM"}, "RA|P 110000 0010");
    fall("fifth item checked lowers to 4", {"ALU_Reg_RAM_ROM_Adresse", "ALU_Reg_RAM_ROM_Adresse"},
         "RAMO|P 111100 0010");
    // Alles gives 1111, the first R0_7 click goes to level 1 and the second back to 0. That clears
    // the marks of the three extras, while the fourth stays set.
    fall("level 0 hides the extras but keeps the Alles mark", {"Alles", "R0_7", "R0_7"}, "| 000000 0001");
    fall("levels 1 to 5 keep the extras", {"Alles", "R0_7", "ALU_Reg_RAM_ROM_Adresse", "ALU_Register"},
         "R|BSP 100000 1111");
    fall("Alles shows only the extras", {"Alles"}, "|BSP 000000 1111");
    fall("Alles twice hides them", {"Alles", "Alles"}, "| 000000 0000");
    fall("power alone at level 0", {"Power_Reset"}, "|P 000000 0010");
    fall("remark pane on and off", {"Beschreibungsfenster", "Step_Delay", "Beschreibungsfenster"},
         "|S 000000 0100");
    fall("power hidden under a level", {"ALU_Register", "Power_Reset"}, "RA| 110000 0000");
    fall("level from 0 shows power again", {"Power_Reset", "Power_Reset", "ALU_Reg_RAM"}, "RAM|P 111000 0010");
}

void DiagrammStufen::Klickfolgen() {
    QFETCH(QStringList, klicks);
    QFETCH(QString, erwartet);
    DiagrammStand s;
    // Puts every row on the same baseline, the locked diagram with nothing shown, which the row
    // without clicks checks by itself.
    s.diagramm->BedienelementeSperren();
    for (const QString& k : klicks) {
        QAction* a = s.Aktion(k.toLatin1().constData());
        QVERIFY2(a, qPrintable(k));
        a->trigger();
    }
    QCOMPARE(Stand(s), erwartet);
}

void DiagrammStufen::WerteBleibenBeimAusblenden() {
    DiagrammStand s;
    s.diagramm->BauteilnamenAnzeigen();
    s.maschine.GrundzustandHerstellen();
    // Hiding has to come before the phase step, since the test is about a value that arrives while
    // its field is invisible.
    s.diagramm->AllesAusblenden();
    s.maschine.Einzelphase();  // get phase writes X while hidden
    s.diagramm->AllesEinblenden();
    QVERIFY(s.Sichtbar("X_Register"));
    const QString x = static_cast<Wertfeld*>(s.diagramm->FeldWidget(Feld::X_Register))->text();
    // Eight characters and the closing H.
    QCOMPARE(x.size(), 9);
    QVERIFY(x.endsWith(QLatin1Char('H')));
}

void DiagrammStufen::FeldAusserhalbDesRahmensFolgtSeinemBlock() {
    // New and Open show everything and the window checks all levels; BedienelementeSperren undoes it.
    DiagrammStand s;
    s.diagramm->AllesEinblenden();
    for (int i = 1; i <= 6; ++i) s.diagramm->StufeSetzen(i, true);
    QCOMPARE(Stand(s), QStringLiteral("RAMOC|BSP 111111 1111"));
    s.diagramm->BedienelementeSperren();
    QCOMPARE(Stand(s), QStringLiteral("| 000000 0000"));
    // After the lock the reset button is enabled but not visible until the power block is.
    QVERIFY(s.W("Grundzustand")->isEnabled());
    QVERIFY(!s.Sichtbar("Grundzustand"));
}

QTEST_MAIN(DiagrammStufen)
#include "diagramm_stufen.moc"
