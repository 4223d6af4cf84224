/*
 * Builds the window from tables of twip positions and then keeps its views on one ROM line. A
 * choice in the table, segment list or map ends in AdresseWaehlen, which sets the current address,
 * moves the three marks and loads the line into the fields. Loading first stores a pending remark,
 * then fills the controls with signals blocked and `fuellt_` set, so that filling does not count
 * as an edit. Controls must exist before captions, models and contents are set, because captions
 * find them by object name. The close box does not close the window but steps its height.
 */
#include "mikrocoderom.h"

#include "farben.h"
#include "fensterhilfen.h"
#include "geometrie.h"
#include "schriften.h"
#include "zahlen.h"
#include "zugriffstasten.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace trevolin {

namespace {

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

// Caption labels and colour strips, in twips: name, place, background, white text on dark colours.
struct Labelplatz {
    // Becomes the control's Qt object name, which both the caption table and the explanation
    // lookup use as their key.
    const char* name;
    int links, oben, breite, hoehe;
    // An invalid colour (`QColor()`) means no background of its own: Aufbauen then leaves the
    // palette alone, as for BeschreibungLabel.
    QColor farbe;
    bool hell;  // light text
};

// Stands before the table that copies it, because objects at namespace scope are initialised in
// the order of their definition within a file.
const QColor kHellgelb = Rgb(255, 255, 128);

// The names must agree letter for letter, case included, with those in romerklaerungen.cpp; a
// click on an unknown name shows nothing. The strips start at 1950 because the table above them
// ends at 300 + 1635 = 1935.
const Labelplatz kErklaerungslabels[] = {
    {"MikrocodeTabelleLabel", 60, 30, 8505, 255, Rgb(192, 192, 192), false},
    {"AdresseLabel", 60, 2220, 735, 240, kHellgelb, false},
    {"ModeLabel", 840, 2220, 2955, 240, Rgb(128, 0, 0), true},
    {"MCNLabel", 3840, 2220, 3195, 240, Rgb(255, 0, 0), false},
    {"ALULabel", 60, 2850, 3735, 210, Rgb(255, 255, 0), false},
    {"XBusLabel", 3840, 2850, 1050, 240, Rgb(0, 128, 128), true},
    {"yBusLabel", 4920, 2850, 1050, 240, Rgb(0, 255, 255), false},
    {"zBusLabel", 6000, 2850, 1050, 240, Rgb(0, 0, 255), true},
    {"IOSchalterLabel", 60, 3480, 4065, 585, Rgb(255, 0, 255), false},
    {"IOStatusLabel", 4140, 3480, 1575, 240, Rgb(255, 0, 255), false},
    {"ByteAnzahlLabel", 5730, 3480, 1335, 240, Rgb(128, 0, 128), true},
    {"SegmentLabel", 7080, 3480, 1515, 270, kHellgelb, false},
    {"BeschreibungLabel", 30, 4260, 1650, 255, QColor(), false},
    // The colour strips under the table's columns.
    {"AdressenTeil", 60, 1950, 615, 105, kHellgelb, false},
    {"ModeTeil", 720, 1950, 255, 105, Rgb(64, 0, 0), false},
    {"MCNTeil", 990, 1950, 825, 105, Rgb(255, 0, 0), false},
    {"ALUFCTeil", 1830, 1950, 855, 105, Rgb(255, 255, 0), false},
    {"xbusTeil", 2700, 1950, 915, 105, Rgb(0, 128, 128), false},
    {"yBusTeil", 3630, 1950, 915, 105, Rgb(0, 255, 255), false},
    {"zBusTeil", 4560, 1950, 915, 105, Rgb(0, 0, 255), false},
    {"IOSchalterTeil", 5490, 1950, 1065, 105, Rgb(255, 0, 255), false},
    {"ByteAnzahlTeil", 6570, 1950, 195, 105, Rgb(128, 0, 128), false},
    {"ReglerTeil", 6780, 1950, 1485, 105, kHellgelb, false},
};

// A place in twips without a name: the index in the table is the enumerator's value, so reordering
// the rows or the enumeration moves controls to wrong places.
struct Feldplatz {
    int links, oben, breite, hoehe;
};

// The bit boxes in the order of `Bitbox`.
const Feldplatz kBitboxPlaetze[kBitboxen] = {
    {6420, 2460, 615, 315},  {3840, 3090, 1050, 315}, {4920, 3090, 1050, 315}, {6000, 3090, 1050, 315},
    {120, 3690, 375, 330},   {720, 3690, 375, 330},   {1260, 3690, 375, 330},  {1920, 3690, 375, 330},
    {2640, 3690, 375, 330},  {3660, 3690, 375, 330},
};

// The drop-down lists in the order of `Auswahlliste`.
const Feldplatz kListenPlaetze[kAuswahllisten] = {
    {840, 2460, 2955, 315}, {3840, 2460, 2625, 315}, {60, 3060, 3735, 315}, {4140, 3720, 1575, 315},
    {5730, 3720, 1335, 315},
};

// The inner size in twips, without frame and title bar. A twip is 1/1440 inch, so at 96 dpi (15
// twips to a pixel) this would be 577 x 433 pixels.
constexpr int kFensterBreite = 8655;
constexpr int kFensterHoehe = 6495;

}  // namespace

// The window keeps references to the machine and its state, so both must outlive it. The steps
// below depend on each other: controls, then captions, then models and list items, and only then
// the first line.
MikrocodeROM::MikrocodeROM(Maschine& maschine, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_(maschine), z_(maschine.zustand()) {
    // The Load event.
    setObjectName(QStringLiteral("MikrocodeROM"));
    fensterhoehenstufe_ = 0;
    aktuelleAdresse_ = 0;
    // Remembered apart from `Sprache`, because a later change of language renews the captions but
    // not the items of the drop-down lists.
    ladeSprache_ = z_.Sprache;
    Aufbauen();
    setFixedSize(Px(kFensterBreite), Px(kFensterHoehe));
    FormZentrieren(this);
    MikrocodeROMBeschriftungaendern();
    // Held in a variable so that the returned object lives until the constructor ends, not just to
    // the end of this statement.
    auto sanduhr = m_.dialoge().SanduhrZeigen();
    segmentmodell_ = new Zeilenmodell(z_, Zeilenmodell::Art::Segmente, this);
    segmentliste_->setModel(segmentmodell_);
    tabellenmodell_ = new Zeilenmodell(z_, Zeilenmodell::Art::Mikrocode, this);
    tabelle_->setModel(tabellenmodell_);
    tabelle_->ZeileMarkieren(aktuelleAdresse_);
    // Before the first load: selecting an index in a drop-down list needs its items to be there.
    ListenFuellen();
    karte_->SegmentMarkieren(0);
    segmentliste_->ZeileMarkieren(0);
    MikrocodeLaden(0);
    Linie3DWaagrecht(this, 30, 4170, 8610, 4170);
    Linie3DWaagrecht(this, 30, 2130, 8610, 2130);
    ZugriffstastenEinrichten();
}

MikrocodeROM::~MikrocodeROM() = default;

// The double remainder also brings a negative stage into 0 to 2: for -1, -1 % 3 is -1, plus 3 is
// 2, giving 6900; stage 4 gives index 1, thus 2450.
int MikrocodeROM::HoeheFuerStufe(int stufe) {
    static const int kHoehen[3] = {4500, 2450, 6900};
    return kHoehen[((stufe % 3) + 3) % 3];
}

// ---------------------------------------------------------------- building

void MikrocodeROM::Platzieren(QWidget* w, int links, int oben, int breite, int hoehe) {
    w->setGeometry(PxRechteck(links, oben, breite, hoehe));
}

// The label gets no text here; MikrocodeROMBeschriftungaendern finds it by its object name among
// the window's direct children, so the parent must stay `this`.
QLabel* MikrocodeROM::NeuesLabel(const char* name, int links, int oben, int breite, int hoehe) {
    auto* l = new QLabel(this);
    l->setObjectName(QLatin1String(name));
    // Captions are shown literally; by default QLabel guesses the format and could read angle
    // brackets as markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(Schrift("Arial", 8));
    Platzieren(l, links, oben, breite, hoehe);
    return l;
}

// The name given here is also what the click signal carries, so ErklaerungZeigen learns which
// control was clicked without a slot for each.
Erklaerungslabel* MikrocodeROM::NeuesErklaerungslabel(const char* name, int links, int oben, int breite, int hoehe) {
    auto* l = new Erklaerungslabel(name, this);
    l->setFont(Schrift("Arial", 8));
    Platzieren(l, links, oben, breite, hoehe);
    connect(l, &Erklaerungslabel::Geklickt, this, &MikrocodeROM::ErklaerungZeigen);
    return l;
}

QPushButton* MikrocodeROM::NeuerKnopf(const char* name, int links, int oben, int breite, int hoehe) {
    auto* k = new QPushButton(this);
    k->setObjectName(QLatin1String(name));
    k->setFont(Schrift("MS Sans Serif", 8));
    k->setAutoDefault(false);
    Platzieren(k, links, oben, breite, hoehe);
    return k;
}

// Each control is a child of the window, which deletes it, so there is no delete anywhere. The
// order of creation is also Qt's default tab order and stacking order: moving a block changes how
// Tab walks through the fields and which control lies on top.
void MikrocodeROM::Aufbauen() {
    const QFont fest = Schrift("Courier New", 9);

    for (const Labelplatz& p : kErklaerungslabels) {
        Erklaerungslabel* l = NeuesErklaerungslabel(p.name, p.links, p.oben, p.breite, p.hoehe);
        if (p.farbe.isValid()) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, p.farbe);
            pal.setColor(QPalette::WindowText, p.hell ? Qt::white : Qt::black);
            l->setPalette(pal);
            // Without this a label does not paint its Window colour, and the palette set above
            // would show only in the text.
            l->setAutoFillBackground(true);
        }
        // This label is 585 twips high and the six switch boxes, created later, lie on it from
        // 3690 down. QLabel's default vertical centring would put the caption behind them.
        if (std::string(p.name) == "IOSchalterLabel") l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    tabelle_ = new Zeilenliste(this);
    tabelle_->setObjectName(QStringLiteral("MikrocodeROMTabelle"));
    tabelle_->setFont(fest);
    // Needed for move and copy: the line under the mouse at release arrives in TabelleLosgelassen
    // as the target.
    tabelle_->ZiehenErlauben(true);
    // A line is wider than the table at this font: the rest of the mnemonic is scrolled to.
    tabelle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Platzieren(tabelle_, 60, 300, 8505, 1635);
    connect(tabelle_, &Zeilenliste::Gewaehlt, this, [this](int a, Qt::KeyboardModifiers) { TabelleGewaehlt(a); });
    connect(tabelle_, &Zeilenliste::Losgelassen, this, &MikrocodeROM::TabelleLosgelassen);

    mcadr_ = new QLineEdit(this);
    mcadr_->setObjectName(QStringLiteral("MCADR"));
    mcadr_->setFont(fest);
    // Display only: the address is changed by choosing a line, not by typing.
    mcadr_->setEnabled(false);
    Platzieren(mcadr_, 60, 2490, 735, 315);

    for (int l = 0; l < kAuswahllisten; ++l) {
        // The loop number is cast to the enumerator, so the lists must be numbered from 0 without
        // gaps, in step with `kListenPlaetze` and `listen_`.
        const auto liste = static_cast<Auswahlliste>(l);
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(ListenName(liste)));
        c->setFont(fest);
        c->setMaxVisibleItems(liste == Auswahlliste::ALU_FC ? 16 : 4);
        const Feldplatz& p = kListenPlaetze[l];
        Platzieren(c, p.links, p.oben, p.breite, p.hoehe);
        // `activated` is sent for the user's choice only, not for setCurrentIndex, so showing
        // another ROM line cannot write into the ROM through this path.
        connect(c, &QComboBox::activated, this, [this, liste](int index) { ListeGewaehlt(liste, index); });
        listen_[static_cast<std::size_t>(l)] = c;
    }

    for (int b = 0; b < kBitboxen; ++b) {
        auto* box = new BitboxFeld(static_cast<Bitbox>(b), this);
        box->setFont(fest);
        const Feldplatz& p = kBitboxPlaetze[b];
        Platzieren(box, p.links, p.oben, p.breite, p.hoehe);
        // A box of one bit has its character centred; wider ones keep the default left alignment.
        if (BitboxBreite(box->Art()) == 1) box->setAlignment(Qt::AlignCenter);
        connect(box, &BitboxFeld::Geaendert, this, &MikrocodeROM::BitboxGeaendert);
        bitboxen_[static_cast<std::size_t>(b)] = box;
    }

    resetten_ = NeuerKnopf("Resetten", 7140, 2220, 1485, 1185);
    connect(resetten_, &QPushButton::clicked, this, &MikrocodeROM::ResettenClick);

    mnemonic_ = new QLineEdit(this);
    mnemonic_->setObjectName(QStringLiteral("Mnemonic"));
    mnemonic_->setFont(fest);
    Platzieren(mnemonic_, 7080, 3750, 1515, 315);
    // Unlike textChanged, `textEdited` stays silent on setText, so loading a segment's mnemonic
    // does not store it again.
    connect(mnemonic_, &QLineEdit::textEdited, this, &MikrocodeROM::MnemonicBearbeitet);

    bemerkungSpeichern_ = NeuerKnopf("BemerkungSpeichernButton", 1740, 4260, 1065, 255);
    // The button's enabled state doubles as the mark for an unstored remark: BemerkungenGeaendert
    // sets it, storing or filling clears it. Enabling it for another reason would cause a write.
    bemerkungSpeichern_->setEnabled(false);
    connect(bemerkungSpeichern_, &QPushButton::clicked, this, &MikrocodeROM::BemerkungSpeichernClick);
    bemerkungen_ = new QPlainTextEdit(this);
    bemerkungen_->setObjectName(QStringLiteral("Bemerkungen"));
    bemerkungen_->setFont(fest);
    bemerkungen_->setLineWrapMode(QPlainTextEdit::NoWrap);
    bemerkungen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bemerkungen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of putting a tab character into the remark.
    bemerkungen_->setTabChangesFocus(true);
    Platzieren(bemerkungen_, 30, 4530, 2775, 1905);
    // Sent by setPlainText as well as by typing, which is why code that fills the box blocks its
    // signals.
    connect(bemerkungen_, &QPlainTextEdit::textChanged, this, &MikrocodeROM::BemerkungenGeaendert);

    // The caption is longer than the map is wide; nothing stands beside it.
    NeuesLabel("OpCodeOverviewLabel", 2910, 4260, 4155, 255);
    karte_ = new OpcodeUebersicht(z_, this);
    karte_->setObjectName(QStringLiteral("OpcodeOverview"));
    karte_->setCursor(Qt::PointingHandCursor);  // a press on a cell chooses its segment
    Platzieren(karte_, 2910, 4530, 1695, 1695);
    connect(karte_, &OpcodeUebersicht::SegmentGedrueckt, this, &MikrocodeROM::SegmentGewaehlt);

    segmentliste_ = new Zeilenliste(this);
    segmentliste_->setObjectName(QStringLiteral("OpCodeTabelle"));
    segmentliste_->setFont(fest);
    Platzieren(segmentliste_, 4620, 4530, 2445, 1635);
    connect(segmentliste_, &Zeilenliste::Gewaehlt, this, [this](int s, Qt::KeyboardModifiers) { SegmentGewaehlt(s); });
    // The press chose the segment; a drag only moved the highlight, which returns to it.
    connect(segmentliste_, &Zeilenliste::Losgelassen, this,
            [this](int, Qt::KeyboardModifiers) { segmentliste_->ZeileMarkieren(aktuelleAdresse_ / 4); });

    // The colours are asked from KartenFarbe instead of being repeated here, so the legend follows
    // a change made there.
    const struct { const char* name; int links; QColor farbe; } legende[] = {
        {"BelegtesLabel", 2910, KartenFarbe(Zellenfarbe::Belegt)}, {"FreiesLabel", 4305, KartenFarbe(Zellenfarbe::Frei)},
        {"AusgewaehltesLabel", 5700, KartenFarbe(Zellenfarbe::Markiert)}};
    for (const auto& e : legende) {
        QLabel* l = NeuesLabel(e.name, e.links, 6210, 1365, 225);
        l->setAlignment(Qt::AlignCenter);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, e.farbe);
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        l->setAutoFillBackground(true);
    }

    // The local pointers are enough: the window owns these buttons, and the captions reach them by
    // object name.
    QPushButton* hilfe = NeuerKnopf("HilfeButton", 7140, 4410, 1485, 495);
    connect(hilfe, &QPushButton::clicked, this, &MikrocodeROM::HilfeClick);
    QPushButton* speichern = NeuerKnopf("Speichern", 7140, 5220, 1485, 495);
    connect(speichern, &QPushButton::clicked, this, &MikrocodeROM::SpeichernClick);
    QPushButton* abbrechen = NeuerKnopf("Abbrechen", 7140, 5970, 1485, 495);
    connect(abbrechen, &QPushButton::clicked, this, &MikrocodeROM::AbbrechenClick);

    // A plain window has no cancel button of its own: Escape presses Abbrechen; F1 asks for help.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // Goes through the button's own click, so Escape and the mouse take the same path.
    connect(escape, &QShortcut::activated, abbrechen, &QPushButton::click);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &MikrocodeROM::HilfeClick);
}

void MikrocodeROM::ListenFuellen() {
    for (int l = 0; l < kAuswahllisten; ++l) {
        QComboBox* c = listen_[static_cast<std::size_t>(l)];
        // The first item added to an empty combo box becomes the current one; the blocker keeps
        // that from being reported. FelderFuellen later sets the item that fits the ROM line.
        const QSignalBlocker sperre(c);
        c->clear();
        for (const std::string& e : Listeneintraege(static_cast<Auswahlliste>(l), z_, ladeSprache_)) {
            c->addItem(QString::fromStdString(e));
        }
        ListeEinpassen(c);
    }
}

// The widest item must stand whole beside the arrow: a font too wide for the layout's box is set a
// little smaller, down to 7 points.
void MikrocodeROM::ListeEinpassen(QComboBox* c) {
    // Asks the style how much of the box is left for text beside the arrow, since this differs
    // between styles; 2 pixels are kept in reserve.
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.rect = QRect(QPoint(0, 0), c->size());
    const int platz = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width() - 2;
    QFont f = c->font();
    // Tries 9, 8.5, 8, 7.5 and 7 points and keeps the first at which the widest item fits. If even
    // 7 is too wide, the loop ends there and 7 stays.
    for (double punkte = 9; punkte >= 7; punkte -= 0.5) {
        f.setPointSizeF(punkte);
        const QFontMetrics fm(f);
        int breiteste = 0;
        for (int i = 0; i < c->count(); ++i) breiteste = qMax(breiteste, fm.horizontalAdvance(c->itemText(i)));
        if (breiteste <= platz) break;
    }
    c->setFont(f);
}

// ---------------------------------------------------------------- captions

void MikrocodeROM::MikrocodeROMBeschriftungaendern() {
    const int s = z_.Sprache;
    if (s != 0 && s != 1) return;
    setWindowTitle(QString::fromStdString(ROMFenstertitel(s)));
    for (const Beschriftung& b : ROMBeschriftungen(s)) {
        // An entry without a matching control gives null, both casts then give null as well, and
        // the entry is skipped. Only direct children are searched, so parts inside a compound
        // control are not hit.
        QWidget* w = findChild<QWidget*>(QLatin1String(b.steuerelement), Qt::FindDirectChildrenOnly);
        const QString text = QString::fromStdString(b.text);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(text);
            Einpassen(l);
        } else if (auto* k = qobject_cast<QPushButton*>(w)) {
            k->setText(text);
        }
    }
    // Set apart from the loop, because this caption depends on the current address and has to be
    // broken into lines.
    ResettenBeschriften(s, aktuelleAdresse_);
}

// Fills each line greedily. With 80 pixels of room, blanks of 4 and words of 30, 40 and 30, the
// first two make 74 and fit; the third would make 108 and starts a new line. A single word wider
// than the button still gets a line of its own.
void MikrocodeROM::ResettenBeschriften(int sprache, int a) {
    // The tall button carries its caption on as many lines as it needs, broken at blanks.
    const QString text = QString::fromStdString(ResettenText(sprache, a));
    const QFontMetrics fm(resetten_->font());
    // Leaves the width of one "x" free on either side.
    const int breite = resetten_->width() - 2 * fm.horizontalAdvance(QLatin1Char('x'));
    QStringList zeilen;
    for (const QString& wort : text.split(QLatin1Char(' '))) {
        const QString probe = zeilen.isEmpty() ? wort : zeilen.last() + QLatin1Char(' ') + wort;
        // The "&" only marks the access key and is not drawn, so it is left out of the measurement
        // but kept in the text.
        QString ohneMarke = probe;
        ohneMarke.remove(QLatin1Char('&'));
        if (zeilen.isEmpty() || fm.horizontalAdvance(ohneMarke) > breite) {
            zeilen.append(wort);
        } else {
            zeilen.last() = probe;
        }
    }
    resetten_->setText(zeilen.join(QLatin1Char('\n')));
}

// A caption a little too wide for its label (the font's widths differ from the screens the layout
// was made for) is set a little smaller rather than cut.
void MikrocodeROM::Einpassen(QLabel* l) {
    // Starts again from 8 points at each call, so a shorter caption after a change of language
    // regains the full size. The steps are 8, 7.5, 7, 6.5 and 6; the last stays even if the text
    // is still too wide.
    QFont f = Schrift("Arial", 8);
    for (double punkte = 8; punkte > 5.5; punkte -= 0.5) {
        f.setPointSizeF(punkte);
        if (QFontMetrics(f).horizontalAdvance(l->text()) <= l->width() - 2) break;
    }
    l->setFont(f);
}

// ---------------------------------------------------------------- loading a line

void MikrocodeROM::ListeZeigen(Auswahlliste liste, const Mikrocodebefehl& m) {
    QComboBox* c = listen_[static_cast<std::size_t>(liste)];
    const int index = ListenIndex(m, liste);
    // Bits that are not all "0" and "1" choose no item; the box names them instead.
    c->setPlaceholderText(index < 0 ? QString::fromStdString(UngueltigeBitsText(ListenBits(m, liste), ladeSprache_))
                                    : QString());
    // With -1 nothing is selected, and only then does the combo box draw the placeholder set
    // above.
    c->setCurrentIndex(index);
}

// Expects a valid address; MikrocodeLaden checks it. An unstored remark would be overwritten here,
// so callers store it beforehand.
void MikrocodeROM::FelderFuellen(int a) {
    // Makes the edit handlers return at once while the controls change. It must be reset on every
    // way out, otherwise later edits by the user would be ignored.
    fuellt_ = true;
    const Mikrocodebefehl& m = z_.Mikrocode[static_cast<std::size_t>(a)];
    // Three digits are enough in base 16: the last address, 1023, is 3FF.
    mcadr_->setText(QString::fromStdString(ZahlInSystemzahl(a, 16, 3) + "H"));
    for (int l = 0; l < kAuswahllisten; ++l) {
        const QSignalBlocker sperre(listen_[static_cast<std::size_t>(l)]);
        ListeZeigen(static_cast<Auswahlliste>(l), m);
    }
    for (BitboxFeld* box : bitboxen_) {
        const QSignalBlocker sperre(box);
        box->Zeigen(BitboxLesen(m, box->Art()));
    }
    mnemonic_->setEnabled(a % 4 == 0);
    bemerkungSpeichern_->setEnabled(false);
    if (z_.Sprache == 0 || z_.Sprache == 1) ResettenBeschriften(z_.Sprache, a);
    {
        const QSignalBlocker sperre(mnemonic_);
        const QString mnemonik = QString::fromStdString(FesteBreite(z_.Mnemoniks[static_cast<std::size_t>(a / 4)], kMnemonikBreite));
        // setText would clear the undo history, so an unchanged text is left alone, for instance
        // when moving within a segment.
        if (mnemonic_->text() != mnemonik) mnemonic_->setText(mnemonik);
        mnemonic_->setCursorPosition(0);  // the start of the mnemonic in view
    }
    {
        const QSignalBlocker sperre(bemerkungen_);
        bemerkungen_->setPlainText(
            QString::fromStdString(BemerkungFuerBox(z_.MikrocodeBemerkungen[static_cast<std::size_t>(a)].Text)));
    }
    // Ties the box's text to its line. AdresseWaehlen changes the current address before the old
    // remark is stored, so storing must go by this number and not by `aktuelleAdresse_`.
    bemerkungsAdresse_ = a;
    fuellt_ = false;
}

void MikrocodeROM::MikrocodeLaden(int a) {
    // A bad address leaves everything as it was, including a pending remark.
    if (a < 0 || a >= kROMGroesse) return;
    AenderungenUebernehmen();
    FelderFuellen(a);
}

void MikrocodeROM::AenderungenUebernehmen() {
    // A disabled button means the box holds nothing new, so calling this repeatedly does no harm.
    if (!bemerkungSpeichern_->isEnabled()) return;
    BemerkungSpeichern(z_, bemerkungsAdresse_, bemerkungen_->toPlainText().toStdString());
    bemerkungSpeichern_->setEnabled(false);
}

// ---------------------------------------------------------------- choosing a line

void MikrocodeROM::AdresseWaehlen(int a) {
    aktuelleAdresse_ = a;
    tabelle_->ZeileMarkieren(a);
    segmentliste_->ZeileMarkieren(a / 4);
    karte_->SegmentMarkieren(a / 4);
    MikrocodeLaden(a);
}

void MikrocodeROM::TabelleGewaehlt(int a) {
    if (a >= 0 && a < kROMGroesse) AdresseWaehlen(a);
}

void MikrocodeROM::SegmentGewaehlt(int s) {
    if (s >= 0 && s < kSegmente) AdresseWaehlen(4 * s);
}

void MikrocodeROM::ZeileFolgen(int mcar) {
    // Only the highlight follows the run; the fields and the current address stay on the user's
    // line, so edits still go there.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    // A line held under the mouse stays the user's: the run must not move a drag's target.
    if (tabelle_->TasteGedrueckt()) return;
    // Wraps any number into the table: 1024 becomes 0 and -1 becomes 1023. A single % would leave
    // -1 negative.
    tabelle_->ZeileMarkieren(((mcar % kROMGroesse) + kROMGroesse) % kROMGroesse);
}

// ---------------------------------------------------------------- close box

void MikrocodeROM::closeEvent(QCloseEvent* e) {
    // Only the user's own request is refused; a close from code (or the system) goes through.
    if (!e->spontaneous()) {
        e->accept();
        return;
    }
    // Refusing the event keeps the window open; the click only changes its height.
    e->ignore();
    // The stages are outer heights, but setFixedHeight takes the inner one, so frame and title bar
    // are subtracted; qMax keeps the result at 1 pixel or more.
    const int rahmen = frameGeometry().height() - height();
    setFixedHeight(qMax(1, Px(HoeheFuerStufe(fensterhoehenstufe_)) - rahmen));
    // Advanced after use: the first click gives 4500, the second 2450, the third 6900, the fourth
    // 4500 again.
    fensterhoehenstufe_ = (fensterhoehenstufe_ + 1) % 3;
}

}  // namespace trevolin
