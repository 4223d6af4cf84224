// The opcode map as the ROM editor uses it. Stands in for the shared map widget until that exists:
// the same interface, a black picture of the map's size.
#pragma once

#include "zustand.h"

#include <QWidget>

namespace trevolin {

class OpcodeKarte : public QWidget {
    Q_OBJECT
public:
    OpcodeKarte(const Zustand& z, QWidget* eltern) : QWidget(eltern), z_(z) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
    }
    int MarkiertesSegment() const { return markiert_; }
    void SegmentMarkieren(int s) { markiert_ = s; }
    void SegmentNeuZeichnen(int) {}

signals:
    void SegmentGedrueckt(int s);

private:
    const Zustand& z_;
    int markiert_ = 0;
};

}  // namespace trevolin
