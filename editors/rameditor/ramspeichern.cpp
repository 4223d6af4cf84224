/*
 * Saves the RAM editor's file group, except in exploration mode.
 */
#include "ramspeichern.h"

#include "editorspeichern.h"

namespace trevolin {

void RAMSpeichern(Maschine& m) {
    if (m.zustand().ErkundungsmodusAktiv != 0) return;
    DateigruppeSpeichern(m, Dateigruppe::RAMEditor);
}

}  // namespace trevolin
