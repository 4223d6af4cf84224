/*
 * Derives the start language from the command line, draws the program icon and runs the start
 * window. The constructor builds labels at fixed positions in the chosen language and then starts
 * a one-second timer. When it fires, ZeitmesserTimer calls the stored callback under a wait cursor
 * and hides the window after the callback has returned. The language is fixed at construction: the
 * texts are written once and not relabelled.
 */
#include "einstieg.h"

#include "fensterhilfen.h"
#include "geometrie.h"
#include "schriften.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>

#include <cctype>
#include <cfenv>
#include <cmath>
#include <cstdlib>

namespace trevolin {

namespace {

// The decimal number at the start of `text` (blanks before it are skipped), or 0.
double ZahlAmAnfang(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // i keeps the start of the number, sign included, while j runs ahead to its end.
    std::size_t j = i;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // Digits on both sides of the point are counted together, so ".5" and "5." are numbers while
    // "-" or "." alone give 0.
    std::size_t ziffern = 0;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) { ++j; ++ziffern; }
    if (j < text.size() && text[j] == '.') {
        ++j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) { ++j; ++ziffern; }
    }
    if (ziffern == 0) return 0.0;
    // An exponent only counts when digits follow it.
    if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
        // k looks ahead while j stays before the e: in "2e+x" no digit follows the sign, so j does
        // not move and the number is 2.
        std::size_t k = j + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) {
            while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
            j = k;
        }
    }
    // Only the scanned part reaches strtod, which would otherwise also take forms such as
    // hexadecimal: "0x10" is cut to "0".
    const double n = std::strtod(text.substr(i, j - i).c_str(), nullptr);
    // An exponent too large for a double, as in "1e999", gives infinity, which counts as 0 here.
    return std::isfinite(n) ? n : 0.0;
}

// Any value other than 0 selects English.
const char* Text(int sprache, const char* deutsch, const char* englisch) { return sprache == 0 ? deutsch : englisch; }

struct Auszeichnung {
    const char* logo;
    const char* deutsch;
    const char* englisch;
    QColor farbe;
};

}  // namespace

int StartspracheAusArgumenten(const std::string& argumente) {
    // "0.5" becomes 1.5, rounds to 2 and gives 0; "-2" becomes -1 and gives 1.
    const double n = ZahlAmAnfang(argumente) + 1.0;
    // Half to the even neighbour: the default rounding mode of the floating-point unit.
    const int alt = std::fegetround();
    // The rounding mode is shared floating-point state, so the old one is put back right after the
    // single rounding.
    std::fesetround(FE_TONEAREST);
    const double k = std::nearbyint(n);
    std::fesetround(alt);
    // fmod keeps the sign of k, so -1 would stay -1 without fabs and miss the test below.
    const double rest = std::fabs(std::fmod(k, 2.0));
    return rest >= 0.5 ? 1 : 0;
}

int StartspracheAusArgumenten(const QStringList& argumente) {
    // The blank between arguments ends the number: "1" and "5" are read as 1, not 15.
    return StartspracheAusArgumenten(argumente.join(QLatin1Char(' ')).toStdString());
}

QIcon ProgrammIcon() {
    QPixmap bild(32, 32);
    // A new pixmap has undefined contents; without the fill the area around the chip would show
    // them.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // A chip: a dark body with pins on both sides and a green diagram on it.
    p.setPen(QPen(QColor(192, 192, 192), 2));
    for (int y = 6; y <= 26; y += 5) {
        p.drawLine(1, y, 6, y);
        p.drawLine(26, y, 31, y);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(64, 64, 64));
    p.drawRoundedRect(QRectF(5.5, 2.5, 21, 27), 2, 2);
    p.setBrush(QColor(0, 192, 0));
    p.setPen(Qt::NoPen);
    QPainterPath alu;
    alu.moveTo(9, 10);
    alu.lineTo(14, 10);
    alu.lineTo(16, 13);
    alu.lineTo(18, 10);
    alu.lineTo(23, 10);
    alu.lineTo(20, 21);
    alu.lineTo(12, 21);
    alu.closeSubpath();
    p.drawPath(alu);
    // Painting has to end before the pixmap is handed to the icon.
    p.end();
    return QIcon(bild);
}

Einstieg::Einstieg(int sprache, std::function<void()> weiter, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      sprache_(sprache), weiter_(std::move(weiter)) {
    setObjectName(QStringLiteral("Einstieg"));
    setWindowTitle(QString::fromUtf8(Text(sprache_, "Mikrocodesimulator Trevolin2000", "Microcodesimulator Trevolyn2000")));
    setWindowIcon(ProgrammIcon());
    setFixedSize(Px(5430), Px(4860));

    auto beschriftung = [this](const char* name, const QRect& ort, const QFont& schrift, const QString& text,
                               bool umbrechen) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(ort);
        l->setFont(schrift);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(umbrechen);
        l->setText(text);
        return l;
    };

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ProgrammIcon"));
    icon->setGeometry(PxRechteck(150, 180, 495, 495));
    icon->setPixmap(ProgrammIcon().pixmap(icon->size()));

    beschriftung("Herzlich1Label", PxRechteck(720, 120, 4440, 255), Schrift("Arial", 9, false),
                 QString::fromUtf8(Text(sprache_, "Herzlich willkommen im ...", "Welcome to the ...")), false);
    beschriftung("ProgrammNameLabel", PxRechteck(720, 420, 4440, 780), Schrift("Arial", 15.75, true),
                 QString::fromUtf8(Text(sprache_, "Mikrocodesimulator Trevolin2000", "Microcodesimulator Trevolyn2000")),
                 true);
    beschriftung("Herzlich2Label", PxRechteck(720, 1230, 4440, 255), Schrift("Arial", 9, false),
                 QString::fromUtf8(Text(sprache_, "... dem CPU-Simulationsprogramm", "... the CPU simulation program.")),
                 false);

    static const Auszeichnung kZeilen[4] = {
        {"LP", "Ausgezeichnet mit dem Lehrsoftware-Preis 2000 der Fachhochschulen",
         "Awarded the college teaching software prize 2000", QColor(128, 0, 0)},
        {"BM", "Vorgestellt auf der Bildungsmesse 2001 in der Halle Informatik",
         "Presented at the education fair 2001 in the computer science hall", QColor(0, 0, 128)},
        {"IT", "Erprobt im Informatikunterricht an Berufs- und Hochschulen",
         "Tried and tested in computer science lessons at colleges", QColor(0, 96, 0)},
        {"RS", "Empfohlen für das Selbststudium der Rechnerstrukturen",
         "Recommended for the self-study of computer architecture", QColor(128, 0, 128)},
    };
    for (int i = 0; i < 4; ++i) {
        const int oben = 1680 + 660 * i;
        // The palette is a copy in which only the foreground colour changes; a box frame with the
        // default plain shadow is drawn in that colour too.
        QPalette farbe = palette();
        farbe.setColor(QPalette::WindowText, kZeilen[i].farbe);
        QLabel* logo = beschriftung(QStringLiteral("LogoLabel%1").arg(i + 1).toLatin1().constData(),
                                    PxRechteck(270, oben, 900, 495), Schrift("Arial", 14.25, true),
                                    QString::fromLatin1(kZeilen[i].logo), false);
        logo->setFrameShape(QFrame::Box);
        logo->setPalette(farbe);
        QLabel* text = beschriftung(QStringLiteral("AuszeichnungLabel%1").arg(i + 1).toLatin1().constData(),
                                    PxRechteck(1290, oben - 30, 3900, 555), Schrift("Arial", 9, true),
                                    QString::fromUtf8(Text(sprache_, kZeilen[i].deutsch, kZeilen[i].englisch)), true);
        // Replaces the centring that the helper gives each label.
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setPalette(farbe);
    }

    beschriftung("AutorLabel", PxRechteck(120, 4560, 5190, 255), Schrift("Arial", 9, false),
                 QString::fromUtf8(Text(sprache_, "Geschrieben vom Trevolin-Team, Stand vom 01.11.2001",
                                        "Written by the Trevolin team, version of 01.11.2001")),
                 false);

    FormZentrieren(this);
    // The etched separator along `TrennLine`.
    Linie3DWaagrecht(this, 270, 4500, 5250, 4500);

    zeitmesser_ = new QTimer(this);
    zeitmesser_->setObjectName(QStringLiteral("Zeitmesser"));
    zeitmesser_->setInterval(1000);
    zeitmesser_->setSingleShot(true);
    connect(zeitmesser_, &QTimer::timeout, this, &Einstieg::ZeitmesserTimer);
    zeitmesser_->start();
}

void Einstieg::ZeitmesserTimer() {
    zeitmesser_->stop();
    setCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (weiter_) {
        // The callback is moved out before it runs, so a second entry during the call finds none.
        // A moved-from std::function has an unspecified state, hence the explicit nullptr.
        auto weiter = std::move(weiter_);
        weiter_ = nullptr;
        weiter();
    }
    // Hidden only now, so the start window stays up while the callback works.
    hide();
    // Override cursors form a stack; this takes off the one pushed above.
    QApplication::restoreOverrideCursor();
    unsetCursor();
}

}  // namespace trevolin
