#pragma once

#include <memory>

namespace pomvale {

/// The process's hold on the toolkit. One must exist for as long as anything paints, sets text or uses the network.
class Application {
public:
    enum class Display { Desktop, None };

    /// Without a display to open, `Desktop` ends the process with a plain message.
    explicit Application(Display display);
    ~Application();

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
};

}  // namespace pomvale
