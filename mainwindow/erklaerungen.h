// Explanation boxes: clicking an element of the diagram explains it.
#pragma once

#include <QString>

class QWidget;

namespace trevolin {

// Shows the explanation box of the element whose control name is `steuerelement`, in language
// `sprache`, over `fenster`. Elements without an explanation show nothing.
void ErklaerungZeigen(QWidget* fenster, int sprache, const QString& steuerelement);

}  // namespace trevolin
