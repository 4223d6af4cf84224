// The about box and the printer set-up of the help and file menus.
#pragma once

class QPrinter;
class QWidget;

namespace trevolin {

// Shows the about box `Information` modally in language `sprache`. It is built anew for every
// showing, so its texts follow the language of the moment and its heading starts visible.
void InformationZeigen(QWidget* fenster, int sprache);

// Shows the printer set-up dialog (`Druckereinstellung`): the printer dialog in its set-up form.
// What the user chooses there is kept in `drucker`, the printer of the printed listings;
// cancelling changes nothing.
void DruckereinstellungZeigen(QWidget* fenster, int sprache, QPrinter& drucker);

}  // namespace trevolin
