// The RAM editor's save (`Speichern`): the ".RAM" file of the project only.
#pragma once

#include "maschine.h"

namespace trevolin {

// Writes the RAM group through the core's all-or-nothing writer and clears only the RAM group's
// changed flag, so unsaved ROM edits still make the save-changes question ask. In exploration mode
// nothing happens; a project without a name of its own goes through the file menu's Save As. A
// refused access shows the Retry/Cancel box (Retry writes again); any other failure shows the core's
// error report. After a failure the flags stay as they were. A timed run is stopped before any box.
void RAMSpeichern(Maschine& m);

}  // namespace trevolin
