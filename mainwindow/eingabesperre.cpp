/*
 * Filters events for the whole application while an instance lives: input events are cloned and
 * swallowed, and the destructor posts the clones back in arrival order.
 */
#include "eingabesperre.h"

#include <QCoreApplication>
#include <QEvent>

namespace trevolin {

namespace {

bool IstEingabe(QEvent::Type art) {
    switch (art) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

}  // namespace

Eingabesperre::Eingabesperre() { QCoreApplication::instance()->installEventFilter(this); }

Eingabesperre::~Eingabesperre() {
    QCoreApplication::instance()->removeEventFilter(this);
    for (auto& [ziel, ereignis] : zurueckgehalten_) {
        // The QPointer is null if the target died meanwhile, and its event is dropped; otherwise
        // postEvent takes ownership, hence release().
        if (ziel) QCoreApplication::postEvent(ziel, ereignis.release());
    }
}

bool Eingabesperre::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (!IstEingabe(ereignis->type())) return false;
    // The original dies after its delivery, so a clone is kept.
    zurueckgehalten_.emplace_back(QPointer<QObject>(ziel), std::unique_ptr<QEvent>(ereignis->clone()));
    return true;
}

}  // namespace trevolin
