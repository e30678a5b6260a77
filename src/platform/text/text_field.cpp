/*
 * Keeps an editable string together with its layout, and turns presses, keys and typed text into
 * moves of a caret and an anchor. Both are indexes into the layout's stops, not bytes, so a
 * changed text must be laid out again before a stop is used. The player's edits all pass through
 * replaceSelection(), which filters them, lays out the text and then places the caret. moveCaret()
 * also scrolls and restarts the blinking, and the view paints from the same layout.
 */
#include "platform/text/text_field.h"

#include <utility>

#include "protocol/utf8.h"
#include "rules/strings.h"

namespace pomvale {
namespace {

constexpr std::string_view kMaskDot = "•";
constexpr Millis kBlink = 530ms;
constexpr Millis kDoubleClick = 350ms;
constexpr double kCaretWidth = 1.2;

// The cast matters where char is signed: the bytes of a non-ASCII character in UTF-8 would be
// negative there and pass for control characters. The character must not be empty.
bool isControl(std::string_view character) {
    return static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7F;
}

}  // namespace

TextField::TextField(Place place, Size size, TextStyle style, Color selection, FieldRules rules)
    : Focusable(std::move(place)),
      box_(Rect::centred(size)),
      style_(style.left()),
      selectionColor_(selection),
      rules_(std::move(rules)) {
    hitArea = box_;
    blocksPointer = true;
    cursor = Cursor::Caret;
    view_.clip = box_.grown(1);
    stage().released.connect(*this, [this](const PointerEvent&) { dragging_ = false; });
    stage().pointerMoved.connect(*this, [this](const PointerEvent&) {
        if (dragging_) moveCaret(stopNear(pointer() - origin_), true);
    });
    // Lays out even the empty text, because lastStop() subtracts one from the number of stops and
    // so needs at least one.
    setText("");
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    layOut();
    moveCaret(lastStop(), false);
}

std::string TextField::shownText() const {
    if (!rules_.masked) return text_;
    std::string dots;
    for (std::size_t i = protocol::utf8::codePoints(text_); i > 0; --i) dots += kMaskDot;
    return dots;
}

void TextField::layOut() {
    const TextRun run{.text = shownText()};
    layout_ = layOutText({&run, 1}, style_, {.wrapWidth = rules_.wrap ? box_.width : 0, .withStops = true});
}

// In a masked field a stop is a count of characters: in "añb" stop 2 is byte 3, although the two
// dots before it take 6 bytes. Otherwise the limit is for the ellipsis that ends an overlong
// layout, whose last stop can lie past the end of the text.
std::size_t TextField::byteAt(std::size_t stop) const {
    return rules_.masked ? protocol::utf8::firstCodePoints(text_, stop).size()
                         : std::min(layout_.stops[stop].byte, text_.size());
}

std::size_t TextField::stopNear(Point inText) const {
    std::size_t line = 0;
    while (line + 1 < layout_.lines.size() && inText.y >= layout_.lines[line].box.bottom()) ++line;
    // The pair compares its flag first, so a stop on the chosen line beats one on another line,
    // and only then does the nearest x decide.
    const auto distance = [&](const TextLayout::Stop& stop) {
        return std::pair(stop.line != line, std::abs(stop.x - inText.x));
    };
    return std::ranges::min_element(layout_.stops, {}, distance) - layout_.stops.begin();
}

// Skips blanks and then the word: in "one two" it goes left from 7 to 4, and from 4 to 0. The
// limit is tested before each look ahead, so `stop - 1` is not reached at 0. A masked text is
// crossed in one go, which keeps its blanks from showing.
std::size_t TextField::wordEdge(int direction) const {
    const std::size_t limit = direction < 0 ? 0 : lastStop();
    if (rules_.masked) return limit;
    const auto blankAhead = [&](std::size_t stop) { return text_[byteAt(direction < 0 ? stop - 1 : stop)] == ' '; };
    std::size_t stop = caret_;
    while (stop != limit && blankAhead(stop)) stop += direction;
    while (stop != limit && !blankAhead(stop)) stop += direction;
    return stop;
}

void TextField::moveCaret(std::size_t stop, bool selecting) {
    caret_ = stop;
    if (!selecting) anchor_ = stop;

    // Scroll no more than it takes to bring the caret into view.
    const TextLayout::Stop& at = layout_.stops[caret_];
    const Rect& line = layout_.lines[at.line].box;
    if (rules_.wrap) {
        const double lowest = std::min(box_.y, box_.bottom() - layout_.size.height);
        const double shown = std::min(std::max(origin_.y, box_.y - line.y), box_.bottom() - line.bottom());
        origin_ = {box_.x, std::clamp(shown, lowest, box_.y)};
    } else {
        // The inner clamp keeps the caret in the box, the outer one leaves no gap beside the text.
        // In a box from -50 to 50, a caret at the end of a text 160 wide moves the origin to -110.
        // With the caret back at 100 the origin may stay there.
        const double leftmost = std::min(box_.x, box_.right() - layout_.stops.back().x);
        origin_ = {std::clamp(std::clamp(origin_.x, box_.x - at.x, box_.right() - at.x), leftmost, box_.x),
                   -line.height / 2};
    }

    // Starting the blinking afresh keeps the caret lit for a whole interval after each move.
    blink_.cancel();
    caretLit_ = focused();
    if (caretLit_) blink_ = every(kBlink, [this] { caretLit_ = !caretLit_; });
}

void TextField::paintText(Canvas& canvas) const {
    const Transform place = Transform::moving(origin_);
    Drawing marks;
    if (focused()) {
        for (std::size_t i = std::min(caret_, anchor_), end = std::max(caret_, anchor_); i < end;) {
            const TextLayout::Stop& from = layout_.stops[i];
            while (i < end && layout_.stops[i].line == from.line) ++i;
            const Rect& line = layout_.lines[from.line].box;
            // A selection that goes on to another line is marked up to this line's right edge.
            // `to` can lie left of `from` in right-to-left text, hence the minimum and the
            // absolute width.
            const double to = layout_.stops[i].line == from.line ? layout_.stops[i].x : line.right();
            marks.rect({std::min(from.x, to), line.y, std::abs(to - from.x), line.height}, {.fill = selectionColor_});
        }
        const TextLayout::Stop& at = layout_.stops[caret_];
        const Rect& line = layout_.lines[at.line].box;
        if (caretLit_) marks.line({at.x, line.y + 1}, {at.x, line.bottom() - 1}, style_.color, kCaretWidth);
    }
    canvas.draw(marks, place);
    for (const TextLayout::Line& line : layout_.lines) canvas.draw(line.art, place);
}

void TextField::handle(Gesture gesture) {
    if (gesture == Gesture::Press && editable) {
        const std::size_t stop = stopNear(pointer() - origin_);
        const Millis sinceLast = scheduler().now() - std::exchange(lastPress_, scheduler().now());
        // Presses on the same stop at 1000 and 1200 ms select a word; any other press places the
        // caret and starts a drag. lastPress_ begins an hour back, so the first press does not
        // count as a second.
        dragging_ = stop != caret_ || sinceLast > kDoubleClick || sinceLast == 0ms;
        if (dragging_) {
            moveCaret(stop, false);
        } else {
            moveCaret(wordEdge(-1), false);
            moveCaret(wordEdge(1), true);
        }
    }
    Focusable::handle(gesture);
}

void TextField::focusChanged(bool focused) {
    // On losing focus the caret goes to 0, which drops the selection and scrolls back to the
    // beginning.
    moveCaret(focused ? lastStop() : 0, false);
    if (focusMoved_) focusMoved_(focused);
}

void TextField::handleKey(const KeyEvent& event) {
    if (handleMovement(event)) return;
    if (event.key == Key::Backspace || event.key == Key::Delete) {
        const KeyEvent reach{event.key == Key::Delete ? Key::Right : Key::Left, false, event.control, true};
        // With nothing selected, this first selects what the key is to delete: one character, or
        // with Control up to a word's edge. Where there is nothing to reach, the replacement
        // leaves the text as it is and calls no handler.
        if (caret_ == anchor_) handleMovement(reach);
        replaceSelection("");
    } else if (event.key == Key::Enter) {
        // Runs a copy, so the handler can set another one through onEnter() without replacing the
        // function that is running.
        if (entered_ && !event.repeat) Action{entered_}();
    } else if (event.control) {
        handleShortcut(event.key);
    }
}

bool TextField::handleMovement(const KeyEvent& event) {
    const bool collapses = caret_ != anchor_ && !event.shift;
    const TextLayout::Stop& at = layout_.stops[caret_];
    const Rect& line = layout_.lines[at.line].box;
    std::size_t stop = 0;
    switch (event.key) {
        case Key::Left:
            stop = event.control ? wordEdge(-1) : collapses ? std::min(caret_, anchor_) : caret_ - (caret_ > 0);
            break;
        case Key::Right:
            stop = event.control ? wordEdge(1) : collapses ? std::max(caret_, anchor_) : caret_ + (caret_ < lastStop());
            break;
        // Looks just above the line. From the first line this finds the same line again, and the
        // caret stays.
        case Key::Up: stop = stopNear({at.x, line.y - 1}); break;
        case Key::Down: stop = stopNear({at.x, line.bottom() + 1}); break;
        case Key::Home: stop = 0; break;
        case Key::End: stop = lastStop(); break;
        default: return false;
    }
    moveCaret(stop, event.shift);
    return true;
}

void TextField::handleShortcut(Key key) {
    Desktop& desktop = stage().desktop();
    if (key == keyOf('A')) {
        anchor_ = 0;
        moveCaret(lastStop(), true);
    } else if (key == keyOf('V')) {
        replaceSelection(desktop.clipboardText());
    } else if ((key == keyOf('C') || key == keyOf('X')) && caret_ != anchor_ && !rules_.masked) {
        const auto [from, to] = selectedBytes();
        desktop.copyToClipboard(text_.substr(from, to - from));
        if (key == keyOf('X')) replaceSelection("");
    }
}

void TextField::handleText(std::string_view text) {
    // Keys such as Escape can arrive here as a control character. Without this test they would
    // delete the selection and insert nothing.
    if (!text.empty() && !isControl(text)) replaceSelection(text);
}

std::pair<std::size_t, std::size_t> TextField::selectedBytes() const {
    return {byteAt(std::min(caret_, anchor_)), byteAt(std::max(caret_, anchor_))};
}

// The selected characters do not count towards the limit. With a maximum of 5 and "ell" selected
// in "hello", pasting "abcd" counts from 2, takes "abc" and gives "habco". Unwanted characters are
// skipped one by one, so the rest of a paste still goes in.
void TextField::replaceSelection(std::string_view text) {
    const auto [from, to] = selectedBytes();
    std::string head = text_.substr(0, from);
    const std::string tail = text_.substr(to);
    std::size_t count = protocol::utf8::codePoints(head) + protocol::utf8::codePoints(tail);
    for (const std::string_view character : protocol::utf8::codePointsOf(text)) {
        if (count >= rules_.maxCharacters) break;
        const bool unwanted = (!rules_.allowed.empty() && rules_.allowed.find(character) == text.npos) ||
                              rules_.refused.find(character) != text.npos;
        if (isControl(character) || unwanted) continue;
        head += character;
        ++count;
    }

    const bool changed = std::exchange(text_, head + tail) != head + tail;
    layOut();
    // Finds the first stop at or after the end of the inserted text. If its last character joins
    // with the next into one cluster, there is no stop between them and the caret goes behind
    // both.
    std::size_t stop = 0;
    while (stop < lastStop() && byteAt(stop) < head.size()) ++stop;
    moveCaret(stop, false);
    if (changed && changed_) Action{changed_}();
}

}  // namespace pomvale
