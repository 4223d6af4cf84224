/*
 * Hides the loaded editor windows along with the main window and later brings back, minimised,
 * those that were visible before, as remembered in warSichtbar_.
 */
#include "editorfenster.h"

#include <QWidget>

namespace trevolin {

void Editorfenster::HauptfensterMinimiert() {
    for (int i = 0; i < 3; ++i) {
        QWidget* w = Geladen(static_cast<Fenster>(i));
        // Has to be read before hide(), after which isVisible() is false.
        warSichtbar_[i] = w && w->isVisible();
        if (w) w->hide();
    }
}

void Editorfenster::HauptfensterNormal() {
    for (int i = 0; i < 3; ++i) {
        QWidget* w = Geladen(static_cast<Fenster>(i));
        if (w && warSichtbar_[i]) w->showMinimized();
        warSichtbar_[i] = false;
    }
}

}  // namespace trevolin
