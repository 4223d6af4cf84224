/*
 * Builds the about box and the printer set-up dialog and runs them modally. Both entry functions
 * keep their dialog on the stack and block in `exec`, so what outlasts the call is only what the
 * print dialog stores in the caller's printer. The about box places its labels at fixed positions,
 * writes the German texts first and lets language 1 overwrite them. A timer owned by the box then
 * toggles the heading until the box is destroyed.
 */
#include "information.h"

#include "fensterhilfen.h"
#include "geometrie.h"
#include "schriften.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

namespace trevolin {

namespace {

// Appended to the last text line in both languages, so the two versions show the same value.
const char* const kErstelltAm = "01.11.2001";

// The label belongs to `eltern`, which deletes it, so callers need the pointer only to set the
// text. `ort` is in pixels of the parent. Plain text keeps characters such as `<` or `&` literal.
QLabel* Beschriftung(QWidget* eltern, const char* name, const QRect& ort, const QFont& schrift) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(ort);
    l->setFont(schrift);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The program icon: the window icon of the program, else a small drawn chip.
QPixmap Programmsymbol(int seite) {
    const QIcon icon = QApplication::windowIcon();
    // Qt may return a pixmap smaller than `seite` when the icon holds no larger one, but never a
    // bigger one.
    if (!icon.isNull()) return icon.pixmap(seite, seite);
    QPixmap bild(seite, seite);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The chip is drawn on a grid of 32 units whatever the size asked for: with `seite` 64 the
    // scale is 2, and a pin at 9 lands on pixel 18.
    const double s = seite / 32.0;
    p.scale(s, s);
    p.setPen(QPen(QColor(192, 192, 192), 1.5));
    // Four pins per side at 9, 14, 19 and 24. They run from 1 to 6 and from 26 to 31, so they end
    // at the edges of the body, which spans 6 to 26.
    for (int i = 0; i < 4; ++i) {
        const int v = 9 + i * 5;
        p.drawLine(v, 1, v, 6);
        p.drawLine(v, 26, v, 31);
        p.drawLine(1, v, 6, v);
        p.drawLine(26, v, 31, v);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 128, 0));
    p.drawRect(QRectF(6, 6, 20, 20));
    p.setPen(Qt::white);
    QFont f = Schrift("Arial", 1, true);
    // Replaces the size given to `Schrift`. Nine units of the scaled grid keep the lettering in
    // proportion to the chip at other sizes.
    f.setPixelSize(9);
    p.setFont(f);
    p.drawText(QRectF(6, 6, 20, 20), Qt::AlignCenter, QStringLiteral("µC"));
    return bild;
}

// There is no Q_OBJECT here: the connections use a lambda and an inherited slot, which need none.
// Signals or slots of its own would need the macro and its moc step.
class Information : public QDialog {
public:
    Information(QWidget* eltern, int sprache) : QDialog(eltern) {
        setObjectName(QStringLiteral("Information"));
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(Px(5760), Px(3855));
        setModal(true);

        auto* symbol = new QLabel(this);
        symbol->setObjectName(QStringLiteral("ProgrammIconInfo"));
        symbol->setGeometry(PxRechteck(150, 180, 495, 495));
        // Must follow `setGeometry`: the label's width sets the size of the picture, and before
        // that call it would still be a default width.
        symbol->setPixmap(Programmsymbol(symbol->width()));

        willkommen1_ = Beschriftung(this, "Willkommen1Label", PxRechteck(720, 240, 4860, 495), Schrift("Arial", 18, true));
        auto* willkommen2 = Beschriftung(this, "Willkommen2Label", PxRechteck(270, 840, 5130, 615), Schrift("Arial", 9, false));

        auto* ok = new QPushButton(this);
        ok->setObjectName(QStringLiteral("OKButton"));
        ok->setGeometry(PxRechteck(2460, 1620, 975, 375));
        ok->setFont(Schrift("Arial", 9, false));
        ok->setText(QStringLiteral("&OK"));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);

        Linie3DWaagrecht(this, 270, 2040, 5400, 2040);  // TrennLine1
        // The address labels count upwards from the bottom: number 3 is the bold heading at 2130,
        // number 1 the last line at 2910.
        auto* adresse3 = Beschriftung(this, "AdresseLabel_3", PxRechteck(120, 2130, 5520, 255), Schrift("Arial", 9, true));
        auto* adresse2 = Beschriftung(this, "AdresseLabel_2", PxRechteck(120, 2400, 5520, 495), Schrift("Arial", 9, false));
        auto* adresse1 = Beschriftung(this, "AdresseLabel_1", PxRechteck(120, 2910, 5520, 495), Schrift("Arial", 9, false));
        Linie3DWaagrecht(this, 330, 3450, 5430, 3450);  // TrennLine2
        auto* erstellt = Beschriftung(this, "ErstelltLabel", PxRechteck(120, 3510, 5520, 285), Schrift("Arial", 9, false));

        // As designed (German); the load below sets the texts of the language.
        setWindowTitle(QStringLiteral("Infos über den Mikrocodesimulator Trevolin2000"));
        willkommen1_->setText(QStringLiteral("Herzlich willkommen!"));
        willkommen2->setText(QStringLiteral("Sie arbeiten gerade mit dem Mikrocodesimulator, einem "
                                            "Simulationsprogramm für eine CPU."));
        adresse3->setText(QStringLiteral("Mikrocodesimulator Trevolin2000 wird vertrieben von:"));
        adresse2->setText(QStringLiteral("dem Trevolin-Team, Werkstatt für Lehrprogramme"));
        adresse1->setText(QStringLiteral("Kontakt / Contact: Trevolin-Team, Projektarchiv / project repository"));
        erstellt->setText(QStringLiteral("Geschrieben 2000 vom Trevolin-Team, Stand: ") +
                          QLatin1String(kErstelltAm));

        // Any value other than 1 keeps the German texts. `adresse1` is not replaced because its
        // text already carries both languages.
        if (sprache == 1) {
            setWindowTitle(QStringLiteral("Infos about Microcodesimulator Trevolyn2000"));
            willkommen1_->setText(QStringLiteral("Welcome!"));
            willkommen2->setText(QStringLiteral("You are currently working with the CPU-Simulator! Have much fun!"));
            adresse3->setText(QStringLiteral("Microcodesimulator Trevolyn2000 is distributed by:"));
            adresse2->setText(QStringLiteral("the Trevolin team, a workshop for teaching programs"));
            erstellt->setText(QStringLiteral("Written 2000 by the Trevolin team, build: ") +
                              QLatin1String(kErstelltAm));
        }

        // The heading blinks: it disappears one second after the load, reappears after two, ...
        auto* zeitmesser = new QTimer(this);
        zeitmesser->setObjectName(QStringLiteral("Zeitmesser1"));
        zeitmesser->setInterval(1000);
        // `isHidden` reads the label's own flag, whereas `isVisible` would also be false while the
        // dialog itself is not on screen. Starting visible, the first tick hides the label and the
        // second shows it again.
        connect(zeitmesser, &QTimer::timeout, this, [this] { willkommen1_->setVisible(willkommen1_->isHidden()); });
        zeitmesser->start();

        // Centred on the screen.
        FormZentrieren(this);
    }

private:
    // A member because the timer's lambda needs it after the constructor; the dialog owns the
    // label.
    QLabel* willkommen1_;
};

}  // namespace

// `exec` runs its own event loop, which also delivers the ticks of the heading. Leaving the
// function destroys the box and with it the timer.
void InformationZeigen(QWidget* fenster, int sprache) {
    Information box(fenster, sprache);
    box.exec();
}

// The dialog works on the caller's printer through its pointer, so `drucker` must outlive the
// call. Only language 0 gets the German title.
void DruckereinstellungZeigen(QWidget* fenster, int sprache, QPrinter& drucker) {
    QPrintDialog dialog(&drucker, fenster);
    dialog.setObjectName(QStringLiteral("DruckenDialog"));
    dialog.setWindowTitle(sprache == 0 ? QStringLiteral("Druckereinstellung") : QStringLiteral("Printer Settings"));
    // The set-up form: choose the printer and its paper, nothing to print yet.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Runs before `exec`, while the buttons can still be relabelled unseen. A dialog without a Qt
    // button box, as with a native one, simply gives the loop nothing to do.
    for (QDialogButtonBox* knoepfe : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    }
    // The result is not needed: accepting has already stored the choice in the printer, and no
    // print job follows.
    dialog.exec();
}

}  // namespace trevolin
