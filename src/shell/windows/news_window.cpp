/*
 * Shows the account's waiting news lines in a window that fades and grows into view. `showNews`
 * opens it only when there are lines, `initNews` fills it after a short delay, and `closethis`
 * clears the lines so that they are not shown again.
 */
#include "shell/windows/news_window.h"

#include "rules/strings.h"
#include "shell/game_root.h"
#include "ui/scroll_view.h"
#include "ui/window.h"

namespace pomvale::shell {
namespace {

constexpr Millis kFillDelay = 60ms;
constexpr const char* kLineColors[] = {"#FF9900", "#FFCC00"};

class news_w : public ui::Window {
public:
    news_w(Place place, GameRoot& root)
        : Window(std::move(place), {.title = "News", .size = {340, 260}, .closeName = ""}), root_(root) {
        alpha = 0;
        setScale(0.75);
        after(kFillDelay, [this] { initNews(root_.account.stats.value().news); });
    }

private:
    // Takes the lines by value, so the colour tags go into a copy and the account's own list stays
    // plain.
    void initNews(std::vector<std::string> lines) {
        ok_btn.onRelease([this] { closethis(); });
        tween({{scaleX, 1}, {scaleY, 1}, {alpha, 1}}, 600ms);
        for (std::size_t index = 0; std::string & line : lines) {
            // The colours alternate: the first and third lines get #FF9900, the second and fourth
            // #FFCC00.
            const std::string ccolor = kLineColors[index++ % std::size(kLineColors)];
            line = "<font color='" + ccolor + "'>" + line + "</font>";
        }
        txt.setMarkup(join(lines, "<br>"));
        txt.scrollToEnd();
    }

    void closethis() {
        root_.account.stats.value().news.clear();
        remove();
    }

    GameRoot& root_;
    ui::Panel board{at("", 0, 0), {316, 158}, theme::kNightPanel};
    ui::TextArea txt{at("txt", -148, -71), {300, 142}, theme::kNews};
    ui::Button ok_btn{at("ok_btn", 0, 104), "OK"};
};

}  // namespace

void showNews(GameRoot& root) {
    // The test for `stats` must come first, as the second test and the window itself read through
    // it.
    if (root.account.stats && !root.account.stats->news.empty()) root.open<news_w>("news_window");
}

}  // namespace pomvale::shell
