/*
 * Scrolls tall content behind a clipped window, and builds lists, text areas and a chat log on
 * that. The scroll position is held as the negative of content.y, written by both the bar's
 * callback and scrollTo. List and TextArea each measure their content in fit and pass the height
 * to setContentHeight, so a change to cells or text has to be followed by fit.
 */
#include "ui/scroll_view.h"

#include "rules/strings.h"

namespace pomvale::ui {
namespace {

constexpr double kWheelStep = 36;
constexpr std::size_t kChatLinesKept = 80;

double textX(Align align, Size size) {
    return align == Align::Left ? 1 : align == Align::Centre ? size.width / 2 : size.width - ScrollView::kBarRoom;
}

/// A text area's text wraps at its content's width, clear of the bar where it is centred.
TextBox textBox(Align align, double contentWidth) {
    return {.width = contentWidth - (align == Align::Centre ? ScrollView::kBarRoom : 2), .wrap = true, .top = true};
}

}  // namespace

ScrollView::ScrollView(Place place, Size size, std::string contentName)
    : Node(std::move(place)),
      content(at(std::move(contentName))),
      scr(at("scr", size.width - scrollbarcopy2_1102::kWidth / 2 - 1, 1), size.height - 2),
      size_(size) {
    clip = hitArea = Rect{0, 0, size.width, size.height};
    blocksPointer = true;
    // The bar has already moved itself when it reports, so this sets the content alone and does
    // not call show.
    scr.cb = [this](double fraction) { content.y = -fraction * range(); };
    setContentHeight(0);
}

void ScrollView::setContentHeight(double height) {
    contentHeight_ = height;
    scr.visible = range() > 0;
    // Clamps the present offset to the new range, so content that shrinks does not leave the view
    // past its end.
    scrollTo(offset());
}

void ScrollView::scrollTo(double to) {
    // A tween still running on content.y would overwrite the position set here.
    content.stopTween(content.y);
    content.y = -std::clamp(to, 0.0, range());
    // The check also keeps both divisions from a zero divisor.
    if (range() > 0) scr.show(offset() / range(), size_.height / contentHeight_);
}

void ScrollView::resize(Size size) {
    size_ = size;
    clip = hitArea = Rect{0, 0, size.width, size.height};
    scr.x = size.width - scrollbarcopy2_1102::kWidth / 2 - 1;
    scr.setHeight(size.height - 2);
    setContentHeight(contentHeight_);
}

bool ScrollView::handleWheel(double notches) {
    scrollTo(offset() + notches * kWheelStep);
    return range() > 0;
}

List::List(Place place, ListLook look)
    : ScrollView(std::move(place), look.size),
      empty_txt(at("empty_txt", look.size.width / 2, look.size.height / 2), look.emptyStyle, std::move(look.empty),
                {.width = contentWidth() - kBarRoom, .wrap = true}),
      pitch_{look.pitch.width > 0 ? look.pitch.width : contentWidth(), look.pitch.height},
      columns_(static_cast<std::size_t>(std::max(1.0, contentWidth() / pitch_.width))) {}

// Cells fill row by row. With 3 columns and a pitch of 60 by 50, index 4 is in row 1, column 1,
// centred at 90, 75.
Point List::centreOf(std::size_t index) const {
    const std::size_t row = index / columns_;
    return {(index % columns_ + 0.5) * pitch_.width, (row + 0.5) * pitch_.height};
}

void List::fit() {
    empty_txt.visible = count() == 0;
    // The bottom edge of the last cell's row. An empty list must not reach centreOf, as count() -
    // 1 would wrap round.
    setContentHeight(count() == 0 ? 0 : centreOf(count() - 1).y + pitch_.height / 2);
}

void List::clear() {
    content.removeAdded();
    fit();
}

void List::arrange() {
    // The order of content's children is the order of the cells, so reordering the children and
    // calling this rearranges the list.
    for (std::size_t i = 0; i < count(); ++i) content.children()[i]->moveTo(centreOf(i));
    fit();
}

TextArea::TextArea(Place place, Size size, TextStyle style, bool centred)
    : ScrollView(std::move(place), size),
      text_(content.at("", textX(style.align, size), 0), style, "", textBox(style.align, contentWidth())),
      centred_(centred) {}

void TextArea::resize(Size size) {
    ScrollView::resize(size);
    text_.x = textX(text_.style().align, size);
    // The new width can change where lines break, so the box is set before fit measures the
    // height.
    text_.setBox(textBox(text_.style().align, contentWidth()));
    fit();
}

void TextArea::setText(std::string text) {
    text_.setText(std::move(text));
    fit();
}

void TextArea::setMarkup(std::string_view markup) {
    text_.setMarkup(markup);
    fit();
}

void TextArea::fit() {
    const double height = text_.size().height;
    // A text 40 high in a view of 100 starts at 30. One taller than the view starts at 0, so its
    // first line can be reached.
    text_.y = centred_ ? std::max(0.0, (size().height - height) / 2) : 0;
    setContentHeight(height);
}

void ChatLog::addLine(std::string markup) {
    // Dropping the oldest line first keeps the log at 80 lines at most, which bounds the text
    // rebuilt below for each new line.
    if (lines_.size() == kChatLinesKept) lines_.erase(lines_.begin());
    lines_.push_back(std::move(markup));
    setMarkup(join(lines_, "<br>"));
    scrollToEnd();
}

void ChatLog::clear() {
    lines_.clear();
    setText("");
}

}  // namespace pomvale::ui
