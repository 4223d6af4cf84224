// Before the RAM editor asks a question it stops a timed run, so that the machine does not change
// the RAM while the question's box is open.
#pragma once

#include "maschine.h"

namespace trevolin {

inline void LaufVorFrageAnhalten(Maschine& m) {
    const Zustand& z = m.zustand();
    if (m.uhr().TaktgeberAktiv() || z.ZyklusLaeuft != 0 || z.ProgrammLaeuft != 0) m.LaufAnhalten();
}

}  // namespace trevolin
