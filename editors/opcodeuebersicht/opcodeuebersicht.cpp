/*
 * Paints the opcode map and turns mouse presses into segment numbers. A press only emits a signal;
 * it moves no mark until a receiver calls SegmentMarkieren, which changes the map's state and asks
 * for the two affected cells to be repainted. The colours come from mnemonics read through a
 * reference, so code that edits a mnemonic must also call SegmentNeuZeichnen.
 */
#include "opcodeuebersicht.h"

#include "farben.h"
#include "geometrie.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace trevolin {

QColor KartenFarbe(Zellenfarbe farbe) {
    switch (farbe) {
    case Zellenfarbe::Belegt: return farbe::kRot;
    case Zellenfarbe::Frei: return QColor(0, 255, 0);
    case Zellenfarbe::Markiert: return farbe::kGelb;
    }
    return Qt::black;
}

OpcodeUebersicht::OpcodeUebersicht(const Zustand& zustand, QWidget* eltern) : QWidget(eltern), z_(zustand) {
    setObjectName(QStringLiteral("OpcodeUebersicht"));
    resize(Px(kUebersichtTwips), Px(kUebersichtTwips));
    // Every pixel is painted here: black around and between the cells.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect OpcodeUebersicht::Zellenrechteck(int s) {
    const Twipsrechteck t = Segmentrechteck(s);
    return PxRechteck(t.links, t.oben, t.breite, t.hoehe);
}

int OpcodeUebersicht::SegmentBeiPunkt(const QPoint& punkt) { return SegmentBei(punkt.x(), punkt.y(), &Px); }

void OpcodeUebersicht::SegmentMarkieren(int s) {
    // The old mark must be read before Markieren overwrites it, or its cell would stay yellow on
    // screen.
    const int alt = karte_.MarkiertesSegment();
    if (!karte_.Markieren(s)) return;
    SegmentNeuZeichnen(alt);
    SegmentNeuZeichnen(s);
}

void OpcodeUebersicht::SegmentNeuZeichnen(int s) {
    if (s < 0 || s >= kSegmente) return;
    update(Zellenrechteck(s).adjusted(0, 0, 1, 1));
}

void OpcodeUebersicht::paintEvent(QPaintEvent* ereignis) {
    // Drawn from the state alone: the free/used colour from the mnemonics, yellow for the marked
    // segment. Painting never changes what is marked.
    QPainter p(this);
    p.fillRect(ereignis->rect(), Qt::black);
    p.setPen(QPen(Qt::black, 0));
    for (int s = 0; s < kSegmente; ++s) {
        const QRect zelle = Zellenrechteck(s);
        // The extra pixel also brings in the neighbours right of and below a repainted cell;
        // painted later, they restore the edge its outline covered.
        if (!ereignis->region().intersects(zelle.adjusted(0, 0, 1, 1))) continue;
        p.fillRect(zelle, KartenFarbe(karte_.Farbe(z_, s)));
        p.drawRect(zelle);
    }
}

void OpcodeUebersicht::mousePressEvent(QMouseEvent* ereignis) {
    const int s = SegmentBeiPunkt(ereignis->position().toPoint());
    if (s >= 0) emit SegmentGedrueckt(s);
}

}  // namespace trevolin
