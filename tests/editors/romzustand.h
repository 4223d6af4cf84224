// A machine state as a new project holds it, for the ROM editor's tests.
#pragma once

#include "zustand.h"

#include <memory>

namespace trevolin {
namespace test {

inline std::unique_ptr<Zustand> NeuerROMZustand(int sprache = 1) {
    auto z = std::make_unique<Zustand>();
    z->Sprache = sprache;
    ALUBefehleInitialisieren(*z);
    BemerkungenInitialisieren(*z);
    SpeicherInitialisieren(*z);
    return z;
}

}  // namespace test
}  // namespace trevolin
