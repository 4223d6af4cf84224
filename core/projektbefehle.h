// The project commands of the file menu: New, Open, Save (F2), Save As, and the save-changes question
// that New, Open, entering exploration mode and the end of the program ask first.
//
// No command loses or mixes up a project: a write that fails is reported (file and reason) and leaves
// the project marked as changed; Open reads and checks all four files before it replaces anything;
// New writes its files before it changes the state. A project without a name yet (microcode simulation
// entered from the menu: `Projektpfad` is only the short name, without a folder) is saved through the
// Save As dialog, never silently into the current folder.
#pragma once

#include "maschine.h"
#include "projektdateien.h"

#include <string>

namespace trevolin {

// 1 = go on, 0 = the user cancelled (or the changes could not be saved).
int AenderungenSichern(Maschine& m);

void DateiNeu(Maschine& m);
void DateiOeffnen(Maschine& m);
void DateiSichern(Maschine& m);
void DateiSichernAls(Maschine& m);

// The error box of a failed save (file and reason, current language): the one File > Save shows.
void SpeicherfehlerZeigen(Maschine& m, const Dateifehler& f);

// The window title of a project in the current language.
std::string ProjektFenstertitel(const Zustand& z);

// True while the project has no name of its own: `Projektpfad` names no folder.
bool ProjektOhneNamen(const Zustand& z);

}  // namespace trevolin
