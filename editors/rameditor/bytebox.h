// A byte box of the RAM editor: two hexadecimal digits edited in overtype, exactly one character
// selected so that a typed character replaces it. Typed characters pass the box's key filter
// (lower-case a to f raised, every other character "0"); every paste path is closed and whatever
// still changes the text (Delete, an input method) is normalised by the window's change handling.
#pragma once

#include "geschlossenesfeld.h"

namespace trevolin {

class Bytebox : public GeschlossenesFeld {
    Q_OBJECT
public:
    Bytebox(int k, QWidget* eltern);
    int Index() const { return k_; }

    // Shows a byte's two digits: display only, the change handling does not run. The one-character
    // selection of the focused box stays where it was.
    void Zeigen(const QString& ziffern);
    // The change handling's normalised text: written without running the change handling again.
    void Normalisieren(const QString& ziffern);
    // Selects the one character before position c (the first one for c = 0).
    void EinZeichenAuswaehlen(int c);

signals:
    // The text changed by the user (typed, deleted) or by the row reset: the change handling.
    void Geaendert(int k);
    // The box got the focus (after its selection was set).
    void Fokussiert(int k);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void MausLosgelassen(QMouseEvent* e) override;
    void Zusammengesetzt(const QString& text) override;

private:
    void Tippen(char32_t zeichen);
    void StillSetzen(const QString& text);
    int k_;
};

}  // namespace trevolin
