// Printing a listing: its lines, one printed line each, on the printer chosen in the printer set-up.
#pragma once

#include "maschine.h"

#include <functional>
#include <string>
#include <vector>

class QPrinter;

namespace trevolin {

// Whether `drucker` can take a document: a printer of the system is chosen, or a file to print
// into is named.
bool DruckerGewaehlt(const QPrinter& drucker);

// Prints the lines that `zeilen` builds (called once, after the print has started) as one
// document: Courier New 10, at the printer's own margins, a new page when the next line does not
// fit, no headers; an empty line advances one line. The hourglass shows meanwhile. Without a
// printer, or when the print cannot start or finish, it says so in a message box and returns false.
bool ListeDrucken(Maschine& m, QPrinter& drucker, const std::function<std::vector<std::string>()>& zeilen);

}  // namespace trevolin
