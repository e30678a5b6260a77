#include "support/event_loop.h"

#include "platform/window/application.h"

namespace pomvale::test {

void needEventLoop() {
    // Never destroyed: Qt cannot be shut down among the process's other static objects.
    [[maybe_unused]] static const auto* const application = new Application(Application::Display::None);
}

}  // namespace pomvale::test
