#include "market/room_controls.h"

#include <algorithm>

namespace pomvale::market {
namespace {

/// The log keeps clear of the panel's edges by this much on each side and at the top, and its last line stays above
/// the handle.
constexpr double kTextMarginX = 7, kTextMarginTop = 6, kTextMarginBottom = ChatLogPanel::kHandleSize + 2;
/// However the handle is dragged, the log stays large enough to read a few lines and small enough to stay on the
/// stage under its anchor.
constexpr Size kLeastSize{120, 60}, kMostSize{580, 390};
/// An empty log is a strip of one line.
constexpr double kEmptyHeight = 26;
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
    empty_txt.pointerEnabled = false;
    bar.drawing = gripDrawing();
    bar.hitArea = Rect::centred({kHandleSize, kHandleSize});
    bar.cursor = Cursor::Hand;
    reshape();
}

void ChatLogPanel::addLine(std::string markup) {
    chat_txt.addLine(std::move(markup));
    layout();
}

void ChatLogPanel::reshape() {
    const double half = kHandleSize / 2;
    size_ = {std::clamp(-(bar.x - half), kLeastSize.width, kMostSize.width),
             std::clamp(bar.y + half, kLeastSize.height, kMostSize.height)};
    layout();
}

void ChatLogPanel::setDragging(bool dragging) {
    dragging_ = dragging;
    // Taken up where it shows: the frame then spans the handle's place, however tall its lines were.
    dragging ? reshape() : layout();
}

void ChatLogPanel::layout() {
    const double half = kHandleSize / 2;
    const double textWidth = size_.width - 2 * kTextMarginX, margins = kTextMarginTop + kTextMarginBottom;
    // The lines are laid out at the width first, for their height.
    chat_txt.moveTo({-size_.width + kTextMarginX, kTextMarginTop});
    chat_txt.resize({textWidth, size_.height - margins});
    const double lines = chat_txt.empty() ? 0 : chat_txt.contentHeight();
    const double height = dragging_ ? size_.height : lines > 0 ? std::min(lines + margins, size_.height) : kEmptyHeight;
    chat_txt.resize({textWidth, height - margins});
    chat_txt.scrollToEnd();

    const Rect box{-size_.width, 0, size_.width, height};
    bg.drawing = Drawing().roundRect(box, theme::kSmallRadius, kGlass);
    bg.hitArea = box;
    bar.moveTo({-size_.width + half, height - half});
    // Nothing to size yet while the log is empty, unless the handle is held.
    bar.visible = lines > 0 || dragging_;
    empty_txt.visible = lines <= 0;
    empty_txt.moveTo({-size_.width / 2, height / 2});
}

}  // namespace pomvale::market
