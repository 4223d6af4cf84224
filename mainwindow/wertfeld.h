// The small widgets of the datapath diagram: value fields and labels, frames and ALU pictures.
// Each paints itself; a text or colour change repaints only the widget itself, and only when
// something changed.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QTextLayout>
#include <QString>
#include <QStringList>
#include <QWidget>

class QScrollBar;

namespace trevolin {

// A value field or static label: a filled box with an optional single border and one line of text.
class Wertfeld : public QWidget {
    Q_OBJECT
public:
    explicit Wertfeld(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    void setAlignment(Qt::Alignment ausrichtung);
    Qt::Alignment alignment() const { return ausrichtung_; }
    // An invalid colour leaves the background transparent.
    void setHintergrund(const QColor& farbe);
    QColor hintergrund() const { return hintergrund_; }
    void setTextfarbe(const QColor& farbe);
    QColor textfarbe() const { return textfarbe_; }
    void setRand(bool rand);
    // Breaks a long text into lines at word boundaries (for the taller headings).
    void setUmbruch(bool umbruch);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void Vorbereiten();

    QString text_;
    QTextLayout gesetzt_;      // the text laid out once per change, drawn on every paint
    int textbreite_ = -1;      // its width in the current font; -1 when not laid out yet
    Qt::Alignment ausrichtung_ = Qt::AlignCenter;
    QColor hintergrund_;
    QColor textfarbe_ = Qt::black;
    bool rand_ = true;
    bool umbruch_ = false;
};

// A read-only text box of several lines with a horizontal scroll bar along its bottom (the
// microinstruction texts). Lighter than an editor: a new text only lays out its lines.
class Textanzeige : public QWidget {
    Q_OBJECT
public:
    explicit Textanzeige(QWidget* parent = nullptr);
    void setPlainText(const QString& text);
    QString toPlainText() const { return zeilen_.join(QLatin1Char('\n')); }
    void setHintergrund(const QColor& farbe);
    QScrollBar* horizontalScrollBar() const { return leiste_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    QRect Textflaeche() const;
    void LeisteAnpassen();

    QStringList zeilen_;
    QColor hintergrund_ = Qt::white;
    QScrollBar* leiste_;
    int breite_ = 0;  // widest line in pixels
};

// A grey frame with its caption in the top border.
class Rahmen : public QWidget {
    Q_OBJECT
public:
    explicit Rahmen(QWidget* parent = nullptr);
    void setTitel(const QString& titel);
    const QString& titel() const { return titel_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    QString titel_;
    QPixmap bild_;  // the whole frame, drawn once per size, caption and font
};

// A picture box with the ALU symbol: a light grey trapezoid with a V-shaped notch in the middle of
// its wide side. Pointing down: wide side on top (two inputs from above, output below).
class ALUBild : public QWidget {
    Q_OBJECT
public:
    ALUBild(bool nachUnten, QWidget* parent = nullptr);
    bool nachUnten() const { return nachUnten_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    bool nachUnten_;
    QPixmap bild_;  // the symbol on the frame's grey, drawn once per size
};

}  // namespace trevolin
