// Twips to pixels: the diagram's places are kept in twips and converted here, and only here.
#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QtGlobal>

namespace trevolin {

// Logical dots per inch of the primary screen (96 when there is no screen).
inline double LogischeDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

// px = twips x logical dpi / 1440 (15 twips a pixel at 96 dpi).
inline int Px(int twips) { return qRound(twips * LogischeDpi() / 1440.0); }

// A rectangle given as left, top, width, height in twips. Right and bottom edges are rounded
// themselves, so that neighbouring places stay neighbours after the conversion.
inline QRect PxRechteck(int links, int oben, int breite, int hoehe) {
    const int x = Px(links), y = Px(oben);
    return QRect(x, y, qMax(1, Px(links + breite) - x), qMax(1, Px(oben + hoehe) - y));
}

}  // namespace trevolin
