/*
 * Feeds two logs of different height with the same lines and shows one of them at a time, so a
 * change of size needs no refill. A separate list of the lines lets a caller read them and put
 * them back later through setLines. Each change of size goes through layOut, which redraws the box
 * around the log in use.
 */
#include "marketplace/chat_box.h"

namespace pomvale::marketplace {
namespace {

constexpr double kMargin = 9;
constexpr std::size_t kLinesKept = 200;

}  // namespace

chat_w_1083::chat_w_1083(Place place) : Node(std::move(place)) {
    // The logs keep the pointer for themselves, so they pass a click on; their bars still scroll.
    onClick([this] { toggleSize(); });
    chat_txt.onClick([this] { toggleSize(); });
    tall_txt.onClick([this] { toggleSize(); });
    tall_txt.visible = false;
    layOut();
}

void chat_w_1083::addLine(std::string markup) {
    if (lines_.size() == kLinesKept) lines_.erase(lines_.begin());
    lines_.push_back(markup);
    empty_txt.visible = false;
    chat_txt.addLine(markup);
    tall_txt.addLine(std::move(markup));
}

void chat_w_1083::setLines(std::vector<std::string> lines) {
    lines_.clear();
    chat_txt.clear();
    tall_txt.clear();
    for (std::string& line : lines) addLine(std::move(line));
    // addLine hides the placeholder, so it has to come back here when the new list is empty.
    empty_txt.visible = lines_.empty();
}

void chat_w_1083::toggleSize() {
    enlarged_ = !enlarged_;
    layOut();
}

void chat_w_1083::layOut() {
    // The box stands on its lower edge, the node's own y.
    const double textHeight = enlarged_ ? kTallText : kShortText;
    // The short box is 80 + 2 * 9 + 34 = 132 high, the tall one 306 + 18 + 34 = 358.
    const double height = textHeight + 2 * kMargin + kInputRoom;
    bg.drawing = Drawing{}.roundRect({-kWidth / 2, -height, kWidth, height}, theme::kRadius, theme::kNightPanel);
    ui::ChatLog& shown = enlarged_ ? tall_txt : chat_txt;
    chat_txt.visible = !enlarged_;
    tall_txt.visible = enlarged_;
    shown.moveTo({-kWidth / 2 + kMargin + 2, -height + kMargin});
    shown.scrollToEnd();
    empty_txt.moveTo({0, -height + kMargin + textHeight / 2});
    // The click area has to follow the height, or the upper part of the tall box would not take
    // clicks.
    hitArea = Rect{-kWidth / 2, -height, kWidth, height};
}

}  // namespace pomvale::marketplace
