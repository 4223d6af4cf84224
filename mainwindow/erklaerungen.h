// Explanation boxes: clicking an element of the diagram explains it.
#pragma once

#include "erklaerungsbox.h"

#include <QString>

class QWidget;

namespace trevolin {

// The box of the element whose control name is `steuerelement`, in language `sprache` (0 German,
// 1 English). Control names are those of the diagram: "MAR", "Allzweckregister(3)" (also
// "Allzweckregister_3"), "X_Busleitung", "RechnerALU", "ALUMCNLabel", "Step_Delay_Überschrift", ...
// Pictures and their caption labels answer with the box of their picture. Returns false for an
// element without an explanation and for any other language.
bool ErklaerungSuchen(int sprache, const QString& steuerelement, Erklaerung& erklaerung);

// The canonical names of the 43 boxes, in the order of the diagram's blocks.
const QStringList& ErklaerungsElemente();

// True for every control that shows the explanation pointer while the mouse is over it: every
// control that explains itself except the four caption labels inside the calculator pictures.
bool ZeigtErklaerungsZeiger(const QString& steuerelement);

// Shows the explanation box of the element whose control name is `steuerelement`, in language
// `sprache`, over `fenster`: a modal information box with one OK button. Elements without an
// explanation, and a language other than 0 or 1, show nothing. Reads no machine state and
// changes nothing.
void ErklaerungZeigen(QWidget* fenster, int sprache, const QString& steuerelement);

}  // namespace trevolin
