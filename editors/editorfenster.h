// The seam to the three editor windows (ROM editor, RAM editor, machine-instruction table) and to
// the editor hooks of the phases. The main window calls it; the editors' module implements it
// (`Editoren`); until a window exists, its hooks do nothing.
#pragma once

#include "maschine.h"
#include "zustand.h"

class QWidget;

namespace trevolin {

class Editorfenster {
public:
    enum class Fenster { MikrocodeROM, ExternesRAM, Maschinensprachebefehle };

    explicit Editorfenster(Maschine& maschine) : m_(maschine), z_(maschine.zustand()) {}
    virtual ~Editorfenster() = default;

    // Loads the three windows hidden if they are not loaded; discards them.
    virtual void Laden() {}
    virtual void Verwerfen() {}
    // Shows the window modeless in its normal state (loading it first when needed).
    virtual void Zeigen(Fenster) {}
    // The relabel operations, in the order the language commands call them.
    virtual void MikrocodeROMBeschriftungaendern() {}
    virtual void ExternesRAMBeschriftungaendern() {}
    virtual void MaschinenCodeBeschriftungaendern() {}

    // Hooks of the phases.
    virtual void RAMZeileWaehlen(int) {}
    virtual void DisassemblerZeileWaehlen(int) {}
    virtual void RAMInhalterneuern(int) {}
    virtual void RAMZeileZeigen(int) {}
    virtual void DisassembleButtonAktivieren() {}
    virtual void ROMZeileFolgen(int) {}

    // Stores what an editor still holds unstored (the ROM editor's remark being edited), before the
    // project is saved or the windows are discarded.
    virtual void AenderungenUebernehmen() {}

    // The loaded window, or nullptr.
    virtual QWidget* Geladen(Fenster) const { return nullptr; }

    // The minimise rule of the main window: minimised, the editor windows are hidden; back in its
    // normal state, each loaded editor window is put into the minimised state. A window that the
    // user has never shown stays hidden: minimising it would only make it appear.
    void HauptfensterMinimiert();
    void HauptfensterNormal();

protected:
    Maschine& m_;
    Zustand& z_;

private:
    bool warSichtbar_[3] = {false, false, false};
};

}  // namespace trevolin
