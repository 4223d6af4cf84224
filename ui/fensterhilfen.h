// Window helpers: centring a window on the screen and etched separator lines.
#pragma once

class QWidget;

namespace trevolin {

// Centres the window on its screen (the primary screen when it has none yet).
void FormZentrieren(QWidget* fenster);

// An etched horizontal line from (x1, y1) to (x2, y2), in twips of the window's client area: a line
// in the button-shadow colour and, 20 twips below it, a line in the highlight colour that reaches
// 5 twips beyond both ends. The line is a child of the window, so it survives repaints; it takes no
// mouse input.
void Linie3DWaagrecht(QWidget* fenster, int x1, int y1, int x2, int y2);

// The vertical twin: the highlight lies 20 twips to the right and reaches 5 twips beyond both ends.
void Linie3DSenkrecht(QWidget* fenster, int x1, int y1, int x2, int y2);

}  // namespace trevolin
