// The access keys of a window (the letters marked with "&" in its captions) when several things
// share a letter.
//
// The rule, one for every window of the program:
//   Alt+letter acts at once. When only one thing of the window bears the letter, that thing acts
//   (as everywhere). When several bear it, the first press acts on the first of them and each
//   further press of the same Alt+letter acts on the next, round again after the last; any other
//   key or a mouse click starts the round anew. The order: the menu bar's titles first (a press
//   opens the menu, the next press closes it again and acts on what follows), then the buttons
//   in their tab order. So in the main window Alt+O opens the Options menu and Alt+O again clicks
//   R&OM; in the number dialog Alt+H chooses the hexadecimal box and Alt+H again asks for help.
//   While a menu is open, a letter of one of its own items belongs to that item, as in any menu.
//
// Only what is visible and enabled counts; the captions are read at the moment of the press, so a
// caption that changes (a run button's stop caption, a language switch) takes its letter along.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class QAction;
class QAbstractButton;
class QMenuBar;
class QWidget;

namespace trevolin {

// One thing that bears an access key: a menu bar title or a button.
struct Zugriffstraeger {
    QAction* menue = nullptr;
    QAbstractButton* knopf = nullptr;
};

// The Qt key (Qt::Key_A ...) that a caption marks with "&", or 0 ("&&" is a plain "&").
int Zugriffstaste(const QString& beschriftung);

// Everything of `fenster` (with its menu bar `leiste`, if any) that bears `taste` now, in the
// order of the rule.
QVector<Zugriffstraeger> TraegerDerTaste(QWidget* fenster, QMenuBar* leiste, int taste);

class Zugriffstasten : public QObject {
public:
    // Applies the rule to `fenster` for as long as it lives.
    explicit Zugriffstasten(QWidget* fenster, QMenuBar* leiste = nullptr);
    ~Zugriffstasten() override;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    bool MenueOffen() const;
    void Handeln(const Zugriffstraeger& t);

    QPointer<QWidget> fenster_;
    QPointer<QMenuBar> leiste_;
    int letzteTaste_ = 0;  // the Alt+letter of the round under way, 0 for none
    int schritt_ = 0;      // which of its bearers acted last
};

}  // namespace trevolin
