/*
 * Shows the segments twice, as a list of mnemonics and as a map of cells, and keeps the same
 * segment marked in both. A choice in the list reaches TabelleClick, which marks the cell; a press
 * on the map reaches UebersichtBildMouseDown, which marks the cell and moves the list. The list is
 * filled once at construction from the shared state, and later edits arrive through
 * MnemonikGeaendert. Cancel minimises the window instead of closing it, and the close box switches
 * between a narrow and a wide form.
 */
#include "maschinensprachebefehle.h"

#include "farben.h"
#include "fensterhilfen.h"
#include "geometrie.h"
#include "hilfe.h"
#include "opcodeuebersicht/opcodeuebersicht.h"
#include "schriften.h"
#include "zahlen.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

namespace trevolin {

namespace {

constexpr int kKontext = 4;  // the window's help topic in the documentation file

// Client area at design, and the two outer widths the close box switches between.
constexpr int kBreiteTwips = 5535;
constexpr int kHoeheTwips = 3180;
// The narrow form leaves the list outside the window, as its left edge lies at 2550 twips; the map
// and the colour legend end further left.
constexpr int kSchmalTwips = 2440;
constexpr int kBreitTwips = 5665;

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

QLabel* Beschriftung(QWidget* fenster, const char* name, const QRect& ort, const QColor& hintergrund) {
    auto* l = new QLabel(fenster);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(ort);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without this a label does not paint its own background, and the legend would not show the
    // colours of the map.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, hintergrund);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

QPushButton* Knopf(QWidget* fenster, const char* name, const QRect& ort) {
    // The window is the parent and deletes the button, as it does the labels; the pointers kept in
    // the class do not own them.
    auto* b = new QPushButton(fenster);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(ort);
    return b;
}

}  // namespace

// The line has 25 characters, five for the number and 20 for the mnemonic: k = 10 gives "0AH: "
// and then the padded text. k indexes the array directly, so it must lie in 0 to 255.
QString Befehlszeile(const Zustand& z, int k) {
    return QString::fromStdString(ZahlInSystemzahl(k, 16, 2) + "H: " +
                                  FesteBreite(z.Mnemoniks[static_cast<std::size_t>(k)], kMnemonikBreite));
}

Maschinensprachebefehle::Maschinensprachebefehle(Maschine& maschine)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_(maschine), z_(maschine.zustand()) {
    // Held until the constructor returns, so it also covers filling the list.
    const auto sanduhr = m_.dialoge().SanduhrZeigen();
    setObjectName(QStringLiteral("Maschinensprachebefehle"));
    // A fixed size keeps the user from dragging the border; only closeEvent changes the width
    // afterwards.
    setFixedSize(PxRechteck(0, 0, kBreiteTwips, kHoeheTwips).size());
    setFont(Schrift("MS Sans Serif", 8.25, true));

    uebersichtBild_ = new OpcodeUebersicht(z_, this);
    uebersichtBild_->setObjectName(QStringLiteral("UebersichtBild"));
    uebersichtBild_->setGeometry(PxRechteck(360, 360, 1695, 1695));
    uebersichtBild_->setCursor(Qt::PointingHandCursor);

    tabelle_ = new QListWidget(this);
    tabelle_->setObjectName(QStringLiteral("Tabelle"));
    tabelle_->setGeometry(PxRechteck(2550, 540, 2895, 1860));
    // Fixed pitch, small enough that a line of 25 characters fits beside the scroll bar.
    tabelle_->setFont(Schrift("Courier New", 8));
    // Tells the list that all rows are equally high, so it need not measure each of them.
    tabelle_->setUniformItemSizes(true);
    tabelle_->setSelectionMode(QAbstractItemView::SingleSelection);

    const QColor grau = farbe::kHellgrau;
    uebersichtstafelLabel_ = Beschriftung(this, "UebersichtstafelLabel", PxRechteck(360, 90, 1695, 255), grau);
    mnemonikListenLabel_ = Beschriftung(this, "MnemonikListenLabel", PxRechteck(2550, 90, 2895, 465), grau);
    belegtesLabel_ = Beschriftung(this, "BelegtesLabel", PxRechteck(150, 2160, 2055, 285), KartenFarbe(Zellenfarbe::Belegt));
    freiesLabel_ = Beschriftung(this, "FreiesLabel", PxRechteck(150, 2460, 2055, 285), KartenFarbe(Zellenfarbe::Frei));
    ausgewaehltesLabel_ = Beschriftung(this, "AusgewaehltesLabel", PxRechteck(150, 2760, 2055, 285),
                                       KartenFarbe(Zellenfarbe::Markiert));
    // Replaces the top alignment set by Beschriftung: a legend field holds one line, which is
    // centred in its height.
    for (QLabel* l : {belegtesLabel_, freiesLabel_, ausgewaehltesLabel_}) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    hilfe_ = Knopf(this, "Hilfe", PxRechteck(2640, 2700, 975, 375));
    beenden_ = Knopf(this, "Beenden", PxRechteck(4320, 2670, 1155, 405));
    setTabOrder(tabelle_, hilfe_);
    setTabOrder(hilfe_, beenden_);

    // Enter is the window's default button, except on Hilfe, which Enter then presses.
    for (int taste : {Qt::Key_Return, Qt::Key_Enter}) {
        // Return is the main key and Enter the one on the number pad; Qt treats them as different
        // keys, so each needs its own shortcut.
        auto* kurz = new QShortcut(QKeySequence(taste), this);
        connect(kurz, &QShortcut::activated, this, &Maschinensprachebefehle::EnterGedrueckt);
    }
    connect(hilfe_, &QPushButton::clicked, this, &Maschinensprachebefehle::HilfeClick);
    connect(beenden_, &QPushButton::clicked, this, &Maschinensprachebefehle::BeendenClick);
    connect(uebersichtBild_, &OpcodeUebersicht::SegmentGedrueckt, this, &Maschinensprachebefehle::UebersichtBildMouseDown);
    // The signal follows every change of the current row, so the arrow keys and setCurrentRow
    // reach TabelleClick as well as the mouse.
    connect(tabelle_, &QListWidget::currentRowChanged, this, &Maschinensprachebefehle::TabelleClick);

    // Needs all labels and buttons to exist, since it sets their texts through the member
    // pointers.
    MaschinenCodeBeschriftungaendern();
    FormZentrieren(this);
    // 0 means that the next use of the close box makes the window narrow.
    fensterbreitenstufe_ = 0;
    {
        // Filling the list is no selection by the user.
        const QSignalBlocker sperre(tabelle_);
        for (int k = 0; k < kSegmente; ++k) tabelle_->addItem(Befehlszeile(z_, k));
        // The start row is taken from the map, so both views agree although the blocked signal
        // does not reach TabelleClick.
        tabelle_->setCurrentRow(uebersichtBild_->MarkiertesSegment());
    }
    Linie3DSenkrecht(this, 2370, 120, 2370, 3030);
    update();
}

void Maschinensprachebefehle::MaschinenCodeBeschriftungaendern() {
    // Any other language number keeps the present texts.
    if (z_.Sprache != 0 && z_.Sprache != 1) return;
    const bool de = z_.Sprache == 0;
    setWindowTitle(de ? Q("Maschinenbefehle") : Q("Machine Codes"));
    mnemonikListenLabel_->setText(de ? Q("Eingetragene Maschinensprache Mnemoniks:") : Q("Registrated Machine Code Mnemonics: "));
    uebersichtstafelLabel_->setText(de ? Q("Übersichtstafel:") : Q("Overview Table:"));
    beenden_->setText(de ? Q("&Abbrechen") : Q("&Cancel"));
    hilfe_->setText(de ? Q("&Hilfe") : Q("&Help"));
    belegtesLabel_->setText(de ? Q("Belegtes Segment") : Q("Used Segment"));
    freiesLabel_->setText(de ? Q("Freies Segment") : Q("Free Segment"));
    ausgewaehltesLabel_->setText(de ? Q("Ausgewähltes Segment") : Q("Chosen Segment"));
}

int Maschinensprachebefehle::MarkiertesSegment() const { return uebersichtBild_->MarkiertesSegment(); }

void Maschinensprachebefehle::MnemonikGeaendert(int s) {
    // item() gives a null pointer for a row that does not exist, so the range is checked before it
    // is used. Changing the text leaves the selection alone.
    if (s < 0 || s >= kSegmente) return;
    tabelle_->item(s)->setText(Befehlszeile(z_, s));
    uebersichtBild_->SegmentNeuZeichnen(s);
}

void Maschinensprachebefehle::TabelleClick(int s) {
    if (s < 0) return;  // no line selected
    uebersichtBild_->SegmentMarkieren(s);
}

void Maschinensprachebefehle::UebersichtBildMouseDown(int s) {
    // Marked here directly because setCurrentRow sends no signal when the row is already current.
    // When the row does change, TabelleClick marks the same segment a second time.
    uebersichtBild_->SegmentMarkieren(s);
    tabelle_->setCurrentRow(s);
}

// The window stays loaded and keeps its marked segment until it is shown again.
void Maschinensprachebefehle::BeendenClick() { showMinimized(); }

void Maschinensprachebefehle::HilfeClick() { HilfeAnzeigen(z_.Sprache, Hilfedatei::Dokumentation, kKontext, kHilfeKontext); }

void Maschinensprachebefehle::EnterGedrueckt() {
    // The shortcut takes the key before the focused button sees it, so the press on Hilfe has to
    // be carried out here.
    if (focusWidget() == hilfe_)
        HilfeClick();
    else
        BeendenClick();
}

void Maschinensprachebefehle::closeEvent(QCloseEvent* ereignis) {
    // A spontaneous event comes from the window system, as with the close box; a close() from the
    // program is not spontaneous and really closes the window.
    if (!ereignis->spontaneous()) {
        ereignis->accept();
        return;
    }
    ereignis->ignore();
    // The widths are outer widths: the frame the window system draws is not part of the client area.
    const int rahmen = frameGeometry().width() - geometry().width();
    // The first use of the close box gives 2440 twips and sets the step to 1, the second gives
    // 5665 and sets it back to 0.
    const int aussen = Px(fensterbreitenstufe_ == 0 ? kSchmalTwips : kBreitTwips);
    // setFixedSize counts without the frame, so the frame's width is taken off first; the height
    // stays as it is.
    setFixedSize(aussen - rahmen, height());
    fensterbreitenstufe_ = 1 - fensterbreitenstufe_;
}

}  // namespace trevolin
