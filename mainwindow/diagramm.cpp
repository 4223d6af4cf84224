/*
 * Builds the CPU diagram as a tree of frames, fields, buttons and lines and keeps it in step with
 * the machine. The builders enter each control by name in one table, and value fields also by
 * `Feld` together with their last text. Values come in through `FeldText` and `Leitungen`; clicks
 * go out through `Geklickt` to the machine, to the field editors or as a signal. Menus show and
 * hide blocks by the same control names. The inner struct holds this shared state; its back
 * pointer must be set before building, and frames must exist before the lines that lie in them.
 */
#include "diagramm.h"
#include "farben.h"

#include "erklaerungen.h"
#include "feldbuttons.h"
#include "geometrie.h"
#include "leitungen.h"
#include "maschine.h"
#include "schriften.h"
#include "wertfeld.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <initializer_list>
#include <memory>

namespace trevolin {

namespace {

using namespace farbe;

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Blocks of the diagram and the three extras.
enum class Block { Register, ALU, RAM, ROM, Adressrechner, Beschreibung, StepDelay, Power };

// Controls outside the frames that each show and hide operation switches with its frame(s).
const char* const kRegisterTeile[] = {"Taktgeberquarz", "Register", "X_Bus", "X_Bus_Button", "Y_Bus",
                                      "Y_Bus_Button", "Z_Bus", "Z_Bus_Button", "Bezeichnung_AktuellerMC",
                                      "AnstehendePhaseLabel"};
// Only frames and controls outside them need a name here: X_Register, for example, lies in
// ALU_Chip and Qt hides it with its parent. The frame Flags stands apart from ALU_Chip and is
// therefore listed itself.
const char* const kALUTeile[] = {"ALU_Chip", "Flags", "ALU_FC", "ALU_FC_Button", "CC_RegisterToALU",
                                 "X_Busleitung", "X_BusToALU", "Y_Busleitung", "Y_BusToALU", "Z_Busleitung",
                                 "Z_BusToZ_Register"};
const char* const kRAMTeile[] = {"RAM", "IOSchalter", "IOSchalter_Button", "IOModus", "IOModus_Button",
                                 "MDRToZ_Bus", "MARToZ_Bus", "Y_BusToMDR"};
const char* const kROMTeile[] = {"MCROM", "MC", "MC_Button", "MCNext", "MCNext_Button",
                                 "MCDR_SpeicherTOMCBus", "MCDR_BusToAktuellerMC", "MCDR_Busleitung"};
// After the frame come lines, whose control names are made by `LinienName`, so an entry here has
// to match what that function returns.
const char* const kAdressrechnerTeile[] = {"MC_Rechner", "MCDR_AdressrechnerToMCBus", "MCAR_SpeicherToBus",
                                           "MCAR_AdressrechnerToBus", "MCAdressdatenbus",
                                           "NextMCAR_AdressrechnerToBus", "MCOP_AdressrechnerToZ_Bus",
                                           "MCARToNextMCAR", "CC_RegisterToMCAR", "MCOPtoMCALU"};
const char* const kBeschreibungTeile[] = {"Beschreibungsfeldüberschrift", "Beschreibung"};
const char* const kStepDelayTeile[] = {"Step_Delay_Überschrift", "Speeddisplay", "Speedbar"};
const char* const kPowerTeile[] = {"Power"};

// The six level items and the visibility items, with their design captions.
const char* const kStufen[6] = {"R0_7", "ALU_Register", "ALU_Reg_RAM", "ALU_Reg_RAM_ROM",
                                "ALU_Reg_RAM_ROM_Adresse", "Komplette_CPU"};

struct Menuetext {
    const char* name;
    const char* deutsch;
    const char* englisch;
};
// Step_Delay and Power_Reset have no entry and so keep the captions from `MenuesBauen` in either
// language.
const Menuetext kMenuetexte[] = {
    {"Simulationsstufe", "Si&mulationsstufe", "Simulation &Level"},
    {"R0_7", "&Register", "&Register"},
    {"ALU_Register", "... und ALU", "... and A&LU"},
    {"ALU_Reg_RAM", "... und RAM", "... and R&AM"},
    {"ALU_Reg_RAM_ROM", "... und Mikrocode-R&OM", "... and Microcode R&OM"},
    {"ALU_Reg_RAM_ROM_Adresse", "... und &Mikrocode-Adressrechner", "... and &Microcode Address Calculator"},
    {"Komplette_CPU", "&komplette CPU", "&Complete CPU"},
    {"Sichtbarkeit", "Si&chtbarkeit", "&Visibility"},
    {"Registerbezeichnung", "&Registerbezeichnungen", "&Register Names"},
    {"Beschreibungsfenster", "&Beschreibungsfenster", "Remark &Window"},
    {"Alles", "&Alles sichtbar", "&All Visible"},
    {"LeitungssimulationMenue", "&Leitungssimulation", "&Circuit Simulation"},
};

// Names written into the value fields (element names), in the order they are written.
struct Name {
    Feld feld;
    const char* deutsch;
    const char* englisch;
};
const Name kZeilenNamen[] = {
    {Feld::MC, "MC", "MC"},           {Feld::MCNext, "MCNext", "MCNext"}, {Feld::ALU_FC, "ALU-FC", "ALU-FC"},
    {Feld::X_Bus, "X-Bus", "X-Bus"},  {Feld::Y_Bus, "Y-Bus", "Y-Bus"},    {Feld::Z_Bus, "Z-Bus", "Z-Bus"},
    {Feld::IOSchalter, "IO-Schalter", "IO Switch"}, {Feld::IOModus, "Ft", "Ft"},
};
const char* const kRegisterNamen[8][2] = {
    {"Program-Counter", "Program Counter"}, {"Akkumulator A", "Accumulator A"},
    {"Akkumulator B", "Accumulator B"},     {"LOOP-Index I", "LOOP Index I"},
    {"Hilfsregister AUX", "Auxiliary Reg. AUX"}, {"In-/Output Port IO", "In/Out Port IO"},
    {"Data-Pointer DP", "Data Pointer DP"}, {"Stack-Pointer SP", "Stack Pointer SP"},
};
const Name kUebrigeNamen[] = {
    {Feld::ALU_Operation, "Operation", "Operation"},
    {Feld::Z_Register, "z-Register", "z-Register"},
    {Feld::Y_Register, "y-Register", "y-Register"},
    {Feld::X_Register, "x-Register", "x-Register"},
    {Feld::CC_Register_ALU, "Flags", "Flags"},
    {Feld::ByteAnzahl, "Byteanzahl", "Bytes"},
    {Feld::IOStatus, "I/O-Status", "I/O Status"},
    {Feld::CC_Register, "Flags", "Flags"},
    {Feld::MCAR_CC_Register, "CC", "CC"},
    {Feld::MAR, "Adresse", "Address"},
    {Feld::MDR, "MDR-Inhalt", "MDR Value"},
    {Feld::MCAR_Speicher, "Adresse", "Address"},
    {Feld::MCAR_Adressrechner, "Adresse", "Address"},
    {Feld::NextMCAR_Adressrechner, "Adresse", "Address"},
    {Feld::MCN, "MCN-Adresse", "MCN Address"},
    {Feld::MCAR_Maske, "Maske", "Mask"},
    {Feld::MCAR_Faktor, "Faktor 1/0", "Factor 1/0"},
    {Feld::MC_Operation, "MCAR:=MCAR+1+4xMCN", "MCAR:=MCAR+1+4xMCN"},
    {Feld::MCDR_Speicher, "MCDR-Inhalt", "MCDR Value"},
    {Feld::MCDR_Adressrechner, "MCDR-Inhalt", "MCDR Value"},
    {Feld::MCOP, "MCOP", "MCOP"},
    {Feld::MnemonikLabel, "Mnemonik", "Mnemonic"},
    {Feld::Beschreibung, "Beschreibungsfenster", "Remark Window"},
};

// Captions of the relabelling: value fields first (they show these names until written again).
const Name kBeschriftungFelder[] = {
    {Feld::MCAR_Speicher, "Adresse", "Address"},
    {Feld::MCDR_Speicher, "MCDR-Inhalt", "MCDR Value"},
    {Feld::MCN, "MCN-Adresse", "MCN Address"},
    {Feld::MCAR_Adressrechner, "Adresse", "Address"},
    {Feld::NextMCAR_Adressrechner, "nächster MCAR-Inh.", "Next MCAR Value"},
    {Feld::MCAR_Faktor, "Faktor 1/0", "Factor 1/0"},
    {Feld::MCAR_Maske, "Maske", "Mask"},
    {Feld::MCDR_Adressrechner, "MCDR-Inhalt", "MCDR Value"},
    {Feld::MnemonikLabel, "Mnemonik", "Mnemonic"},
    {Feld::Bezeichnung_AktuellerMC, "Mikrocode-Anweisung 000H für die Phase 1:", "Microcode Instruction 000H in Phase 1:"},
    {Feld::MC, "MC", "MC"},
    {Feld::MCNext, "MCNext", "MCNext"},
    {Feld::ALU_FC, "ALU-FC", "ALU FC"},
    {Feld::X_Bus, "X-Bus", "X Bus"},
    {Feld::Y_Bus, "Y-Bus", "Y Bus"},
    {Feld::Z_Bus, "Z-Bus", "Z Bus"},
    {Feld::IOSchalter, "IO-Schalter", "IO Switch"},
    {Feld::IOModus, "Ft", "Ft"},
    {Feld::CC_Register, "Flags", "Flags"},
    {Feld::MCAR_CC_Register, "Flags", "Flags"},
    {Feld::CC_Register_ALU, "Flags", "Flags"},
    {Feld::Z_Register, "z-Register", "z Register"},
    {Feld::Y_Register, "y-Register", "y Register"},
    {Feld::X_Register, "x-Register", "x Register"},
    {Feld::Beschreibung, "Beschreibungsfenster", "Remarks"},
    // The German heading holds its address at position 11 like the English one.
    {Feld::Beschreibungsfeldueberschrift, "Mikrocode 000H:", "Microcode 000H:"},
    {Feld::MAR, "Adresse", "Address"},
    {Feld::MDR, "Inhalt", "Value"},
    {Feld::ByteAnzahl, "Byteanzahl", "Bytes"},
    {Feld::IOStatus, "I/O-Status", "I/O Status"},
    {Feld::LoadIncExecZyklus, "&Load-Inc.-Execute-Zyklus", "&Load-Inc.-Execute-Cycle"},
    {Feld::Break_Point, "&Break-Point-Ablauf", "&Break Point Run"},
};
// Indexed directly with `Sprache`, which is why `Beschriftungaendern` returns beforehand for a
// value other than 0 or 1.
const char* const kBeschriftungRegister[8][2] = {
    {"Program-Counter", "Program Counter"}, {"Akkumulator A", "Accumulator A"},
    {"Akkumulator B", "Accumulator B"},     {"LOOP-Index I", "LOOP-Index I"},
    {"Hilfsregister AUX", "Auxiliary Reg. AUX"}, {"In-/Output-Port IO", "I/O Port IO"},
    {"Data-Pointer DP", "Data Pointer DP"}, {"Stack-Pointer SP", "Stack Pointer SP"},
};
// Captions of frames, labels and buttons (by control name).
const Menuetext kBeschriftungSonst[] = {
    {"ROMFormatLabel", "49 Bit (fest)", "49 Bit (fixed)"},
    {"ROMModeLabel", "Lesend (fest)", "Read (fixed)"},
    {"MCROM", "Mikrocode-Befehlsspeicher", "Microcode Instruction Memory"},
    {"MC_Rechner", "Mikrocode-Adress-Rechner", "Microcode Address Calculator"},
    {"Button_Maschinenbefehle", "Maschinenbefehle", "Machine Codes"},
    {"IOSchalter_Button", "IO-Schalter", "IO Switch"},
    {"RAM", "Externes RAM", "External RAM"},
    {"Taktgeberquarz", "Taktgeber", "Oscillator"},
    {"Dreiphasentakt", "3-&Phasentakt", "3-&Phase Tact"},
    {"Register", "32-Bit Register", "32-Bit Register"},
    {"ALU_Chip", "32-Bit ALU", "32-Bit ALU"},
};

// Field buttons handled by the field editors.
bool IstFeldbutton(const QString& name) {
    // Built once, at the first call. The register buttons carry their number in the name,
    // Button_Register(0) to Button_Register(7), so the prefix decides for them.
    static const QStringList kButtons = {
        "Button_MCROM_MCAR", "Button_MCN", "Button_MCAR_MCAR", "Button_MCAR_Next", "Button_MCOP",
        "Button_Maske", "Button_CC", "Button_MAR", "Button_MDR", "Button_CC_Register", "Button_X_Register",
        "Button_Y_Register", "Button_Z_Register", "Button_CC_Register_ALU", "MC_Button", "MCNext_Button",
        "ALU_FC_Button", "X_Bus_Button", "Y_Bus_Button", "Z_Bus_Button", "IOSchalter_Button", "IOModus_Button"};
    return kButtons.contains(name) || name.startsWith(QLatin1String("Button_Register("));
}

}  // namespace

// ====================================================================== construction

struct Diagramm::Impl {
    // The widget itself: parent of what lies outside the frames, and context object of the
    // connections, which end with it.
    Diagramm* d = nullptr;
    Maschine* maschine = nullptr;
    // Points to the state held by the machine and is not owned; the machine must outlive the
    // diagram.
    Zustand* z = nullptr;

    // Object name to control. The entries are not owned: Qt deletes the controls with their
    // parents.
    QHash<QString, QWidget*> elemente;
    // Null where a `Feld` has no control; `Setzen`, `FeldWidget` and `AngezeigterText` check for
    // that.
    std::array<QWidget*, static_cast<std::size_t>(Feld::Anzahl)> felder{};
    // The last text given to each field, CR LF included, even where the control gets it with plain
    // LF.
    std::array<std::string, static_cast<std::size_t>(Feld::Anzahl)> feldtexte{};
    // `LinienBauen` has to fill every slot, as the colouring uses the pointers without a null
    // check.
    std::array<Leitung*, kLinienAnzahl> linien{};

    QMenu* stufenMenue = nullptr;
    QMenu* sichtMenue = nullptr;
    std::array<QAction*, 6> stufen{};
    QAction* registerbezeichnung = nullptr;
    QAction* beschreibungsfenster = nullptr;
    QAction* stepDelay = nullptr;
    QAction* powerReset = nullptr;
    QAction* alles = nullptr;
    QAction* linienanimation = nullptr;

    QFont fensterSchrift = Schrift("Arial", 8.25, true);
    QFont rahmenSchrift = Schrift("Arial", 9, true);
    QFont feldSchrift = Schrift("Courier New", 9, false);
    QFont labelSchrift = Schrift("Arial", 8.25, true);
    QFont knopfSchrift = Schrift("Arial", 9, false);
    QFont schmalSchrift = Schrift("Arial Narrow", 8.25, false);
    QFont arial9 = Schrift("Arial", 9, false);
    QFont arial9fett = Schrift("Arial", 9, true);

    // Object name and table key must agree, because `eventFilter` and `Erklaerend` read the first,
    // while showing, hiding and lookup use the second.
    void Merken(QWidget* w, const QString& name) {
        w->setObjectName(name);
        elemente.insert(name, w);
    }

    // Places are in twips from the parent's corner; `PxRechteck` turns them into pixels. At 96
    // dots per inch, 15 twips are one pixel, as 1440 twips make an inch.
    Rahmen* NeuerRahmen(const char* name, int l, int t, int b, int h, const char* titel) {
        auto* r = new Rahmen(d);
        Merken(r, Q(name));
        r->setGeometry(PxRechteck(l, t, b, h));
        r->setFont(rahmenSchrift);
        r->setTitel(Q(titel));
        return r;
    }

    // Also the base of `NeuesFeld`. Labels on the calculator pictures pass an invalid QColor() as
    // background, and those with changing text pass an empty text and are registered afterwards
    // with `FeldMerken`.
    Wertfeld* NeuesLabel(QWidget* eltern, const QString& name, int l, int t, int b, int h, const QString& text,
                         const QColor& hinten, const QFont& schrift, const QColor& vorne, bool rand) {
        auto* w = new Wertfeld(eltern);
        Merken(w, name);
        w->setGeometry(PxRechteck(l, t, b, h));
        w->setFont(schrift);
        w->setHintergrund(hinten);
        w->setTextfarbe(vorne);
        w->setRand(rand);
        w->setText(text);
        return w;
    }

    // A value field: bordered, centred "Courier New" 9 on the colour of its bus; it explains itself.
    Wertfeld* NeuesFeld(QWidget* eltern, Feld feld, const QString& name, int l, int t, int b, int h,
                        const char* text, const QColor& hinten) {
        // Created empty, then filled through `FeldMerken`, so that `feldtexte` and the control
        // hold the same text from the start.
        Wertfeld* w = NeuesLabel(eltern, name, l, t, b, h, QString(), hinten, feldSchrift, Qt::black, true);
        FeldMerken(feld, w, text);
        Erklaerend(w);
        return w;
    }

    // The control is entered before the text is set, because `Setzen` does nothing for a field
    // without a control.
    void FeldMerken(Feld feld, QWidget* w, const char* text) {
        felder[static_cast<std::size_t>(feld)] = w;
        Setzen(feld, text);
    }

    QPushButton* NeuerKnopf(QWidget* eltern, const QString& name, int l, int t, int b, int h, const char* text,
                            const QFont& schrift) {
        auto* k = new QPushButton(Q(text), eltern);
        Merken(k, name);
        k->setGeometry(PxRechteck(l, t, b, h));
        k->setFont(schrift);
        k->setFocusPolicy(Qt::TabFocus);
        k->setAutoDefault(false);
        // The name is captured by value and outlives this call; `Geklickt` decides by it alone
        // what the click does.
        QObject::connect(k, &QPushButton::clicked, d, [this, name] { Geklickt(name); });
        return k;
    }

    // The remark box: an editor's text box with both scroll bars (it is only read here).
    QPlainTextEdit* NeuesTextfeld(QWidget* eltern, Feld feld, const char* name, int l, int t, int b, int h,
                                  const char* text) {
        auto* e = new QPlainTextEdit(eltern);
        Merken(e, Q(name));
        e->setGeometry(PxRechteck(l, t, b, h));
        e->setFont(feldSchrift);
        e->setReadOnly(true);
        // A line of the remark stays one line; longer ones are reached with the horizontal bar.
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setFrameShape(QFrame::Box);
        e->setLineWidth(1);
        e->document()->setDocumentMargin(1);
        // The pointer is set on the viewport, since that is the widget under the mouse in a scroll
        // area and it has the text pointer by default.
        e->viewport()->setCursor(Qt::ArrowCursor);
        FeldMerken(feld, e, text);
        return e;
    }

    // A microinstruction text box: olive, one or more lines, a horizontal scroll bar.
    Textanzeige* NeueTextanzeige(QWidget* eltern, Feld feld, const char* name, int l, int t, int b, int h,
                                 const char* text) {
        auto* e = new Textanzeige(eltern);
        Merken(e, Q(name));
        e->setFont(feldSchrift);
        e->setHintergrund(kOliv);
        e->setGeometry(PxRechteck(l, t, b, h));
        FeldMerken(feld, e, text);
        return e;
    }

    // Needs the object name already set: it picks the pointer here, and `eventFilter` later hands
    // it to `ErklaerungZeigen` to tell which control was clicked.
    void Erklaerend(QWidget* w) {
        const QString name = w->objectName();
        if (name == QLatin1String("MnemonikLabel")) return;
        w->installEventFilter(d);
        // The caption labels on the calculator pictures explain themselves with the normal pointer;
        // without a pointer of their own they would show the one of the picture beneath them.
        w->setCursor(ZeigtErklaerungsZeiger(name) ? ErklaerungsZeiger() : QCursor(Qt::ArrowCursor));
    }

    void Bauen();
    void BlockROM();
    void BlockAdressrechner();
    void BlockRAM();
    void BlockRegister();
    void BlockALU();
    void Feldzeile();
    void Extras();
    void LinienBauen();
    void MenuesBauen();

    // Display.
    void Setzen(Feld feld, const std::string& text);
    void Setzen(Feld feld, const char* text) { Setzen(feld, std::string(text)); }
    void Geklickt(const QString& name);

    // Show and hide.
    void Einblenden(Block b, bool an);
    // A name without a control is skipped, so a misspelt entry shows up only as a part that does
    // not follow its block.
    void Teile(const char* const* namen, std::size_t n, bool an) {
        for (std::size_t i = 0; i < n; ++i)
            if (QWidget* w = elemente.value(Q(namen[i]))) w->setVisible(an);
    }
    // For example, 3 marks the items 0, 1 and 2 and clears the rest, while 5 marks all six.
    // setChecked does not emit triggered, so `StufeKlick` is not entered again.
    void StufenMarken(int anzahl) {  // the first `anzahl` of the first five; Komplette_CPU with the fifth
        for (int i = 0; i < 5; ++i) stufen[static_cast<std::size_t>(i)]->setChecked(i < anzahl);
        stufen[5]->setChecked(anzahl >= 5);
    }
    void StufeKlick(int item, bool vorherGesetzt);
    void AllesEin();
    void AllesAus();
    void Extras(bool an) {
        Einblenden(Block::Beschreibung, an);
        Einblenden(Block::StepDelay, an);
        Einblenden(Block::Power, an);
    }

    // Lines.
    void LinienFaerben(const std::array<bool, kLinienAnzahl>& aktiv) {
        // Table row and line are matched by index, so the rows must stand in the order of `Linie`,
        // the index under which `LinienBauen` stores the lines.
        const auto& tabelle = LinienTabelle();
        for (int i = 0; i < kLinienAnzahl; ++i) {
            const LinienDaten& t = tabelle[static_cast<std::size_t>(i)];
            linien[static_cast<std::size_t>(i)]->setFarbe(aktiv[static_cast<std::size_t>(i)] ? t.aktiv : InaktiveFarbe(t));
        }
    }

    void NamenSchreiben();  // steps 2 to 5 of the element names
    QString Sprachtext(const char* deutsch, const char* englisch) const {
        return Q(z->Sprache == 0 ? deutsch : englisch);
    }
};

// The order matters: among siblings in Qt a later one lies on top, the lines need their frames to
// exist, and raising the fields must come before the lines are built.
void Diagramm::Impl::Bauen() {
    d->setFont(fensterSchrift);
    QPalette pal = d->palette();
    pal.setColor(QPalette::Window, kFenstergruen);
    d->setPalette(pal);
    d->setAutoFillBackground(true);
    d->setFixedSize(PxRechteck(0, 0, 9330, 6150).size());

    BlockROM();
    BlockAdressrechner();
    BlockRAM();
    BlockRegister();
    BlockALU();
    Feldzeile();
    Extras();
    // Opaque value fields lie above the buttons they touch (the places overlap by a pixel here and
    // there), so that a new value repaints the field alone; the lines lie above everything.
    for (Wertfeld* f : d->findChildren<Wertfeld*>()) {
        // AnstehendePhaseLabel is left out because it is the backdrop of the bottom row: raised,
        // it would cover the row's buttons, which are not raised themselves.
        if (f->testAttribute(Qt::WA_OpaquePaintEvent) && f->objectName() != QLatin1String("AnstehendePhaseLabel")) f->raise();
    }
    LinienBauen();
    MenuesBauen();
}

void Diagramm::Impl::BlockROM() {
    Rahmen* r = NeuerRahmen("MCROM", 240, 60, 3375, 1515, "Mikrocode-Befehlsspeicher");
    NeuerKnopf(r, Q("Mikrocodespeicher"), 1800, 240, 1515, 375, "R&OM", knopfSchrift);
    NeuesLabel(r, Q("Bezeichnung7"), 90, 300, 555, 195, Q("Mode:"), kGrau, labelSchrift, Qt::white, false);
    NeuesLabel(r, Q("ROMModeLabel"), 660, 300, 1155, 195, Q("Lesend (fest)"), kHellgrau, labelSchrift, Qt::white, false);
    NeuesLabel(r, Q("Bezeichnung9"), 60, 660, 675, 195, Q("Format:"), kGrau, labelSchrift, Qt::white, false);
    NeuesLabel(r, Q("ROMFormatLabel"), 720, 660, 1035, 195, Q("49 Bit (fest)"), kHellgrau, labelSchrift, Qt::white, false);
    NeuerKnopf(r, Q("Button_MCROM_MCAR"), 1800, 660, 675, 285, "MCAR", knopfSchrift);
    NeuesFeld(r, Feld::MCAR_Speicher, Q("MCAR_Speicher"), 2460, 630, 855, 285, "Adresse", kRot);
    NeueTextanzeige(r, Feld::MCDR_Speicher, "MCDR_Speicher", 60, 930, 2325, 540, "MCDR-Inhalt");
    QPushButton* mcdr = NeuerKnopf(r, Q("Button_MCDR"), 2400, 960, 945, 525, "MCDR", knopfSchrift);
    // `Geklickt` has no branch for this name, so even an enabled button would do nothing.
    mcdr->setEnabled(false);
}

// Built from top to bottom as the frame shows it. The three calculator pictures are parents of
// their labels, so these labels are placed from the picture's corner and are hidden with it.
void Diagramm::Impl::BlockAdressrechner() {
    Rahmen* r = NeuerRahmen("MC_Rechner", 240, 1680, 3375, 3855, "Mikrocode-Adress-Rechner");
    NeuesFeld(r, Feld::MCN, Q("MCN"), 60, 210, 1695, 285, "MCN-Adresse", kRot);
    NeuerKnopf(r, Q("Button_MCN"), 1770, 240, 195, 255, "<", knopfSchrift);
    NeuerKnopf(r, Q("Button_MCAR_MCAR"), 2040, 240, 195, 255, ">", knopfSchrift);
    NeuesFeld(r, Feld::MCAR_Adressrechner, Q("MCAR_Adressrechner"), 2220, 210, 1095, 285, "Adresse", kRot);

    auto* oben = new ALUBild(true, r);
    Merken(oben, Q("ObereMCARALU"));
    oben->setGeometry(PxRechteck(780, 600, 2415, 555));
    Erklaerend(oben);
    // A label on the picture gets its own event filter: the click goes to the topmost widget, so
    // the label explains itself and not the picture beneath.
    Erklaerend(NeuesLabel(oben, Q("ALUMCNLabel"), 300, 60, 495, 195, Q("MCN"), QColor(), labelSchrift, Qt::white, false));
    Erklaerend(NeuesLabel(oben, Q("ALUMCARLabel"), 1560, 60, 615, 195, Q("MCAR"), QColor(), labelSchrift, Qt::white, false));
    // Not made with `NeuesFeld`, as it has no border and no background colour; creating,
    // registering and explaining are therefore done singly.
    Wertfeld* op = NeuesLabel(oben, Q("MC_Operation"), 0, 300, 2295, 195, QString(), QColor(), feldSchrift, Qt::black, false);
    FeldMerken(Feld::MC_Operation, op, "MCAR:=MCAR+1+4xMCN");
    Erklaerend(op);

    NeuerKnopf(r, Q("Button_MCAR_Next"), 180, 1200, 1095, 255, "Next-MCAR", knopfSchrift);
    NeuesFeld(r, Feld::NextMCAR_Adressrechner, Q("NextMCAR_Adressrechner"), 1260, 1170, 2055, 285,
              "nächster MCAR-Inh.", kRot);

    auto* unten = new ALUBild(false, r);
    Merken(unten, Q("UnterMCARALU"));
    unten->setGeometry(PxRechteck(780, 1500, 2415, 555));
    Erklaerend(unten);
    Erklaerend(NeuesLabel(unten, Q("mal4Label"), 480, 360, 495, 195, Q("x 4"), QColor(), labelSchrift, Qt::white, false));
    Erklaerend(NeuesLabel(unten, Q("ALUMCOPLabel"), 1440, 360, 615, 195, Q("MCOP"), QColor(), labelSchrift, Qt::white, false));

    NeuesFeld(r, Feld::MCAR_Faktor, Q("MCAR_Faktor"), 780, 2130, 1035, 285, "Faktor 1/0", kRot);
    NeuerKnopf(r, Q("Button_MCOP"), 1860, 2160, 195, 255, ">", knopfSchrift);
    NeuesFeld(r, Feld::MCOP, Q("MCOP"), 2040, 2130, 1275, 285, "MCOP", kRot);

    auto* vergleich = new ALUBild(false, r);
    Merken(vergleich, Q("CompareMCARALU"));
    vergleich->setGeometry(PxRechteck(720, 2460, 2055, 435));
    Erklaerend(vergleich);
    Erklaerend(NeuesLabel(vergleich, Q("MaskenALULabel"), 60, 60, 1935, 195, Q("(Maske AND CC)<>0"), QColor(),
                          labelSchrift, Qt::white, false));

    NeuesFeld(r, Feld::MCAR_Maske, Q("MCAR_Maske"), 420, 2970, 675, 285, "Maske", kRot);
    NeuerKnopf(r, Q("Button_Maske"), 1080, 3000, 195, 255, "<", knopfSchrift);
    NeuerKnopf(r, Q("Button_CC"), 1440, 3000, 195, 255, ">", knopfSchrift);
    NeuesFeld(r, Feld::MCAR_CC_Register, Q("MCAR_CC_Register"), 1620, 2970, 1695, 285, "Flags", kRot);
    NeueTextanzeige(r, Feld::MCDR_Adressrechner, "MCDR_Adressrechner", 60, 3270, 1515, 525, "MCDR-Inhalt");
    QPushButton* mb = NeuerKnopf(r, Q("Button_Maschinenbefehle"), 1620, 3300, 1695, 255, "Maschinenbefehle", knopfSchrift);
    mb->setEnabled(false);
    Wertfeld* mn = NeuesLabel(r, Q("MnemonikLabel"), 1620, 3600, 1695, 195, QString(), kHellgrau, labelSchrift, Qt::white, false);
    FeldMerken(Feld::MnemonikLabel, mn, "Mnemonik");
}

// IOStatus and ByteAnzahl can change but look like labels, so they are made with `NeuesLabel` and
// then registered and explained by hand. The captions Mode and Format are plain text that the
// relabelling does not touch.
void Diagramm::Impl::BlockRAM() {
    Rahmen* r = NeuerRahmen("RAM", 4020, 60, 2595, 1395, "Externes RAM");
    NeuerKnopf(r, Q("ExternerSpeicher"), 60, 240, 1455, 375, "R&AM", knopfSchrift);
    NeuesLabel(r, Q("Bezeichnung1"), 1560, 150, 615, 195, Q("Mode:"), kGrau, labelSchrift, Qt::white, false);
    Wertfeld* io = NeuesLabel(r, Q("IOStatus"), 1560, 360, 975, 195, QString(), kHellgrau, labelSchrift, Qt::white, false);
    FeldMerken(Feld::IOStatus, io, "I/O-Status");
    Erklaerend(io);
    NeuesLabel(r, Q("Bezeichnung4"), 1560, 600, 615, 195, Q("Format:"), kGrau, labelSchrift, Qt::white, false);
    Wertfeld* ba = NeuesLabel(r, Q("ByteAnzahl"), 1560, 810, 975, 195, QString(), kHellgrau, labelSchrift, Qt::white, false);
    FeldMerken(Feld::ByteAnzahl, ba, "Byteanzahl");
    Erklaerend(ba);
    NeuesFeld(r, Feld::MAR, Q("MAR"), 60, 660, 795, 285, "Adresse", kMagenta);
    NeuerKnopf(r, Q("Button_MAR"), 870, 660, 645, 285, "MAR", knopfSchrift);
    NeuesFeld(r, Feld::MDR, Q("MDR"), 60, 1050, 1935, 285, "Inhalt", kMagenta);
    NeuerKnopf(r, Q("Button_MDR"), 1980, 1080, 555, 255, "MDR", knopfSchrift);
}

void Diagramm::Impl::BlockRegister() {
    Rahmen* r = NeuerRahmen("Register", 4020, 1560, 2175, 2295, "32-Bit-Register");
    static const char* const kDesign[8] = {"Program-Counter PC", "Akkumulator A", "Akkumulator B", "LOOP-Index I",
                                           "Hilfsregister AUX", "In-/Output-Port IO", "Data-Pointer DP",
                                           "Stack-Pointer SP"};
    // The rows are 240 twips apart but 255 high, so neighbours share a strip of 15 twips and their
    // borders fall together. Register 3 starts at 210 + 720 = 930.
    for (int i = 0; i < 8; ++i) {
        // The name with the number in brackets is the key; `Steuerelement` also accepts
        // Allzweckregister_3 for Allzweckregister(3).
        NeuesFeld(r, AllzweckregisterFeld(i), QStringLiteral("Allzweckregister(%1)").arg(i), 30, 210 + 240 * i, 1725,
                  255, kDesign[i], kHellgrau);
        const std::string text = "R" + std::to_string(i);
        NeuerKnopf(r, QStringLiteral("Button_Register(%1)").arg(i), 1770, 240 + 240 * i, 375, 255, text.c_str(),
                   schmalSchrift);
    }
    Rahmen* takt = NeuerRahmen("Taktgeberquarz", 6720, 2160, 2565, 1725, "Taktgeber");
    QPushButton* e = NeuerKnopf(takt, Q("Einzelphasetaste"), 90, 240, 2355, 315, "", knopfSchrift);
    // Created without a caption and entered in `felder` directly: its text changes with the phase
    // and must go through `Setzen`, so that repeated texts are recognised.
    felder[static_cast<std::size_t>(Feld::Einzelphasetaste)] = e;
    Setzen(Feld::Einzelphasetaste, "Holphase Phase &1");
    NeuerKnopf(takt, Q("Dreiphasentakt"), 90, 600, 2355, 315, "3-&Phasentakt", knopfSchrift);
    QPushButton* zyklus = NeuerKnopf(takt, Q("LoadIncExecZyklus"), 90, 960, 2355, 315, "", knopfSchrift);
    felder[static_cast<std::size_t>(Feld::LoadIncExecZyklus)] = zyklus;
    Setzen(Feld::LoadIncExecZyklus, "&Load-Inc.-Execute-Zyklus");
    QPushButton* b = NeuerKnopf(takt, Q("Break_Point"), 90, 1320, 2355, 315, "", knopfSchrift);
    felder[static_cast<std::size_t>(Feld::Break_Point)] = b;
    Setzen(Feld::Break_Point, "&Break-Point-Ablauf");
}

void Diagramm::Impl::BlockALU() {
    Rahmen* r = NeuerRahmen("ALU_Chip", 5340, 3960, 2775, 1575, "32-Bit ALU");
    NeuesFeld(r, Feld::X_Register, Q("X_Register"), 60, 180, 1125, 285, "x-Register", kPetrol);
    const QColor fensterfarbe = d->palette().color(QPalette::Base);
    // Copies the button's palette and changes the one role, which keeps its other colours. The
    // lambda holds a reference to a local and must not be stored beyond this method.
    auto weiss = [&fensterfarbe](QPushButton* k) {
        QPalette p = k->palette();
        p.setColor(QPalette::Button, fensterfarbe);
        k->setPalette(p);
    };
    weiss(NeuerKnopf(r, Q("Button_X_Register"), 1200, 210, 195, 255, "X", knopfSchrift));
    weiss(NeuerKnopf(r, Q("Button_Y_Register"), 1380, 210, 195, 255, "Y", knopfSchrift));
    NeuesFeld(r, Feld::Y_Register, Q("Y_Register"), 1575, 180, 1140, 285, "y-Register", kCyan);
    auto* alu = new ALUBild(true, r);
    Merken(alu, Q("RechnerALU"));
    alu->setGeometry(PxRechteck(180, 540, 2415, 705));
    Erklaerend(alu);
    Wertfeld* op = NeuesLabel(alu, Q("ALU_Operation"), 120, 360, 2175, 255, QString(), QColor(), arial9fett, Qt::white, false);
    FeldMerken(Feld::ALU_Operation, op, "Operation");
    Erklaerend(op);
    NeuesFeld(r, Feld::Z_Register, Q("Z_Register"), 60, 1230, 1335, 285, "z-Register", kBlau);
    weiss(NeuerKnopf(r, Q("Button_Z_Register"), 1380, 1260, 195, 255, "Z", knopfSchrift));
    NeuesFeld(r, Feld::CC_Register_ALU, Q("CC_Register_ALU"), 1560, 1230, 735, 285, "Flags", kBlau);
    weiss(NeuerKnopf(r, Q("Button_CC_Register_ALU"), 2310, 1260, 435, 255, "CC", knopfSchrift));

    Rahmen* f = NeuerRahmen("Flags", 3960, 4140, 1275, 1155, "CC-Reg.");
    NeuesLabel(f, Q("FlagsLabel1"), 60, 240, 795, 255, Q("Z + - Of"), kHellgrau, labelSchrift, Qt::white, false);
    NeuesFeld(f, Feld::CC_Register, Q("CC_Register"), 30, 510, 795, 285, "Flags", kHellgrau);
    NeuerKnopf(f, Q("Button_CC_Register"), 870, 540, 405, 255, "CC", knopfSchrift);
    NeuesLabel(f, Q("FlagsLabel2"), 60, 840, 795, 255, Q("= > < Of"), kHellgrau, labelSchrift, Qt::white, false);
}

void Diagramm::Impl::Feldzeile() {
    // The backdrop first, so that the row's fields and buttons lie on it.
    NeuesLabel(d, Q("AnstehendePhaseLabel"), 2790, 5610, 6495, 495, QString(), kGrau, labelSchrift, Qt::white, true);
    Wertfeld* kopf = NeuesLabel(d, Q("Bezeichnung_AktuellerMC"), 240, 5610, 2565, 495, QString(), kGrau, arial9fett,
                                Qt::white, true);
    kopf->setAlignment(Qt::AlignRight);
    kopf->setUmbruch(true);
    FeldMerken(Feld::Bezeichnung_AktuellerMC, kopf, "Mikrocode-Anweisung 000H für die Phase 1:");
    // One column of the row: `links` serves field and button alike, while the button has a width
    // of its own, as MCNext needs 885 against 855 for its field.
    struct Zeile {
        Feld feld;
        const char* name;
        const char* text;
        const char* knopf;
        const char* knopftext;
        int links, breite, knopfbreite;
        QColor farbe;
    };
    // Each field after the first begins 15 twips before the previous one ends, as 2790 + 495 =
    // 3285 against 3270, so adjoining borders fall together. A new width moves the `links` of the
    // columns after it; the last field ends at 9285, like the backdrop.
    const Zeile zeilen[] = {
        {Feld::MC, "MC", "MC", "MC_Button", "MC", 2790, 495, 495, kDunkelrot},
        {Feld::MCNext, "MCNext", "MCNext", "MCNext_Button", "MCNext", 3270, 855, 885, kRot},
        {Feld::ALU_FC, "ALU_FC", "ALU-FC", "ALU_FC_Button", "ALU-FC", 4110, 855, 855, kGelb},
        {Feld::X_Bus, "X_Bus", "X-Bus", "X_Bus_Button", "X-Bus", 4950, 855, 855, kPetrol},
        {Feld::Y_Bus, "Y_Bus", "Y-Bus", "Y_Bus_Button", "Y-Bus", 5790, 915, 915, kCyan},
        {Feld::Z_Bus, "Z_Bus", "Z-Bus", "Z_Bus_Button", "Z-Bus", 6690, 915, 915, kBlau},
        {Feld::IOSchalter, "IOSchalter", "IO-Schalter", "IOSchalter_Button", "IO-Schalter", 7590, 1125, 1125, kMagenta},
        {Feld::IOModus, "IOModus", "Ft", "IOModus_Button", "Byte", 8700, 585, 585, kLila},
    };
    for (const Zeile& zeile : zeilen) {
        // The field starts at 5820 and the button above it ends at 5610 + 225 = 5835; `Bauen`
        // raises the field over this overlap.
        NeuesFeld(d, zeile.feld, Q(zeile.name), zeile.links, 5820, zeile.breite, 285, zeile.text, zeile.farbe);
        NeuerKnopf(d, Q(zeile.knopf), zeile.links, 5610, zeile.knopfbreite, 225, zeile.knopftext, knopfSchrift);
    }
}

// Builds what the three visibility items switch: the remark window, the delay control and the
// power frame. The first two have no frame and lie directly on the window, so `kBeschreibungTeile`
// and `kStepDelayTeile` list their parts one by one.
void Diagramm::Impl::Extras() {
    Wertfeld* kopf = NeuesLabel(d, Q("Beschreibungsfeldüberschrift"), 6750, 60, 2505, 255, QString(), kHellgrau,
                                arial9, Qt::black, true);
    kopf->setAlignment(Qt::AlignLeft);
    FeldMerken(Feld::Beschreibungsfeldueberschrift, kopf, "Mikrocode  000H:");
    QPlainTextEdit* b = NeuesTextfeld(d, Feld::Beschreibung, "Beschreibung", 6750, 300, 2505, 1755,
                                      "Beschreibungsfenster");
    // Disabled as well as read-only: its scroll bars do not react either until it is enabled.
    b->setEnabled(false);

    Wertfeld* anzeige = NeuesLabel(d, Q("Speeddisplay"), 8220, 3960, 495, 255, QString(), kGrau, arial9fett, Qt::white, true);
    FeldMerken(Feld::Speeddisplay, anzeige, "0");
    Erklaerend(NeuesLabel(d, Q("Step_Delay_Überschrift"), 8700, 3960, 585, 255, Q("Delay"), kHellgrau, arial9,
                          Qt::black, true));
    auto* schieber = new QScrollBar(Qt::Horizontal, d);
    Merken(schieber, Q("Speedbar"));
    schieber->setGeometry(PxRechteck(8220, 4200, 1065, 255));
    schieber->setRange(0, 31);
    schieber->setPageStep(3);
    schieber->setSingleStep(1);
    schieber->setValue(0);
    // Connected after range and value are set, so that building does not call the machine. The
    // display beside it is not written here; it starts with "0" to match the value.
    QObject::connect(schieber, &QScrollBar::valueChanged, d, [this](int v) { maschine->SpeedbarChange(v); });

    Rahmen* p = NeuerRahmen("Power", 8220, 4500, 1065, 1035, "Power");
    NeuerKnopf(p, Q("Grundzustand"), 120, 240, 855, 315, "&Reset", knopfSchrift);
    NeuerKnopf(p, Q("Offschalter"), 120, 600, 855, 315, "O&FF", knopfSchrift);
}

// Needs MC_Rechner and ALU_Chip to be built, since it looks them up by name; without them those
// lines would get a null parent and become windows of their own.
void Diagramm::Impl::LinienBauen() {
    QWidget* rechner = elemente.value(Q("MC_Rechner"));
    QWidget* alu = elemente.value(Q("ALU_Chip"));
    for (const LinienDaten& t : LinienTabelle()) {
        QWidget* eltern = t.ort == LinienOrt::MC_Rechner ? rechner : t.ort == LinienOrt::ALU_Chip ? alu : d;
        auto* l = new Leitung(eltern);
        Merken(l, LinienName(t));
        l->setGeometry(PxRechteck(t.links, t.oben, t.breite, t.hoehe));
        // Starts in the active colour, the same picture that `AlleLeitungenAnzeigen` gives.
        l->setFarbe(t.aktiv);
        l->raise();
        if (t.erklaert) Erklaerend(l);
        // Stored by `Linie`, which is how `Einblenden` finds the lines of register i with
        // `LinieIndex`.
        linien[static_cast<std::size_t>(t.linie)] = l;
    }
}

void Diagramm::Impl::MenuesBauen() {
    // The menus are children of the diagram, but it does not place them in a menu bar; a caller
    // fetches them with `SimulationsstufeMenue` and `SichtbarkeitMenue`.
    stufenMenue = new QMenu(Q("Si&mulationsstufe"), d);
    stufenMenue->setObjectName(Q("Simulationsstufe"));
    const char* const kTexte[6] = {"&Register", "... und A&LU", "... und R&AM", "... und Mikrocode-ROM",
                                   "... und Mikrocode-Adressrechner", "&komplette CPU"};
    for (int i = 0; i < 6; ++i) {
        if (i == 5) stufenMenue->addSeparator();
        QAction* a = stufenMenue->addAction(Q(kTexte[i]));
        // `MenueBeschriftungaendern` finds the action by this name, so it must equal the entry in
        // `kMenuetexte`.
        a->setObjectName(Q(kStufen[i]));
        a->setCheckable(true);
        stufen[static_cast<std::size_t>(i)] = a;
        // Qt has already flipped the mark when triggered arrives: the mark before the click is the opposite.
        QObject::connect(a, &QAction::triggered, d, [this, i](bool jetzt) { StufeKlick(i, !jetzt); });
    }

    sichtMenue = new QMenu(Q("Si&chtbarkeit"), d);
    sichtMenue->setObjectName(Q("Sichtbarkeit"));
    registerbezeichnung = sichtMenue->addAction(Q("&Registerbezeichnungen"));
    registerbezeichnung->setObjectName(Q("Registerbezeichnung"));
    QObject::connect(registerbezeichnung, &QAction::triggered, d, [this] { d->RegisterbezeichnungClick(); });
    sichtMenue->addSeparator();
    // The three extras differ only in name, caption and block. The override pointer is an
    // application-wide stack in Qt, so the set and the restore must stay in pairs.
    auto extra = [this](const char* name, const char* text, Block b) {
        QAction* a = sichtMenue->addAction(Q(text));
        a->setObjectName(Q(name));
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, d, [this, b](bool jetzt) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            Einblenden(b, !jetzt ? false : true);
            QApplication::restoreOverrideCursor();
        });
        return a;
    };
    beschreibungsfenster = extra("Beschreibungsfenster", "&Beschreibungsfenster", Block::Beschreibung);
    stepDelay = extra("Step_Delay", "&Step-Delay", Block::StepDelay);
    powerReset = extra("Power_Reset", "&Power/Reset", Block::Power);
    sichtMenue->addSeparator();
    alles = sichtMenue->addAction(Q("&Alles sichtbar"));
    alles->setObjectName(Q("Alles"));
    alles->setCheckable(true);
    // Covers the three extras; the blocks of the simulation level stay as they are.
    QObject::connect(alles, &QAction::triggered, d, [this](bool jetzt) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Extras(jetzt);
        alles->setChecked(jetzt);
        QApplication::restoreOverrideCursor();
    });

    linienanimation = new QAction(Q("&Leitungssimulation"), d);
    linienanimation->setObjectName(Q("LeitungssimulationMenue"));
    linienanimation->setCheckable(true);
    // Checked from the start, because `Leitungen` colours nothing while the mark is missing.
    linienanimation->setChecked(true);
    QObject::connect(linienanimation, &QAction::triggered, d, [this](bool jetzt) {
        // Switched off: every line in its active colour; switched on: the next phase routine colours.
        if (!jetzt) d->AlleLeitungenAnzeigen();
    });
}

// ====================================================================== display

void Diagramm::Impl::Setzen(Feld feld, const std::string& text) {
    const auto i = static_cast<std::size_t>(feld);
    // A value at or beyond `Anzahl`, or one without a control, is ignored, so callers may write
    // fields that this diagram does not show.
    if (i >= felder.size()) return;
    QWidget* w = felder[i];
    if (!w) return;
    // An unchanged text is not written again, which saves a repaint. Empty texts are let through,
    // because `feldtexte` also starts out empty and then says nothing about what the control
    // shows.
    if (feldtexte[i] == text && !feldtexte[i].empty()) return;
    feldtexte[i] = text;
    QString q = QString::fromStdString(text);
    if (auto* f = qobject_cast<Wertfeld*>(w)) {
        f->setText(q);
    } else if (auto* k = qobject_cast<QPushButton*>(w)) {
        k->setText(q);
    } else if (auto* a = qobject_cast<Textanzeige*>(w)) {
        // Converted in the copy for the control; `feldtexte` keeps CR LF, which `AngezeigterText`
        // returns.
        q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        a->setPlainText(q);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        e->setPlainText(q);
    }
}

// Each button made by `NeuerKnopf` ends here with its control name. Clock buttons and Reset call
// the machine directly, four names leave as a signal, and field buttons go to `FeldButtonClick`
// together with the window. A name in none of these groups has no effect.
void Diagramm::Impl::Geklickt(const QString& name) {
    // A click that arrives while a phase runs (its wait serves events) is not taken.
    if (maschine->PhaseLaeuft()) return;
    if (name == QLatin1String("Einzelphasetaste")) {
        maschine->Einzelphase();
    } else if (name == QLatin1String("Dreiphasentakt")) {
        maschine->DreiphasentaktAusfuehren();
    } else if (name == QLatin1String("LoadIncExecZyklus")) {
        maschine->LoadIncExecZyklusClick();
    } else if (name == QLatin1String("Break_Point")) {
        maschine->BreakPointClick();
    } else if (name == QLatin1String("Grundzustand")) {
        // The check above holds for Reset too: while a phase runs, this click is dropped and not
        // kept for later.
        maschine->GrundzustandHerstellen();
    } else if (name == QLatin1String("Offschalter") || name == QLatin1String("Mikrocodespeicher") ||
               name == QLatin1String("ExternerSpeicher") || name == QLatin1String("Button_Maschinenbefehle")) {
        emit d->FensterbuttonGeklickt(name);
    } else if (IstFeldbutton(name)) {
        FeldButtonClick(d->window(), *maschine, name);
    }
}

// ====================================================================== show and hide

void Diagramm::Impl::Einblenden(Block b, bool an) {
    switch (b) {
    case Block::Register:
        Teile(kRegisterTeile, std::size(kRegisterTeile), an);
        // The lines of the registers come as three runs of eight and are reached by index; the
        // name list holds just the single controls.
        for (int i = 0; i < 8; ++i) {
            linien[static_cast<std::size_t>(LinieIndex(Linie::Z_BusTORegister0, i))]->setVisible(an);
            linien[static_cast<std::size_t>(LinieIndex(Linie::RegisterToY_Bus0, i))]->setVisible(an);
            linien[static_cast<std::size_t>(LinieIndex(Linie::RegisterToX_Bus0, i))]->setVisible(an);
        }
        // Not symmetrical: showing the registers brings only the power frame along, while hiding
        // them takes all three extras away. The calls go one level deep, since the cases for the
        // extras do not call further.
        if (an) {
            Einblenden(Block::Power, true);
        } else {
            Einblenden(Block::Beschreibung, false);
            Einblenden(Block::StepDelay, false);
            Einblenden(Block::Power, false);
        }
        break;
    case Block::ALU: Teile(kALUTeile, std::size(kALUTeile), an); break;
    case Block::RAM: Teile(kRAMTeile, std::size(kRAMTeile), an); break;
    case Block::ROM: Teile(kROMTeile, std::size(kROMTeile), an); break;
    case Block::Adressrechner: Teile(kAdressrechnerTeile, std::size(kAdressrechnerTeile), an); break;
    case Block::Beschreibung:
        Teile(kBeschreibungTeile, std::size(kBeschreibungTeile), an);
        // Keeps the menu mark right when the block is switched from elsewhere, for example by
        // `StufeKlick`.
        beschreibungsfenster->setChecked(an);
        break;
    case Block::StepDelay:
        Teile(kStepDelayTeile, std::size(kStepDelayTeile), an);
        stepDelay->setChecked(an);
        break;
    case Block::Power:
        Teile(kPowerTeile, std::size(kPowerTeile), an);
        powerReset->setChecked(an);
        break;
    }
}

// The extras are switched on separately, because showing the registers brings only the power
// frame. The level marks are left as they are; `StufeKlick` sets them before it calls this method.
void Diagramm::Impl::AllesEin() {
    Extras(true);
    alles->setChecked(true);
    for (Block b : {Block::Register, Block::ALU, Block::RAM, Block::ROM, Block::Adressrechner}) Einblenden(b, true);
}

void Diagramm::Impl::AllesAus() {
    Extras(false);
    alles->setChecked(false);
    for (Block b : {Block::Adressrechner, Block::ROM, Block::RAM, Block::ALU, Block::Register}) Einblenden(b, false);
}

// `vorherGesetzt` is the mark before the click. A click on an unmarked item makes it the top
// level; on a marked one the level falls below it. With item 2 unmarked, Register, ALU and RAM are
// shown; with item 2 marked, only Register and ALU stay of the five blocks.
void Diagramm::Impl::StufeKlick(int item, bool vorherGesetzt) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Same order as the first five entries of `kStufen`, since `item` indexes both.
    static const Block kBloecke[5] = {Block::Register, Block::ALU, Block::RAM, Block::ROM, Block::Adressrechner};
    if (item == 5) {
        // Komplette_CPU is decided by the mark of the fifth item, which always equals its own.
        if (!stufen[4]->isChecked()) {
            StufenMarken(5);
            AllesEin();
        } else {
            StufenMarken(0);
            AllesAus();
        }
    } else if (!vorherGesetzt) {
        // Raise the level to this item.
        StufenMarken(item + 1);
        if (item == 0) Einblenden(Block::Power, true);
        // Runs over all five, so blocks above the new level are hidden if they were open. Showing
        // Register again also brings back a power frame that the user had hidden.
        for (int j = 0; j < 5; ++j) Einblenden(kBloecke[j], j <= item);
    } else {
        // Lower the level to the one just below this item.
        StufenMarken(item);
        // Below the first item there is no level left, and the extras are hidden as well.
        if (item == 0) {
            Extras(false);
            for (int j = 4; j >= 0; --j) Einblenden(kBloecke[j], false);
        } else {
            for (int j = 4; j >= 0; --j) Einblenden(kBloecke[j], j < item);
        }
    }
    QApplication::restoreOverrideCursor();
}

// ====================================================================== element names

void Diagramm::Impl::NamenSchreiben() {
    // Overwrites what the fields show, not the registers or the memory: the state is only read
    // here. Callers admit German and English alone; the choices below would treat another value as
    // English.
    const int s = z->Sprache;
    for (const Name& n : kZeilenNamen) Setzen(n.feld, s == 0 ? n.deutsch : n.englisch);
    // Brings the phase into 1 to 3 even if it is negative, since % keeps the sign in C++: 5 gives
    // 2 + 1 = 3, and -1 gives (-1 + 3) % 3 + 1 = 3.
    Setzen(Feld::Einzelphasetaste, maschine->PhasenTasteText(((z->Phase % 3) + 3) % 3 + 1));
    for (int i = 0; i < 8; ++i) {
        // Names start at the left; `RegisterZentrieren` centres the field again for a value.
        if (auto* f = qobject_cast<Wertfeld*>(felder[static_cast<std::size_t>(AllzweckregisterFeld(i))]))
            f->setAlignment(Qt::AlignLeft);
        Setzen(AllzweckregisterFeld(i), kRegisterNamen[i][s == 0 ? 0 : 1]);
    }
    for (const Name& n : kUebrigeNamen) Setzen(n.feld, s == 0 ? n.deutsch : n.englisch);
}

// ====================================================================== public

Diagramm::Diagramm(Maschine& maschine, QWidget* parent) : QWidget(parent), d_(new Impl) {
    // `Bauen` runs last, because the builders use `d` as parent and in the connections.
    d_->d = this;
    d_->maschine = &maschine;
    d_->z = &maschine.zustand();
    d_->Bauen();
}

// Frees the struct only; controls, menus and actions are children of the widget and are deleted
// afterwards by QWidget's destructor.
Diagramm::~Diagramm() { delete d_; }

void Diagramm::FeldText(Feld feld, const std::string& text) { d_->Setzen(feld, text); }

void Diagramm::RegisterZentrieren(int i) {
    if (i < 0 || i > 7) return;
    if (auto* f = qobject_cast<Wertfeld*>(d_->felder[static_cast<std::size_t>(AllzweckregisterFeld(i))]))
        f->setAlignment(Qt::AlignCenter);
}

// With the animation switched off, the lines keep the active colours that `AlleLeitungenAnzeigen`
// gave them at that moment.
void Diagramm::Leitungen(int kommendePhase) {
    if (!d_->linienanimation->isChecked()) return;
    d_->LinienFaerben(AktiveLinien(kommendePhase, *d_->z));
}

// Works without a look at the animation item, which is why switching it off and locking the
// controls can both use it.
void Diagramm::AlleLeitungenAnzeigen() {
    std::array<bool, kLinienAnzahl> alle{};
    alle.fill(true);
    d_->LinienFaerben(alle);
}

// Gives the stored text, not the one in the control, so CR LF comes back as it was written.
// Without a control the result is false and `text` stays untouched.
bool Diagramm::AngezeigterText(Feld feld, std::string& text) const {
    const auto i = static_cast<std::size_t>(feld);
    if (i >= d_->felder.size() || !d_->felder[i]) return false;
    text = d_->feldtexte[i];
    return true;
}

// Tries the exact name first, so names that contain an underscore themselves, such as MC_Button,
// are found at once. Null means unknown.
QWidget* Diagramm::Steuerelement(const QString& name) const {
    if (QWidget* w = d_->elemente.value(name)) return w;
    // Array controls may also be named "Allzweckregister_3".
    const qsizetype unterstrich = name.lastIndexOf(QLatin1Char('_'));
    if (unterstrich > 0) {
        bool zahl = false;
        const int i = name.mid(unterstrich + 1).toInt(&zahl);
        // Allzweckregister_3 becomes Allzweckregister(3). A numeric ending settles the search,
        // even if no such control exists and the result is null.
        if (zahl) return d_->elemente.value(QStringLiteral("%1(%2)").arg(name.left(unterstrich)).arg(i));
    }
    // The `Feld` is spelt with ue, the control with an umlaut; both spellings lead to the same
    // heading.
    if (name == QLatin1String("Beschreibungsfeldueberschrift"))
        return d_->elemente.value(Q("Beschreibungsfeldüberschrift"));
    return nullptr;
}

QWidget* Diagramm::FeldWidget(Feld feld) const {
    const auto i = static_cast<std::size_t>(feld);
    return i < d_->felder.size() ? d_->felder[i] : nullptr;
}

void Diagramm::AllesEinblenden() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    d_->AllesEin();
    QApplication::restoreOverrideCursor();
}

void Diagramm::AllesAusblenden() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    d_->AllesAus();
    QApplication::restoreOverrideCursor();
}

// Puts the diagram into its locked state: running and editing are disabled, the blocks hidden and
// the level marks cleared. Grundzustand is enabled although its frame is hidden with the rest, so
// it can be used as soon as the power frame is shown again.
void Diagramm::BedienelementeSperren() {
    auto setze = [this](const char* name, bool an) {
        if (QWidget* w = d_->elemente.value(Q(name))) w->setEnabled(an);
    };
    auto zeige = [this](const char* name, bool an) {
        if (QWidget* w = d_->elemente.value(Q(name))) w->setVisible(an);
    };
    setze("Einzelphasetaste", false);
    // Hidden one by one inside their frame: showing Taktgeberquarz again does not bring them back,
    // they need their own setVisible.
    for (const char* n : {"Dreiphasentakt", "LoadIncExecZyklus", "Break_Point"}) {
        setze(n, false);
        zeige(n, false);
    }
    for (const char* n : {"ExternerSpeicher", "Mikrocodespeicher", "Beschreibung"}) setze(n, false);
    for (const char* n : {"Grundzustand", "MCDR_Speicher", "MCDR_Adressrechner"}) setze(n, true);
    setze("Speedbar", false);
    // The buttons of `IstFeldbutton`, without the register buttons that follow below, plus
    // Button_Maschinenbefehle. A new field button has to be added to both lists.
    for (const char* n : {"Button_MCROM_MCAR", "Button_MCN", "Button_MCAR_MCAR", "Button_MCAR_Next", "Button_MCOP",
                          "Button_Maske", "Button_CC", "Button_MAR", "Button_Maschinenbefehle", "Button_MDR",
                          "Button_CC_Register", "Button_X_Register", "Button_Y_Register", "Button_Z_Register",
                          "Button_CC_Register_ALU", "MC_Button", "MCNext_Button", "ALU_FC_Button", "X_Bus_Button",
                          "Y_Bus_Button", "Z_Bus_Button", "IOSchalter_Button", "IOModus_Button"})
        setze(n, false);
    // Used without a null check: `BlockRegister` creates these eight names.
    for (int i = 0; i < 8; ++i) d_->elemente.value(QStringLiteral("Button_Register(%1)").arg(i))->setEnabled(false);
    // `AllesAusblenden` does not touch the level marks, so they are cleared here.
    d_->StufenMarken(0);
    AllesAusblenden();
    // Works on hidden lines too; they appear in the active colour when their block is shown again.
    AlleLeitungenAnzeigen();
}

void Diagramm::BauteilnamenAnzeigen() {
    const int s = d_->z->Sprache;
    if (s != 0 && s != 1) return;
    d_->NamenSchreiben();
}

void Diagramm::RegisterbezeichnungClick() {
    const int s = d_->z->Sprache;
    if (s != 0 && s != 1) return;
    const Antwort a = d_->maschine->dialoge().FrageJaNein(
        s == 0 ? "Registerbezeichnung" : "Insert Register Names",
        s == 0 ? "Sollen die Registerbezeichnungen in die Register eingetragen werden?"
               : "Shall the register values be overwritten by their names?");
    if (a != Antwort::Ja) return;
    d_->NamenSchreiben();
    // The heading holds the address at position 11 (after "Mikrocode " / "Microcode "). A shorter
    // heading is padded with blanks up to that position.
    QString kopf = QString::fromStdString(d_->feldtexte[static_cast<std::size_t>(Feld::Beschreibungsfeldueberschrift)]);
    // The replaced stretch is 4 characters wide, so the address must be exactly that long to keep
    // the colon behind it: "Mikrocode 000H:" with 03FH becomes "Mikrocode 03FH:".
    const QString adresse = QString::fromStdString(FesteBreite(d_->z->AktuellerMikrocodebefehl.Adresse, 4));
    if (kopf.size() < 10) kopf = kopf.leftJustified(10, QLatin1Char(' '));
    kopf.replace(10, 4, adresse);
    d_->Setzen(Feld::Beschreibungsfeldueberschrift, kopf.toStdString());
}

void Diagramm::Beschriftungaendern() {
    // Goes through value fields, registers and the remaining controls, then the phase button. In a
    // language other than 0 or 1 nothing is touched.
    const int s = d_->z->Sprache;
    if (s != 0 && s != 1) return;
    for (const Name& n : kBeschriftungFelder) d_->Setzen(n.feld, s == 0 ? n.deutsch : n.englisch);
    for (int i = 0; i < 8; ++i) d_->Setzen(AllzweckregisterFeld(i), kBeschriftungRegister[i][s]);
    // These controls are no `Feld`, so writing to them directly does not make `feldtexte` wrong.
    // Their class decides the call; a missing control passes through the casts as null.
    for (const Menuetext& t : kBeschriftungSonst) {
        QWidget* w = d_->elemente.value(Q(t.name));
        const QString text = Q(s == 0 ? t.deutsch : t.englisch);
        if (auto* r = qobject_cast<Rahmen*>(w)) r->setTitel(text);
        else if (auto* k = qobject_cast<QPushButton*>(w)) k->setText(text);
        else if (auto* f = qobject_cast<Wertfeld*>(w)) f->setText(text);
    }
    d_->Setzen(Feld::Einzelphasetaste, d_->maschine->PhasenTasteText(((d_->z->Phase % 3) + 3) % 3 + 1));
}

void Diagramm::MenueBeschriftungaendern() {
    const int s = d_->z->Sprache;
    if (s != 0 && s != 1) return;
    for (const Menuetext& t : kMenuetexte) {
        const QString text = Q(s == 0 ? t.deutsch : t.englisch);
        const QString name = Q(t.name);
        // The two menus take a title, not an action text; the other names are actions that
        // findChild finds at any depth below the diagram.
        if (name == QLatin1String("Simulationsstufe")) d_->stufenMenue->setTitle(text);
        else if (name == QLatin1String("Sichtbarkeit")) d_->sichtMenue->setTitle(text);
        else if (name == QLatin1String("LeitungssimulationMenue")) d_->linienanimation->setText(text);
        else if (QAction* a = findChild<QAction*>(name)) a->setText(text);
    }
}

// Handed out for use in a menu bar; the diagram keeps ownership, so the caller must not delete
// them.
QMenu* Diagramm::SimulationsstufeMenue() { return d_->stufenMenue; }
QMenu* Diagramm::SichtbarkeitMenue() { return d_->sichtMenue; }
QAction* Diagramm::LinienanimationAktion() { return d_->linienanimation; }

// Stages count from 1, the items from 0: stage 1 is R0_7 and 6 is Komplette_CPU. Another number
// gives false.
bool Diagramm::StufeAktiv(int stufe) const {
    if (stufe < 1 || stufe > 6) return false;
    return d_->stufen[static_cast<std::size_t>(stufe - 1)]->isChecked();
}

// Sets just the mark; blocks are neither shown nor hidden, since setChecked does not run
// `StufeKlick`.
void Diagramm::StufeSetzen(int stufe, bool an) {
    if (stufe < 1 || stufe > 6) return;
    d_->stufen[static_cast<std::size_t>(stufe - 1)]->setChecked(an);
}

void Diagramm::paintEvent(QPaintEvent* ereignis) { QWidget::paintEvent(ereignis); }

// Sees the events of the controls registered with `Erklaerend`. The explanation comes on release
// of the left button inside the control, so dragging out before letting go cancels it, and the
// handled event ends here.
bool Diagramm::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(ereignis);
        auto* w = qobject_cast<QWidget*>(objekt);
        if (w && m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
            ErklaerungZeigen(window(), d_->z->Sprache, w->objectName());
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace trevolin
