// The RAM editor's two lists.
#pragma once

#include <QListView>

namespace trevolin {

// A list in which a press, a drag or a key always selects exactly the row under the pointer or the
// caret: Ctrl never deselects, so the list never loses its selected row.
class AuswahlListe : public QListView {
    Q_OBJECT
public:
    explicit AuswahlListe(QWidget* eltern) : QListView(eltern) {}

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* ereignis) const override;
};

// The RAM table's list: only the left button selects a row. It reports the press and the release of
// the left button (row under the pointer and the modifiers at that moment) and the release of a key.
class RAMListe : public AuswahlListe {
    Q_OBJECT
public:
    explicit RAMListe(QWidget* eltern) : AuswahlListe(eltern) {}

signals:
    void Gedrueckt(int zeile, Qt::KeyboardModifiers tasten);
    // `zeile` is -1 when the button was released outside the rows.
    void Losgelassen(int zeile, Qt::KeyboardModifiers tasten);
    void TasteLos();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

// The common set-up of both lists: fixed-pitch font, single selection, uniform rows.
void ListeEinrichten(QListView* liste, const char* name);

// Narrows the letter spacing of the widget's font (never its size) just enough for `muster` to fit
// into `breite` pixels: the font's metrics differ a little from the screens the layout was made for.
void SchriftEinpassen(QWidget* w, const QString& muster, int breite);
// The same for a list: `zeichen` characters beside the vertical scroll bar.
void ListenschriftEinpassen(QListView* liste, int zeichen);

}  // namespace trevolin
