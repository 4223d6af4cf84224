/*
 * Emits timeout() at a fixed interval between start() and stop(). On Linux a timerfd wakes the
 * event loop through a socket notifier; elsewhere, or if the descriptor cannot be created, a
 * QTimer does the work. A non-negative fd_ tells the methods which of the two is in use. Both end
 * in Abgelaufen, which passes a tick on only while aktiv_ is set.
 */
#include "taktgeber.h"

#include <QSocketNotifier>
#include <QTimer>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace trevolin {

Taktgeber::Taktgeber(int intervallMs, QObject* parent) : QObject(parent), intervallMs_(intervallMs) {
    setObjectName(QStringLiteral("Taktgeber"));
#ifdef __linux__
    // Non-blocking, so that a read in Abgelaufen with no expiry pending returns at once instead of
    // stalling the event loop.
    fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        melder_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(melder_, &QSocketNotifier::activated, this, &Taktgeber::Abgelaufen);
        return;
    }
#endif
    ersatz_ = new QTimer(this);
    ersatz_->setInterval(intervallMs_);
    ersatz_->setTimerType(Qt::PreciseTimer);
    connect(ersatz_, &QTimer::timeout, this, &Taktgeber::Abgelaufen);
}

Taktgeber::~Taktgeber() {
#ifdef __linux__
    if (fd_ >= 0) {
        // The notifier goes first, so that the event loop never watches a closed descriptor.
        delete melder_;
        ::close(fd_);
    }
#endif
}

void Taktgeber::start() {
    aktiv_ = true;
#ifdef __linux__
    if (fd_ >= 0) {
        itimerspec zeit{};
        zeit.it_value.tv_sec = intervallMs_ / 1000;
        // Only the remainder below one second goes here, since tv_nsec must stay under
        // 1,000,000,000: 5 ms gives 0 s and 5,000,000 ns, 1250 ms gives 1 s and 250,000,000 ns.
        zeit.it_value.tv_nsec = static_cast<long>(intervallMs_ % 1000) * 1000000L;
        // A non-zero interval makes the timer repeat; without it there would be a single tick.
        zeit.it_interval = zeit.it_value;
        ::timerfd_settime(fd_, 0, &zeit, nullptr);
        return;
    }
#endif
    ersatz_->start();
}

void Taktgeber::stop() {
    aktiv_ = false;
#ifdef __linux__
    if (fd_ >= 0) {
        // An it_value of zero disarms a timerfd.
        const itimerspec aus{};
        ::timerfd_settime(fd_, 0, &aus, nullptr);
        return;
    }
#endif
    ersatz_->stop();
}

void Taktgeber::Abgelaufen() {
#ifdef __linux__
    if (fd_ >= 0) {
        // Several expiries may have piled up; one read fetches their number and resets it, so late
        // ticks merge into a single signal.
        std::uint64_t anzahl = 0;
        // Consumes the expiries; a stopped or restarted timer has none left to read.
        if (::read(fd_, &anzahl, sizeof anzahl) != static_cast<ssize_t>(sizeof anzahl)) return;
    }
#endif
    if (aktiv_) emit timeout();
}

}  // namespace trevolin
