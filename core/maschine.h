// The machine: the three clock phases, the clock with its timed runs, reset and the step delay.
#pragma once

#include "ports.h"
#include "zustand.h"

#include <random>

namespace trevolin {

// The platform's generator: std::mt19937, r = next 32-bit draw / 2^32.
class StandardZufall : public Zufall {
public:
    void Saat(std::uint32_t saat) override { gen_.seed(saat); }
    double Naechste() override { return static_cast<double>(gen_()) / 4294967296.0; }

private:
    std::mt19937 gen_{255};
};

class Maschine {
public:
    Maschine(Zustand& zustand, Anzeige& anzeige, Dialoge& dialoge, Uhr& uhr, Zufall& zufall);

    Zustand& zustand() { return z_; }
    const Zustand& zustand() const { return z_; }
    Anzeige& anzeige() { return anzeige_; }
    Dialoge& dialoge() { return dialoge_; }
    Uhr& uhr() { return uhr_; }

    // The three phases (each begins with the phase preamble).
    void Holphase();
    void Rechenphase();
    void Bringphase();

    // Clock.
    void Einzelphase();                 // Click of Einzelphasetaste
    void DreiphasentaktAusfuehren();    // Click of Dreiphasentakt
    void LoadIncExecZyklusClick();
    void BreakPointClick();
    void TaktgeberTick();               // Timer event of Taktgeber (5 ms)
    // Stops a timed run: timer off, both run states idle, idle captions.
    void LaufAnhalten();
    // Writes both run buttons' captions for their current states (after a language switch).
    void LaufBeschriftungen();

    // Reset (Click of Grundzustand).
    void GrundzustandHerstellen();

    // Step delay: Change of Speedbar with the slider's value v (0 to 31).
    void SpeedbarChange(int v);
    static int VerzoegerungFuerSchieber(int v);

    // True while a phase runs; a tick that arrives then is ignored.
    bool PhaseLaeuft() const { return phaseLaeuft_; }

    // Display formats shared with the windows.
    std::string MikrocodeText(const Mikrocodebefehl& m, bool doppelteLuecken) const;
    std::string IOStatusText() const;
    std::string PhasenTasteText(int phase) const;       // "Holphase Phase &1" / ...
    std::string AktuellerMCText(int phase) const;       // "Mikrocode-Anweisung 000H für die Phase 1:"
    std::string MCOperationText() const;                // name of the current next-address mode
    void MikrocodeFelderZeigen();                       // MC ... IOModus from the register

    // Texts of the run buttons: running, idle after a click, idle after reaching the stop address.
    enum class LaufText { Laeuft, Angehalten, Erreicht };
    std::string ZyklusTasteText(LaufText art) const;
    std::string BreakPointTasteText(LaufText art) const;

    // The signed value of an MDR byte text (two's complement over its own length).
    static double MDRWertAus(const std::string& ziffern);

private:
    void Phasenvorspann();
    void MDRAusRAMLesen();
    void MDRBytesAnpassen(int n);
    void EinzelphaseAusfuehren();
    void DreiphasentaktIntern();
    void Laufbeschriftung(LaufText zyklus, LaufText programm);
    void MCDRSpeicherZeigen(const std::string& text);
    void Zeige(Feld feld, const std::string& text) { anzeige_.FeldText(feld, text); }
    bool SpracheGueltig() const { return z_.Sprache == 0 || z_.Sprache == 1; }

    Zustand& z_;
    Anzeige& anzeige_;
    Dialoge& dialoge_;
    Uhr& uhr_;
    Zufall& zufall_;
    bool phaseLaeuft_ = false;
    std::string mcdrSpeicherText_;  // what the machine last wrote into MCDR_Speicher
};

}  // namespace trevolin
