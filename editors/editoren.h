// The editor windows behind the seam: the main window installs one `Editoren` and calls it for the
// three windows. Each window has its own section here and in editoren.cpp, filled in by that window.
#pragma once

#include "editorfenster.h"

#include <memory>

namespace trevolin {

class ExternesRAM;
class Maschinensprachebefehle;
class MikrocodeROM;

class Editoren : public Editorfenster {
public:
    explicit Editoren(Maschine& maschine);
    ~Editoren() override;

    // For all three windows: each hands the call to its section.
    void Laden() override;
    void Verwerfen() override;
    void Zeigen(Fenster fenster) override;
    QWidget* Geladen(Fenster fenster) const override;

    // ---------------------------------------------------------------- ROM editor (romeditor/)
    void MikrocodeROMBeschriftungaendern() override;
    void ROMZeileFolgen(int mcar) override;
    void AenderungenUebernehmen() override;

    // ---------------------------------------------------------------- RAM editor (rameditor/)
    void ExternesRAMBeschriftungaendern() override;
    void RAMZeileWaehlen(int zeile) override;
    void DisassemblerZeileWaehlen(int adresse) override;
    void RAMInhalterneuern(int adresse) override;
    void RAMZeileZeigen(int zeile) override;
    void DisassembleButtonAktivieren() override;

    // ---------------------------------------------------------------- machine-instruction table (instructiontable/)
    void MaschinenCodeBeschriftungaendern() override;
    // A mnemonic was edited (the ROM editor's signal MnemonikGeaendert): the loaded table's line
    // and map cell follow; a table loaded later reads the mnemonics anew.
    void BefehlstabelleMnemonikGeaendert(int s);

private:
    // ---------------------------------------------------------------- ROM editor
    void ROMEditorLaden();
    void ROMEditorVerwerfen();
    void ROMEditorZeigen();
    QWidget* ROMEditor() const;
    // The loaded ROM editor; loads it hidden on first reference.
    MikrocodeROM& ROMEditorSicher();
    // A mnemonic edit reaches the windows that show mnemonics (list line, map cell, disassembly).
    void ROMMnemonikGeaendert(int s);
    std::unique_ptr<MikrocodeROM> rom_;

    // ---------------------------------------------------------------- RAM editor
    void RAMEditorLaden();
    void RAMEditorVerwerfen();
    void RAMEditorZeigen();
    QWidget* RAMEditor() const;
    // The RAM editor, loaded hidden on its first reference.
    ExternesRAM& RAMEditorSicher();
    std::unique_ptr<ExternesRAM> ram_;

    // ---------------------------------------------------------------- machine-instruction table
    void BefehlstabelleLaden();
    void BefehlstabelleVerwerfen();
    void BefehlstabelleZeigen();
    QWidget* Befehlstabelle() const;
    Maschinensprachebefehle& BefehlstabelleHolen();  // loads it hidden when it is not loaded
    std::unique_ptr<Maschinensprachebefehle> befehlstabelle_;
};

}  // namespace trevolin
