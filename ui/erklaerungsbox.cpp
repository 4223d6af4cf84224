/*
 * Paints the question-mark pointer at run time and shows an explanation in a modal message box.
 * The two functions share no state; a window uses the pointer to mark what can be explained and
 * passes the text when it is clicked.
 */
#include "erklaerungsbox.h"

#include <QCursor>
#include <QFont>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace trevolin {

QCursor ErklaerungsZeiger() {
    // An arrow with a small question mark beside it, hot spot at the arrow's tip.
    QPixmap bild(32, 32);
    // A new pixmap has undefined content, so it must be cleared before painting.
    bild.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the cursor is made from the pixmap.
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QPolygon pfeil({QPoint(1, 1), QPoint(1, 17), QPoint(5, 13), QPoint(8, 20),
                              QPoint(11, 19), QPoint(8, 12), QPoint(13, 12)});
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::black);
        p.drawPolygon(pfeil);
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPixelSize(14);
        schrift.setBold(true);
        p.setFont(schrift);
        // White goes first, one pixel right and down, so the blue mark stays readable on dark
        // backgrounds.
        p.setPen(Qt::white);
        p.drawText(QRect(15, 9, 14, 18), Qt::AlignCenter, QStringLiteral("?"));
        p.setPen(QColor(0, 0, 160));
        p.drawText(QRect(14, 8, 14, 18), Qt::AlignCenter, QStringLiteral("?"));
    }
    return QCursor(bild, 1, 1);
}

void ErklaerungsboxZeigen(QWidget* fenster, const Erklaerung& erklaerung) {
    QMessageBox box(QMessageBox::Information, erklaerung.titel, erklaerung.text, QMessageBox::Ok, fenster);
    box.setObjectName(QStringLiteral("Erklaerung"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace trevolin
