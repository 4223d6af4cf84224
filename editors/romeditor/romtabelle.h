// The ROM editor's two lists as views over the state: the table of the 1024 microinstructions and
// the segment list of the 256 mnemonics. A changed line is announced alone (one dataChanged), never
// by rebuilding the list.
#pragma once

#include "zustand.h"

#include <QAbstractListModel>
#include <QListView>

namespace trevolin {

// One text line per row: the table line of a ROM address, or the segment-list line of a segment.
class Zeilenmodell : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Art { Mikrocode, Segmente };
    Zeilenmodell(const Zustand& z, Art art, QObject* eltern);

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;

    // The state of line `zeile` changed: its text is read again.
    void ZeileErneuern(int zeile);

private:
    const Zustand& z_;
    Art art_;
};

// A list whose user choices (mouse press, key release) are reported, never the selections set from
// code. Ctrl+click does not deselect: the current row is never -1 after a press on a line.
class Zeilenliste : public QListView {
    Q_OBJECT
public:
    explicit Zeilenliste(QWidget* eltern);

    // Selects line `zeile` from code, scrolled into view; reports nothing.
    void ZeileMarkieren(int zeile);
    int Zeile() const;
    // True while a mouse button pressed on the list is held.
    bool TasteGedrueckt() const { return gedrueckt_; }
    // A press with exactly Shift or exactly Ctrl shows the drag pointer until the release.
    void ZiehenErlauben(bool an) { ziehbar_ = an; }

    // Exactly Shift (1), exactly Ctrl (2), anything else 0; the keypad flag does not count.
    static int Umschaltzustand(Qt::KeyboardModifiers modifikatoren);

signals:
    // The user chose line `zeile` (press of any button, or the release of any key while no button
    // is held).
    void Gewaehlt(int zeile, Qt::KeyboardModifiers modifikatoren);
    // The mouse button was released over line `ziel` (the line under the pointer, held inside the
    // list); `modifikatoren` are those at the release.
    void Losgelassen(int ziel, Qt::KeyboardModifiers modifikatoren);

protected:
    // Every line keeps its size: a changed line is repainted alone, the list is not laid out again
    // (which would repaint the whole list and its scroll bars on every edit).
    void dataChanged(const QModelIndex& oben, const QModelIndex& unten, const QList<int>& rollen) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    // A drag whose release never comes here (the window minimised, the focus taken while the button
    // was held) ends with the focus: it must not keep the put phase and the keys locked out.
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool gedrueckt_ = false;
    bool ziehbar_ = false;
};

}  // namespace trevolin
