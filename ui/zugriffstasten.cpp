#include "zugriffstasten.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace trevolin {

namespace {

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

}  // namespace

int Zugriffstaste(const QString& beschriftung) {
    const QKeySequence folge = QKeySequence::mnemonic(beschriftung);
    if (folge.isEmpty()) return 0;
    return folge[0].key();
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

Zugriffstasten::Zugriffstasten(QWidget* fenster, QMenuBar* leiste)
    : QObject(fenster), fenster_(fenster), leiste_(leiste) {
    QApplication::instance()->installEventFilter(this);
}

Zugriffstasten::~Zugriffstasten() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool Zugriffstasten::MenueOffen() const { return OffenesMenue(leiste_) != nullptr; }

void Zugriffstasten::Handeln(const Zugriffstraeger& t) {
    if (t.menue) {
        MenuesSchliessen();
        leiste_->setActiveAction(t.menue);
        // As when the title's letter is the only one: the menu opens with its first item chosen.
        if (QMenu* m = t.menue->menu()) {
            for (QAction* a : m->actions()) {
                if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
                    m->setActiveAction(a);
                    break;
                }
            }
        }
    } else if (t.knopf) {
        MenuesSchliessen();
        t.knopf->animateClick();
    }
}

bool Zugriffstasten::eventFilter(QObject* ziel, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::ShortcutOverride && art != QEvent::KeyPress && art != QEvent::MouseButtonPress) return false;
    auto* w = qobject_cast<QWidget*>(ziel);
    if (!w || !fenster_) return false;
    const bool imMenue = MenueOffen() && qobject_cast<QMenu*>(w);
    if (!imMenue && w->window() != fenster_) return false;

    if (art == QEvent::MouseButtonPress) {
        letzteTaste_ = 0;
        return false;
    }
    auto* e = static_cast<QKeyEvent*>(ereignis);
    const int taste = e->key();
    if (NurUmschalttaste(taste)) return false;
    if (e->modifiers() != Qt::AltModifier) {
        if (art == QEvent::KeyPress) letzteTaste_ = 0;
        return false;
    }
    const QVector<Zugriffstraeger> traeger = TraegerDerTaste(fenster_, leiste_, taste);
    const bool weiter = taste == letzteTaste_;
    // A single bearer acts through Qt's own shortcut; an item of the open menu keeps its letter.
    if (traeger.size() < 2 || (imMenue && !weiter && MenueHatTaste(OffenesMenue(leiste_), taste))) {
        if (art == QEvent::KeyPress) letzteTaste_ = 0;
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
    Handeln(traeger.at(schritt_));
    return true;
}

}  // namespace trevolin
