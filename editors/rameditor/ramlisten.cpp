#include "ramlisten.h"

#include "schriften.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace trevolin {

RAMListe::RAMListe(QWidget* eltern) : QListView(eltern) {}

QItemSelectionModel::SelectionFlags RAMListe::selectionCommand(const QModelIndex& index, const QEvent* ereignis) const {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    if (ereignis && (ereignis->type() == QEvent::MouseButtonRelease)) return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

void RAMListe::mousePressEvent(QMouseEvent* e) {
    QListView::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) emit Gedrueckt(indexAt(e->position().toPoint()).row(), e->modifiers());
}

void RAMListe::mouseReleaseEvent(QMouseEvent* e) {
    QListView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) {
        emit Losgelassen(indexAt(e->position().toPoint()).row(), e->modifiers() & ~Qt::KeypadModifier);
    }
}

void RAMListe::keyReleaseEvent(QKeyEvent* e) {
    QListView::keyReleaseEvent(e);
    if (!e->isAutoRepeat()) emit TasteLos();
}

void ListeEinrichten(QListView* liste, const char* name) {
    liste->setObjectName(name);
    liste->setFont(Schrift("Courier New", 9));
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setUniformItemSizes(true);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

}  // namespace trevolin
