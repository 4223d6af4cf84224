// The access keys of a window (the letters marked with "&" in its captions) when several things
// share a letter.
//
// The rule, one for every window of the program:
//   Alt+letter acts at once. When only one thing of the window bears the letter, that thing acts
//   (as everywhere). When several bear it, the first press acts on the first of them and each
//   further press of the same Alt+letter acts on the next, round again after the last; any other
//   key or a mouse click starts the round anew. The order: the menu bar's titles first (a press
//   opens the menu, the next press closes it again and acts on what follows), then the buttons
//   in their tab order. So in the main window Alt+O opens the Options menu and Alt+O again clicks
//   R&OM; in the number dialog Alt+H chooses the hexadecimal box and Alt+H again asks for help.
//   While a menu is open, a letter of one of its own items belongs to that item, as in any menu.
//
// Only what is visible and enabled counts; the captions are read at the moment of the press, so a
// caption that changes (a run button's stop caption, a language switch) takes its letter along.
#pragma once

namespace trevolin {

// Puts the rule into force for every window of the program (one filter for the application;
// calling it again does nothing). Each window that bears access keys calls it when it is built.
void ZugriffstastenEinrichten();

}  // namespace trevolin
