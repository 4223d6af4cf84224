/*
 * A line edit that closes the routes by which text could enter unfiltered: context menu, drops,
 * middle-button paste and direct input-method commits. Composed text goes to Zusammengesetzt, and
 * Tastenzeichen reduces a key event to one character.
 */
#include "geschlossenesfeld.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace trevolin {

GeschlossenesFeld::GeschlossenesFeld(QWidget* eltern) : QLineEdit(eltern) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}

void GeschlossenesFeld::MausLosgelassen(QMouseEvent*) {}

char32_t GeschlossenesFeld::Tastenzeichen(const QKeyEvent* e) {
    const int taste = e->key();
    const bool strg = e->modifiers() & Qt::ControlModifier;
    // Ctrl with a letter gives its control code, so Ctrl+V is 86 - 65 + 1 = 22.
    if (strg && taste >= Qt::Key_A && taste <= Qt::Key_Z) return static_cast<char32_t>(taste - Qt::Key_A + 1);
    if (taste == Qt::Key_Backspace) return U'\b';
    if (strg || e->text().isEmpty()) return 0;
    const char32_t c = e->text().toUcs4().value(0);
    // Zero stands for a key that types no character.
    return c >= 32 && c != 127 ? c : 0;
}

bool GeschlossenesFeld::IstEinfuegetaste(const QKeyEvent* e) {
    return e->key() == Qt::Key_Insert && (e->modifiers() & Qt::ShiftModifier);
}

void GeschlossenesFeld::inputMethodEvent(QInputMethodEvent* e) {
    e->accept();
    // The base handler is not called, so nothing is inserted except through Zusammengesetzt.
    Zusammengesetzt(e->commitString());
}

void GeschlossenesFeld::mousePressEvent(QMouseEvent* e) {
    // Neither moves the caret nor clears the box's selection.
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void GeschlossenesFeld::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
    // The hook runs last, when the base class has finished with the release.
    MausLosgelassen(e);
}

}  // namespace trevolin
