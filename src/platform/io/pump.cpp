#include "platform/io/pump.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace pomvale {

void pumpIo(Millis limit) {
    if (limit > 0ms) {
        QTimer alarm;
        alarm.start(limit);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
    // Outside a running event loop Qt leaves these for ever.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool pumpIoUntil(const std::function<bool()>& done, Millis limit) {
    // `done` may wait for another thread, which wakes nobody here.
    constexpr Millis kLongestNap = 10ms;
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        pumpIo(kLongestNap);
    }
    return true;
}

}  // namespace pomvale
