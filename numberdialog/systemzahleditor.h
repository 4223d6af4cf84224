// The number entry dialog `SystemzahlEditor`: one value of a given width in binary, unsigned
// decimal, signed decimal and hexadecimal. The box logic lives in SystemzahlModell; this window shows
// the model's boxes, feeds it the user's typing and applies its key filters and overtype selection.
#pragma once

#include "geschlossenesfeld.h"
#include "systemzahlmodell.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace trevolin {

// One of the four text boxes. The binary and hexadecimal boxes are edited in overtype mode.
class ZahlFeld : public GeschlossenesFeld {
    Q_OBJECT
public:
    ZahlFeld(Zahlfeld art, QWidget* eltern);
    Zahlfeld Art() const { return art_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    // Composed characters (dead keys, input methods) pass the key filters like typed ones.
    void Zusammengesetzt(const QString& text) override;

private:
    // One character through the box's key filter.
    void Tippen(char32_t zeichen);
    bool Ueberschreibend() const;
    Auswahl AktuelleAuswahl() const;
    void AuswahlSetzen(Auswahl a);

    Zahlfeld art_;
};

class SystemzahlEditor : public QDialog {
    Q_OBJECT
public:
    // The Load event: captions of `sprache`, centred on the screen.
    explicit SystemzahlEditor(int sprache, QWidget* eltern = nullptr);

    // Captions of the relabel table for `sprache` 0 or 1; any other value sets nothing.
    void Beschriftungaendern(int sprache);

    // Fills the dialog for an opening (WertEditieren steps 2 to 6).
    void Fuellen(int bitbreite, int uebergabeformat, double wert, const QString& titel, int sprache);
    // Reads the delivered box after the dialog closed (steps 8 and 9).
    SystemzahlModell::Ergebnis Lesen(int uebergabeformat);

    SystemzahlModell& Modell() { return modell_; }
    ZahlFeld* Feld(Zahlfeld f) const { return felder_[static_cast<std::size_t>(f)]; }

    // Pixels of a length in twips on this window's screen.
    int PxX(int twips) const;
    int PxY(int twips) const;

public slots:
    void accept() override;  // OK: hides the dialog
    void reject() override;  // Abbrechen, Esc and the close box: hide, then restore the opening texts

private:
    void Aufbauen();
    void FeldZeigen(Zahlfeld f);
    void AllesZeigen();
    void FeldGetippt(Zahlfeld f);
    void FormatKnopf(Zahlfeld f);
    void HilfeClick();

    SystemzahlModell modell_;
    std::array<ZahlFeld*, kZahlfelder> felder_{};
    QPushButton* ok_ = nullptr;
    int sprache_ = 1;
    bool zeigtModell_ = false;  // true while a box is written from the model
};

}  // namespace trevolin
