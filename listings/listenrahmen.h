// What both listing dialogs do around their listing: the range check and the text export. Plain
// C++ over the machine; messages and questions go through the machine's dialogs.
#pragma once

#include "maschine.h"

#include <functional>
#include <string>
#include <vector>

namespace trevolin {

// The range check of a dialog whose highest address is `hoechsteAdresse` (1023 or 2047): a warning
// names the first condition that fails (start above end, end above the highest address).
bool DruckbereichUeberpruefen(Maschine& m, int druckanfang, int druckende, int hoechsteAdresse);

// The project's text file: the file that the questions name and the export writes.
std::string TextdateiPfad(const Zustand& z);

// The text export: asks whether to overwrite the text file or append to it, then writes the lines
// that `zeilen` builds (called once, after the questions) as Windows-1252 bytes with CR LF line
// ends, all or nothing through the project files' writer, while the hourglass shows. A failure
// leaves the file as it was and is reported. In a language other than German or English it does
// nothing.
void Textexport(Maschine& m, const std::function<std::vector<std::string>()>& zeilen);

}  // namespace trevolin
