#include "editoren.h"

#include <QWidget>

namespace trevolin {

Editoren::Editoren(Maschine& maschine) : Editorfenster(maschine) {}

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

QWidget* Editoren::Geladen(Fenster fenster) const {
    switch (fenster) {
    case Fenster::MikrocodeROM: return ROMEditor();
    case Fenster::ExternesRAM: return RAMEditor();
    case Fenster::Maschinensprachebefehle: return Befehlstabelle();
    }
    return nullptr;
}

// ==================================================================== ROM editor (romeditor/)

void Editoren::ROMEditorLaden() {}
void Editoren::ROMEditorVerwerfen() {}
void Editoren::ROMEditorZeigen() {}
QWidget* Editoren::ROMEditor() const { return nullptr; }

void Editoren::MikrocodeROMBeschriftungaendern() {}
void Editoren::ROMZeileFolgen(int) {}
void Editoren::AenderungenUebernehmen() {}

// ==================================================================== RAM editor (rameditor/)

void Editoren::RAMEditorLaden() {}
void Editoren::RAMEditorVerwerfen() {}
void Editoren::RAMEditorZeigen() {}
QWidget* Editoren::RAMEditor() const { return nullptr; }

void Editoren::ExternesRAMBeschriftungaendern() {}
void Editoren::RAMZeileWaehlen(int) {}
void Editoren::DisassemblerZeileWaehlen(int) {}
void Editoren::RAMInhalterneuern(int) {}
void Editoren::RAMZeileZeigen(int) {}
void Editoren::DisassembleButtonAktivieren() {}

// ==================================================================== machine-instruction table (instructiontable/)

void Editoren::BefehlstabelleLaden() {}
void Editoren::BefehlstabelleVerwerfen() {}
void Editoren::BefehlstabelleZeigen() {}
QWidget* Editoren::Befehlstabelle() const { return nullptr; }

void Editoren::MaschinenCodeBeschriftungaendern() {}

}  // namespace trevolin
