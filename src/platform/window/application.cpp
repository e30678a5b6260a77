#include "platform/window/application.h"

#include <fmt/core.h>

#include <QGuiApplication>
#include <cstdlib>

namespace pomvale {
namespace {

/// Qt's only word for a missing display is a fatal message, after several warnings.
void whileStarting(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    fmt::print(stderr, "pomvale: cannot open a display; start the game from a graphical desktop\n");
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

struct Application::Toolkit {
    int argumentCount = 1;
    char name[8] = "pomvale";
    char* arguments[2] = {name, nullptr};
    QGuiApplication application{argumentCount, arguments};
};

Application::Application(Display display) {
    if (display == Display::None) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("DISPLAY");
    }
    // Everything is painted in software, so no OpenGL driver need be loaded.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QGuiApplication::setApplicationName(QStringLiteral("Pomvale"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pomvale"));

    const QtMessageHandler usual = qInstallMessageHandler(whileStarting);
    toolkit_ = std::make_unique<Toolkit>();
    qInstallMessageHandler(usual);
}

Application::~Application() = default;

}  // namespace pomvale
