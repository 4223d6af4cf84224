/*
 * Saves an editor's file group in a loop that ends with success, a reported error or a declined
 * retry. Changed flags are cleared only after a successful write, and a timed run is halted before
 * a failure is shown.
 */
#include "editorspeichern.h"

#include "projektbefehle.h"

namespace trevolin {

void LaufVorFrageAnhalten(Maschine& m) {
    const Zustand& z = m.zustand();
    // Any of the three signs of a run is enough; an idle machine is left alone.
    if (m.uhr().TaktgeberAktiv() || z.ZyklusLaeuft != 0 || z.ProgrammLaeuft != 0) m.LaufAnhalten();
}

Zugriffsfehlerbox ZugriffsfehlerMeldung() {
    return {"Zugriffs-Fehler",
            "Es ist ein Zugriffs-Fehler auf dem Laufwerk aufgetreten! Möglicherweise ist der Datenträger "
            "schreibgeschützt!"};
}

void DateigruppeSpeichern(Maschine& m, Dateigruppe gruppe) {
    Zustand& z = m.zustand();
    if (ProjektOhneNamen(z)) {
        // Never files with the default name in the current folder: the file menu's Save As asks.
        DateiSichernAls(m);
        return;
    }
    for (;;) {
        Dateifehler fehler;
        bool geschrieben = false;
        {
            // Lives only in this inner block, so it is gone before a box opens.
            const auto sanduhr = m.dialoge().SanduhrZeigen();
            geschrieben = DateigruppeSchreiben(z.Projektpfad, z, gruppe, fehler);
        }
        if (geschrieben) {
            // Each test excludes only the other editor's group, so a group that is neither of the
            // two clears both flags.
            if (gruppe != Dateigruppe::RAMEditor) z.ROMGeaendert = 0;
            if (gruppe != Dateigruppe::ROMEditor) z.RAMGeaendert = 0;
            return;
        }
        LaufVorFrageAnhalten(m);
        if (!fehler.zugriffVerweigert) {
            SpeicherfehlerZeigen(m, fehler);
            return;
        }
        const Zugriffsfehlerbox box = ZugriffsfehlerMeldung();
        if (m.dialoge().WiederholenAbbrechen(Symbol::Ausrufezeichen, box.titel, box.text) != Antwort::Wiederholen)
            return;
    }
}

}  // namespace trevolin
