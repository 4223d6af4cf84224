/*
 * Turns mouse and key events of the lists into selections and signals, and fits the lists' fonts.
 * A left press or release runs the base class first and then reports the row under the pointer, so
 * the receiver of a press finds the selection already made. The list version of the font fitting
 * only works out the usable width and leaves the narrowing to the general one.
 */
#include "ramlisten.h"

#include "schriften.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

namespace trevolin {

QItemSelectionModel::SelectionFlags AuswahlListe::selectionCommand(const QModelIndex& index, const QEvent* ereignis) const {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    // The press has already selected, so the release must leave the selection alone.
    if (ereignis && (ereignis->type() == QEvent::MouseButtonRelease)) return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

void RAMListe::mousePressEvent(QMouseEvent* e) {
    // Only the left button selects a row: the byte boxes follow that press, and with another button
    // the next byte-box change or the row reset would write into a row they do not show.
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QListView::mousePressEvent(e);
    emit Gedrueckt(indexAt(e->position().toPoint()).row(), e->modifiers());
}

void RAMListe::mouseReleaseEvent(QMouseEvent* e) {
    QListView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) {
        emit Losgelassen(indexAt(e->position().toPoint()).row(), e->modifiers() & ~Qt::KeypadModifier);
    }
}

void RAMListe::keyReleaseEvent(QKeyEvent* e) {
    QListView::keyReleaseEvent(e);
    // A held key can deliver repeated releases; only the real one is reported.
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

void SchriftEinpassen(QWidget* w, const QString& muster, int breite) {
    QFont f = w->font();
    // Back to 100 percent first, so that a repeated call measures the natural width instead of an
    // already narrowed one.
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    const int noetig = QFontMetrics(f).horizontalAdvance(muster);
    // With 400 pixels needed and 380 available the spacing becomes 95 percent.
    if (noetig > breite && breite > 0) f.setLetterSpacing(QFont::PercentageSpacing, 100.0 * breite / noetig);
    w->setFont(f);
}

void ListenschriftEinpassen(QListView* liste, int zeichen) {
    const QStyle* stil = liste->style();
    const int rand = 2 * (stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1) + 2;
    // The scroll bar's width is subtracted even while the bar is hidden.
    const int breite = liste->width() - 2 * liste->frameWidth() - stil->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste) - rand;
    SchriftEinpassen(liste, QString(zeichen, QLatin1Char('0')), breite);
}

}  // namespace trevolin
