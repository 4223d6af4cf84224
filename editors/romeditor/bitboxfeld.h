// The ROM editor's small controls: the overtype bit box, and the caption label or colour strip that
// explains its field when clicked.
#pragma once

#include "geschlossenesfeld.h"
#include "romfelder.h"

#include <QLabel>

namespace trevolin {

// A bit box: exactly its width of "0" and "1", one character always selected, typing overwrites it.
// Every key goes through the overtype rules of the model; no text reaches the box past them (no
// context menu, no Shift+Insert or Ctrl+V, no drop, no middle-button paste; an input method's text
// is taken like pasted text and normalised).
class BitboxFeld : public GeschlossenesFeld {
    Q_OBJECT
public:
    BitboxFeld(Bitbox art, QWidget* eltern);
    Bitbox Art() const { return art_; }

    // Shows the field's characters as they stand in memory; no edit. The selection stays.
    void Zeigen(const std::string& bits);

signals:
    // The user changed the box; `bits` is its new text (already normalised).
    void Geaendert(Bitbox art, const std::string& bits);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void MausLosgelassen(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void Zusammengesetzt(const QString& text) override;

private:
    Bitboxinhalt Inhalt() const;
    void Anwenden(const Bitboxinhalt& neu);
    void Auswaehlen(int zeichen);

    Bitbox art_;
};

// A caption label or colour strip that explains its field: the explanation pointer, and a click
// reports the control's object name.
class Erklaerungslabel : public QLabel {
    Q_OBJECT
public:
    Erklaerungslabel(const char* name, QWidget* eltern);

signals:
    void Geklickt(const QString& name);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace trevolin
