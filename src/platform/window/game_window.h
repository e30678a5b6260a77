#pragma once

#include <memory>

#include "platform/display/stage.h"

namespace pomvale {

/// The real window. It shows a stage scaled to fit with its aspect kept, feeds it the player's input, and advances
/// its scheduler with the wall clock. While nothing is due it sleeps.
class GameWindow final : public Desktop {
public:
    /// `surround` fills what the stage leaves free.
    GameWindow(const std::string& title, const Art& icon, Color surround);
    ~GameWindow() override;

    /// Returns when the window has been closed.
    void run(Stage& stage);

    std::string clipboardText() const override;
    void copyToClipboard(const std::string& text) override;
    void toggleFullscreen() override;
    void quit() override;

private:
    void launchBrowser(const std::string& address) override;

    class Surface;
    std::unique_ptr<Surface> surface_;
};

}  // namespace pomvale
