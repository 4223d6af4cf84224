// A text box that takes no text past its own typing: no context menu, no drop, no drag, no
// middle-button paste, and text composed by an input method or dead keys goes to the box's own
// handling. Each box decides what a key, a paste shortcut and composed text do.
#pragma once

#include <QLineEdit>

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

namespace trevolin {

class GeschlossenesFeld : public QLineEdit {
    Q_OBJECT
public:
    explicit GeschlossenesFeld(QWidget* eltern);

protected:
    // Text that an input method or a dead key composed; QLineEdit would insert it unfiltered.
    virtual void Zusammengesetzt(const QString& text) = 0;
    // After a release of any button but the middle one, past QLineEdit's own handling.
    virtual void MausLosgelassen(QMouseEvent* e);

    // The character a key types for a box with a key filter: Ctrl+A to Ctrl+Z the control characters
    // 1 to 26 (Ctrl+V is 22), Backspace 8, otherwise the key's first printable character; 0 for none.
    static char32_t Tastenzeichen(const QKeyEvent* e);
    // Shift+Insert, the paste key that types no character.
    static bool IstEinfuegetaste(const QKeyEvent* e);

    void inputMethodEvent(QInputMethodEvent* e) final;
    // The middle button is the X11 selection paste: its press and release are swallowed.
    void mousePressEvent(QMouseEvent* e) final;
    void mouseReleaseEvent(QMouseEvent* e) final;
};

}  // namespace trevolin
