#include "bytebox.h"

#include "ramzeilen.h"
#include "schriften.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace trevolin {

Bytebox::Bytebox(int k, QWidget* eltern) : GeschlossenesFeld(eltern), k_(k) {
    setObjectName(QStringLiteral("Inhalt_%1").arg(k));
    setFont(Schrift("Courier New", 9));
    setAlignment(Qt::AlignCenter);
    connect(this, &QLineEdit::textChanged, this, [this] { emit Geaendert(k_); });
}

void Bytebox::StillSetzen(const QString& text) {
    const int start = hasSelectedText() ? selectionStart() : qMax(0, cursorPosition() - 1);
    const QSignalBlocker sperre(this);
    setText(text);
    // Only the box being typed in shows its one-character selection; another box keeps the caret
    // behind that character, which its focus selects again.
    if (hasFocus()) {
        setSelection(qBound(0, start, 1), 1);
    } else {
        setCursorPosition(qBound(0, start, 1) + 1);
    }
}

void Bytebox::Zeigen(const QString& ziffern) {
    if (text() != ziffern) StillSetzen(ziffern);
}

void Bytebox::Normalisieren(const QString& ziffern) {
    if (text() == ziffern) return;
    const int c = cursorPosition();
    const QSignalBlocker sperre(this);
    setText(ziffern);
    setCursorPosition(qMin(c, 2));
}

void Bytebox::EinZeichenAuswaehlen(int c) { setSelection(c > 0 ? qMin(c, 2) - 1 : 0, 1); }

void Bytebox::keyPressEvent(QKeyEvent* e) {
    const int taste = e->key();
    const Qt::KeyboardModifiers tasten = e->modifiers() & ~Qt::KeypadModifier;
    // Enter, Esc and Tab belong to the window: default button, cancel button, next control.
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Escape || taste == Qt::Key_Tab ||
        taste == Qt::Key_Backtab) {
        e->ignore();
        return;
    }
    // Alt with a letter is a mnemonic of the window.
    if ((tasten & Qt::AltModifier) && !(tasten & Qt::ControlModifier)) {
        e->ignore();
        return;
    }
    // Shift+Insert would paste.
    if (IstEinfuegetaste(e)) {
        e->accept();
        return;
    }
    if (tasten == Qt::NoModifier && (taste == Qt::Key_Left || taste == Qt::Key_Right)) {
        const int start = hasSelectedText() ? selectionStart() : qMax(0, cursorPosition() - 1);
        setSelection(qBound(0, start + (taste == Qt::Key_Right ? 1 : -1), 1), 1);
        e->accept();
        return;
    }
    // Ctrl+V and the other control characters type "0", as Backspace does.
    const char32_t zeichen = Tastenzeichen(e);
    if (zeichen == 0) {
        QLineEdit::keyPressEvent(e);  // Delete, Home, End and the like
        return;
    }
    e->accept();
    Tippen(zeichen);
}

void Bytebox::Tippen(char32_t zeichen) {
    const char32_t ziffer = HexZiffer(zeichen);
    if (!hasSelectedText()) EinZeichenAuswaehlen(cursorPosition() + 1);
    insert(QString::fromUcs4(&ziffer, 1));
}

void Bytebox::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    if (!e->isAutoRepeat() && hasFocus()) EinZeichenAuswaehlen(cursorPosition());
}

void Bytebox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // A box reached by Tab starts on its first digit; otherwise the one before the caret.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) {
        setSelection(0, 1);
    } else {
        EinZeichenAuswaehlen(cursorPosition());
    }
    emit Fokussiert(k_);
}

void Bytebox::MausLosgelassen(QMouseEvent*) { EinZeichenAuswaehlen(cursorPosition()); }

void Bytebox::Zusammengesetzt(const QString& text) {
    for (const char32_t zeichen : text.toUcs4()) Tippen(zeichen);
}

}  // namespace trevolin
