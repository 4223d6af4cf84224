// The colours of the windows: the diagram's window and frame backgrounds and the bus colours of its
// value fields and lines, and the plain colours the other windows paint with.
#pragma once

#include <QColor>

namespace trevolin::farbe {

inline const QColor kFenstergruen(0, 192, 0);   // window background; inactive line on it
inline const QColor kGrau(128, 128, 128);       // frame background; inactive line in a frame
inline const QColor kHellgrau(192, 192, 192);
inline const QColor kRot(255, 0, 0);            // microcode address paths
inline const QColor kOliv(128, 128, 0);         // microinstruction bus
inline const QColor kPetrol(0, 128, 128);       // X bus
inline const QColor kCyan(0, 255, 255);         // Y bus
inline const QColor kBlau(0, 0, 255);           // Z bus
inline const QColor kMagenta(255, 0, 255);
inline const QColor kGelb(255, 255, 0);
inline const QColor kDunkelrot(128, 0, 0);
inline const QColor kLila(128, 0, 128);

}  // namespace trevolin::farbe
