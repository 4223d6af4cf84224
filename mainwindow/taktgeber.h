// The run timer `Taktgeber`: fires every 5 ms while it is enabled, counted from the moment it was
// enabled.
//
// On Linux it runs on a timerfd watched by the event loop, which wakes the loop at the exact
// expiry. A QTimer wakes only at whole milliseconds after the loop last computed its wait, so the
// repaint that follows every step (a few tenths of a millisecond) would make each tick late by the
// rest of a millisecond, costing a timed run about a tenth of its rate. Elsewhere a precise QTimer
// serves.
#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;

namespace trevolin {

class Taktgeber : public QObject {
    Q_OBJECT
public:
    explicit Taktgeber(int intervallMs, QObject* parent = nullptr);
    ~Taktgeber() override;

    void start();  // (re)starts the count from now
    void stop();
    bool isActive() const { return aktiv_; }

signals:
    void timeout();

private:
    void Abgelaufen();

    int intervallMs_;
    bool aktiv_ = false;
    int fd_ = -1;
    QSocketNotifier* melder_ = nullptr;
    QTimer* ersatz_ = nullptr;
};

}  // namespace trevolin
