// The explanation boxes of the microcode ROM editor: clicking a field's caption, or the colour strip
// under its column of the table, explains the field. The boxes only inform; they change nothing.
#pragma once

#include "romtexte.h"

#include <string>
#include <vector>

namespace trevolin {

// The box of caption label `label` ("ModeLabel", "MCNLabel", ...) in language `sprache`; lines are
// separated by CR LF. False for a control without a box and for a language other than 0 and 1.
bool ROMErklaerungSuchen(int sprache, const std::string& label, Frage& box);

// The caption labels whose boxes a click on `steuerelement` shows, in order: a caption label shows
// its own box, a colour strip the box of its field (IOSchalterTeil two boxes, one after the other).
// Empty for any other control.
std::vector<std::string> ROMErklaerungenFuer(const std::string& steuerelement);

// Every control that explains itself (the 13 caption labels and the 10 colour strips).
const std::vector<std::string>& ROMErklaerungsElemente();

}  // namespace trevolin
