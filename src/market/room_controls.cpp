#include "market/room_controls.h"

#include <algorithm>

namespace pomvale::market {
namespace {

/// The log keeps clear of the panel's edges by this much on each side, and of its top and bottom.
constexpr double kTextMarginX = 7, kTextMarginTop = 6, kTextMarginBottom = 6;
/// However the handle is dragged, the log stays large enough to read a few lines and small enough to stay on the
/// stage under its anchor.
constexpr Size kLeastSize{120, 60}, kMostSize{580, 390};
constexpr Paint kGlass{theme::kNight.withAlpha(0.55), theme::kInk.withAlpha(0.5), 1.5};

Drawing gripDrawing() {
    const double half = ChatLogPanel::kHandleSize / 2;
    Drawing grip;
    grip.roundRect(Rect::centred({2 * half, 2 * half}), 4, {theme::kPaper.withAlpha(0.9), theme::kInk, 1.2});
    // Three ridges across the lower left corner, the one that is pulled.
    for (const double reach : {4.0, 7.5, 11.0}) {
        grip.line({-half + 2.5, half - 2.5 - reach}, {-half + 2.5 + reach, half - 2.5}, theme::kInk.withAlpha(0.65),
                  1.2);
    }
    return grip;
}

}  // namespace

ChatLogPanel::ChatLogPanel(Place place) : Node(std::move(place)) {
    bg.blocksPointer = true;
    bar.drawing = gripDrawing();
    bar.hitArea = Rect::centred({kHandleSize, kHandleSize});
    bar.cursor = Cursor::Hand;
    reshape();
}

void ChatLogPanel::reshape() {
    const double half = kHandleSize / 2;
    size_ = {std::clamp(-(bar.x - half), kLeastSize.width, kMostSize.width),
             std::clamp(bar.y + half, kLeastSize.height, kMostSize.height)};
    bar.moveTo({-size_.width + half, size_.height - half});
    const Rect box{-size_.width, 0, size_.width, size_.height};
    bg.drawing = Drawing().roundRect(box, theme::kSmallRadius, kGlass);
    bg.hitArea = box;
    chat_txt.moveTo({box.x + kTextMarginX, kTextMarginTop});
    chat_txt.resize({size_.width - 2 * kTextMarginX, size_.height - kTextMarginTop - kTextMarginBottom});
    chat_txt.scrollToEnd();
}

}  // namespace pomvale::market
