#include "wertfeld.h"

#include <QPainter>
#include <QPolygonF>

namespace trevolin {

namespace {
const QColor kRahmenGrau(128, 128, 128);
const QColor kHellgrau(192, 192, 192);
}  // namespace

Wertfeld::Wertfeld(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Wertfeld::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

void Wertfeld::setAlignment(Qt::Alignment ausrichtung) {
    if (ausrichtung == ausrichtung_) return;
    ausrichtung_ = ausrichtung;
    update();
}

void Wertfeld::setHintergrund(const QColor& farbe) {
    hintergrund_ = farbe;
    update();
}

void Wertfeld::setTextfarbe(const QColor& farbe) {
    textfarbe_ = farbe;
    update();
}

void Wertfeld::setRand(bool rand) {
    rand_ = rand;
    update();
}

void Wertfeld::setUmbruch(bool umbruch) {
    umbruch_ = umbruch;
    update();
}

void Wertfeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (hintergrund_.isValid()) p.fillRect(r, hintergrund_);
    if (rand_) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (text_.isEmpty()) return;
    p.setPen(isEnabled() ? textfarbe_ : textfarbe_.darker(150));
    // A small inner margin; a text wider than the box is set narrower rather than cut off.
    const QRect innen = r.adjusted(1, 0, -1, 0);
    QFont f = font();
    const int breite = QFontMetrics(f).horizontalAdvance(text_);
    if (!umbruch_ && breite > innen.width() && breite > 0) {
        f.setStretch(qMax(50, innen.width() * 100 / breite));
        if (QFontMetrics(f).horizontalAdvance(text_) > innen.width()) f.setStretch(qMax(50, f.stretch() - 3));
    }
    p.setFont(f);
    p.setClipRect(r);
    int flags = static_cast<int>((ausrichtung_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    if (umbruch_) flags |= Qt::TextWordWrap;
    p.drawText(innen, flags, text_);
}

Rahmen::Rahmen(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
}

void Rahmen::setTitel(const QString& titel) {
    if (titel == titel_) return;
    titel_ = titel;
    update();
}

void Rahmen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kRahmenGrau);
    const QFontMetrics fm(font());
    const int mitte = fm.height() / 2;
    // Etched border: a dark line with a light line beside it.
    const QRect aussen = rect().adjusted(0, mitte, -2, -2);
    p.setPen(kRahmenGrau.darker(160));
    p.drawRect(aussen);
    p.setPen(kHellgrau);
    p.drawRect(aussen.translated(1, 1));
    if (!titel_.isEmpty()) {
        const int breite = fm.horizontalAdvance(titel_) + 4;
        const QRect textfeld(6, 0, qMin(breite, width() - 8), fm.height());
        p.fillRect(textfeld, kRahmenGrau);
        p.setPen(Qt::white);
        p.setFont(font());
        p.drawText(textfeld, Qt::AlignCenter, titel_);
    }
}

ALUBild::ALUBild(bool nachUnten, QWidget* parent) : QWidget(parent), nachUnten_(nachUnten) {}

void ALUBild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = width() - 1, h = height() - 1;
    const double schraeg = w * 0.18;       // the narrow side is inset this much on each end
    const double kerbe = w * 0.08;         // half the width of the notch
    const double tiefe = h * 0.35;         // depth of the notch
    // Drawn pointing down, then mirrored for the upward pictures.
    QPolygonF form;
    form << QPointF(0, 0) << QPointF(w / 2 - kerbe, 0) << QPointF(w / 2, tiefe) << QPointF(w / 2 + kerbe, 0)
         << QPointF(w, 0) << QPointF(w - schraeg, h) << QPointF(schraeg, h);
    if (!nachUnten_) {
        for (QPointF& pt : form) pt.setY(h - pt.y());
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kHellgrau);
    p.drawPolygon(form);
}

}  // namespace trevolin
