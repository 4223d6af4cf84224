// Line animation: the lines a pending phase shows in their bus colour, the inactive colours, the
// option item and the all-lines routine.
#include "diagramm_fixture.h"
#include "leitungen.h"

#include <QtTest>

#include <set>

using namespace trevolin;
using namespace trevolin::test;

// Checks which connection lines the diagram draws in their active colour for each phase of a
// microinstruction. A test puts switch settings into the machine state, calls Leitungen with a
// phase number (1 get, 2 calculate, 3 put) and compares the sorted names of the active lines with
// an expected list. Further tests cover the menu option that stops the animation, the number of
// repaints, and colours surviving hiding and a language change.
class DiagrammLeitungen : public QObject {
    Q_OBJECT
private slots:
    void PhasenFaerbenNurIhreLinien_data();
    void PhasenFaerbenNurIhreLinien();
    void AusgeschalteteOptionZeigtAlleUndAendertNichts();
    void NurGeaenderteLinienWerdenNeuGezeichnet();
    void VersteckteLinienBehaltenIhreFarbe();
};

namespace {

// The switches of one microinstruction as text, one character per switch. In x, y and z the
// position is the register number, counted from 0: "01000001" in x switches R1 and R7 onto the X
// bus.
struct Befehl {
    const char* mc;
    const char* sprung;
    const char* x;
    const char* y;
    const char* z;
    const char* io;
    int alufc;
};

// Overwrites only the switches the lines depend on here. Colours do not change until Leitungen is
// called.
void Setzen(DiagrammStand& s, const Befehl& b) {
    Mikrocodebefehl& m = s.zustand.AktuellerMikrocodebefehl;
    m.MC = b.mc;
    m.MCN.Sprungmode = b.sprung;
    m.XBus = b.x;
    m.YBus = b.y;
    m.ZBus = b.z;
    m.IOSchalter.SetzeText(b.io);
    s.zustand.ALUFCWert = b.alufc;
}

// The lines in their active colour, by control name.
QStringList Aktiv(const DiagrammStand& s) {
    QStringList namen;
    // A line has to show either its active or its inactive colour. Anything else enters the list
    // as a "wrong colour" or "missing" entry, so the comparison fails and names the line.
    for (const LinienDaten& d : LinienTabelle()) {
        auto* l = qobject_cast<Leitung*>(s.W(LinienName(d)));
        if (!l) return {QStringLiteral("missing ") + LinienName(d)};
        if (l->farbe() == d.aktiv) namen << LinienName(d);
        else if (l->farbe() != InaktiveFarbe(d)) namen << QStringLiteral("wrong colour ") + LinienName(d);
    }
    namen.sort();
    return namen;
}

// Empty parts are dropped, so the constants below can end in a space and have further names
// appended. Sorting makes the comparison independent of the order in which names are written.
QStringList Liste(const char* namen) {
    QStringList l = QString::fromLatin1(namen).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    l.sort();
    return l;
}

// These lines are lit in the get phase whatever the switches say; the rows add the lines that
// depend on them. The same holds for the next two constants in their phases.
const char* const kHolen = "MCDR_Busleitung MCDR_SpeicherTOMCBus MCDR_AdressrechnerToMCBus MCDR_AdressrechnerToMCN "
                           "MCNtoMaske MCAR_SpeicherToBus MCAdressdatenbus MCAR_AdressrechnerToBus ";
const char* const kRechnen = "MCARToNextMCAR CC_RegisterToMCAR X_BusToALU Y_BusToALU ";
const char* const kBringen = "MCDR_SpeicherTOMCBus MCDR_BusToAktuellerMC MCDR_Busleitung NextMCAR_AdressrechnerToBus "
                             "MCAdressdatenbus MCAR_SpeicherToBus ";

}  // namespace

void DiagrammLeitungen::PhasenFaerbenNurIhreLinien_data() {
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("fall");
    QTest::addColumn<QStringList>("erwartet");
    // Instructions by row: 0 all off; 1 registers and IO switches; 2 "2" characters count as off.
    auto fall = [](const char* name, int phase, int befehl, QString zusatz, const char* basis) {
        // The number in "fall" is an index into befehle in the test function, so the rows there
        // must keep their order.
        QTest::newRow(name) << phase << befehl << Liste((QString::fromLatin1(basis) + zusatz).toLatin1().constData());
    };
    fall("get, nothing switched", 1, 0, QString(), kHolen);
    // MDR->MCOP runs over the Z bus, which is why Z lines light up in a get phase. The z switches
    // of this instruction are all 1, yet no Z_BusTORegister line is expected, since registers are
    // loaded in the put phase.
    fall("get, X R1 R7, Y R2, MDR->Y and MDR->MCOP", 1, 1,
         "RegisterToX_Bus(1) RegisterToX_Bus(7) X_Busleitung RegisterToY_Bus(2) Y_Busleitung Y_BusToMDR "
         "MDRToZ_Bus MCOP_AdressrechnerToZ_Bus Z_Busleitung",
         kHolen);
    fall("get, other characters than 1 are off", 1, 2, QString(), kHolen);
    fall("get, only MDR->Y lights the Y bus", 1, 3, "Y_BusToMDR Y_Busleitung", kHolen);
    fall("calculate, MC 00", 2, 0, "MCNToNextMCAR", kRechnen);
    // 64 and 63 are the two sides of a limit: CC_RegisterToALU lights from 64 upwards.
    fall("calculate, MC 11 jump 00, ALU 64", 2, 4, "MCOPtoMCALU FaktorToMCALU CC_RegisterToALU", kRechnen);
    fall("calculate, MC 11 jump 01, ALU 63", 2, 5,
         "MCOPtoMCALU FaktorToMCALU MaskeToMCALU MCAR_CC_RegistertoMCALU", kRechnen);
    fall("calculate, MC 11 jump 10", 2, 6, QString(), kRechnen);
    // The jump mode matters only with MC 11. With MC 10 the result is the same as with MC 00,
    // although the jump mode is 01.
    fall("calculate, MC 10 jump 01", 2, 7, "MCNToNextMCAR", kRechnen);
    fall("put, nothing switched", 3, 0, QString(), kBringen);
    // All x and y switches are 1 in this instruction, which checks that the put phase ignores
    // them.
    fall("put, Z into R0 and R5, MAR->Z", 3, 8,
         "Z_BusTORegister(0) Z_BusTORegister(5) Z_Busleitung Z_BusToZ_Register MARToZ_Bus", kBringen);
    fall("put, Z->MDR", 3, 9, "MDRToZ_Bus Z_Busleitung Z_BusToZ_Register", kBringen);
    fall("put, RAM bits light nothing", 3, 10, QString(), kBringen);
}

void DiagrammLeitungen::PhasenFaerbenNurIhreLinien() {
    QFETCH(int, phase);
    QFETCH(int, fall);
    QFETCH(QStringList, erwartet);
    const Befehl befehle[] = {
        {"00", "00", "00000000", "00000000", "00000000", "00000000", 0},
        {"00", "00", "01000001", "00100000", "11111111", "00011000", 0},
        {"00", "00", "02000000", "0x000000", "00000000", "000 2000", 0},
        {"00", "00", "00000000", "00000000", "00000000", "00010000", 0},
        {"11", "00", "00000000", "00000000", "00000000", "00000000", 64},
        {"11", "01", "00000000", "00000000", "00000000", "00000000", 63},
        {"11", "10", "00000000", "00000000", "00000000", "00000000", 127},
        {"10", "01", "00000000", "00000000", "00000000", "00000000", 0},
        {"00", "00", "11111111", "11111111", "10000100", "10000000", 0},
        {"00", "00", "00000000", "00000000", "00000000", "01000000", 0},
        {"00", "00", "00000000", "00000000", "00000000", "00000011", 0},
    };
    DiagrammStand s;
    s.diagramm->BedienelementeSperren();  // every line active first: the routine must reset them
    Setzen(s, befehle[fall]);
    // Row 6 uses ALU 127 without listing this line, so it is added here. Row 4 lists it already,
    // hence the removal of duplicates before sorting.
    if (phase == 2 && s.zustand.ALUFCWert >= 64) erwartet << QStringLiteral("CC_RegisterToALU");
    erwartet.removeDuplicates();
    erwartet.sort();
    s.diagramm->Leitungen(phase);
    QCOMPARE(Aktiv(s), erwartet);
}

void DiagrammLeitungen::AusgeschalteteOptionZeigtAlleUndAendertNichts() {
    DiagrammStand s;
    QStringList alle;
    for (const LinienDaten& d : LinienTabelle()) alle << LinienName(d);
    alle.sort();
    QAction* option = s.diagramm->LinienanimationAktion();
    QVERIFY(option->isChecked());
    s.diagramm->Leitungen(2);
    // Makes sure the starting point differs from "all active"; otherwise the check after switching
    // off would prove nothing.
    QVERIFY(Aktiv(s) != alle);
    option->trigger();  // off: every line at once
    QVERIFY(!option->isChecked());
    QCOMPARE(Aktiv(s), alle);
    s.diagramm->Leitungen(1);  // the phase routines change nothing while it is off
    QCOMPARE(Aktiv(s), alle);
    option->trigger();  // on again: nothing redrawn until the next routine
    QVERIFY(option->isChecked());
    QCOMPARE(Aktiv(s), alle);
    s.diagramm->Leitungen(3);
    QCOMPARE(Aktiv(s), Liste(kBringen));
    // After a reset the lines of the get phase are shown.
    s.maschine.GrundzustandHerstellen();
    QCOMPARE(Aktiv(s), Liste(kHolen));
}

void DiagrammLeitungen::NurGeaenderteLinienWerdenNeuGezeichnet() {
    DiagrammStand s;
    s.fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.fenster.get()));
    s.diagramm->AllesEinblenden();
    s.diagramm->Leitungen(1);
    // Lets the paints already pending finish before counting begins.
    QTest::qWait(30);
    // Count paints of every line for further phases.
    struct Zaehler : QObject {
        // One counter serves all lines, so n is the sum of their paints. Returning false lets each
        // event go on to its line.
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    };
    Zaehler linien;
    for (Leitung* l : s.diagramm->findChildren<Leitung*>()) l->installEventFilter(&linien);
    s.diagramm->Leitungen(1);  // same phase, same switches: nothing changes
    QTest::qWait(30);
    QCOMPARE(linien.n, 0);
    // A whole three-phase step between two paints ends where it began: no line repaints.
    s.diagramm->Leitungen(2);
    // The event loop does not run between these three calls, so no paint can be delivered for the
    // colours in between.
    s.diagramm->Leitungen(3);
    s.diagramm->Leitungen(1);
    QTest::qWait(30);
    QCOMPARE(linien.n, 0);
    s.diagramm->Leitungen(2);
    QTest::qWait(30);
    // Get leaves 8 lines, calculate lights 5: 13 lines change, the rest stay untouched.
    QVERIFY2(linien.n > 0 && linien.n <= 13, qPrintable(QString::number(linien.n)));
}

void DiagrammLeitungen::VersteckteLinienBehaltenIhreFarbe() {
    DiagrammStand s;
    s.diagramm->BedienelementeSperren();
    // All lines were active before, and the put phase leaves a mixture of active and inactive
    // ones. A later reset in either direction would therefore show up.
    s.diagramm->Leitungen(3);
    const QStringList vorher = Aktiv(s);
    s.diagramm->AllesEinblenden();
    s.diagramm->AllesAusblenden();
    s.zustand.Sprache = 0;
    s.diagramm->Beschriftungaendern();
    QCOMPARE(Aktiv(s), vorher);
}

QTEST_MAIN(DiagrammLeitungen)
#include "diagramm_leitungen.moc"
