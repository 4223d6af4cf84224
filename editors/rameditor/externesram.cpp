/*
 * Builds and drives the RAM editor window, which shows memory as rows of eight bytes beside a
 * disassembly whose row number is the address. The constructor creates the widgets, connects them
 * and then loads the first row. Choosing a disassembly line sets the current address and row, and
 * the table selection, the byte boxes, the address field and the text dump follow. RAMZeileWaehlen
 * updates the same views from a row but leaves the disassembly line alone. Byte boxes are filled
 * with their signals blocked and the disassembly selection is set under a flag, so neither counts
 * as a user's action.
 */
#include "externesram.h"

#include "bytebox.h"
#include "disassembler.h"
#include "erklaerungsbox.h"
#include "farben.h"
#include "fensterhilfen.h"
#include "geometrie.h"
#include "rammodelle.h"
#include "ramlisten.h"
#include "ramzeilen.h"
#include "schriften.h"
#include "zugriffstasten.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>

namespace trevolin {

namespace {

QLabel* Etikett(QWidget* eltern, const char* name, const QRect& ort) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setGeometry(ort);
    l->setFont(Schrift("Arial", 8.25));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* Farbstreifen(QWidget* eltern, const char* name, const QRect& ort, const QColor& farbe) {
    QLabel* l = Etikett(eltern, name, ort);
    l->setFrameShape(QFrame::Box);
    // A label does not fill its background by default, so without this the palette colour set
    // below would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, farbe);
    l->setPalette(p);
    return l;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const QRect& ort, const QString& text) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    b->setGeometry(ort);
    b->setFont(Schrift("Arial", 8.25));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* Anzeigefeld(QWidget* eltern, const char* name, const QRect& ort) {
    auto* f = new QLineEdit(eltern);
    f->setObjectName(name);
    f->setGeometry(ort);
    f->setFont(Schrift("Courier New", 9));
    // Disabled, the field takes neither focus nor typing; setText still changes what it shows.
    f->setEnabled(false);
    return f;
}

}  // namespace

// The order matters: Verbinden needs the widgets and the selection model that Aufbauen creates,
// and Laden writes into those widgets.
ExternesRAM::ExternesRAM(Maschine& maschine, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_(maschine),
      z_(maschine.zustand()) {
    setObjectName("ExternesRAM");
    setWindowTitle("Externes RAM");
    ZugriffstastenEinrichten();
    Aufbauen();
    Verbinden();
    Laden();
}

ExternesRAM::~ExternesRAM() = default;

void ExternesRAM::Aufbauen() {
    // setFixedSize counts the area without the window frame, so the frame's share is taken off the
    // full size before the conversion to pixels.
    setFixedSize(Px(kBreite - kRahmenBreite), Px(kHoeheVoll - kRahmenHoehe));

    tabellenkopfLabel_ = Farbstreifen(this, "TabellenkopfLabel", PxRechteck(120, 90, 5505, 255), farbe::kHellgrau);

    ramModell_ = new RAMTabellenModell(z_, this);
    ramTabelle_ = new RAMListe(this);
    ListeEinrichten(ramTabelle_, "RAMTabelle");
    ramTabelle_->setModel(ramModell_);
    ramTabelle_->setGeometry(PxRechteck(120, 360, 5505, 1635));
    ListenschriftEinpassen(ramTabelle_, kRAMZeilenBreite);

    tabellenfussLabel1_ = Farbstreifen(this, "TabellenfussLabel1", PxRechteck(120, 2010, 705, 675), farbe::kLila);
    tabellenfussLabel2_ = Farbstreifen(this, "TabellenfussLabel2", PxRechteck(840, 2010, 4785, 675), farbe::kMagenta);

    adresse_ = Anzeigefeld(this, "Adresse", PxRechteck(150, 2040, 615, 345));
    for (int k = 0; k < 8; ++k) {
        // The boxes stand 420 twips apart and are 405 wide, which leaves a gap of 15: box 0 starts
        // at 870, box 7 at 3810. The index k is also the byte's offset within the row.
        inhalt_[static_cast<std::size_t>(k)] = new Bytebox(k, this);
        inhalt_[static_cast<std::size_t>(k)]->setGeometry(PxRechteck(870 + 420 * k, 2040, 405, 345));
    }
    asciiDump_ = Anzeigefeld(this, "AsciiDump", PxRechteck(4440, 2040, 915, 360));
    asciiDump_->setAlignment(Qt::AlignCenter);
    SchriftEinpassen(asciiDump_, QStringLiteral("00000000"), asciiDump_->width() - 8);

    adresselabel_ = Etikett(this, "Adresselabel", PxRechteck(180, 2400, 495, 225));
    adresselabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    inhaltLabel_ = Etikett(this, "InhaltLabel", PxRechteck(900, 2400, 3405, 225));
    inhaltLabel_->setText("+00H +01H +02H +03H +04H +05H +06H +07H");
    SchriftEinpassen(inhaltLabel_, inhaltLabel_->text(), inhaltLabel_->width());
    resetten_ = Knopf(this, "Resetten", PxRechteck(4440, 2400, 915, 255), "R&eset");

    speichern_ = Knopf(this, "Speichern", PxRechteck(120, 2820, 1935, 435), "&Speichern");
    maschinenspracheButton_ = Knopf(this, "MaschinenspracheButton", PxRechteck(120, 3300, 1935, 435), "&Maschinenbefehle");
    hilfe_ = Knopf(this, "Hilfe", PxRechteck(120, 3810, 1935, 435), "&Hilfe");
    abbrechen_ = Knopf(this, "Abbrechen", PxRechteck(120, 4290, 1935, 435), "&Abbrechen");
    // Outside a QDialog this gives the button only the look of a default button; the Enter
    // shortcuts in Verbinden do the pressing.
    speichern_->setDefault(true);

    disassemblerLabel_ = Farbstreifen(this, "DisassemblerLabel", PxRechteck(2160, 2850, 2115, 255), farbe::kHellgrau);
    disassembleButton_ = Knopf(this, "DisassembleButton", PxRechteck(4290, 2850, 1365, 285), "Disassembler");
    // Laden builds the first listing itself. The button becomes usable through
    // DisassembleButtonAktivieren or MnemonikGeaendert.
    disassembleButton_->setEnabled(false);

    disassemblerModell_ = new DisassemblerModell(this);
    disassemblerTabelle_ = new AuswahlListe(this);
    ListeEinrichten(disassemblerTabelle_, "DisassemblerTabelle");
    disassemblerTabelle_->setModel(disassemblerModell_);
    disassemblerTabelle_->setGeometry(PxRechteck(2160, 3120, 3495, 1635));

    // The explanation pointer over the labels and strips that explain themselves.
    for (QLabel* l : {adresselabel_, tabellenfussLabel1_, inhaltLabel_, tabellenfussLabel2_}) {
        l->setCursor(ErklaerungsZeiger());
        // Labels have no click signal; the filter routes their mouse releases to eventFilter
        // below.
        l->installEventFilter(this);
    }
    // The strips lie behind the boxes and labels.
    tabellenfussLabel1_->lower();
    tabellenfussLabel2_->lower();
}

void ExternesRAM::Verbinden() {
    connect(ramTabelle_, &RAMListe::TasteLos, this, &ExternesRAM::RAMTabelleTasteLos);
    connect(ramTabelle_, &RAMListe::Gedrueckt, this, &ExternesRAM::RAMTabelleGedrueckt);
    connect(ramTabelle_, &RAMListe::Losgelassen, this, &ExternesRAM::RAMTabelleLosgelassen);
    // The disassembly list's click: a click by the user, also on the line already selected, and
    // every move of its selection by the keyboard.
    connect(disassemblerTabelle_, &QListView::clicked, this, [this] { DisassemblerZeileGewaehlt(); });
    // The selection model belongs to the model set in Aufbauen. Another setModel call would
    // install a new selection model, and this connection would stay with the old one.
    connect(disassemblerTabelle_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!disassemblerSetzen_) DisassemblerZeileGewaehlt();
    });
    for (Bytebox* b : inhalt_) {
        connect(b, &Bytebox::Geaendert, this, &ExternesRAM::InhaltGeaendert);
        connect(b, &Bytebox::Fokussiert, this, &ExternesRAM::InhaltFokussiert);
    }
    connect(resetten_, &QPushButton::clicked, this, &ExternesRAM::ResettenClick);
    connect(speichern_, &QPushButton::clicked, this, &ExternesRAM::SpeichernClick);
    connect(disassembleButton_, &QPushButton::clicked, this, &ExternesRAM::DisassembleButtonClick);
    connect(maschinenspracheButton_, &QPushButton::clicked, this, &ExternesRAM::MaschinenspracheGewuenscht);
    connect(hilfe_, &QPushButton::clicked, this, &ExternesRAM::HilfeClick);
    connect(abbrechen_, &QPushButton::clicked, this, &ExternesRAM::AbbrechenClick);
    // A plain window has no default and cancel buttons of its own. Enter presses the button that has
    // the focus, else the default button `Speichern`.
    for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter}) {
        connect(new QShortcut(QKeySequence(taste), this), &QShortcut::activated, this, [this] {
            // With the focus in a byte box the cast gives null, so Enter presses the save button.
            auto* knopf = qobject_cast<QPushButton*>(focusWidget());
            (knopf ? knopf : speichern_)->click();
        });
    }
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, abbrechen_, &QPushButton::click);
}

void ExternesRAM::Laden() {
    const auto sanduhr = m_.dialoge().SanduhrZeigen();
    fensterhoehenstufe_ = 0;
    ExternesRAMBeschriftungaendern();
    FormZentrieren(this);
    // In this mode the address fields are renumbered to match their index before anything is
    // displayed; the byte contents are not touched here.
    if (z_.ErkundungsmodusAktiv == 1) {
        for (int a = 0; a < kRAMGroesse; ++a) z_.RAMSpeicher[static_cast<std::size_t>(a)].Adresse = a;
    }
    aktuelleZeile_ = 0;
    aktuelleAdresse_ = 0;
    RAMTabelleAuswaehlen(0);
    Disassembler();
    DisassemblerZeileWaehlen(aktuelleAdresse_);
    AdresseUndAsciiZeigen(0);
    Linie3DWaagrecht(this, 90, 2760, 5640, 2760);
}

void ExternesRAM::ExternesRAMBeschriftungaendern() {
    struct Texte {
        const char* titel;
        const char* kopf;
        const char* disassembler;
        const char* adresse;
        const char* speichern;
        const char* abbrechen;
        const char* hilfe;
        const char* maschinensprache;
    };
    static const Texte kTexte[2] = {
        {"Externes RAM", "RAM-Tabelle:", "Disassembler-Tabelle:", "Adr.:", "&Speichern", "&Abbrechen", "&Hilfe",
         "&Maschinenbefehle"},
        {"External RAM", "RAM Table:", "Disassembler Table:", "Addr.:", "&Save", "&Cancel", "&Help", "&Machine Codes"},
    };
    // The value indexes a table of two rows, German at 0 and English at 1. Any other value returns
    // here and keeps the present captions. The reset and disassemble buttons have no entry in the
    // table and keep their text in both languages.
    if (z_.Sprache != 0 && z_.Sprache != 1) return;
    const Texte& t = kTexte[z_.Sprache];
    setWindowTitle(QString::fromUtf8(t.titel));
    tabellenkopfLabel_->setText(QString::fromUtf8(t.kopf));
    disassemblerLabel_->setText(QString::fromUtf8(t.disassembler));
    adresselabel_->setText(QString::fromUtf8(t.adresse));
    speichern_->setText(QString::fromUtf8(t.speichern));
    abbrechen_->setText(QString::fromUtf8(t.abbrechen));
    hilfe_->setText(QString::fromUtf8(t.hilfe));
    maschinenspracheButton_->setText(QString::fromUtf8(t.maschinensprache));
}

// ---------------------------------------------------------------- hooks and the coupling

void ExternesRAM::RAMZeileWaehlen(int zeile) {
    if (zeile < 0 || zeile >= kRAMZeilen) return;
    // The coupling goes one way here: aktuelleAdresse_ and the selected disassembly line stay as
    // they were.
    aktuelleZeile_ = zeile;
    RAMTabelleAuswaehlen(zeile);
    ZeileAnzeigen(zeile);
}

void ExternesRAM::DisassemblerZeileWaehlen(int adresse) {
    if (adresse < 0 || adresse >= kDisassemblerZeilen) return;
    // The selection is set silently and the handling then called directly, so it runs exactly
    // once, even when the line was already current and the list would report no change.
    DisassemblerZeileSetzen(adresse);
    DisassemblerZeileGewaehlt();
}

void ExternesRAM::RAMInhalterneuern(int adresse) {
    if (adresse < 0 || adresse >= kRAMGroesse) return;
    // Eight bytes share a row, so address 19 refreshes row 2. The byte boxes are not rewritten,
    // which leaves the caret and selection in them undisturbed.
    ramModell_->ZeileErneuern(adresse / 8);
    AdresseUndAsciiZeigen(adresse / 8);
}

void ExternesRAM::RAMZeileZeigen(int zeile) {
    if (zeile < 0 || zeile >= kRAMZeilen) return;
    // Shows the row's bytes without moving the table selection or aktuelleZeile_.
    ZeileAnzeigen(zeile);
}

void ExternesRAM::DisassembleButtonAktivieren() { disassembleButton_->setEnabled(true); }

// The segment number is not needed, since the listing is rebuilt as a whole and not per opcode.
void ExternesRAM::MnemonikGeaendert(int) { disassembleButton_->setEnabled(true); }

void ExternesRAM::Disassembler() { disassemblerModell_->Disassembler(z_); }

void ExternesRAM::DisassemblerZeileGewaehlt() {
    const int a = disassemblerTabelle_->currentIndex().row();
    if (a < 0) return;
    aktuelleAdresse_ = a;
    aktuelleZeile_ = a / 8;
    RAMTabelleAuswaehlen(aktuelleZeile_);
    ZeileAnzeigen(aktuelleZeile_);
}

void ExternesRAM::DisassemblerZeileSetzen(int adresse) {
    const QModelIndex i = disassemblerModell_->index(adresse);
    // setCurrentIndex emits currentRowChanged before it returns, so the flag has to be set around
    // exactly this call. Without it the handler in Verbinden would run as if the user had moved
    // the selection.
    disassemblerSetzen_ = true;
    disassemblerTabelle_->setCurrentIndex(i);
    disassemblerSetzen_ = false;
    disassemblerTabelle_->scrollTo(i);
}

void ExternesRAM::RAMTabelleAuswaehlen(int zeile) {
    const QModelIndex i = ramModell_->index(zeile);
    // An unchanged selection is not set again, but scrollTo still runs, so a row the user has
    // scrolled away from comes back into view.
    if (ramTabelle_->currentIndex() != i) ramTabelle_->setCurrentIndex(i);
    ramTabelle_->scrollTo(i);
}

void ExternesRAM::ZeileAnzeigen(int zeile) {
    for (int k = 0; k < 8; ++k) {
        // Box k shows address 8 * zeile + k, so box 3 of row 2 shows address 19. Zeigen blocks the
        // box's signals, and filling the boxes therefore does not start the change handling.
        inhalt_[static_cast<std::size_t>(k)]->Zeigen(QString::fromLatin1(ByteText(z_, 8 * zeile + k)));
    }
    AdresseUndAsciiZeigen(zeile);
}

void ExternesRAM::AdresseUndAsciiZeigen(int zeile) {
    adresse_->setText(QString::fromLatin1(ZeilenadressText(zeile)));
    asciiDump_->setText(QString::fromLatin1(AsciiText(z_, zeile)));
}

bool ExternesRAM::eventFilter(QObject* objekt, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        Meldungstext t;
        bool zeigen = false;
        if (objekt == adresselabel_ || objekt == tabellenfussLabel1_) zeigen = AdressErklaerung(z_.Sprache, t);
        if (objekt == inhaltLabel_ || objekt == tabellenfussLabel2_) zeigen = InhaltErklaerung(z_.Sprache, t);
        if (zeigen) ErklaerungsboxZeigen(this, {QString::fromStdString(t.titel), QString::fromStdString(t.text)});
        // The release is consumed only when an explanation was shown; otherwise false lets the
        // label handle it as usual.
        return zeigen;
    }
    return QWidget::eventFilter(objekt, e);
}

}  // namespace trevolin
