// The field buttons of the diagram that edit a register, a flag register or a switch row through
// the number entry dialog.
#pragma once

#include <QString>

class QWidget;

namespace trevolin {

class Maschine;

// Handles the Click event of the field button named `button` ("Button_MAR", "Button_Register(3)",
// "MC_Button", ...). `fenster` is the main window, whose fields the write back refreshes.
void FeldButtonClick(QWidget* fenster, Maschine& maschine, const QString& button);

}  // namespace trevolin
