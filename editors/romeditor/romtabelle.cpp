#include "romtabelle.h"

#include "romtexte.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace trevolin {

Zeilenmodell::Zeilenmodell(const Zustand& z, Art art, QObject* eltern)
    : QAbstractListModel(eltern), z_(z), art_(art) {}

int Zeilenmodell::rowCount(const QModelIndex& eltern) const {
    if (eltern.isValid()) return 0;
    return art_ == Art::Mikrocode ? kROMGroesse : kSegmente;
}

QVariant Zeilenmodell::data(const QModelIndex& index, int rolle) const {
    if (rolle != Qt::DisplayRole || !index.isValid()) return QVariant();
    const int zeile = index.row();
    return QString::fromStdString(art_ == Art::Mikrocode ? Tabellenzeile(z_, zeile) : Segmentzeile(z_, zeile));
}

void Zeilenmodell::ZeileErneuern(int zeile) {
    if (zeile < 0 || zeile >= rowCount()) return;
    const QModelIndex i = index(zeile);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

Zeilenliste::Zeilenliste(QWidget* eltern) : QListView(eltern) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAutoScroll(true);
    setDragEnabled(false);
    setAcceptDrops(false);
    setTextElideMode(Qt::ElideNone);
}

void Zeilenliste::ZeileMarkieren(int zeile) {
    if (!model() || zeile < 0 || zeile >= model()->rowCount()) return;
    const QModelIndex i = model()->index(zeile, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

int Zeilenliste::Zeile() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void Zeilenliste::dataChanged(const QModelIndex& oben, const QModelIndex& unten, const QList<int>& rollen) {
    if (oben.isValid() && oben == unten) {
        update(oben);
        return;
    }
    QListView::dataChanged(oben, unten, rollen);
}

void Zeilenliste::mousePressEvent(QMouseEvent* e) {
    const QModelIndex unter = indexAt(e->position().toPoint());
    if (!unter.isValid()) {
        e->accept();
        return;
    }
    gedrueckt_ = true;
    // The list selects the line under the pointer; without the modifiers, so that Ctrl does not
    // deselect it and Shift does not extend anything.
    QMouseEvent ohne(e->type(), e->position(), e->scenePosition(), e->globalPosition(), e->button(), e->buttons(),
                     Qt::NoModifier);
    QListView::mousePressEvent(&ohne);
    ZeileMarkieren(unter.row());
    const int umschalt = Umschaltzustand(e->modifiers());
    if (ziehbar_ && umschalt != 0) viewport()->setCursor(umschalt == 1 ? Qt::DragMoveCursor : Qt::DragCopyCursor);
    emit Gewaehlt(unter.row(), e->modifiers());
}

int Zeilenliste::Umschaltzustand(Qt::KeyboardModifiers modifikatoren) {
    const Qt::KeyboardModifiers m = modifikatoren & ~Qt::KeypadModifier;
    if (m == Qt::ShiftModifier) return 1;
    if (m == Qt::ControlModifier) return 2;
    return 0;
}

void Zeilenliste::mouseReleaseEvent(QMouseEvent* e) {
    QMouseEvent ohne(e->type(), e->position(), e->scenePosition(), e->globalPosition(), e->button(), e->buttons(),
                     Qt::NoModifier);
    QListView::mouseReleaseEvent(&ohne);
    if (!gedrueckt_) return;
    gedrueckt_ = false;
    viewport()->unsetCursor();
    // The target is the line under the pointer at the release; a pointer above or below the list
    // stands for the first or last line shown.
    QPoint p = e->position().toPoint();
    const QRect innen = viewport()->rect();
    p.setY(qBound(innen.top(), p.y(), innen.bottom()));
    p.setX(qBound(innen.left(), p.x(), innen.right()));
    const QModelIndex ziel = indexAt(p);
    emit Losgelassen(ziel.isValid() ? ziel.row() : -1, e->modifiers());
}

void Zeilenliste::focusOutEvent(QFocusEvent* e) {
    QListView::focusOutEvent(e);
    if (!gedrueckt_) return;
    gedrueckt_ = false;
    viewport()->unsetCursor();
}

void Zeilenliste::keyReleaseEvent(QKeyEvent* e) {
    QListView::keyReleaseEvent(e);
    // While a button is held the selection follows the pointer as a drag's target, not the user's
    // choice: a key let go then (Shift released mid-drag) must not change the line being dragged.
    if (e->isAutoRepeat() || gedrueckt_) return;
    const int zeile = Zeile();
    if (zeile < 0) return;
    ZeileMarkieren(zeile);  // Ctrl+arrow moves the current line without selecting it
    emit Gewaehlt(zeile, e->modifiers());
}

}  // namespace trevolin
