#include "support/event_loop.h"

#include <QGuiApplication>

namespace pomvale::test {

void needEventLoop() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int count = 1;
    static char name[] = "test";
    static char* arguments[] = {name, nullptr};
    static auto* const application = new QGuiApplication(count, arguments);
    (void)application;
}

}  // namespace pomvale::test
