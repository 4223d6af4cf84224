#include "ramspeichern.h"

#include "projektbefehle.h"
#include "projektdateien.h"
#include "ramzeilen.h"
#include "laufstoppen.h"

namespace trevolin {

void RAMSpeichern(Maschine& m) {
    Zustand& z = m.zustand();
    if (z.ErkundungsmodusAktiv != 0) return;
    if (ProjektOhneNamen(z)) {
        DateiSichernAls(m);
        return;
    }
    for (;;) {
        Dateifehler fehler;
        bool gut = false;
        {
            const auto sanduhr = m.dialoge().SanduhrZeigen();
            gut = DateigruppeSchreiben(z.Projektpfad, z, Dateigruppe::RAMEditor, fehler);
        }
        if (gut) {
            z.RAMGeaendert = 0;
            return;
        }
        LaufVorFrageAnhalten(m);
        if (!fehler.zugriffVerweigert) {
            SpeicherfehlerZeigen(m, fehler);
            return;
        }
        const Meldungstext box = RAMZugriffsfehler();
        if (m.dialoge().WiederholenAbbrechen(Symbol::Ausrufezeichen, box.titel, box.text) != Antwort::Wiederholen) return;
    }
}

}  // namespace trevolin
