// The ROM editor's save, cancel, help and explanation boxes.
#include "mikrocoderom.h"

#include "editorspeichern.h"
#include "erklaerungsbox.h"
#include "hilfe.h"
#include "romerklaerungen.h"

namespace trevolin {

void MikrocodeROM::SpeichernClick() {
    // First of all, so that a remark still in the box is part of what is saved.
    AenderungenUebernehmen();
    if (z_.ErkundungsmodusAktiv != 0) {
        // No project: nothing is written and nothing shown.
        auto sanduhr = m_.dialoge().SanduhrZeigen();
        // Clears the change mark that edits set, as nothing will be written in this mode.
        z_.ROMGeaendert = 0;
        return;
    }
    DateigruppeSpeichern(m_, Dateigruppe::ROMEditor);
}

void MikrocodeROM::AbbrechenClick() { showMinimized(); }

void MikrocodeROM::HilfeClick() { HilfeAnzeigen(z_.Sprache, Hilfedatei::Dokumentation, 3, kHilfeKontext); }

void MikrocodeROM::ErklaerungZeigen(const QString& steuerelement) {
    // A strip can stand for two captions: IOSchalterTeil opens the switch box and then the status
    // box. An unknown name gives an empty list and no box.
    for (const std::string& label : ROMErklaerungenFuer(steuerelement.toStdString())) {
        Frage box;
        if (!ROMErklaerungSuchen(z_.Sprache, label, box)) return;
        QString text = QString::fromStdString(box.text);
        // The texts carry CR LF; the box gets plain line feeds.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        ErklaerungsboxZeigen(this, Erklaerung{QString::fromStdString(box.titel), text});
    }
}

}  // namespace trevolin
