// The about box and the printer set-up of the help and file menus.
#pragma once

class QWidget;

namespace trevolin {

// Shows the about box `Information` modally in language `sprache`.
void InformationZeigen(QWidget* fenster, int sprache);
// Shows the printer set-up dialog (`Druckereinstellung`).
void DruckereinstellungZeigen(QWidget* fenster, int sprache);

}  // namespace trevolin
