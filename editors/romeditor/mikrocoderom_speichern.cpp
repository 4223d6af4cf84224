// The ROM editor's save, cancel, help and explanation boxes.
#include "mikrocoderom.h"

#include "erklaerungsbox.h"
#include "hilfe.h"
#include "projektbefehle.h"
#include "projektdateien.h"
#include "romerklaerungen.h"

namespace trevolin {

void MikrocodeROM::SpeichernClick() {
    AenderungenUebernehmen();
    if (z_.ErkundungsmodusAktiv != 0) {
        // No project: nothing is written and nothing shown.
        auto sanduhr = m_.dialoge().SanduhrZeigen();
        z_.ROMGeaendert = 0;
        return;
    }
    if (ProjektOhneNamen(z_)) {
        // Never files with the default name in the current folder: the file menu's Save As asks.
        DateiSichernAls(m_);
        return;
    }
    for (;;) {
        Dateifehler fehler;
        bool geschrieben = false;
        {
            auto sanduhr = m_.dialoge().SanduhrZeigen();
            geschrieben = DateigruppeSchreiben(z_.Projektpfad, z_, Dateigruppe::ROMEditor, fehler);
        }
        if (geschrieben) {
            z_.ROMGeaendert = 0;  // the RAM's changes are not saved here
            return;
        }
        if (!fehler.zugriffVerweigert) {
            SpeicherfehlerZeigen(m_, fehler);
            return;
        }
        const Frage meldung = ZugriffsfehlerMeldung();
        if (m_.dialoge().WiederholenAbbrechen(Symbol::Ausrufezeichen, meldung.titel, meldung.text) !=
            Antwort::Wiederholen) {
            return;
        }
    }
}

void MikrocodeROM::AbbrechenClick() { showMinimized(); }

void MikrocodeROM::HilfeClick() { HilfeAnzeigen(z_.Sprache, Hilfedatei::Dokumentation, 3, kHilfeKontext); }

void MikrocodeROM::ErklaerungZeigen(const QString& steuerelement) {
    for (const std::string& label : ROMErklaerungenFuer(steuerelement.toStdString())) {
        Frage box;
        if (!ROMErklaerungSuchen(z_.Sprache, label, box)) return;
        QString text = QString::fromStdString(box.text);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        ErklaerungsboxZeigen(this, Erklaerung{QString::fromStdString(box.titel), text});
    }
}

}  // namespace trevolin
