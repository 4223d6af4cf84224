/*
 * Paints four display widgets: a value field, a text box with a horizontal scroll bar, a titled
 * frame and a notched ALU shape. Setters store the new state and request a repaint; the drawing
 * follows in paintEvent. To keep repaints cheap, the value field holds on to its laid-out line,
 * with a negative textbreite_ meaning that it is out of date. Frame and ALU shape are drawn once
 * into a pixmap and then only copied, and a null pixmap means that they must be drawn again.
 */
#include "wertfeld.h"
#include "farben.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>
#include <QScrollBar>
#include <QStyle>

namespace trevolin {

namespace {

using namespace farbe;

// A widget drawn once per size into `bild`: true when `bild` was made anew for the widget's
// current size and pixel ratio and must be drawn again.
bool BildErneuern(const QWidget* w, QPixmap& bild) {
    const qreal faktor = w->devicePixelRatioF();
    // The pixmap is measured in device pixels: a widget of 100 x 40 at ratio 1.5 needs 150 x 60. A
    // change of ratio, as on a move to another screen, therefore also causes a redraw.
    if (!bild.isNull() && bild.size() == w->size() * faktor) return false;
    bild = QPixmap(w->size() * faktor);
    // With the ratio set, the callers can draw in widget coordinates.
    bild.setDevicePixelRatio(faktor);
    return true;
}
}  // namespace

Wertfeld::Wertfeld(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Wertfeld::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // Marks the layout as stale; it is rebuilt at the next paint that needs it, so several changes
    // in a row cost one layout.
    textbreite_ = -1;
    update();
}

void Wertfeld::changeEvent(QEvent* ereignis) {
    // The measured width holds for one font only.
    if (ereignis->type() == QEvent::FontChange) textbreite_ = -1;
    QWidget::changeEvent(ereignis);
}

// Lays the text out as one line without a width limit and keeps its width, rounded up so that the
// fit test in paintEvent does not come out too small. Leading is left out, so the height used for
// vertical centring covers just the glyphs.
void Wertfeld::Vorbereiten() {
    gesetzt_.setFont(font());
    gesetzt_.setText(text_);
    gesetzt_.beginLayout();
    QTextLine zeile = gesetzt_.createLine();
    if (zeile.isValid()) zeile.setLeadingIncluded(false);
    gesetzt_.endLayout();
    textbreite_ = zeile.isValid() ? qCeil(zeile.naturalTextWidth()) : 0;
}

void Wertfeld::setAlignment(Qt::Alignment ausrichtung) {
    if (ausrichtung == ausrichtung_) return;
    // Alignment only moves the finished line, so the stored layout stays valid.
    ausrichtung_ = ausrichtung;
    update();
}

void Wertfeld::setHintergrund(const QColor& farbe) {
    hintergrund_ = farbe;
    // An opaque field paints every pixel itself: nothing beneath it needs repainting.
    setAttribute(Qt::WA_OpaquePaintEvent, farbe.isValid() && farbe.alpha() == 255);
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
    // Border and background as two solid fills: the cheapest way the raster engine draws them.
    if (rand_) {
        p.fillRect(r, Qt::black);
        // The inset of one pixel on each side leaves the black fill visible as the border.
        r.adjust(1, 1, -1, -1);
        if (hintergrund_.isValid()) p.fillRect(r, hintergrund_);
    } else if (hintergrund_.isValid()) {
        p.fillRect(r, hintergrund_);
    }
    if (text_.isEmpty()) return;
    p.setPen(isEnabled() ? textfarbe_ : textfarbe_.darker(150));
    // A small inner margin; a text wider than the box is set narrower rather than cut off.
    const QRect innen = r.adjusted(1, 0, -1, 0);
    if (umbruch_) {
        // Wrapped text depends on the width of the box, so it is laid out afresh here and does not
        // use the stored single line.
        p.setFont(font());
        p.drawText(innen, static_cast<int>((ausrichtung_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter) | Qt::TextWordWrap,
                   text_);
        return;
    }
    if (textbreite_ < 0) Vorbereiten();
    // Text that is too wide even at the narrowest setting is cut at the edge of the box.
    p.setClipRect(r);
    if (textbreite_ > innen.width() && textbreite_ > 0) {
        QFont f = font();
        // The stretch is a percentage: 60 pixels of room for a text of 80 give 75. Fonts do not
        // scale exactly, so a text that is still too wide gets 3 points less, here 72. It never
        // goes below 50.
        f.setStretch(qMax(50, innen.width() * 100 / textbreite_));
        if (QFontMetrics(f).horizontalAdvance(text_) > innen.width()) f.setStretch(qMax(50, f.stretch() - 3));
        p.setFont(f);
        p.drawText(innen, static_cast<int>((ausrichtung_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), text_);
        return;
    }
    const QTextLine zeile = gesetzt_.lineAt(0);
    double x = innen.left();
    // With innen.left() 1, a width of 58 and a text of 20, centring gives 1 + 19 = 20. Right
    // alignment gives 58 + 1 - 20 = 39; the 1 is added because QRect::right() is the last pixel
    // inside the rectangle.
    if (ausrichtung_ & Qt::AlignHCenter) x = innen.left() + (innen.width() - textbreite_) / 2.0;
    else if (ausrichtung_ & Qt::AlignRight) x = innen.right() + 1 - textbreite_;
    const double y = innen.top() + (innen.height() - (zeile.isValid() ? zeile.height() : 0.0)) / 2.0;
    gesetzt_.draw(&p, QPointF(qRound(x), qRound(y)));
}

// The scroll bar is a child widget, so Qt deletes it along with the box. Moving it repaints the
// text area only.
Textanzeige::Textanzeige(QWidget* parent) : QWidget(parent), leiste_(new QScrollBar(Qt::Horizontal, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    leiste_->setObjectName(QString());
    connect(leiste_, &QScrollBar::valueChanged, this, [this] { update(Textflaeche()); });
}

void Textanzeige::setPlainText(const QString& text) {
    const QStringList neu = text.split(QLatin1Char('\n'));
    if (neu == zeilen_) return;
    zeilen_ = neu;
    const QFontMetrics fm(font());
    // The widest line sets the scroll range, so it is measured anew with each new text and must be
    // known before LeisteAnpassen runs.
    breite_ = 0;
    for (const QString& z : zeilen_) breite_ = qMax(breite_, fm.horizontalAdvance(z));
    LeisteAnpassen();
    update(Textflaeche());
}

void Textanzeige::setHintergrund(const QColor& farbe) {
    hintergrund_ = farbe;
    update();
}

QRect Textanzeige::Textflaeche() const {
    return QRect(1, 1, width() - 2, height() - 2 - leiste_->height());
}

void Textanzeige::LeisteAnpassen() {
    // The text starts 2 pixels from the left, and the 4 leaves the same gap on the right. A 300
    // pixel line in an area 200 wide gives 196 visible and a range of 0 to 104; at 104 the line
    // ends 2 pixels before the edge.
    const int sichtbar = Textflaeche().width() - 4;
    leiste_->setRange(0, qMax(0, breite_ - sichtbar));
    leiste_->setPageStep(qMax(1, sichtbar));
    leiste_->setSingleStep(qMax(1, QFontMetrics(font()).averageCharWidth()));
}

void Textanzeige::resizeEvent(QResizeEvent*) {
    // In a very low box the bar takes at most half the height, so some room is left for text.
    const int h = qMin(style()->pixelMetric(QStyle::PM_ScrollBarExtent), height() / 2);
    leiste_->setGeometry(1, height() - 1 - h, width() - 2, h);
    // Must follow setGeometry, because the text area is computed from the height of the bar.
    LeisteAnpassen();
}

void Textanzeige::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::FontChange) {
        const QString t = toPlainText();
        // Emptied so that setPlainText does not take the unchanged text for a repeat and return
        // before measuring it in the new font.
        zeilen_.clear();
        setPlainText(t);
    }
    QWidget::changeEvent(ereignis);
}

void Textanzeige::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect flaeche = Textflaeche();
    p.fillRect(flaeche, hintergrund_);
    p.setClipRect(flaeche);
    p.setFont(font());
    // A disabled box keeps its colour and shows its text dimmed.
    p.setPen(isEnabled() ? QColor(Qt::black) : hintergrund_.darker(170));
    const QFontMetrics fm(font());
    int y = flaeche.top() + 1 + fm.ascent();
    for (const QString& z : zeilen_) {
        // There is no vertical scrolling, so lines that begin below the area cannot be seen and
        // drawing stops.
        if (y - fm.ascent() > flaeche.bottom()) break;
        p.drawText(flaeche.left() + 2 - leiste_->value(), y, z);
        y += fm.lineSpacing();
    }
}

Rahmen::Rahmen(QWidget* parent) : QWidget(parent) {
    // The frame paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void Rahmen::setTitel(const QString& titel) {
    if (titel == titel_) return;
    titel_ = titel;
    // Dropping the picture forces a redraw: its size has not changed, so BildErneuern would
    // otherwise keep the one with the old title.
    bild_ = QPixmap();
    update();
}

void Rahmen::resizeEvent(QResizeEvent*) { bild_ = QPixmap(); }

void Rahmen::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::FontChange) bild_ = QPixmap();
    QWidget::changeEvent(ereignis);
}

void Rahmen::paintEvent(QPaintEvent*) {
    if (BildErneuern(this, bild_)) {
        QPainter p(&bild_);
        p.fillRect(rect(), kGrau);
        const QFontMetrics fm(font());
        // The border starts at half the text height, so its top line runs through the middle of
        // the title: at a height of 16 it lies at 8.
        const int mitte = fm.height() / 2;
        // Etched border: a dark line with a light line beside it.
        const QRect aussen = rect().adjusted(0, mitte, -2, -2);
        p.setPen(kGrau.darker(160));
        p.drawRect(aussen);
        p.setPen(kHellgrau);
        // The -2 in aussen leaves room on the right and at the bottom for this copy, shifted by
        // one pixel.
        p.drawRect(aussen.translated(1, 1));
        if (!titel_.isEmpty()) {
            const int breite = fm.horizontalAdvance(titel_) + 4;
            // The title box is filled with the background colour to interrupt the border behind
            // the text. A long title is limited to the frame's width less 8 and gets cut.
            const QRect textfeld(6, 0, qMin(breite, width() - 8), fm.height());
            p.fillRect(textfeld, kGrau);
            p.setPen(Qt::white);
            p.setFont(font());
            p.drawText(textfeld, Qt::AlignCenter, titel_);
        }
    }
    QPainter p(this);
    p.drawPixmap(0, 0, bild_);
}

ALUBild::ALUBild(bool nachUnten, QWidget* parent) : QWidget(parent), nachUnten_(nachUnten) {
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void ALUBild::resizeEvent(QResizeEvent*) { bild_ = QPixmap(); }

void ALUBild::paintEvent(QPaintEvent*) {
    if (BildErneuern(this, bild_)) {
        QPainter p(&bild_);
        p.fillRect(rect(), kGrau);
        p.setRenderHint(QPainter::Antialiasing, true);
        // One less than the size, so that the outline on the far edges stays inside the picture.
        const double w = width() - 1, h = height() - 1;
        const double schraeg = w * 0.18;  // the narrow side is inset this much on each end
        const double kerbe = w * 0.08;    // half the width of the notch
        const double tiefe = h * 0.35;    // depth of the notch
        // Drawn pointing down, then mirrored for the upward pictures.
        QPolygonF form;
        // For w = 100 and h = 40 the notch runs from 42 to 58 with its tip at (50, 14), and the
        // narrow side from 18 to 82.
        form << QPointF(0, 0) << QPointF(w / 2 - kerbe, 0) << QPointF(w / 2, tiefe) << QPointF(w / 2 + kerbe, 0)
             << QPointF(w, 0) << QPointF(w - schraeg, h) << QPointF(schraeg, h);
        if (!nachUnten_) {
            // Mirroring leaves x as it is; with h = 40 the tip of the notch moves from 14 to 26.
            for (QPointF& pt : form) pt.setY(h - pt.y());
        }
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(kHellgrau);
        p.drawPolygon(form);
    }
    // The painter on bild_ has ended with the block above, as it must before the pixmap is drawn.
    QPainter p(this);
    p.drawPixmap(0, 0, bild_);
}

}  // namespace trevolin
