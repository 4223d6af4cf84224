// The explanation box and its pointer: a window explains a control that is clicked in its
// explanation state; the texts belong to each window.
#pragma once

#include <QString>

class QCursor;
class QWidget;

namespace trevolin {

// One explanation box: its title and its text (lines separated by "\n").
struct Erklaerung {
    QString titel;
    QString text;
};

// The pointer shown over every element that explains itself (a question-mark arrow).
QCursor ErklaerungsZeiger();

// Shows `erklaerung` over `fenster`: a modal information box (object name "Erklaerung") with one OK
// button and the text as plain text.
void ErklaerungsboxZeigen(QWidget* fenster, const Erklaerung& erklaerung);

}  // namespace trevolin
