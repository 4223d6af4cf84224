/*
 * Builds and runs the window shared by the listing dialogs. The constructor creates frames,
 * buttons and range labels from a plan; the derived constructor then adds its check boxes with
 * NeuesKaestchen and must finish with Laden, which sets range, captions, position and focus. The
 * address buttons change Druckanfang and Druckende, and both output buttons check that range
 * before they use the lines from the derived class's Zeilen.
 */
#include "listendialog.h"

#include "druckausgabe.h"
#include "fensterhilfen.h"
#include "geometrie.h"
#include "hilfe.h"
#include "listenrahmen.h"
#include "schriften.h"
#include "werteditieren.h"
#include "zahlen.h"
#include "zugriffstasten.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

namespace trevolin {

namespace {

// Plans are written in twips, Qt wants pixels; places from a plan go through here.
QRect Ort(const Twipsplatz& p) { return PxRechteck(p.links, p.oben, p.breite, p.hoehe); }

QString U(const char* text) { return QString::fromUtf8(text); }

QPushButton* NeuerKnopf(QWidget* eltern, const char* name, const char* text, const Twipsplatz& platz) {
    auto* k = new QPushButton(U(text), eltern);
    k->setObjectName(QLatin1String(name));
    k->setGeometry(Ort(platz));
    k->setFont(Schrift("Arial", 9));
    // Enter clicks the button that has the focus; elsewhere it clicks the default button Drucken.
    k->setAutoDefault(true);
    return k;
}

// A frame whose caption stands on its etched border, so that the places inside it count from the
// frame's own top edge.
class Rahmen : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    // Replaces the whole drawing of QGroupBox. A dark outline and a light copy one pixel down and
    // to the right give the etched look.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        // The top edge sits at half the text height, so the line runs through the middle of the
        // caption. The 2 pixels less leave room for the shifted copy: in a frame 200 wide the dark
        // outline covers pixels 0 to 198 and the light one 1 to 199.
        const QRect aussen = rect().adjusted(0, fm.height() / 2, -2, -2);
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(aussen);
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(aussen.translated(1, 1));
        // Two pixels of air on each side of the text. The limit makes a long caption end 30 twips
        // before the right edge, as it starts at 90 and may be the width less 120.
        const QRect textfeld(Px(90), 0, qMin(fm.horizontalAdvance(title()) + 4, width() - Px(120)), fm.height());
        // Wipes out the border behind the caption, so it must come after the outlines and before
        // the text.
        p.fillRect(textfeld, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(textfeld, Qt::AlignCenter, title());
    }
};

QGroupBox* NeuerRahmen(QWidget* eltern, const char* name, const char* text, const Twipsplatz& platz) {
    auto* r = new Rahmen(U(text), eltern);
    r->setObjectName(QLatin1String(name));
    r->setGeometry(Ort(platz));
    r->setFont(Schrift("Arial", 9));
    return r;
}

// A range label: white, bordered, centred, in a fixed-pitch font.
QLabel* NeueAdresse(QWidget* eltern, const char* name, const char* text, const Twipsplatz& platz) {
    auto* l = new QLabel(U(text), eltern);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(Ort(platz));
    l->setFont(Schrift("Courier New", 9));
    // Without this, QLabel guesses from the content whether to treat it as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The white set below shows only if the label fills its own background; a child widget
    // otherwise lets its parent show through.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

}  // namespace

// Leaves the load to the derived constructor: the check boxes don't exist yet, and a virtual call
// from here would not reach the derived class.
Listendialog::Listendialog(Maschine& maschine, QPrinter& drucker, const Listendialogplan& plan, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_(maschine), z_(maschine.zustand()), drucker_(drucker), plan_(plan) {
    setObjectName(QLatin1String(plan.name));
    setModal(true);
    setFont(Schrift("Arial", 9));
    setWindowTitle(U(plan.designtitel));
    // The window's size as designed is its client area, as in the program's other windows.
    setFixedSize(Px(plan.breite), Px(plan.hoehe));

    // This frame is the parent of the two address buttons and their labels, so their places count
    // from its corner and not from the window's.
    druckbereichRahmen_ = NeuerRahmen(this, "DruckbereichRahmen", "Druckbereich", plan.druckbereichRahmen);
    vonAdresse_ = NeuerKnopf(druckbereichRahmen_, "vonAdresse", "Drucken &von Adresse", plan.vonAdresse);
    anfangsadresse_ = NeueAdresse(druckbereichRahmen_, "anfangsadresse", "000H", plan.anfangsadresse);
    endeKnopf_ = NeuerKnopf(druckbereichRahmen_, plan.endeKnopfName, "Drucken &bis Adresse", plan.endeKnopf);
    endadresse_ = NeueAdresse(druckbereichRahmen_, "Endadresse", plan.endadresseText, plan.endadresse);
    // Where a button and its label touch, the button lies on top.
    vonAdresse_->raise();
    // In the RAM plan, for example, the button ends at 120 + 2115 = 2235 twips while its label
    // starts at 2190.
    endeKnopf_->raise();
    optionalRahmen_ = NeuerRahmen(this, "OptionalRahmen", "Optional ausdrucken", plan.optionalRahmen);

    hilfe_ = NeuerKnopf(this, "Hilfe", "&Hilfe", plan.hilfe);
    abbrechen_ = NeuerKnopf(this, "Abbrechen", "&Abbrechen", plan.abbrechen);
    drucken_ = NeuerKnopf(this, "Drucken", "&Drucken", plan.drucken);
    drucken_->setDefault(true);
    file_ = NeuerKnopf(this, "File", "Text-&File", plan.file);

    connect(vonAdresse_, &QPushButton::clicked, this, &Listendialog::vonAdresseClick);
    connect(endeKnopf_, &QPushButton::clicked, this, &Listendialog::EndeKnopfClick);
    connect(hilfe_, &QPushButton::clicked, this, &Listendialog::HilfeClick);
    // Abbrechen is the cancel button: Escape and the close box end the dialog the same way.
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
    connect(drucken_, &QPushButton::clicked, this, &Listendialog::DruckenClick);
    connect(file_, &QPushButton::clicked, this, &Listendialog::FileClick);

    ZugriffstastenEinrichten();
}

Listendialog::~Listendialog() = default;

// The box belongs to the optional frame, and `links` and `oben` count from that frame's corner. It
// starts checked, so an optional part is left out only when the user clears its box.
QCheckBox* Listendialog::NeuesKaestchen(const char* name, const char* text, int links, int oben, int breite) {
    auto* k = new QCheckBox(U(text), optionalRahmen_);
    k->setObjectName(QLatin1String(name));
    k->setGeometry(PxRechteck(links, oben, breite, 285));
    k->setFont(Schrift("Arial", 9));
    k->setChecked(true);
    return k;
}

// Starts with the full address range. The address labels aren't written here; they still show
// their texts from the constructor, which therefore have to match 0 and hoechsteAdresse.
void Listendialog::Laden() {
    Druckanfang = 0;
    Druckende = plan_.hoechsteAdresse;
    // For any other language the design captions stay.
    if (z_.Sprache == 0 || z_.Sprache == 1) Beschriftungaendern();
    FormZentrieren(this);
    drucken_->setFocus();
}

// Only the parts that differ between the dialogs are passed in. The German frame title is the same
// for both, while the English one is "Print Scope" for the RAM and "Print Range" for the ROM.
void Listendialog::GemeinsameBeschriftungen(const char* titelDeutsch, const char* titelEnglisch,
                                            const char* druckbereichEnglisch) {
    const bool de = z_.Sprache == 0;
    auto t = [de](const char* deutsch, const char* englisch) { return U(de ? deutsch : englisch); };
    setWindowTitle(t(titelDeutsch, titelEnglisch));
    hilfe_->setText(t("&Hilfe", "&Help"));
    abbrechen_->setText(t("&Abbrechen", "&Cancel"));
    drucken_->setText(t("&Drucken", "&Print"));
    file_->setText(t("Text-&File", "Text &File"));
    druckbereichRahmen_->setTitle(t("Druckbereich", druckbereichEnglisch));
    optionalRahmen_->setTitle(t("Optional ausdrucken", "Print Optional"));
    vonAdresse_->setText(t("Drucken &von Adresse", "Print &from Address"));
    endeKnopf_->setText(t("Drucken &bis Adresse", "Print &to Address"));
}

// ---------------------------------------------------------------- the range

void Listendialog::AdresseFestlegen(int& adresse, QLabel* label, const char* titel) {
    // The editor gets its settings through the shared Zustand, so both must be set before the
    // call. Twelve bits are the three hex digits that an address label shows.
    z_.Bitbreite = 12;
    z_.Uebergabeformat = 16;
    double wert = adresse;
    // The title is German in both languages.
    const QString text = WertEditieren(z_, wert, U(titel), EditorAufrufer::Liste);
    label->setText(text + QLatin1Char('H'));
    // The number comes back signed (FFF is -1): the address is the value of the three digits.
    const std::string ziffern = ZahlInSystemzahlMitVorzeichen(wert, 16, 3);
    // The leading zero keeps the top digit from being read as a sign: -1 gives "FFF", and "0FFF"
    // is read as 4095. Such an address is stored as it is; the range check waits until printing or
    // export.
    adresse = static_cast<int>(SystemzahlInZahlMitVorzeichen("0" + ziffern, 16));
}

void Listendialog::vonAdresseClick() { AdresseFestlegen(Druckanfang, anfangsadresse_, "Druckbereichs-Anfang festlegen"); }

void Listendialog::EndeKnopfClick() { AdresseFestlegen(Druckende, endadresse_, "Druckbereichs-Ende festlegen"); }

// ---------------------------------------------------------------- output

void Listendialog::DruckenClick() {
    // Checked on each click, since the range may have changed since the last one. On failure the
    // dialog stays open.
    if (!DruckbereichUeberpruefen(m_, Druckanfang, Druckende, plan_.hoechsteAdresse)) return;
    // For a language other than German or English the document stays empty.
    const bool gedruckt = ListeDrucken(m_, drucker_, [this] {
        return z_.Sprache == 0 || z_.Sprache == 1 ? Zeilen(Listenziel::Drucker) : std::vector<std::string>();
    });
    // Closes only after a finished print, so after an error the user can try again with the same
    // range and boxes.
    if (gedruckt) accept();
}

// Unlike printing, an export doesn't close the dialog, whatever its outcome, so a print can follow
// with the same selection.
void Listendialog::FileClick() {
    if (!DruckbereichUeberpruefen(m_, Druckanfang, Druckende, plan_.hoechsteAdresse)) return;
    Textexport(m_, [this] { return Zeilen(Listenziel::Textdatei); });
}

// The topic comes from the plan, so each listing dialog opens its own page of the documentation.
void Listendialog::HilfeClick() {
    HilfeAnzeigen(z_.Sprache, Hilfedatei::Dokumentation, plan_.hilfeKontext, kHilfeKontext);
}

}  // namespace trevolin
