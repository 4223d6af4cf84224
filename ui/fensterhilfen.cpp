/*
 * Places a window in the middle of its screen and adds etched separators to it. Each separator is
 * a small child widget: the functions convert twips to pixels, and the widget works out its own
 * bounds and repaints both lines in palette colours.
 */
#include "fensterhilfen.h"

#include "geometrie.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace trevolin {

namespace {

// Paints the two lines of an etched separator; both given in the window's pixels.
class Linie3D : public QWidget {
public:
    Linie3D(QWidget* eltern, QLine schatten, QLine licht) : QWidget(eltern) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The highlight of a horizontal separator runs from right to left, so its rectangle needs
        // normalizing before the two are united.
        const QRect r = QRect(schatten.p1(), schatten.p2()).normalized().united(QRect(licht.p1(), licht.p2()).normalized());
        setGeometry(r.adjusted(0, 0, 1, 1));
        // Painting uses the widget's own coordinates, so both lines are shifted by its top left
        // corner.
        schatten_ = schatten.translated(-r.topLeft());
        licht_ = licht.translated(-r.topLeft());
        // A child added to a window already visible stays hidden until shown.
        show();
    }
    QLine schatten() const { return schatten_; }
    QLine licht() const { return licht_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(schatten_);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(licht_);
    }

private:
    QLine schatten_, licht_;
};

QPoint P(int x, int y) { return QPoint(Px(x), Px(y)); }

}  // namespace

void FormZentrieren(QWidget* fenster) {
    if (!fenster) return;
    QScreen* bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    const QRect flaeche = bildschirm->geometry();
    const QRect rahmen = fenster->frameGeometry();
    // Adding left() matters on a second screen whose origin is not 0. Halves are truncated
    // separately: width 1920 and frame 801 give 960 - 400 = 560.
    const int links = flaeche.left() + flaeche.width() / 2 - rahmen.width() / 2;
    const int oben = flaeche.top() + flaeche.height() / 2 - rahmen.height() / 2;
    fenster->move(links, oben);
}

void Linie3DWaagrecht(QWidget* fenster, int x1, int y1, int x2, int y2) {
    if (!fenster) return;
    new Linie3D(fenster, QLine(P(x1, y1), P(x2, y2)), QLine(P(x2 + 5, y2 + 20), P(x1 - 5, y1 + 20)));
}

void Linie3DSenkrecht(QWidget* fenster, int x1, int y1, int x2, int y2) {
    if (!fenster) return;
    new Linie3D(fenster, QLine(P(x1, y1), P(x2, y2)), QLine(P(x2 + 20, y2 + 5), P(x1 + 20, y1 - 5)));
}

}  // namespace trevolin
