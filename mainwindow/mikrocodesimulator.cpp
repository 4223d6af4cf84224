#include "mikrocodesimulator.h"

#include "diagramm.h"
#include "druckenram/druckenram.h"
#include "druckenrom/druckenrom.h"
#include "editoren.h"
#include "fensterhilfen.h"
#include "hilfe.h"
#include "information.h"
#include "projektbefehle.h"
#include "qtuebersetzung.h"
#include "taktgeber.h"
#include "werteditieren.h"
#include "zugriffstasten.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QShortcut>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace trevolin {

namespace {

const char* Text(int sprache, const char* deutsch, const char* englisch) { return sprache == 0 ? deutsch : englisch; }

// The window title of exploration mode.
const char* TitelOhneDatei(int sprache) {
    return Text(sprache, "Mikrocodesimulator Trevolin2000 [keine Datei!]", "Microcodesimulator Trevolyn2000 [No File!]");
}

}  // namespace

// ------------------------------------------------------------------ window

Mikrocodesimulator::Mikrocodesimulator(int sprache, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Mikrocodesimulator"));
    zustand_.Sprache = sprache;
    zustand_.Projektpfad = sprache == 0 ? "Trevolin" : "Trevolyn";
    maschine_ = std::make_unique<Maschine>(zustand_, *this, *this, *this, zufall_);
    editoren_ = std::make_unique<Editoren>(*maschine_);

    diagramm_ = new Diagramm(*maschine_, this);
    setCentralWidget(diagramm_);
    connect(diagramm_, &Diagramm::FensterbuttonGeklickt, this, &Mikrocodesimulator::FensterbuttonGeklickt);

    taktgeber_ = new Taktgeber(5, this);
    connect(taktgeber_, &Taktgeber::timeout, this, &Mikrocodesimulator::TaktgeberTick);

    MenuesAufbauen();
    // Shared access keys, here the menu bar's and the diagram's: the menu first, the button next;
    // the rule holds for every window of the program from here on.
    ZugriffstastenEinrichten();
    // The help viewer opens beside this window.
    HilfeNebenFenster(this);

    // `Offschalter` is the window's cancel button: Escape clicks it while the power block is shown.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &Mikrocodesimulator::OffschalterEscape);

    setWindowTitle(QString::fromUtf8(Text(sprache, "Mikrocodesimulator Trevolin2000", "Microcodesimulator Trevolyn2000")));
    adjustSize();
    setFixedSize(sizeHint());
}

Mikrocodesimulator::~Mikrocodesimulator() {
    taktgeber_->stop();
    editoren_.reset();
    // The diagram refers to the machine, which goes before the window's children do.
    delete diagramm_;
    diagramm_ = nullptr;
}

void Mikrocodesimulator::EditorenSetzen(std::unique_ptr<Editorfenster> editoren) {
    if (editoren) editoren_ = std::move(editoren);
}

QAction* Mikrocodesimulator::Aktion(const QString& name) const { return findChild<QAction*>(name); }

QObject* Mikrocodesimulator::Element(const QString& name) const {
    if (QWidget* w = diagramm_->Steuerelement(name)) return w;
    return Aktion(name);
}

void Mikrocodesimulator::Laden() {
    QCoreApplication::processEvents();
    FormZentrieren(this);
    auto sanduhr = SanduhrZeigen();
    // The remarks hold 1024 entries from the start (a fixed-size table).
    SpracheAnwenden(zustand_.Sprache);
    diagramm_->BedienelementeSperren();
    ALUBefehleInitialisieren(zustand_);
    MCARModiInitialisieren(zustand_);
    BemerkungenInitialisieren(zustand_);
    SpeicherInitialisieren(zustand_);
    zustand_.ROMGeaendert = 0;
    zustand_.RAMGeaendert = 0;
    ErkundungsmodusClick();
}

// ------------------------------------------------------------------ languages

void Mikrocodesimulator::SpracheAnwenden(int sprache) {
    zustand_.Sprache = sprache;
    QtUebersetzungSetzen(sprache);
    if (QAction* a = Aktion(QStringLiteral("Sprache_Deutsch"))) a->setEnabled(sprache != 0);
    if (QAction* a = Aktion(QStringLiteral("Sprache_Englisch"))) a->setEnabled(sprache != 1);
    MenueBeschriftungaendern();
    MikrocodesimulatorBeschriftungaendern();
    editoren_->MikrocodeROMBeschriftungaendern();
    editoren_->ExternesRAMBeschriftungaendern();
    editoren_->MaschinenCodeBeschriftungaendern();
    SystemzahlEditorBeschriftungaendern(sprache);
}

void Mikrocodesimulator::SpracheDeutschClick() { SpracheAnwenden(0); }
void Mikrocodesimulator::SpracheEnglischClick() { SpracheAnwenden(1); }

void Mikrocodesimulator::MikrocodesimulatorBeschriftungaendern() {
    const int s = zustand_.Sprache;
    if (s != 0 && s != 1) return;
    diagramm_->Beschriftungaendern();
    if (zustand_.ErkundungsmodusAktiv == 1) {
        Fenstertitel(TitelOhneDatei(s));
    } else if (zustand_.ErkundungsmodusAktiv == 0) {
        Fenstertitel(ProjektFenstertitel(zustand_));
    }
    const int kommend = ((zustand_.Phase % 3) + 3) % 3 + 1;
    FeldText(Feld::Einzelphasetaste, maschine_->PhasenTasteText(kommend));
    // Both headings name the real address (and the pending phase), not the designed text.
    FeldText(Feld::Bezeichnung_AktuellerMC, maschine_->AktuellerMCText(kommend));
    FeldText(Feld::Beschreibungsfeldueberschrift,
             std::string(s == 0 ? "Mikrocode " : "Microcode ") + zustand_.AktuellerMikrocodebefehl.Adresse + ":");
    // A running run keeps its stop caption, in the new language.
    if (zustand_.ZyklusLaeuft == 1) {
        FeldText(Feld::LoadIncExecZyklus, maschine_->ZyklusTasteText(Maschine::LaufText::Laeuft));
    }
    if (zustand_.ProgrammLaeuft == 1) {
        FeldText(Feld::Break_Point, maschine_->BreakPointTasteText(Maschine::LaufText::Laeuft));
    }
}

// ------------------------------------------------------------------ modes

void Mikrocodesimulator::LaufBeenden() {
    // A timed run would otherwise go on, on a machine no reset prepared, with its stop button
    // disabled or hidden.
    if (taktgeber_->isActive() || zustand_.ZyklusLaeuft != 0 || zustand_.ProgrammLaeuft != 0) maschine_->LaufAnhalten();
}

void Mikrocodesimulator::ErkundungsmodusClick() {
    LaufBeenden();
    if (AenderungenSichern(*maschine_) != 1) return;
    auto sanduhr = SanduhrZeigen();
    zustand_.ErkundungsmodusAktiv = 1;
    Aktivieren("Erkundungsmodus", false);
    Aktivieren("Mikrocodesimulation", true);
    const int s = zustand_.Sprache;
    if (s == 0 || s == 1) {
        zustand_.Projektpfad = s == 0 ? "Trevolin" : "Trevolyn";
        Fenstertitel(TitelOhneDatei(s));
    }
    for (const char* name : {"Druck_RAM", "Druck_MikrocodeROM", "Datei_Sichern", "Datei_Sichern_als"}) Aktivieren(name, false);
    editoren_->Verwerfen();
    diagramm_->BauteilnamenAnzeigen();
    diagramm_->BedienelementeSperren();
    BemerkungenInitialisieren(zustand_);
    SpeicherInitialisieren(zustand_);
    editoren_->Laden();
}

void Mikrocodesimulator::MikrocodesimulationClick() {
    LaufBeenden();
    auto sanduhr = SanduhrZeigen();
    zustand_.ErkundungsmodusAktiv = 0;
    Aktivieren("Erkundungsmodus", true);
    Aktivieren("Mikrocodesimulation", false);
    const int s = zustand_.Sprache;
    if (s == 0 || s == 1) {
        zustand_.Projektpfad = s == 0 ? "Trevolin" : "Trevolyn";
        Fenstertitel(ProjektFenstertitel(zustand_));
    }
    Aktivieren("Druck_RAM", true);
    Aktivieren("Druck_MikrocodeROM", true);
    BemerkungenInitialisieren(zustand_);
    SpeicherInitialisieren(zustand_);
    // The editor windows are rebuilt from the fresh tables, so that none shows or writes back the
    // content of before.
    editoren_->Verwerfen();
    editoren_->Laden();
    diagramm_->BedienelementeSperren();
}

// ------------------------------------------------------------------ file menu and other windows

void Mikrocodesimulator::DateiNeuClick() { DateiNeu(*maschine_); }
void Mikrocodesimulator::DateiOeffnenClick() { DateiOeffnen(*maschine_); }
void Mikrocodesimulator::DateiSichernClick() { DateiSichern(*maschine_); }
void Mikrocodesimulator::DateiSichernAlsClick() { DateiSichernAls(*maschine_); }
QPrinter& Mikrocodesimulator::drucker() {
    // Made on first use: asking the system for its printers need not delay the start.
    if (!drucker_) drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *drucker_;
}

void Mikrocodesimulator::DruckenClick(bool ram) {
    // A fresh dialog for every showing: the full range and every box checked, in today's language.
    QPointer<QDialog> dialog;
    if (ram) {
        dialog = new DruckenRAM(*maschine_, drucker(), this);
    } else {
        dialog = new DruckenROM(*maschine_, drucker(), this);
    }
    dialog->exec();
    delete dialog.data();
}

void Mikrocodesimulator::DruckereinstellungClick() { DruckereinstellungZeigen(this, zustand_.Sprache, drucker()); }

void Mikrocodesimulator::EditorZeigen(Editorfenster::Fenster fenster, bool sanduhr) {
    std::unique_ptr<Sanduhr> guard;
    if (sanduhr) guard = SanduhrZeigen();
    editoren_->Zeigen(fenster);
}

void Mikrocodesimulator::FensterbuttonGeklickt(const QString& name) {
    if (name == QLatin1String("Offschalter")) {
        close();
    } else if (name == QLatin1String("Mikrocodespeicher")) {
        EditorZeigen(Editorfenster::Fenster::MikrocodeROM, true);
    } else if (name == QLatin1String("ExternerSpeicher")) {
        EditorZeigen(Editorfenster::Fenster::ExternesRAM, true);
    } else if (name == QLatin1String("Button_Maschinenbefehle")) {
        EditorZeigen(Editorfenster::Fenster::Maschinensprachebefehle, true);
    }
}

void Mikrocodesimulator::OffschalterEscape() {
    QWidget* aus = diagramm_->Steuerelement(QStringLiteral("Offschalter"));
    if (aus && aus->isVisibleTo(this) && aus->isEnabled()) close();
}

// ------------------------------------------------------------------ shut-down and minimise rule

bool Mikrocodesimulator::Entladen() {
    // The questions come first with the run stopped, so that no step runs behind a modal box.
    LaufBeenden();
    if (zustand_.ErkundungsmodusAktiv == 0 && AenderungenSichern(*maschine_) == 0) return false;
    const int s = zustand_.Sprache;
    const Antwort a = FrageJaNein(
        Text(s, "Mikrocodesimulator verlassen", "Quit Microcodesimulator"),
        Text(s, "Waaas?! - jetzt schon aufhören?\r\n War doch soooo schön!",
             "Whaaat?! - do you really want to quit?\r\n It was so funny, wasn't it?"));
    if (a != Antwort::Ja) return false;
    HilfeAnzeigen(s, Hilfedatei::Dokumentation, 0, kHilfeBeenden);
    return true;
}

void Mikrocodesimulator::closeEvent(QCloseEvent* ereignis) {
    if (beendet_) {
        ereignis->accept();
        return;
    }
    // A close request while a phase waits its step delay is served after the phase.
    if (warteTiefe_ > 0 || maschine_->PhaseLaeuft()) {
        schliessenAusstehend_ = true;
        ereignis->ignore();
        return;
    }
    if (!Entladen()) {
        ereignis->ignore();
        return;
    }
    beendet_ = true;
    ereignis->accept();
    ProgrammBeenden();
}

void Mikrocodesimulator::ProgrammBeenden() {
    taktgeber_->stop();
    // exit, not quit: quit would first ask every window to close, and a window that refuses
    // (the editor windows only change their size on their close box) would stop the end.
    QCoreApplication::exit(0);
}

void Mikrocodesimulator::changeEvent(QEvent* ereignis) {
    QMainWindow::changeEvent(ereignis);
    if (ereignis->type() != QEvent::WindowStateChange) return;
    if (windowState() & Qt::WindowMinimized) {
        editoren_->HauptfensterMinimiert();
    } else {
        editoren_->HauptfensterNormal();
    }
}

// ------------------------------------------------------------------ Anzeige

void Mikrocodesimulator::FeldText(Feld feld, const std::string& text) { diagramm_->FeldText(feld, text); }
void Mikrocodesimulator::RegisterZentrieren(int i) { diagramm_->RegisterZentrieren(i); }
void Mikrocodesimulator::Leitungen(int kommendePhase) { diagramm_->Leitungen(kommendePhase); }

void Mikrocodesimulator::Aktivieren(const std::string& steuerelement, bool an) {
    const QString name = QString::fromStdString(steuerelement);
    if (QWidget* w = diagramm_->Steuerelement(name)) {
        w->setEnabled(an);
    } else if (QAction* a = Aktion(name)) {
        a->setEnabled(an);
    }
}

void Mikrocodesimulator::Sichtbar(const std::string& steuerelement, bool an) {
    const QString name = QString::fromStdString(steuerelement);
    if (QWidget* w = diagramm_->Steuerelement(name)) {
        w->setVisible(an);
    } else if (QAction* a = Aktion(name)) {
        a->setVisible(an);
    }
}

void Mikrocodesimulator::Fenstertitel(const std::string& titel) { setWindowTitle(QString::fromStdString(titel)); }

void Mikrocodesimulator::AllesEinblenden() {
    diagramm_->AllesEinblenden();
    for (const char* name : {"R0_7", "ALU_Register", "ALU_Reg_RAM", "ALU_Reg_RAM_ROM", "ALU_Reg_RAM_ROM_Adresse",
                             "Komplette_CPU"}) {
        if (QAction* a = Aktion(QString::fromLatin1(name))) a->setChecked(true);
    }
}

void Mikrocodesimulator::RAMZeileWaehlen(int zeile) { editoren_->RAMZeileWaehlen(zeile); }
void Mikrocodesimulator::DisassemblerZeileWaehlen(int adresse) { editoren_->DisassemblerZeileWaehlen(adresse); }
void Mikrocodesimulator::RAMInhalterneuern(int adresse) { editoren_->RAMInhalterneuern(adresse); }
void Mikrocodesimulator::RAMZeileZeigen(int zeile) { editoren_->RAMZeileZeigen(zeile); }
void Mikrocodesimulator::DisassembleButtonAktivieren() { editoren_->DisassembleButtonAktivieren(); }
void Mikrocodesimulator::ROMZeileFolgen(int mcar) { editoren_->ROMZeileFolgen(mcar); }
void Mikrocodesimulator::EditorenVerwerfen() { editoren_->Verwerfen(); }
void Mikrocodesimulator::EditorenAenderungenUebernehmen() { editoren_->AenderungenUebernehmen(); }

bool Mikrocodesimulator::AngezeigterText(Feld feld, std::string& text) const {
    return diagramm_->AngezeigterText(feld, text);
}

// ------------------------------------------------------------------ Uhr

void Mikrocodesimulator::TaktgeberAktivieren(bool an) {
    if (an) {
        taktgeber_->start();
    } else {
        taktgeber_->stop();
    }
}

bool Mikrocodesimulator::TaktgeberAktiv() const { return taktgeber_->isActive(); }

void Mikrocodesimulator::TaktgeberTick() {
    // A tick never runs inside another tick or inside the wait of a phase.
    if (imTick_ || warteTiefe_ > 0) return;
    imTick_ = true;
    maschine_->TaktgeberTick();
    imTick_ = false;
}

}  // namespace trevolin
