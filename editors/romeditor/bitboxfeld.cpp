#include "bitboxfeld.h"

#include "erklaerungsbox.h"

#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace trevolin {

BitboxFeld::BitboxFeld(Bitbox art, QWidget* eltern) : GeschlossenesFeld(eltern), art_(art) {
    setObjectName(QLatin1String(BitboxName(art)));
    setText(QString(BitboxBreite(art), QLatin1Char('0')));
}

Bitboxinhalt BitboxFeld::Inhalt() const {
    Bitboxinhalt b;
    b.text = text().toStdString();
    b.text.resize(static_cast<std::size_t>(BitboxBreite(art_)), '0');
    b.auswahl = hasSelectedText() ? selectionStart() : BitboxAuswahlBeiCaret(cursorPosition(), BitboxBreite(art_));
    return b;
}

void BitboxFeld::Auswaehlen(int zeichen) {
    setSelection(qBound(0, zeichen, BitboxBreite(art_) - 1), 1);
}

void BitboxFeld::Zeigen(const std::string& bits) {
    const QString neu = QString::fromStdString(FesteBreite(bits, BitboxBreite(art_)));
    const int auswahl = hasSelectedText() ? selectionStart() : 0;
    if (neu != text()) {
        setText(neu);  // moves the caret to the end: the selection is restored below
        if (hasFocus()) Auswaehlen(auswahl);
    }
}

void BitboxFeld::Anwenden(const Bitboxinhalt& neu) {
    const bool geaendert = QString::fromStdString(neu.text) != text();
    if (geaendert) setText(QString::fromStdString(neu.text));
    Auswaehlen(neu.auswahl);
    if (geaendert) emit Geaendert(art_, neu.text);
}

void BitboxFeld::keyPressEvent(QKeyEvent* e) {
    const int taste = e->key();
    const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
    // Tab and Escape belong to the window; Alt with a letter is an access key of the window.
    if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab || taste == Qt::Key_Escape ||
        ((mod & Qt::AltModifier) && !(mod & Qt::ControlModifier))) {
        e->ignore();
        return;
    }
    Bitboxinhalt b = Inhalt();
    e->accept();
    switch (taste) {
    case Qt::Key_Left: BitboxTaste(b, Bittaste::Links); break;
    case Qt::Key_Right: BitboxTaste(b, Bittaste::Rechts); break;
    case Qt::Key_Home: BitboxTaste(b, Bittaste::Pos1); break;
    case Qt::Key_End: BitboxTaste(b, Bittaste::Ende); break;
    case Qt::Key_Delete: BitboxTaste(b, Bittaste::Entfernen); break;
    case Qt::Key_Insert: break;  // Shift+Insert would paste, Ctrl+Insert copy: neither types
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter: BitboxTaste(b, Bittaste::Tippen, '0'); break;
    default:
        if ((mod & Qt::ControlModifier) && taste >= Qt::Key_A && taste <= Qt::Key_Z) {
            BitboxTaste(b, Bittaste::Tippen, '0');  // Ctrl+V, Ctrl+X, ...: a control character types "0"
        } else if (!(mod & Qt::ControlModifier) && !e->text().isEmpty() && e->text().at(0).isPrint()) {
            for (const QChar c : e->text()) BitboxTaste(b, Bittaste::Tippen, c == QLatin1Char('1') ? '1' : '0');
        } else {
            e->ignore();  // F1, arrows up and down, ...: for the window
            return;
        }
    }
    Anwenden(b);
}

void BitboxFeld::Zusammengesetzt(const QString& text) {
    if (text.isEmpty()) return;
    Bitboxinhalt b = Inhalt();
    BitboxEinfuegen(b, text.toStdString());
    Anwenden(b);
}

void BitboxFeld::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Tabbing in starts at the first bit (the box would otherwise select all and put the caret last).
    const bool tab = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    Auswaehlen(tab ? 0 : BitboxAuswahlBeiCaret(cursorPosition(), BitboxBreite(art_)));
}

void BitboxFeld::MausLosgelassen(QMouseEvent* e) {
    // The press placed the caret: select the character under the pointer.
    const int caret = cursorPositionAt(e->position().toPoint());
    setCursorPosition(caret);
    const int x = cursorRect().center().x();
    Auswaehlen(e->position().x() < x ? caret - 1 : caret);
}

void BitboxFeld::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();  // no word selection: the one-character selection stays
}

Erklaerungslabel::Erklaerungslabel(const char* name, QWidget* eltern) : QLabel(eltern) {
    setObjectName(QLatin1String(name));
    setTextFormat(Qt::PlainText);
    setCursor(ErklaerungsZeiger());
}

void Erklaerungslabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Geklickt(objectName());
}

}  // namespace trevolin
