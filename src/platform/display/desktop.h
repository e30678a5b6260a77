#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pomvale {

/// What the game asks of the system round it. The window does it for real; `RecordingDesktop` only takes notes.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual std::string clipboardText() const = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
    virtual void toggleFullscreen() = 0;
    virtual void quit() = 0;

    /// Only http and https addresses are links.
    static bool isLink(std::string_view address) {
        return address.starts_with("http://") || address.starts_with("https://");
    }
    /// Opens a link in the player's browser; anything else is ignored.
    void openLink(const std::string& address) {
        if (isLink(address)) launchBrowser(address);
    }

protected:
    virtual void launchBrowser(const std::string& address) = 0;
};

/// The desktop of a game without a window.
class RecordingDesktop final : public Desktop {
public:
    std::string clipboardText() const override { return clipboard; }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    void toggleFullscreen() override { fullscreen = !fullscreen; }
    void quit() override { quitAsked = true; }

    std::string clipboard;
    std::vector<std::string> openedLinks;
    bool fullscreen = false;
    bool quitAsked = false;

private:
    void launchBrowser(const std::string& address) override { openedLinks.push_back(address); }
};

}  // namespace pomvale
