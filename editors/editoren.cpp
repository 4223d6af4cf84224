/*
 * Owns the three editor windows, builds each one on demand and passes the main window's calls on
 * to it. Laden builds whatever is not there yet; most single calls go through a function that
 * loads its window hidden first and then acts on it. Geladen, AenderungenUebernehmen and the
 * mnemonic updates work only with windows that already exist. An edited mnemonic travels from the
 * ROM editor's signal through ROMMnemonikGeaendert to the instruction table and the RAM editor.
 * Verwerfen destroys the windows, and a later call builds new ones from the current state.
 */
#include "editoren.h"

#include "instructiontable/maschinensprachebefehle.h"
#include "rameditor/externesram.h"
#include "romeditor/mikrocoderom.h"

#include <QWidget>

namespace trevolin {

namespace {

// Modeless, in the normal state, also out of the minimised one, in front.
void NormalZeigen(QWidget& fenster) {
    fenster.showNormal();
    // raise() changes only the stacking order; activateWindow() is what asks for the keyboard
    // focus.
    fenster.raise();
    fenster.activateWindow();
}

}  // namespace

Editoren::Editoren(Maschine& maschine) : Editorfenster(maschine) {}

// Defined here because the unique_ptr members need the complete window classes to delete them, and
// the header only declares those classes.
Editoren::~Editoren() = default;

void Editoren::Laden() {
    ROMEditorLaden();
    RAMEditorLaden();
    BefehlstabelleLaden();
}

void Editoren::Verwerfen() {
    ROMEditorVerwerfen();
    RAMEditorVerwerfen();
    BefehlstabelleVerwerfen();
}

void Editoren::Zeigen(Fenster fenster) {
    switch (fenster) {
    case Fenster::MikrocodeROM: ROMEditorZeigen(); break;
    case Fenster::ExternesRAM: RAMEditorZeigen(); break;
    case Fenster::Maschinensprachebefehle: BefehlstabelleZeigen(); break;
    }
}

// Never loads a window. The minimise rule of the base class depends on this: it asks for all three
// and must not create one by asking.
QWidget* Editoren::Geladen(Fenster fenster) const {
    switch (fenster) {
    case Fenster::MikrocodeROM: return ROMEditor();
    case Fenster::ExternesRAM: return RAMEditor();
    case Fenster::Maschinensprachebefehle: return Befehlstabelle();
    }
    return nullptr;
}

// ==================================================================== ROM editor (romeditor/)

void Editoren::ROMEditorLaden() {
    // A second call keeps the existing window; building a new one would destroy it together with
    // any edit it still holds.
    if (rom_) return;
    rom_ = std::make_unique<MikrocodeROM>(m_);
    // The window is sender and context at once, so the connection ends when it is discarded, and
    // each newly loaded editor gets exactly one. The captured object owns the window and therefore
    // outlives the connection.
    QObject::connect(rom_.get(), &MikrocodeROM::MnemonikGeaendert, rom_.get(),
                     [this](int s) { ROMMnemonikGeaendert(s); });
}

MikrocodeROM& Editoren::ROMEditorSicher() {
    ROMEditorLaden();
    return *rom_;
}

// A pending remark edit was stored before: the save-changes question that precedes a discard asks the
// editors first (AenderungenUebernehmen).
void Editoren::ROMEditorVerwerfen() { rom_.reset(); }

void Editoren::ROMEditorZeigen() {
    NormalZeigen(ROMEditorSicher());
}

QWidget* Editoren::ROMEditor() const { return rom_.get(); }

void Editoren::MikrocodeROMBeschriftungaendern() { ROMEditorSicher().MikrocodeROMBeschriftungaendern(); }
void Editoren::ROMZeileFolgen(int mcar) { ROMEditorSicher().ZeileFolgen(mcar); }

void Editoren::AenderungenUebernehmen() {
    // Without a loaded editor there is no pending edit, so none is loaded just for this.
    if (rom_) rom_->AenderungenUebernehmen();
}

void Editoren::ROMMnemonikGeaendert(int s) {
    BefehlstabelleMnemonikGeaendert(s);
    // The RAM editor's disassembly goes stale.
    if (ram_) ram_->MnemonikGeaendert(s);
}

// ==================================================================== RAM editor (rameditor/)

void Editoren::RAMEditorLaden() {
    if (ram_) return;
    ram_ = std::make_unique<ExternesRAM>(m_);
    // Its button shows the machine-instruction table, modeless and in the normal state.
    QObject::connect(ram_.get(), &ExternesRAM::MaschinenspracheGewuenscht, ram_.get(),
                     [this] { BefehlstabelleZeigen(); });
}

ExternesRAM& Editoren::RAMEditorSicher() {
    RAMEditorLaden();
    return *ram_;
}

// Also ends the connection of its button, which has the window as its context; the next load
// connects anew.
void Editoren::RAMEditorVerwerfen() { ram_.reset(); }

void Editoren::RAMEditorZeigen() {
    NormalZeigen(RAMEditorSicher());
}

QWidget* Editoren::RAMEditor() const { return ram_.get(); }

// This call and the five below load the RAM editor hidden if it is missing, so a hook of the
// phases may be what creates it.
void Editoren::ExternesRAMBeschriftungaendern() { RAMEditorSicher().ExternesRAMBeschriftungaendern(); }
void Editoren::RAMZeileWaehlen(int zeile) { RAMEditorSicher().RAMZeileWaehlen(zeile); }
void Editoren::DisassemblerZeileWaehlen(int adresse) { RAMEditorSicher().DisassemblerZeileWaehlen(adresse); }
void Editoren::RAMInhalterneuern(int adresse) { RAMEditorSicher().RAMInhalterneuern(adresse); }
void Editoren::RAMZeileZeigen(int zeile) { RAMEditorSicher().RAMZeileZeigen(zeile); }
void Editoren::DisassembleButtonAktivieren() { RAMEditorSicher().DisassembleButtonAktivieren(); }

// ==================================================================== machine-instruction table (instructiontable/)

Maschinensprachebefehle& Editoren::BefehlstabelleHolen() {
    if (!befehlstabelle_) befehlstabelle_ = std::make_unique<Maschinensprachebefehle>(m_);
    return *befehlstabelle_;
}

// Called for its side effect alone; the returned reference is not needed.
void Editoren::BefehlstabelleLaden() { BefehlstabelleHolen(); }
void Editoren::BefehlstabelleVerwerfen() { befehlstabelle_.reset(); }

void Editoren::BefehlstabelleZeigen() {
    NormalZeigen(BefehlstabelleHolen());
}

QWidget* Editoren::Befehlstabelle() const { return befehlstabelle_.get(); }

void Editoren::MaschinenCodeBeschriftungaendern() {
    // A first load relabels by itself.
    if (befehlstabelle_)
        befehlstabelle_->MaschinenCodeBeschriftungaendern();
    else
        BefehlstabelleHolen();
}

void Editoren::BefehlstabelleMnemonikGeaendert(int s) {
    if (befehlstabelle_) befehlstabelle_->MnemonikGeaendert(s);
}

}  // namespace trevolin
