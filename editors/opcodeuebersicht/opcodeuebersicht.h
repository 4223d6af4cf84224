// The opcode overview map: a black 1695 × 1695-twips picture with the 16 × 16 segment cells, red
// for a used segment, green for a free one and yellow for the one marked segment. Both the ROM
// editor and the machine-instruction table show it; each window decides what a press does.
#pragma once

#include "opcodekarte.h"

#include <QColor>
#include <QRect>
#include <QWidget>

namespace trevolin {

// The colours of the map, also the backgrounds of the windows' legend labels.
QColor KartenFarbe(Zellenfarbe farbe);

class OpcodeUebersicht : public QWidget {
    Q_OBJECT
public:
    OpcodeUebersicht(const Zustand& zustand, QWidget* eltern);

    int MarkiertesSegment() const { return karte_.MarkiertesSegment(); }
    // Moves the yellow mark to s: only the old and the new cell are drawn again. Nothing happens
    // when s is already marked.
    void SegmentMarkieren(int s);
    // Draws cell s again, e.g. after its mnemonic changed between free and used.
    void SegmentNeuZeichnen(int s);

    // The cell of segment s in the widget's pixels (its outline reaches one pixel beyond, onto
    // the neighbour's edge).
    static QRect Zellenrechteck(int s);
    // The segment under a point in pixels, -1 outside the cells.
    static int SegmentBeiPunkt(const QPoint& punkt);

signals:
    // A press of any mouse button inside the cells.
    void SegmentGedrueckt(int s);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    const Zustand& z_;
    OpcodeKarte karte_;
};

}  // namespace trevolin
