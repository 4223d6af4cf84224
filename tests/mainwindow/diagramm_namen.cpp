// Element names, captions per language, the lock state before the first reset and the wiring of
// the clock buttons and the step-delay slider.
#include "diagramm_fixture.h"
#include "wertfeld.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace trevolin;
using namespace trevolin::test;

// Checks the texts of the diagram and the state of its controls. Two sets of texts are involved:
// BauteilnamenAnzeigen writes element names into the value fields, while Beschriftungaendern
// writes the captions, and both follow Sprache in the machine state. The tests call these routines
// directly or through menu items and buttons, then read the widgets back. The last ones follow the
// controls from the locked state through the reset to the clock buttons and the slider.
class DiagrammNamen : public QObject {
    Q_OBJECT
private slots:
    void NamenJeSprache();
    void NamenAendernKeinenMaschinenwert();
    void EinzelphasetasteNenntDieAnstehendePhase();
    void RegisterbezeichnungFragtUndSchreibtDieAdresse();
    void BeschriftungJeSprache();
    void UngueltigeSpracheAendertNichts();
    void SperrenUndReset();
    void TaktknoepfeUndSchieber();
};

namespace {
// Reads the text from the widget itself, not through the machine's display interface. The field
// widgets have different classes, so each is tried in turn; "?" is returned when none fits or
// there is no widget, and then matches no expected text.
QString Angezeigt(const DiagrammStand& s, Feld f) {
    QWidget* w = s.diagramm->FeldWidget(f);
    if (auto* wf = qobject_cast<Wertfeld*>(w)) return wf->text();
    if (auto* k = qobject_cast<QPushButton*>(w)) return k->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
    if (auto* a = qobject_cast<Textanzeige*>(w)) return a->toPlainText();
    return QStringLiteral("?");
}
// The expected texts contain umlauts, so they have to be decoded as UTF-8.
QString U(const char* t) { return QString::fromUtf8(t); }
}  // namespace

void DiagrammNamen::NamenJeSprache() {
    struct Fall {
        Feld feld;
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        {Feld::IOSchalter, "IO-Schalter", "IO Switch"},     {Feld::ALU_FC, "ALU-FC", "ALU-FC"},
        {Feld::Allzweckregister0, "Program-Counter", "Program Counter"},
        {Feld::Allzweckregister5, "In-/Output Port IO", "In/Out Port IO"},
        {Feld::ByteAnzahl, "Byteanzahl", "Bytes"},          {Feld::MCAR_CC_Register, "CC", "CC"},
        {Feld::NextMCAR_Adressrechner, "Adresse", "Address"}, {Feld::MDR, "MDR-Inhalt", "MDR Value"},
        {Feld::MCDR_Adressrechner, "MCDR-Inhalt", "MCDR Value"}, {Feld::MnemonikLabel, "Mnemonik", "Mnemonic"},
        {Feld::Beschreibung, "Beschreibungsfenster", "Remark Window"},
        {Feld::MC_Operation, "MCAR:=MCAR+1+4xMCN", "MCAR:=MCAR+1+4xMCN"},
    };
    for (int sprache : {0, 1}) {
        DiagrammStand s(sprache);
        // The reset fills the fields with values first, so the names have something to replace.
        s.maschine.GrundzustandHerstellen();
        s.diagramm->BauteilnamenAnzeigen();
        for (const Fall& f : faelle) QCOMPARE(Angezeigt(s, f.feld), U(sprache == 0 ? f.deutsch : f.englisch));
        auto* r3 = qobject_cast<Wertfeld*>(s.diagramm->FeldWidget(Feld::Allzweckregister3));
        // Names are aligned to the left, values are centred. The same field is checked again after
        // the reset below.
        QCOMPARE(r3->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        // The heading of the field row and the step-delay display keep their texts.
        QCOMPARE(Angezeigt(s, Feld::Speeddisplay), QStringLiteral("0"));
        QVERIFY(Angezeigt(s, Feld::Bezeichnung_AktuellerMC).contains(QLatin1String("000H")));
        // A reset writes values again and centres the registers.
        s.maschine.GrundzustandHerstellen();
        QVERIFY(Angezeigt(s, Feld::Allzweckregister3).endsWith(QLatin1Char('H')));
        QCOMPARE(r3->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

void DiagrammNamen::NamenAendernKeinenMaschinenwert() {
    DiagrammStand s;
    s.maschine.GrundzustandHerstellen();
    // A full copy of the state, since the names may change only what is displayed.
    const Zustand vorher = s.zustand;
    s.diagramm->BauteilnamenAnzeigen();
    QCOMPARE(s.zustand.AllzweckregisterWert, vorher.AllzweckregisterWert);
    QCOMPARE(s.zustand.MDRZiffern, vorher.MDRZiffern);
    QVERIFY(s.zustand.AktuellerMikrocodebefehl == vorher.AktuellerMikrocodebefehl);
    // The MCDR box at the ROM shows a name, and the machine can read that back.
    QCOMPARE(s.Text(Feld::MCDR_Speicher), std::string("MCDR Value"));
    // One get phase writes its own fields; the registers still show names.
    s.maschine.Einzelphase();
    QVERIFY(Angezeigt(s, Feld::X_Register).endsWith(QLatin1Char('H')));
    QCOMPARE(Angezeigt(s, Feld::Allzweckregister1), QStringLiteral("Accumulator A"));
    QCOMPARE(Angezeigt(s, Feld::MAR), QStringLiteral("Address"));
}

void DiagrammNamen::EinzelphasetasteNenntDieAnstehendePhase() {
    struct Fall {
        int phase, sprache;
        const char* text;
    };
    // Phase holds the phase last finished, and the button names the one that follows: 1 gives
    // phase 2, 2 gives phase 3, and both 0 and 3 give phase 1. The ampersand marks the shortcut
    // key.
    const Fall faelle[] = {
        {0, 1, "Get Phase &1"}, {1, 1, "Calculate Phase &2"}, {2, 0, "Bringphase Phase &3"},
        {3, 0, "Holphase Phase &1"}, {1, 0, "Rechenphase Phase &2"},
    };
    for (const Fall& f : faelle) {
        DiagrammStand s(f.sprache);
        s.zustand.Phase = f.phase;
        s.diagramm->BauteilnamenAnzeigen();
        QCOMPARE(Angezeigt(s, Feld::Einzelphasetaste), U(f.text));
        // The text is spoilt on purpose, so the second comparison shows that Beschriftungaendern
        // writes the button as well.
        s.diagramm->FeldText(Feld::Einzelphasetaste, "x");
        s.diagramm->Beschriftungaendern();
        QCOMPARE(Angezeigt(s, Feld::Einzelphasetaste), U(f.text));
    }
}

void DiagrammNamen::RegisterbezeichnungFragtUndSchreibtDieAdresse() {
    struct Fall {
        const char* kopf;      // heading before the question
        const char* adresse;   // address of the current microinstruction
        Antwort antwort;
        const char* nachher;
    };
    // On Yes, the first ten characters of the heading stay and the next four are replaced by the
    // address. In "Microcode 000H:" the word and its space fill ten places, so 000H becomes 2A5H
    // and the colon remains. A heading without a colon does not gain one.
    const Fall faelle[] = {
        {"Microcode 000H:", "2A5H", Antwort::Ja, "Microcode 2A5H:"},
        {"Mikrocode 000H:", "3FFH", Antwort::Ja, "Mikrocode 3FFH:"},
        {"Microcode 2A5H", "2A5H", Antwort::Ja, "Microcode 2A5H"},
        {"Microcode 000H:", "2A5H", Antwort::Nein, "Microcode 000H:"},
        // Headings too short for an address at position 11 are padded, never read out of range.
        {"", "001H", Antwort::Ja, "          001H"},
        {"Mikrocode 0", "123H", Antwort::Ja, "Mikrocode 123H"},
    };
    for (const Fall& f : faelle) {
        DiagrammStand s;
        s.maschine.GrundzustandHerstellen();
        s.zustand.AktuellerMikrocodebefehl.Adresse = f.adresse;
        s.diagramm->FeldText(Feld::Beschreibungsfeldueberschrift, f.kopf);
        s.dialoge.antwort = f.antwort;
        // Kept for the No case, where the register must still show this text.
        const QString r2 = Angezeigt(s, Feld::Allzweckregister2);
        s.diagramm->RegisterbezeichnungClick();
        // One click asks exactly once, whichever answer is given.
        QCOMPARE(s.dialoge.fragen.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(s.dialoge.fragen[0]),
                 QStringLiteral("Insert Register Names|Shall the register values be overwritten by their names?"));
        QCOMPARE(Angezeigt(s, Feld::Beschreibungsfeldueberschrift), U(f.nachher));
        QCOMPARE(Angezeigt(s, Feld::Allzweckregister2),
                 f.antwort == Antwort::Ja ? QStringLiteral("Accumulator B") : r2);
    }
    // The menu item runs the same question (German here).
    DiagrammStand s(0);
    s.dialoge.antwort = Antwort::Nein;
    s.Aktion("Registerbezeichnung")->trigger();
    // Access with at() throws if the menu item asked nothing, instead of reading past the end.
    QCOMPARE(QString::fromStdString(s.dialoge.fragen.at(0)),
             U("Registerbezeichnung|Sollen die Registerbezeichnungen in die Register eingetragen werden?"));
}

void DiagrammNamen::BeschriftungJeSprache() {
    struct Fall {
        const char* name;
        const char* deutsch;
        const char* englisch;
    };
    // Some of these fields have a caption that differs from their element name: MDR reads "Value"
    // here but "MDR Value" after BauteilnamenAnzeigen. The two tables must not be merged.
    const Fall faelle[] = {
        {"MCROM", "Mikrocode-Befehlsspeicher", "Microcode Instruction Memory"},
        {"Taktgeberquarz", "Taktgeber", "Oscillator"},
        {"Flags", "CC-Reg.", "CC-Reg."},
        {"Power", "Power", "Power"},
        {"Dreiphasentakt", "3-&Phasentakt", "3-&Phase Tact"},
        {"Break_Point", "&Break-Point-Ablauf", "&Break Point Run"},
        {"IOSchalter_Button", "IO-Schalter", "IO Switch"},
        {"IOModus_Button", "Byte", "Byte"},
        {"Button_Maschinenbefehle", "Maschinenbefehle", "Machine Codes"},
        {"ROMModeLabel", "Lesend (fest)", "Read (fixed)"},
        {"NextMCAR_Adressrechner", "nächster MCAR-Inh.", "Next MCAR Value"},
        {"MDR", "Inhalt", "Value"},
        {"Allzweckregister(5)", "In-/Output-Port IO", "I/O Port IO"},
        {"Beschreibung", "Beschreibungsfenster", "Remarks"},
        {"Beschreibungsfeldüberschrift", "Mikrocode 000H:", "Microcode 000H:"},
        {"Bezeichnung_AktuellerMC", "Mikrocode-Anweisung 000H für die Phase 1:", "Microcode Instruction 000H in Phase 1:"},
        {"ALU_Chip", "32-Bit ALU", "32-Bit ALU"},
    };
    // Works like Angezeigt but also knows frames, whose title is their caption, because the
    // controls here are found by name and need not be fields.
    auto text = [](QWidget* w) -> QString {
        if (auto* r = qobject_cast<Rahmen*>(w)) return r->titel();
        if (auto* k = qobject_cast<QPushButton*>(w)) return k->text();
        if (auto* f = qobject_cast<Wertfeld*>(w)) return f->text();
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
        if (auto* a = qobject_cast<Textanzeige*>(w)) return a->toPlainText();
        return QStringLiteral("?");
    };
    DiagrammStand s;
    // German comes twice, so the change back from English is checked too.
    for (int sprache : {0, 1, 0}) {
        s.zustand.Sprache = sprache;
        s.diagramm->Beschriftungaendern();
        // Menu texts have a routine of their own; Beschriftungaendern is followed by it before
        // menus and controls are compared.
        s.diagramm->MenueBeschriftungaendern();
        for (const Fall& f : faelle) {
            QWidget* w = s.W(f.name);
            QVERIFY2(w, f.name);
            QCOMPARE(text(w), U(sprache == 0 ? f.deutsch : f.englisch));
        }
        QCOMPARE(s.diagramm->SimulationsstufeMenue()->title(), U(sprache == 0 ? "Si&mulationsstufe" : "Simulation &Level"));
        QCOMPARE(s.Aktion("ALU_Reg_RAM_ROM_Adresse")->text(),
                 U(sprache == 0 ? "... und &Mikrocode-Adressrechner" : "... and &Microcode Address Calculator"));
        QCOMPARE(s.diagramm->LinienanimationAktion()->text(),
                 U(sprache == 0 ? "&Leitungssimulation" : "&Circuit Simulation"));
    }
}

void DiagrammNamen::UngueltigeSpracheAendertNichts() {
    DiagrammStand s;
    s.maschine.GrundzustandHerstellen();
    const QString r0 = Angezeigt(s, Feld::Allzweckregister0);
    // Only 0 and 1 are languages. With 2 the routines must leave the texts alone, and the click
    // must not even ask its question.
    s.zustand.Sprache = 2;
    s.diagramm->BauteilnamenAnzeigen();
    s.diagramm->Beschriftungaendern();
    s.diagramm->RegisterbezeichnungClick();
    QCOMPARE(Angezeigt(s, Feld::Allzweckregister0), r0);
    QVERIFY(s.dialoge.fragen.empty());
}

void DiagrammNamen::SperrenUndReset() {
    // Controls that the lock has to disable. Button_MCDR is checked separately because it stays
    // disabled after the reset as well.
    const char* const kKnoepfe[] = {"Button_MCROM_MCAR", "Button_MCN", "Button_MAR", "Button_Register(7)",
                                    "MC_Button", "IOModus_Button", "Button_CC_Register_ALU",
                                    "Button_Maschinenbefehle", "Einzelphasetaste", "ExternerSpeicher",
                                    "Mikrocodespeicher", "Beschreibung", "Speedbar"};
    for (int erkundung : {1, 0}) {
        DiagrammStand s;
        s.zustand.ErkundungsmodusAktiv = erkundung;
        // Everything is shown first, so that the run buttons found hidden below were hidden by the
        // lock.
        s.diagramm->AllesEinblenden();
        s.diagramm->BedienelementeSperren();
        for (const char* n : kKnoepfe) QVERIFY2(!s.W(n)->isEnabled(), n);
        for (const char* n : {"Dreiphasentakt", "LoadIncExecZyklus", "Break_Point"}) {
            QVERIFY2(!s.W(n)->isEnabled(), n);
            // isHidden looks at the widget's own setting, so the result does not depend on the
            // test window, which is not shown here.
            QVERIFY2(s.W(n)->isHidden(), n);
        }
        // The reset button has to stay usable, as the click below is what ends the lock.
        for (const char* n : {"Grundzustand", "MCDR_Speicher", "MCDR_Adressrechner"}) QVERIFY2(s.W(n)->isEnabled(), n);
        QVERIFY(!s.W("Button_MCDR")->isEnabled());

        s.Aktion("Komplette_CPU")->trigger();
        QTest::mouseClick(static_cast<QPushButton*>(s.W("Grundzustand")), Qt::LeftButton);
        // 3 means a finished cycle, so the next step is a get phase.
        QCOMPARE(s.zustand.Phase, 3);
        for (const char* n : kKnoepfe) {
            // The slider depends on the exploration mode and is checked on its own after the loop.
            if (QLatin1String(n) == QLatin1String("Speedbar")) continue;
            QVERIFY2(s.W(n)->isEnabled(), n);
        }
        // Outside exploration mode the reset also shows the run buttons and frees the slider.
        QCOMPARE(s.W("Speedbar")->isEnabled(), erkundung == 0);
        QCOMPARE(s.Sichtbar("LoadIncExecZyklus"), erkundung == 0);
        QVERIFY(!s.W("Button_MCDR")->isEnabled());
    }
}

void DiagrammNamen::TaktknoepfeUndSchieber() {
    DiagrammStand s;
    // With exploration mode off, the reset shows the run buttons and enables the slider, which
    // this test needs.
    s.zustand.ErkundungsmodusAktiv = 0;
    s.diagramm->AllesEinblenden();
    s.maschine.GrundzustandHerstellen();
    QTest::mouseClick(static_cast<QPushButton*>(s.W("Einzelphasetaste")), Qt::LeftButton);
    // The step goes from 3 to 1. The three-phase button then starts in the middle of a cycle and
    // has to end at 3 again.
    QCOMPARE(s.zustand.Phase, 1);
    QCOMPARE(Angezeigt(s, Feld::Einzelphasetaste), QStringLiteral("Calculate Phase &2"));
    QTest::mouseClick(static_cast<QPushButton*>(s.W("Dreiphasentakt")), Qt::LeftButton);
    QCOMPARE(s.zustand.Phase, 3);
    auto* schieber = qobject_cast<QScrollBar*>(s.W("Speedbar"));
    QVERIFY(schieber);
    QCOMPARE(schieber->maximum(), 31);
    QCOMPARE(schieber->pageStep(), 3);
    // Setting the value emits the slider's signal at once, so display and delay can be checked
    // without running the event loop. Position 10 shows " 100", with a leading space, and stores a
    // delay of 259.
    schieber->setValue(10);
    QCOMPARE(Angezeigt(s, Feld::Speeddisplay), QStringLiteral(" 100"));
    QCOMPARE(s.zustand.Verzoegerung, 259);
    // The cycle run starts the timer; a second click stops it.
    s.zustand.Mnemoniks[2] = FesteBreite("LOAD-INC-EXECUTE", kMnemonikBreite);
    QTest::mouseClick(static_cast<QPushButton*>(s.W("LoadIncExecZyklus")), Qt::LeftButton);
    // The test clock only records the switch and never ticks, so the run makes no timer-driven
    // progress between the two clicks.
    QVERIFY(s.uhr.aktiv);
    QTest::mouseClick(static_cast<QPushButton*>(s.W("LoadIncExecZyklus")), Qt::LeftButton);
    QVERIFY(!s.uhr.aktiv);
}

QTEST_MAIN(DiagrammNamen)
#include "diagramm_namen.moc"
