#include "zugriffstasten.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcutEvent>

namespace trevolin {

namespace {

// One thing that bears an access key: a menu bar title or a button.
struct Zugriffstraeger {
    QAction* menue = nullptr;
    QAbstractButton* knopf = nullptr;
};

// The Qt key (Qt::Key_A ...) that a caption marks with "&", or 0 ("&&" is a plain "&").
int Zugriffstaste(const QString& beschriftung) {
    const QKeySequence folge = QKeySequence::mnemonic(beschriftung);
    if (folge.isEmpty()) return 0;
    return folge[0].key();
}

bool NurUmschalttaste(int taste) {
    return taste == Qt::Key_Alt || taste == Qt::Key_Shift || taste == Qt::Key_Control || taste == Qt::Key_Meta ||
           taste == Qt::Key_AltGr;
}

// The open menu of `leiste` whose items the keyboard reaches now (a submenu before its parent).
QMenu* OffenesMenue(QMenuBar* leiste) {
    if (!leiste || !leiste->activeAction()) return nullptr;
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

bool MenueHatTaste(QMenu* menue, int taste) {
    if (!menue) return false;
    for (QAction* a : menue->actions()) {
        if (a->isVisible() && a->isEnabled() && !a->isSeparator() && Zugriffstaste(a->text()) == taste) return true;
    }
    return false;
}

void MenuesSchliessen() {
    while (QWidget* p = QApplication::activePopupWidget()) p->close();
}

QVector<Zugriffstraeger> TraegerDerTaste(QWidget* fenster, QMenuBar* leiste, int taste) {
    QVector<Zugriffstraeger> traeger;
    if (!fenster || taste == 0) return traeger;
    if (leiste && leiste->isVisible()) {
        for (QAction* a : leiste->actions()) {
            if (a->isVisible() && a->isEnabled() && Zugriffstaste(a->text()) == taste) traeger.push_back({a, nullptr});
        }
    }
    auto passt = [&](QAbstractButton* b) {
        return b->window() == fenster && b->isVisible() && b->isEnabled() && Zugriffstaste(b->text()) == taste;
    };
    // The buttons in their tab order; any that is not in the chain after them.
    QVector<QAbstractButton*> knoepfe;
    for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain()) {
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && passt(b) && !knoepfe.contains(b)) knoepfe.push_back(b);
    }
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        if (passt(b) && !knoepfe.contains(b)) knoepfe.push_back(b);
    }
    for (QAbstractButton* b : knoepfe) traeger.push_back({nullptr, b});
    return traeger;
}

// The window's own menu bar, if it has one (a QMainWindow's is a direct child).
QMenuBar* Menueleiste(QWidget* fenster) {
    return fenster ? fenster->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The window whose menu bar has a menu open, if any.
QWidget* FensterMitOffenemMenue() {
    if (!qobject_cast<QMenu*>(QApplication::activePopupWidget())) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (QMenuBar* leiste = Menueleiste(w); leiste && leiste->activeAction()) return w;
    }
    return nullptr;
}

// The window a key or click belongs to: the one whose menu is open when it goes to a menu, else
// the receiver's.
QWidget* FensterDesEreignisses(QWidget* w) {
    QWidget* offen = qobject_cast<QMenu*>(w) ? FensterMitOffenemMenue() : nullptr;
    return offen ? offen : w->window();
}

class Zugriffstasten : public QObject {
public:
    Zugriffstasten() : QObject(QCoreApplication::instance()) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Handeln(QMenuBar* leiste, const Zugriffstraeger& t);

    // Only a key or click in the round's own window starts it anew: a box that a bearer opened
    // (a range button's number dialog) is closed by a key or click of its own, and the next press
    // must still reach the next bearer.
    void RundeBeenden(QWidget* w) {
        if (!rundenfenster_ || FensterDesEreignisses(w) == rundenfenster_) letzteTaste_ = 0;
    }

    int letzteTaste_ = 0;  // the Alt+letter of the round under way, 0 for none
    int schritt_ = 0;      // which of its bearers acted last
    QPointer<QWidget> rundenfenster_;  // the window of that round
};

void Zugriffstasten::Handeln(QMenuBar* leiste, const Zugriffstraeger& t) {
    if (t.menue) {
        MenuesSchliessen();
        leiste->setActiveAction(t.menue);
        // As when the title's letter is the only one: the menu opens with its first item chosen and
        // that item's submenu closed (QMenu::setActiveAction would open it, and the next letter
        // would go to the submenu instead of the menu in sight). The arrow key chooses as the menu
        // itself does.
        if (QMenu* m = t.menue->menu(); m && !m->activeAction()) {
            const int runde = letzteTaste_;
            QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(m, &runter);
            letzteTaste_ = runde;  // this arrow key of our own starts no new round
        }
    } else if (t.knopf) {
        MenuesSchliessen();
        t.knopf->click();
    }
}

bool Zugriffstasten::eventFilter(QObject* ziel, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::ShortcutOverride && art != QEvent::KeyPress && art != QEvent::MouseButtonPress &&
        art != QEvent::Shortcut)
        return false;
    auto* w = qobject_cast<QWidget*>(ziel);
    if (!w) return false;
    if (art == QEvent::Shortcut) {
        // A button's own access key clicks at once, as a mouse click does. Qt's button would click
        // 100 ms later, when a run's next step may already wait its step delay; a click that comes
        // in a phase is not taken, and the key that was to stop the run would be lost.
        auto* knopf = qobject_cast<QAbstractButton*>(w);
        if (!knopf || static_cast<QShortcutEvent*>(ereignis)->isAmbiguous() || !knopf->isEnabled()) return false;
        knopf->click();
        return true;
    }
    if (art == QEvent::MouseButtonPress) {
        RundeBeenden(w);
        return false;
    }
    auto* e = static_cast<QKeyEvent*>(ereignis);
    const int taste = e->key();
    if (NurUmschalttaste(taste)) return false;
    if (e->modifiers() != Qt::AltModifier) {
        if (art == QEvent::KeyPress) RundeBeenden(w);
        return false;
    }
    QWidget* offen = qobject_cast<QMenu*>(w) ? FensterMitOffenemMenue() : nullptr;
    QWidget* fenster = FensterDesEreignisses(w);
    if (!fenster || fenster->windowType() == Qt::Popup) return false;
    QMenuBar* leiste = Menueleiste(fenster);
    const QVector<Zugriffstraeger> traeger = TraegerDerTaste(fenster, leiste, taste);
    const bool weiter = taste == letzteTaste_ && fenster == rundenfenster_;
    // A single bearer acts through Qt's own shortcut; an item of the open menu keeps its letter.
    if (traeger.size() < 2 || (offen && !weiter && MenueHatTaste(OffenesMenue(leiste), taste))) {
        if (art == QEvent::KeyPress) RundeBeenden(w);
        return false;
    }
    if (art == QEvent::ShortcutOverride) {
        // The key is ours: no shortcut of Qt's gets it, the key press follows.
        e->accept();
        return true;
    }
    if (e->isAutoRepeat()) return true;
    schritt_ = weiter ? (schritt_ + 1) % static_cast<int>(traeger.size()) : 0;
    letzteTaste_ = taste;
    rundenfenster_ = fenster;
    Handeln(leiste, traeger.at(schritt_));
    return true;
}

}  // namespace

void ZugriffstastenEinrichten() {
    static QPointer<Zugriffstasten> filter;
    if (!filter && QCoreApplication::instance()) filter = new Zugriffstasten;
}

}  // namespace trevolin
