/*
 * Builds the number entry window from a table of controls and keeps its four boxes in step with a
 * model that holds their texts, enabled states and green marking. An accepted key changes the
 * box's text, textChanged carries that text to the model, and then the boxes are redrawn from the
 * model. While a box is being rewritten, zeigtModell_ cuts this loop, since the rewrite raises
 * textChanged too. A caller runs Fuellen before exec and Lesen after it, and Abbrechen puts the
 * opening texts back in between.
 */
#include "systemzahleditor.h"

#include "fensterhilfen.h"
#include "hilfe.h"
#include "schriften.h"
#include "zugriffstasten.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>

namespace trevolin {

namespace {

constexpr int kHilfeKontextSystemzahl = 8;
// Client area of the window in twips.
constexpr int kBreite = 5295;
constexpr int kHoehe = 3600;

// The name becomes the widget's object name. FeldVonName, the findChild calls and the relabel
// table all search by it, so a renamed row must be renamed there as well.
struct Lage {
    const char* name;
    int links, oben, breite, hoehe;  // twips; breite 0: the control sizes itself to its text
};

enum class Art { Bild, Label, RahmenLabel, Gruenlabel, Feld, Knopf };

struct Steuerelement {
    Lage lage;
    Art art;
    const char* text;  // designed caption (the relabel replaces most of them)
};

// The window's controls, places and sizes in twips.
const Steuerelement kSteuerelemente[] = {
    {{"HandBild", 240, 120, 495, 435}, Art::Bild, ""},
    {{"EingabeAufforderung1Label", 1020, 180, 3735, 255}, Art::Label, "Das Register kann nun verändert werden! "},
    {{"Eingabeaufforderung2Label", 240, 660, 0, 225}, Art::Label, "Gebe dazu den Inhalt in beliebigem Zahlenformat an:"},
    {{"BinaerLabel", 240, 960, 1035, 375}, Art::RahmenLabel, "Binärzahl:"},
    {{"Binaerzahl", 1200, 960, 3615, 375}, Art::Feld, ""},
    {{"B", 4800, 990, 375, 315}, Art::Knopf, "&B"},
    {{"VorzeichenLosLabel", 240, 1320, 2295, 495}, Art::RahmenLabel, "Vorzeichenlose (unsigned) Dezimalzahl:"},
    {{"vorzeichenloseDezimalzahl", 2520, 1320, 2295, 525}, Art::Feld, ""},
    {{"D", 4800, 1350, 375, 435}, Art::Knopf, "&U"},
    {{"VorzeichenbehaftetLabel", 240, 1800, 2295, 495}, Art::RahmenLabel, "Vorzeichenbehaftete (signed) Dezimalzahl:"},
    {{"VorzeichenbehafteteDezimalzahl", 2520, 1800, 2295, 495}, Art::Feld, ""},
    {{"V", 4800, 1830, 375, 435}, Art::Knopf, "&S"},
    {{"HexZahlLabel", 240, 2280, 2295, 345}, Art::RahmenLabel, "Hexadezimalzahl:"},
    {{"Hexadezimalzahl", 2520, 2280, 2295, 345}, Art::Feld, ""},
    {{"H", 4800, 2310, 375, 315}, Art::Knopf, "&H"},
    {{"Uebergabe1Label", 780, 2760, 0, 0}, Art::Label, "Das "},
    {{"Uebergabe2Label", 1200, 2700, 1815, 285}, Art::Gruenlabel, "Übergabeformat"},
    {{"Uebergabe3Label", 3060, 2760, 0, 0}, Art::Label, "ist grün hinterlegt!"},
    {{"OK", 270, 3120, 1455, 435}, Art::Knopf, "&OK"},
    {{"Hilfe", 2010, 3120, 1455, 435}, Art::Knopf, "&Hilfe"},
    {{"Abbrechen", 3750, 3120, 1455, 435}, Art::Knopf, "A&bbrechen"},
};

// Shared by the legend label and the delivered box, so that the colour the legend speaks of is the
// one the box shows.
const QColor kGruen(0, 255, 0);

// A name without a branch of its own ends up as Hexadezimalzahl, so a new Feld row needs a branch
// here or it would take over that box's slot in felder_.
Zahlfeld FeldVonName(const QString& name) {
    if (name == QLatin1String("Binaerzahl")) return Zahlfeld::Binaerzahl;
    if (name == QLatin1String("vorzeichenloseDezimalzahl")) return Zahlfeld::VorzeichenloseDezimalzahl;
    if (name == QLatin1String("VorzeichenbehafteteDezimalzahl")) return Zahlfeld::VorzeichenbehafteteDezimalzahl;
    return Zahlfeld::Hexadezimalzahl;
}

// A small pointing hand for HandBild.
QPixmap HandPixmap(int breite, int hoehe, qreal dpr) {
    // The pixmap is allocated in device pixels and then told its ratio, so the painter works in
    // logical pixels and the hand stays sharp on dense screens.
    QPixmap pm(QSize(breite, hoehe) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The path is drawn on a grid of 33 by 29, which is the size of HandBild in pixels at 96 dpi
    // (495 / 15 and 435 / 15). There the factor is 1; other resolutions stretch it.
    p.scale(breite / 33.0, hoehe / 29.0);
    QPainterPath hand;
    hand.moveTo(2, 12);
    hand.lineTo(12, 12);
    hand.lineTo(16, 8);
    hand.lineTo(30, 8);
    hand.quadTo(32, 10, 30, 12);
    hand.lineTo(20, 12);
    hand.lineTo(21, 15);
    hand.quadTo(23, 17, 21, 19);
    hand.quadTo(23, 21, 20, 23);
    hand.quadTo(21, 26, 17, 26);
    hand.lineTo(12, 26);
    hand.lineTo(9, 23);
    hand.lineTo(2, 23);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(255, 224, 189));
    p.drawPath(hand);
    p.setBrush(QColor(40, 90, 200));
    p.drawRect(QRectF(0, 11, 3, 13));
    return pm;
}

}  // namespace

// ---- ZahlFeld -----------------------------------------------------------------------------------

ZahlFeld::ZahlFeld(Zahlfeld art, QWidget* eltern) : GeschlossenesFeld(eltern), art_(art) {
    // Only the decimal boxes get a length limit. In the other two a typed digit replaces the
    // selected one instead of lengthening the text.
    if (!Ueberschreibend()) setMaxLength(kDezimalHoechstlaenge);
}

bool ZahlFeld::Ueberschreibend() const {
    return art_ == Zahlfeld::Binaerzahl || art_ == Zahlfeld::Hexadezimalzahl;
}

// A caret without a selection is reported as length 0 at the cursor position, because
// selectionStart() gives -1 when nothing is selected.
Auswahl ZahlFeld::AktuelleAuswahl() const {
    if (hasSelectedText()) return {selectionStart(), static_cast<int>(selectedText().size())};
    return {cursorPosition(), 0};
}

void ZahlFeld::AuswahlSetzen(Auswahl a) {
    // {3, 1} selects the digit at index 3 and leaves the caret behind it at 4; a length of 0 only
    // places the caret.
    if (a.laenge > 0) {
        setSelection(a.start, a.laenge);
    } else {
        deselect();
        setCursorPosition(a.start);
    }
}

void ZahlFeld::keyPressEvent(QKeyEvent* e) {
    const int taste = e->key();
    // Enter, Esc and Tab belong to the dialog: default button, cancel button, next control.
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Escape || taste == Qt::Key_Tab ||
        taste == Qt::Key_Backtab) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Alt with a letter is a mnemonic of the window, never a typed character.
    if ((e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier)) {
        // Ignoring the event passes it on to the parent. Ctrl+Alt is exempt from this branch
        // because Windows reports AltGr that way, and AltGr characters must still reach the
        // filter.
        e->ignore();
        return;
    }
    // Shift+Insert would paste past the key filters.
    if (IstEinfuegetaste(e)) {
        // Accepting without acting swallows the key, so it neither pastes nor travels on to the
        // dialog.
        e->accept();
        return;
    }

    // Ctrl+V types its control character 22, which the key filter treats like any other.
    static_assert(kRuecktaste == U'\b', "Backspace reaches the key filter as the character Tastenzeichen gives it");
    const char32_t zeichen = Tastenzeichen(e);
    if (zeichen == 0) {
        // Keys that type no character: Left and Right move the overtype selection one digit.
        if (Ueberschreibend() && (taste == Qt::Key_Left || taste == Qt::Key_Right) &&
            !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
            // With Shift or Ctrl held the arrows skip this branch and keep QLineEdit's own
            // selecting and word movement.
            AuswahlSetzen(CaretNachPfeil(AktuelleAuswahl(), taste == Qt::Key_Right, static_cast<int>(text().size())));
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }

    // Accepted before filtering, so that a character the filter rejects is used up here as well
    // and does not reach the dialog.
    e->accept();
    Tippen(zeichen);
}

// Typed and composed characters both end here. The character inserted is the one the filter
// returns, not the one passed in, so the filter can substitute it.
void ZahlFeld::Tippen(char32_t zeichen) {
    const Tastenfilter f = TasteFiltern(art_, zeichen);
    if (f.aktion == Tastenfilter::Aktion::Verwerfen) return;
    if (f.zeichen == kRuecktaste) {
        backspace();
        return;
    }
    const char32_t z = f.zeichen;
    // insert() replaces the selected text, and overtyping rests on that: with index 1 of "0101"
    // selected, an accepted 0 gives "0001", the same length as before.
    insert(QString::fromUcs4(&z, 1));
}

void ZahlFeld::Zusammengesetzt(const QString& text) {
    // Going through UCS-4 keeps a surrogate pair together as one character, and each character is
    // accepted or dropped by itself.
    for (const char32_t zeichen : text.toUcs4()) Tippen(zeichen);
}

void ZahlFeld::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    // A held key can also send releases while it repeats; these are passed over, so the selection
    // is settled once, when the key is really let go.
    if (!Ueberschreibend() || e->isAutoRepeat() || !isEnabled()) return;
    AuswahlSetzen(AuswahlBeiTasteLos(AktuelleAuswahl(), static_cast<int>(text().size())));
}

void ZahlFeld::focusInEvent(QFocusEvent* e) {
    // The base class comes first because it selects the whole text when focus arrives by Tab; the
    // overtype selection has to be set after that to last.
    QLineEdit::focusInEvent(e);
    if (!Ueberschreibend()) return;
    AuswahlSetzen(AuswahlBeiFokus(AktuelleAuswahl(), static_cast<int>(text().size())));
}

// ---- SystemzahlEditor ---------------------------------------------------------------------------

SystemzahlEditor::SystemzahlEditor(int sprache, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("SystemzahlEditor"));
    setWindowModality(Qt::ApplicationModal);
    setFont(Schrift("MS Sans Serif", 8.25, true));
    setWindowTitle(QStringLiteral("Systemzahl-Editor"));
    // Stored directly because Beschriftungaendern returns without storing anything but 0 and 1.
    sprache_ = sprache;
    Aufbauen();
    // Set after Aufbauen, when the boxes exist. The captured pointer cannot outlive its target,
    // since the model is a member of this dialog.
    modell_.beiTextAenderung = [this](Zahlfeld f) { FeldZeigen(f); };
    Beschriftungaendern(sprache);
    FormZentrieren(this);
    update();
}

// An inch has 1440 twips, so at 96 dpi one pixel is 15 twips: the width 5295 gives 353 pixels and
// the height 3600 gives 240. A 0 stays 0.
int SystemzahlEditor::PxX(int twips) const { return qRound(twips * logicalDpiX() / 1440.0); }
int SystemzahlEditor::PxY(int twips) const { return qRound(twips * logicalDpiY() / 1440.0); }

// Creates the widgets in table order, which is also Qt's default tab order, as children that the
// dialog deletes with itself. Lookups by name and the first redraw must come after the loop.
void SystemzahlEditor::Aufbauen() {
    setFixedSize(PxX(kBreite), PxY(kHoehe));
    const QFont arial = Schrift("Arial", 9, false);
    const QFont courier = Schrift("Courier New", 9, false);
    for (const auto& s : kSteuerelemente) {
        const QString name = QString::fromLatin1(s.lage.name);
        const QRect r(PxX(s.lage.links), PxY(s.lage.oben), PxX(s.lage.breite), PxY(s.lage.hoehe));
        QWidget* w = nullptr;
        switch (s.art) {
            case Art::Bild: {
                auto* bild = new QLabel(this);
                bild->setPixmap(HandPixmap(r.width(), r.height(), devicePixelRatioF()));
                w = bild;
                break;
            }
            case Art::Label:
            case Art::RahmenLabel:
            case Art::Gruenlabel: {
                auto* l = new QLabel(QString::fromUtf8(s.text), this);
                l->setTextFormat(Qt::PlainText);
                l->setFont(arial);
                if (s.art == Art::RahmenLabel || s.art == Art::Gruenlabel) {
                    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                    l->setLineWidth(1);
                }
                if (s.art == Art::RahmenLabel) {
                    l->setWordWrap(true);
                    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                }
                if (s.art == Art::Gruenlabel) {
                    l->setAlignment(Qt::AlignCenter);
                    // A QLabel does not fill its background by default; without this the green in
                    // the palette would not show.
                    l->setAutoFillBackground(true);
                    QPalette p = l->palette();
                    p.setColor(QPalette::Window, kGruen);
                    l->setPalette(p);
                }
                w = l;
                break;
            }
            case Art::Feld: {
                const Zahlfeld f = FeldVonName(name);
                auto* feld = new ZahlFeld(f, this);
                feld->setFont(courier);
                felder_[static_cast<std::size_t>(f)] = feld;
                // textChanged fires for setText as well as for typing, which is why FeldGetippt
                // needs its guard. The lambda copies f, so each box reports its own format.
                connect(feld, &QLineEdit::textChanged, this, [this, f] { FeldGetippt(f); });
                w = feld;
                break;
            }
            case Art::Knopf: {
                auto* k = new QPushButton(QString::fromUtf8(s.text), this);
                k->setFont(arial);
                w = k;
                break;
            }
        }
        w->setObjectName(name);
        w->setGeometry(r);
        if (s.lage.breite == 0) {
            // Labels that size themselves keep their top left corner.
            w->adjustSize();
            // adjustSize takes both width and height from the text, so a height given in a row of
            // width 0, such as 225, has no effect.
            w->move(r.topLeft());
        }
    }
    ok_ = findChild<QPushButton*>(QStringLiteral("OK"));
    // Makes Enter in a box press OK, as keyPressEvent lets that key through to the dialog.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &SystemzahlEditor::accept);
    connect(findChild<QPushButton*>(QStringLiteral("Abbrechen")), &QPushButton::clicked, this,
            &SystemzahlEditor::reject);
    connect(findChild<QPushButton*>(QStringLiteral("Hilfe")), &QPushButton::clicked, this,
            &SystemzahlEditor::HilfeClick);
    // Pairs go by object name, not by caption: D shows "&U" for unsigned and V shows "&S" for
    // signed.
    const std::pair<const char*, Zahlfeld> knoepfe[] = {{"B", Zahlfeld::Binaerzahl},
                                                        {"D", Zahlfeld::VorzeichenloseDezimalzahl},
                                                        {"V", Zahlfeld::VorzeichenbehafteteDezimalzahl},
                                                        {"H", Zahlfeld::Hexadezimalzahl}};
    for (const auto& [name, f] : knoepfe) {
        // A lambda cannot capture a structured binding before C++20, hence the plain copy.
        const Zahlfeld feld = f;
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this,
                [this, feld] { FormatKnopf(feld); });
    }
    // Puts box 1 directly behind box 0 in the tab order, ahead of whatever was created between
    // them.
    setTabOrder(felder_[0], felder_[1]);
    // "&H" and "&Hilfe"/"&Help" share their letter: Alt+H chooses the box, again asks for help.
    ZugriffstastenEinrichten();
    AllesZeigen();
}

void SystemzahlEditor::Beschriftungaendern(int sprache) {
    // Any other value leaves captions and sprache_ as they are.
    if (sprache != 0 && sprache != 1) return;
    sprache_ = sprache;
    for (const auto& b : kSystemzahlEditorBeschriftungen) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(b.steuerelement));
        const QString text = QString::fromUtf8(sprache == 0 ? b.deutsch : b.englisch);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(text);
            const auto* s = std::find_if(std::begin(kSteuerelemente), std::end(kSteuerelemente),
                                         [&](const Steuerelement& e) { return qstrcmp(e.lage.name, b.steuerelement) == 0; });
            // Captions differ in length between the languages, so a label sized by its text is
            // measured again; labels with a fixed width keep their rectangle.
            if (s != std::end(kSteuerelemente) && s->lage.breite == 0) l->adjustSize();
        } else if (auto* k = qobject_cast<QPushButton*>(w)) {
            k->setText(text);
        }
    }
}

void SystemzahlEditor::FeldZeigen(Zahlfeld f) {
    ZahlFeld* feld = Feld(f);
    if (!feld) return;
    const QString neu = QString::fromStdString(modell_.Text(f));
    // An equal text is not written again, because setText would drop the selection and move the
    // caret to the end.
    if (feld->text() != neu) {
        // A rewrite keeps the caret where it was, shifted by what the text grew or shrank.
        const int caret = feld->cursorPosition() + static_cast<int>(neu.size() - feld->text().size());
        // The old flag is restored instead of cleared, so a nested call cannot lift the guard
        // while an outer rewrite is still running.
        const bool vorher = zeigtModell_;
        zeigtModell_ = true;
        feld->setText(neu);
        // Caret 2 in a text growing from 3 to 8 characters becomes 7, still one place before the
        // end. Caret 0 in a text shrinking from 8 to 3 would become -5 and is held at 0.
        feld->setCursorPosition(std::clamp(caret, 0, static_cast<int>(neu.size())));
        zeigtModell_ = vorher;
    }
    feld->setEnabled(modell_.Aktiviert(f));
    QPalette p = feld->palette();
    // The plain colour comes from the application's palette, since the box's own palette may still
    // hold the green of an earlier format.
    const QColor grund = modell_.Gruen(f) ? kGruen : QApplication::palette().color(QPalette::Base);
    // All three groups are set, so the marking looks the same in a disabled box or an inactive
    // window.
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(gruppe, QPalette::Base, grund);
    feld->setPalette(p);
}

void SystemzahlEditor::AllesZeigen() {
    // Relies on the Zahlfeld values running from 0 to kZahlfelder - 1, the same numbers that index
    // felder_.
    for (int i = 0; i < kZahlfelder; ++i) FeldZeigen(static_cast<Zahlfeld>(i));
}

void SystemzahlEditor::FeldGetippt(Zahlfeld f) {
    if (zeigtModell_) return;
    // The typed box is redrawn along with the others, so it too ends up showing the model's
    // version of the text.
    modell_.SchreibeText(f, Feld(f)->text().toStdString());
    AllesZeigen();
}

void SystemzahlEditor::FormatKnopf(Zahlfeld f) {
    modell_.FormatWaehlen(f);
    AllesZeigen();
    ZahlFeld* feld = Feld(f);
    if (f == Zahlfeld::Binaerzahl) {
        // A caret behind the last of 8 digits moves from 8 to 7, so a digit is there to select.
        // The inner max keeps the upper bound at 0 for an empty text, as clamp needs bounds in
        // order.
        const int start = std::clamp(feld->cursorPosition(), 0, std::max(0, static_cast<int>(feld->text().size()) - 1));
        feld->setSelection(start, 1);
    }
    feld->setFocus(Qt::OtherFocusReason);
}

void SystemzahlEditor::Fuellen(int bitbreite, int uebergabeformat, double wert, const QString& titel, int sprache) {
    // Here the language only affects the help call; the captions stay as Beschriftungaendern last
    // set them.
    sprache_ = sprache;
    setWindowTitle(titel);
    // The width goes in before the value, because the model's Fuellen is given no width and has to
    // use the stored one.
    modell_.SetzeBitbreite(bitbreite);
    modell_.Fuellen(wert, uebergabeformat);
    AllesZeigen();
    // The delivered box has the focus when it can be edited, else the OK button.
    ZahlFeld* geliefert = Feld(SystemzahlModell::GeliefertesFeld(uebergabeformat));
    if (geliefert->isEnabled()) {
        // Selected before the focus is set, so that focusInEvent already finds this selection.
        geliefert->setSelection(0, 1);
        geliefert->setFocus(Qt::OtherFocusReason);
    } else {
        ok_->setFocus(Qt::OtherFocusReason);
    }
}

// Also called after a cancelled dialog: reject has restored the model before exec returns, so the
// opening text is what gets read.
SystemzahlModell::Ergebnis SystemzahlEditor::Lesen(int uebergabeformat) {
    auto e = modell_.Lesen(uebergabeformat);
    AllesZeigen();
    return e;
}

// Leaves the model as typed; the result is fetched afterwards through Lesen.
void SystemzahlEditor::accept() { QDialog::accept(); }

void SystemzahlEditor::reject() {
    // Hidden first, so the user does not see the boxes jump back to the opening texts.
    // QDialog::reject then sets the result that exec returns.
    hide();
    modell_.Abbrechen();
    AllesZeigen();
    QDialog::reject();
}

void SystemzahlEditor::HilfeClick() {
    HilfeAnzeigen(sprache_, Hilfedatei::Dokumentation, kHilfeKontextSystemzahl, kHilfeKontext);
}

}  // namespace trevolin
