// Fonts of the windows: the layout names the families of the original screens; where they are not
// installed, their metric twins stand in, so that texts keep the widths the boxes were made for.
#pragma once

#include <QFont>

namespace trevolin {

// A font of `familie` ("Arial", "Courier New", "Arial Narrow", "MS Sans Serif") at `punkte`
// points. The named family is asked for first, its metric twin (Liberation Sans, Liberation Mono,
// Liberation Sans Narrow) after it; "Courier New" asks for a fixed-pitch font. Point sizes follow
// the screen's logical DPI, as geometry in twips does.
QFont Schrift(const char* familie, double punkte, bool fett = false);

}  // namespace trevolin
