// What the editor windows share when they save their part of the project or ask a question.
#pragma once

#include "maschine.h"
#include "projektdateien.h"

#include <string>

namespace trevolin {

// A timed run is stopped before an editor asks a question, so that the machine does not change the
// memory while the box is open.
void LaufVorFrageAnhalten(Maschine& m);

// The box that answers a refused access to the drive: the same German text in both languages.
struct Zugriffsfehlerbox {
    std::string titel;
    std::string text;
};
Zugriffsfehlerbox ZugriffsfehlerMeldung();

// An editor's Save of its file group: through the core's all-or-nothing writer, clearing only that
// group's changed flag, so the other group's changes still make the save-changes question ask. A
// project without a name of its own goes through the file menu's Save As. A refused access shows
// the Retry/Cancel box (Retry writes the whole group again); any other failure shows the core's error
// report; after a failure the flags stay as they were.
void DateigruppeSpeichern(Maschine& m, Dateigruppe gruppe);

}  // namespace trevolin
