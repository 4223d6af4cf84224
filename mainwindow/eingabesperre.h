// Holds back the user's input while a phase waits its step delay.
//
// The wait's event loop already leaves the window system's input in its queue. Input that takes
// another road (a posted event, a synchronous delivery) would still reach a control in the middle
// of a phase; this guard takes such input aside and posts it again, in its order, when the wait
// is over.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

class QEvent;

namespace trevolin {

class Eingabesperre : public QObject {
public:
    Eingabesperre();
    ~Eingabesperre() override;
    Eingabesperre(const Eingabesperre&) = delete;
    Eingabesperre& operator=(const Eingabesperre&) = delete;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> zurueckgehalten_;
};

}  // namespace trevolin
