// The seams through which the machine talks to the outside world. The main window implements them;
// tests implement them with recording fakes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace trevolin {

// Every value field, caption and heading of the main window that the machine writes.
enum class Feld {
    Allzweckregister0, Allzweckregister1, Allzweckregister2, Allzweckregister3,
    Allzweckregister4, Allzweckregister5, Allzweckregister6, Allzweckregister7,
    X_Register, Y_Register, Z_Register,
    MDR, MAR, ByteAnzahl, IOStatus,
    MCAR_Speicher, MCAR_Adressrechner, NextMCAR_Adressrechner,
    MCOP, MCN, MCAR_Maske, MCAR_Faktor,
    CC_Register, MCAR_CC_Register, CC_Register_ALU,
    ALU_Operation, MC_Operation,
    MC, MCNext, ALU_FC, X_Bus, Y_Bus, Z_Bus, IOSchalter, IOModus,
    MCDR_Speicher, MCDR_Adressrechner,
    MnemonikLabel, Beschreibung, Beschreibungsfeldueberschrift,
    Einzelphasetaste, Bezeichnung_AktuellerMC,
    LoadIncExecZyklus, Break_Point,
    Speeddisplay,
    Anzahl  // number of fields, not a field
};

inline Feld AllzweckregisterFeld(int i) { return static_cast<Feld>(static_cast<int>(Feld::Allzweckregister0) + i); }

// The display: value fields, lines, controls and the editor windows' hooks.
class Anzeige {
public:
    virtual ~Anzeige() = default;

    // A field's new text. Called once per field write, in the order the machine writes them.
    virtual void FeldText(Feld feld, const std::string& text) = 0;
    // The register field i shows its value centred (reset); element names leave it left-aligned.
    virtual void RegisterZentrieren(int i) = 0;

    // Colours the lines that the coming phase (1 get, 2 calculate, 3 put) will use.
    virtual void Leitungen(int kommendePhase) = 0;

    // Enabled and visible state of a control or menu item, named by its control name
    // ("Einzelphasetaste", "Button_Register(3)", "Datei_Sichern", ...).
    virtual void Aktivieren(const std::string& steuerelement, bool an) = 0;
    virtual void Sichtbar(const std::string& steuerelement, bool an) = 0;

    virtual void Fenstertitel(const std::string& titel) = 0;
    // Shows every block of the diagram and checks all six simulation levels.
    virtual void AllesEinblenden() = 0;

    // Editor hooks of the phases. An editor window that does not exist yet is created hidden.
    virtual void RAMZeileWaehlen(int zeile) = 0;            // RAMTabelle selects row `zeile` (address \ 8)
    virtual void DisassemblerZeileWaehlen(int adresse) = 0; // selects that line and runs its click handling
    virtual void RAMInhalterneuern(int adresse) = 0;        // rebuilds the RAM table row holding `adresse`
    virtual void RAMZeileZeigen(int zeile) = 0;             // the eight byte boxes show row `zeile`
    virtual void DisassembleButtonAktivieren() = 0;
    virtual void ROMZeileFolgen(int mcar) = 0;              // only while the ROM editor is in its normal state
    virtual void EditorenVerwerfen() = 0;                   // discards the three editor windows
    // An editor stores an edit it still holds (a remark being typed), so that the changed flags
    // know of it before the save-changes question looks at them.
    virtual void EditorenAenderungenUebernehmen() = 0;

    // The text a field shows now, where the display can tell (an element name may stand there).
    // The get phase copies what `MCDR_Speicher` shows into `MCDR_Adressrechner`; a display that
    // answers false leaves the machine to copy the text it wrote there last.
    virtual bool AngezeigterText(Feld /*feld*/, std::string& /*text*/) const { return false; }
};

// Message boxes, questions, file dialogs and the busy pointer.
enum class Symbol { Information, Frage, Ausrufezeichen, Fehler };
enum class Antwort { Ja, Nein, Abbrechen, OK, Wiederholen };

struct DateiDialogEinstellungen {
    bool speichern = false;          // save dialog (else open dialog)
    std::string titel;
    std::string filter;              // "Description (*.ROM)|*.ROM|..."
    std::string standardEndung;      // "ROM"
    bool ueberschreibenFragen = false;
    bool mussExistieren = false;
    int hilfeKontext = 5;            // the dialog's help button opens this context
};

class Sanduhr {
public:
    virtual ~Sanduhr() = default;  // restores the default pointer
};

class Dialoge {
public:
    virtual ~Dialoge() = default;
    virtual void Meldung(Symbol symbol, const std::string& titel, const std::string& text) = 0;
    virtual Antwort FrageJaNein(const std::string& titel, const std::string& text) = 0;
    virtual Antwort FrageJaNeinAbbrechen(const std::string& titel, const std::string& text) = 0;
    // A yes/no question whose default button is No.
    virtual Antwort FrageJaNeinStandardNein(const std::string& titel, const std::string& text) = 0;
    // A box with Retry and Cancel; answers Wiederholen or Abbrechen.
    virtual Antwort WiederholenAbbrechen(Symbol symbol, const std::string& titel, const std::string& text) = 0;
    // The chosen path and file name, or an empty text when the user cancels.
    virtual std::string DateiDialog(const DateiDialogEinstellungen& einstellungen) = 0;
    // The hourglass until the returned guard is destroyed.
    virtual std::unique_ptr<Sanduhr> SanduhrZeigen() = 0;
};

// The run timer and the step delay.
class Uhr {
public:
    virtual ~Uhr() = default;
    // The 5 ms run timer `Taktgeber`; while enabled it calls Maschine::TaktgeberTick.
    virtual void TaktgeberAktivieren(bool an) = 0;
    virtual bool TaktgeberAktiv() const = 0;
    // Waits the step delay of `hundertstel` hundredths of a second on a monotonic clock. With 0 it
    // returns at once.
    virtual void Warten(int hundertstel) = 0;
};

// The seeded pseudo-random generator of reset.
class Zufall {
public:
    virtual ~Zufall() = default;
    virtual void Saat(std::uint32_t saat) = 0;
    // Uniform in [0, 1).
    virtual double Naechste() = 0;
};

}  // namespace trevolin
