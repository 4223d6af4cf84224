// The one way the rest of the program opens the number entry dialog, and its relabel operation.
#pragma once

#include "zustand.h"

#include <QString>

namespace trevolin {

class SystemzahlEditor;

// Who opens the dialog: after a call from the main window the dialog is discarded (its next use
// loads it afresh, relabelled and centred); after a call from a listing dialog it stays loaded and
// hidden where the user left it.
enum class EditorAufrufer { Hauptfenster, Liste };

// Shows the dialog modally for `wert` in the width zustand.Bitbreite, delivered format
// zustand.Uebergabeformat (2 binary, 16 hexadecimal, 10 signed decimal) and the language
// zustand.Sprache, with `titel` as the window caption. Returns the text of the delivered box and
// writes into `wert` the number that text denotes, signed in two's complement of the text's own
// width (for 10: the decimal number as typed). After Abbrechen both are those of the opening text.
// `bestaetigt`, when given, tells whether the user closed the dialog with OK.
QString WertEditieren(const Zustand& zustand, double& wert, const QString& titel,
                      EditorAufrufer aufrufer = EditorAufrufer::Hauptfenster, bool* bestaetigt = nullptr);

// Sets the dialog's captions for `sprache` (0 German, 1 English; any other value sets nothing),
// loading the dialog hidden first if it is not loaded.
void SystemzahlEditorBeschriftungaendern(int sprache);

// The loaded dialog, or nullptr; for tests and for the language switch.
SystemzahlEditor* GeladenerSystemzahlEditor();

}  // namespace trevolin
