/*
 * Runs the project commands by joining the dialogs, the file functions and the machine's state.
 * New and Open build a project aside in a Projektabbild and hand it to ProjektUebernehmen, which
 * swaps it into the machine; Save, Save As and the save question write the live state instead.
 * `Projektpfad`, `Dateiendung` and the two changed flags link the commands: they change after a
 * read or write has succeeded, so a cancelled or failed step leaves them alone. Pending editor
 * edits must be handed over before the flags are looked at.
 */
#include "projektbefehle.h"

#include "projektdateien.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace trevolin {

namespace {

// Sprache 0 selects German; every other value falls back to English.
std::string Text(const Zustand& z, const std::string& de, const std::string& en) {
    return z.Sprache == 0 ? de : en;
}

// Folds just `a`, so `b` must be given in upper case. "rom" equals "ROM"; "RO" passes the loop but
// fails the final test, because `b` still has an "M" left.
bool GleichOhneGross(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != b[i]) return false;
    }
    return i == a.size() && b[i] == '\0';
}

// A timed run never steps a project that no reset has prepared, nor writes RAM while a question is
// open.
void LaufStoppen(Maschine& m) {
    // One sign of a run is enough, so a run state left set while the timer is off is cleared too.
    // An idle machine is not touched and keeps its button captions.
    const Zustand& z = m.zustand();
    if (m.uhr().TaktgeberAktiv() || z.ZyklusLaeuft != 0 || z.ProgrammLaeuft != 0) m.LaufAnhalten();
}

// A chosen name split into the base (the name without its extension) and the extension.
struct Dateiname {
    // Keeps the folder part: "/p/demo.rom" gives "/p/demo".
    std::string basis;
    // Without the dot and in the spelling chosen; empty when the name has no extension.
    std::string endung;
    bool leer = false;  // the name ends in a folder and names no file
};

// Looks for the dot in the last path component, so a dot in a folder name is not taken for an
// extension. "/a.b/demo.rom" has 13 characters; `datei` is "demo.rom" with its dot at 4, so 13 -
// (8 - 4) = 9 characters stay: "/a.b/demo".
Dateiname Zerlegen(const std::string& name) {
    Dateiname d;
    const std::string datei = std::filesystem::path(name).filename().string();
    if (datei.empty() || datei == "." || datei == "..") {
        d.basis = name;
        d.leer = true;
        return d;
    }
    const std::string::size_type punkt = datei.rfind('.');
    // A leading dot belongs to the name: ".rom" is a file without an extension, not an extension
    // without a file.
    if (punkt == std::string::npos || punkt == 0) {
        d.basis = name;
    } else {
        d.endung = datei.substr(punkt + 1);
        d.basis = name.substr(0, name.size() - (datei.size() - punkt));
    }
    return d;
}

// Selects the wording of the error box, including its closing sentence about what state the
// project is left in.
enum class Vorgang { Anlegen, Oeffnen, Sichern, Umwandeln };

// The closing sentence is a promise to the user, so a caller may pass Anlegen or Oeffnen only
// while the machine still holds the previous project. Umwandeln is for a failure after
// ProjektUebernehmen, when the project read is already in place.
void FehlerZeigen(Maschine& m, Vorgang v, const Dateifehler& f) {
    const Zustand& z = m.zustand();
    const bool de = z.Sprache == 0;
    std::string titel, anfang, ende;
    switch (v) {
    case Vorgang::Anlegen:
        titel = de ? "Fehler beim Anlegen des Projekts" : "Error creating the project";
        anfang = de ? "Das neue Projekt konnte nicht angelegt werden." : "The new project could not be created.";
        ende = de ? "Das bisherige Projekt bleibt unverändert." : "The current project stays unchanged.";
        break;
    case Vorgang::Oeffnen:
        titel = de ? "Fehler beim Öffnen des Projekts" : "Error opening the project";
        anfang = de ? "Das Projekt kann nicht geöffnet werden." : "The project cannot be opened.";
        ende = de ? "Das bisherige Projekt bleibt unverändert." : "The current project stays unchanged.";
        break;
    case Vorgang::Sichern:
        titel = de ? "Fehler beim Speichern des Projekts" : "Error saving the project";
        anfang = de ? "Das Projekt wurde nicht gespeichert." : "The project has not been saved.";
        ende = de ? "Die Änderungen sind noch nicht gesichert." : "The changes have not been saved yet.";
        break;
    case Vorgang::Umwandeln:
        titel = de ? "Fehler bei der Umwandlung in das Format 2.0" : "Error transforming into the 2.0 format";
        anfang = de ? "Das Projekt wurde geladen, aber nicht in das Format 2.0 umgewandelt."
                    : "The project has been loaded but not transformed into the 2.0 format.";
        ende = de ? "Die Markierungsdatei (.IDX) bleibt erhalten." : "The marker file (.IDX) is kept.";
        break;
    }
    const std::string text = anfang + "\n\n" + (de ? "Datei: " : "File: ") + f.datei + "\n" +
                             (de ? "Grund: " : "Reason: ") + (de ? f.grund.de : f.grund.en) + "\n\n" + ende;
    m.dialoge().Meldung(Symbol::Fehler, titel, text);
}

// Wraps a name without a file part as a Dateifehler, so that FehlerZeigen can report it like a
// real file error although no file was touched.
Dateifehler KeinDateiname(const std::string& name) {
    return {name, {"Der Name nennt keine Datei.", "The name does not name a file."}};
}

// Shared by New and Save As, which differ in the title. The overwrite question is left to the
// dialog; the commands do not ask again. The chosen ".ROM" name stands for the whole project,
// since Zerlegen reduces it to the base that the four files share.
DateiDialogEinstellungen SpeicherDialog(const std::string& titel) {
    DateiDialogEinstellungen e;
    e.speichern = true;
    e.titel = titel;
    e.filter = "Trevolin 2.0 (*.ROM)|*.ROM";
    e.standardEndung = "ROM";
    e.ueberschreibenFragen = true;
    e.mussExistieren = false;
    e.hilfeKontext = 5;
    return e;
}

// The filter and `mussExistieren` are requests to the dialog; DateiOeffnen still checks the
// extension and the file's existence itself.
DateiDialogEinstellungen OeffnenDialog(const Zustand& z) {
    DateiDialogEinstellungen e;
    e.speichern = false;
    e.titel = Text(z, "Mikrocodesimulatordatei öffnen", "Open Microcodesimulator File ");
    e.filter = "Trevolin 2.0 (*.ROM)|*.ROM|Trevolin 1.2 (*.IDX)|*.IDX";
    e.standardEndung = "ROM";
    e.ueberschreibenFragen = false;
    e.mussExistieren = true;
    e.hilfeKontext = 5;
    return e;
}

// Writes the machine's project under `basis`; with `markeLoeschen` an ".IDX" marker beside it goes
// in the same all-or-nothing step, so that no failure leaves new files with the marker kept.
bool ProjektSpeichern(Maschine& m, const std::string& basis, bool markeLoeschen, Dateifehler& f) {
    // Leaves the changed flags and `Projektpfad` as they are; the callers look after them.
    return ProjektSchreiben(basis, m.zustand(), f, markeLoeschen);
}

// Writes the project under `basis` while the hourglass shows; a failure is shown in an error box.
bool MitSanduhrSpeichern(Maschine& m, const std::string& basis, bool markeLoeschen) {
    Dateifehler f;
    bool gut = false;
    {
        // The inner block ends the hourglass before FehlerZeigen runs, so the error box appears
        // with the normal pointer.
        auto sanduhr = m.dialoge().SanduhrZeigen();
        gut = ProjektSpeichern(m, basis, markeLoeschen, f);
    }
    if (!gut) FehlerZeigen(m, Vorgang::Sichern, f);
    return gut;
}

// The controls of a freshly created or opened project: everything waits for the first reset.
void FrischesProjektSteuerung(Anzeige& a) {
    static const char* const kAus[] = {
        "LoadIncExecZyklus", "Break_Point", "Einzelphasetaste", "Dreiphasentakt",
        "ExternerSpeicher", "Mikrocodespeicher", "Beschreibung",
        "Button_MCROM_MCAR", "Button_MCN", "Button_MCAR_MCAR", "Button_MCAR_Next", "Button_MCOP",
        "Button_Maske", "Button_CC", "Button_MAR", "Button_Maschinenbefehle", "Button_MDR",
        "Button_CC_Register", "Button_X_Register", "Button_Y_Register", "Button_Z_Register",
    };
    for (const char* name : kAus) a.Aktivieren(name, false);
    for (int i = 0; i < 8; ++i) a.Aktivieren("Button_Register(" + std::to_string(i) + ")", false);
    // Grundzustand has to be enabled here: the run and step buttons switched off above wait for
    // that reset.
    static const char* const kAn[] = {
        "Grundzustand", "Datei_Sichern_als", "Datei_Sichern", "Druck_RAM", "Druck_MikrocodeROM",
        "Erkundungsmodus",
    };
    for (const char* name : kAn) a.Aktivieren(name, true);
    // Counterpart of Erkundungsmodus, enabled just above; the pair matches `ErkundungsmodusAktiv`
    // = 0, which ProjektUebernehmen sets.
    a.Aktivieren("Mikrocodesimulation", false);
}

// What New and Open do once the project is sound: its tables replace the machine's, `basis` names
// it, and the window shows a fresh project.
void ProjektUebernehmen(Maschine& m, Projektabbild& p, const std::string& basis) {
    // Reads and writes no file, so no file error can stop the swap halfway. Three tables are moved
    // out of `p`, so the caller must not use `p` afterwards.
    Zustand& z = m.zustand();
    z.MikrocodeBemerkungen = std::move(p.Bemerkungen);
    z.RAMSpeicher = p.RAMSpeicher;
    z.Mikrocode = std::move(p.Mikrocode);
    z.Mnemoniks = std::move(p.Mnemoniks);
    // Has to precede Fenstertitel below, because the title is built from this path.
    z.Projektpfad = basis;
    Anzeige& a = m.anzeige();
    a.EditorenVerwerfen();
    a.Fenstertitel(ProjektFenstertitel(z));
    FrischesProjektSteuerung(a);
    z.ROMGeaendert = 0;
    z.RAMGeaendert = 0;
    z.ErkundungsmodusAktiv = 0;
    a.AllesEinblenden();
}

// Save As: asks for a name and writes the project there. False when cancelled or failed.
bool SichernUnter(Maschine& m) {
    LaufStoppen(m);
    Zustand& z = m.zustand();
    const std::string name = m.dialoge().DateiDialog(SpeicherDialog(
        Text(z, "Mikrocodesimulatordateien speichern als", "Save Microcodesimulator File As")));
    if (name.empty()) return false;
    const Dateiname d = Zerlegen(name);
    if (d.leer) {
        FehlerZeigen(m, Vorgang::Sichern, KeinDateiname(name));
        return false;
    }
    // What an editor still holds unstored (a remark being edited) goes into the files too.
    m.anzeige().EditorenAenderungenUebernehmen();
    // A marker beside the new name would make the next Open read these files in the older layout.
    if (!MitSanduhrSpeichern(m, d.basis, true)) return false;
    // Reached only after a successful write; a failed Save As therefore keeps the old project name
    // and the changed flags.
    z.Projektpfad = d.basis;
    z.ROMGeaendert = 0;
    z.RAMGeaendert = 0;
    m.anzeige().Fenstertitel(ProjektFenstertitel(z));
    return true;
}

}  // namespace

std::string ProjektFenstertitel(const Zustand& z) {
    return Text(z, "Mikrocodesimulator Trevolin2000 [", "Microcodesimulator Trevolyn2000 [") + z.Projektpfad + "]";
}

// "demo" has no parent path and counts as unnamed, as does an empty path; "/p/demo" counts as
// named.
bool ProjektOhneNamen(const Zustand& z) {
    return z.Projektpfad.empty() || !std::filesystem::path(z.Projektpfad).has_parent_path();
}

// Gives callers elsewhere the save error box, since FehlerZeigen and Vorgang are local to this
// file.
void SpeicherfehlerZeigen(Maschine& m, const Dateifehler& f) { FehlerZeigen(m, Vorgang::Sichern, f); }

// The editors hand over their edits first, because a remark still being typed may be what sets a
// changed flag. The run is stopped only once it is certain that a question will be shown.
int AenderungenSichern(Maschine& m) {
    m.anzeige().EditorenAenderungenUebernehmen();
    Zustand& z = m.zustand();
    if (z.ErkundungsmodusAktiv == 1 || z.ProjektGeaendert() == 0) return 1;
    LaufStoppen(m);
    const Antwort antwort = m.dialoge().FrageJaNeinAbbrechen(
        Text(z, "Mikrocodesimulator-Dateien sichern", "Saving Microcodesimulator files"),
        Text(z, "Änderungen des aktuellen Mikrocodes wurden noch nicht gesichert? Daten jetzt sichern?",
             "Changes of the current microcodesimulator file have not been saved yet? Saving files now?"));
    // No goes on but keeps the flags set, so if the user then cancels the following file dialog,
    // the changes still count as unsaved.
    if (antwort == Antwort::Nein) return 1;
    // Cancel, or any answer other than Yes and No, stops the calling command.
    if (antwort != Antwort::Ja) return 0;
    if (ProjektOhneNamen(z)) return SichernUnter(m) ? 1 : 0;
    if (!MitSanduhrSpeichern(m, z.Projektpfad, true)) return 0;
    z.ROMGeaendert = 0;
    z.RAMGeaendert = 0;
    return 1;
}

// The order protects the old project: its changes are settled first, then the new files are
// written, and only then does the machine's state change.
void DateiNeu(Maschine& m) {
    LaufStoppen(m);
    if (AenderungenSichern(m) == 0) return;
    Zustand& z = m.zustand();
    const std::string name = m.dialoge().DateiDialog(SpeicherDialog(
        Text(z, "Neue Mikrocodesimulatordateien anlegen", "Create New Microcodesimulator File")));
    if (name.empty()) return;
    const Dateiname d = Zerlegen(name);
    if (d.leer) {
        FehlerZeigen(m, Vorgang::Anlegen, KeinDateiname(name));
        return;
    }
    auto sanduhr = m.dialoge().SanduhrZeigen();
    auto neu = std::make_unique<Projektabbild>(NeuesProjekt());
    Dateifehler f;
    // The last argument also removes an ".IDX" marker beside the new name; left there, it would
    // make Open read these files in the older layout.
    if (!ProjektSchreiben(d.basis, *neu, f, true)) {
        // The guard would otherwise live until the function returns and keep the hourglass up
        // behind the error box.
        sanduhr.reset();
        FehlerZeigen(m, Vorgang::Anlegen, f);
        return;
    }
    ProjektUebernehmen(m, *neu, d.basis);
}

// Checks run from cheap to costly: name, extension, existence, then the full read into a separate
// Projektabbild. The machine is replaced only when that read succeeded; a project in the older
// layout is then written back at once in the current one.
void DateiOeffnen(Maschine& m) {
    LaufStoppen(m);
    if (AenderungenSichern(m) == 0) return;
    Zustand& z = m.zustand();
    const std::string name = m.dialoge().DateiDialog(OeffnenDialog(z));
    if (name.empty()) return;
    const Dateiname d = Zerlegen(name);
    if (d.leer) {
        FehlerZeigen(m, Vorgang::Oeffnen, KeinDateiname(name));
        return;
    }
    const bool idxGewaehlt = GleichOhneGross(d.endung, "IDX");
    if (!idxGewaehlt && !GleichOhneGross(d.endung, "ROM")) {
        FehlerZeigen(m, Vorgang::Oeffnen,
                     {name,
                      {"Geöffnet werden nur Dateien mit der Endung .ROM oder .IDX.",
                       "Only files ending in .ROM or .IDX can be opened."}});
        return;
    }
    if (!ProjektdateiVorhanden(d.basis, d.endung)) {
        FehlerZeigen(m, Vorgang::Oeffnen, {name, {"Die Datei fehlt.", "The file does not exist."}});
        return;
    }
    // The older layout: its marker was chosen, or it lies beside the chosen ".ROM".
    std::string endung = d.endung;
    // With "demo.ROM" chosen and "demo.IDX" beside it, the marker wins: the layout becomes Alt and
    // `endung` "IDX".
    Layout layout = idxGewaehlt ? Layout::Alt : Layout::Aktuell;
    if (!idxGewaehlt && ProjektdateiVorhanden(d.basis, "IDX")) {
        endung = "IDX";
        layout = Layout::Alt;
    }

    auto sanduhr = m.dialoge().SanduhrZeigen();
    auto p = std::make_unique<Projektabbild>();
    Dateifehler f;
    if (!ProjektLesen(d.basis, layout, *p, f)) {
        sanduhr.reset();
        FehlerZeigen(m, Vorgang::Oeffnen, f);
        return;
    }
    ProjektUebernehmen(m, *p, d.basis);
    // DateiSichern later compares this with "IDX" to decide whether a save must also remove the
    // marker.
    z.Dateiendung = endung;

    if (layout == Layout::Alt) {
        // Must be asked before the write, which deletes the marker; afterwards the answer would be
        // no.
        const bool markeDa = ProjektdateiVorhanden(z.Projektpfad, "IDX");
        // Calls ProjektSpeichern directly because the hourglass is already showing and a failure
        // here needs the Umwandeln text. On failure the project stays loaded and `Dateiendung`
        // stays "IDX", so a later Save tries the conversion again.
        if (!ProjektSpeichern(m, z.Projektpfad, true, f)) {
            sanduhr.reset();
            FehlerZeigen(m, Vorgang::Umwandeln, f);
            return;
        }
        sanduhr.reset();
        if (markeDa) {
            const std::string datei = z.Projektpfad + "." + z.Dateiendung;
            m.dialoge().Meldung(
                Symbol::Ausrufezeichen,
                Text(z, "Datei-Umwandlung in 2.0 Format", "File Transformation into 2.0 Format"),
                Text(z, "Der Mikrocodesimulator hat die Datei " + datei +
                            " in eine Datei für Version 2.0 umgewandelt. Versuche nochmals zu laden!",
                     "The Microcodesimulator has transformed the file " + datei +
                         " into a file of version 2.0. Try again loading!"));
        }
    }
}

// A project that came from the older layout is written even without changes, so that Save can
// complete its conversion.
void DateiSichern(Maschine& m) {
    Zustand& z = m.zustand();
    if (z.ErkundungsmodusAktiv == 1) return;  // exploration mode has no project to save
    m.anzeige().EditorenAenderungenUebernehmen();
    const bool alt = GleichOhneGross(z.Dateiendung, "IDX");
    if (!alt && z.ProjektGeaendert() == 0) return;
    if (ProjektOhneNamen(z)) {
        SichernUnter(m);
        return;
    }
    // Asked before the write removes the marker; it decides whether the conversion message
    // appears.
    const bool markeDa = alt && ProjektdateiVorhanden(z.Projektpfad, "IDX");
    if (!MitSanduhrSpeichern(m, z.Projektpfad, alt)) return;
    if (markeDa) {
        const std::string datei = z.Projektpfad + "." + z.Dateiendung;
        m.dialoge().Meldung(
            Symbol::Ausrufezeichen,
            Text(z, "Datei-Umwandlung in Mikrocodesimulator 2.0 Format",
                 "File Transformation into Microcodesimulators 2.0 Format"),
            Text(z, "Der Mikrocodesimulator hat die Datei " + datei + " in eine Datei für Version 2.0 umgewandelt.",
                 "The Microcodesimulator has transformed the file " + datei + " into a file of version 2.0. "));
    }
    z.ROMGeaendert = 0;
    z.RAMGeaendert = 0;
}

// The result can be dropped: SichernUnter shows its own error box, and nothing follows that would
// depend on success.
void DateiSichernAls(Maschine& m) { SichernUnter(m); }

}  // namespace trevolin
