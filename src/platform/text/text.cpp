/*
 * Lays out the text of a display node on demand and paints it line by line. The setters only store
 * what they are given and drop the cached layout. The next use builds it through fitted(), which
 * shrinks the text first and cuts it only when that is not enough.
 */
#include "platform/text/text.h"

#include "protocol/utf8.h"
#include "rules/numbers.h"
#include "rules/strings.h"

namespace pomvale {
namespace {

/// Shortens `runs` to their first `count` characters and an ellipsis.
std::vector<TextRun> elided(const std::vector<TextRun>& runs, std::size_t count) {
    std::vector<TextRun> kept;
    for (const TextRun& run : runs) {
        kept.push_back({std::string(protocol::utf8::firstCodePoints(run.text, count)), run.color, run.size});
        count -= protocol::utf8::codePoints(kept.back().text);
        if (count == 0) break;
    }
    kept.back().text += "…";
    return kept;
}

// With a width of 100 and a text of size 12 that is 150 wide, the room is 0.66, but the smallest
// scale is 9 / 12 = 0.75, which gives about 112. The room is then 0.88, so of 20 characters 17 are
// tried with an ellipsis.
TextLayout fitted(const std::vector<TextRun>& runs, const TextStyle& style, const TextBox& box) {
    LayoutOptions options{.wrapWidth = box.wrap ? box.width : 0};
    // The share of its present size at which the text would fit.
    const auto room = [&box](const TextLayout& layout) {
        // Smaller letters also change where lines break, so the height does not follow the scale
        // exactly and is lowered by 8% at a time.
        if (box.wrap) return box.height > 0 && layout.size.height > box.height ? 0.92 : 1;
        return box.width > 0 && layout.size.width > box.width ? 0.99 * box.width / layout.size.width : 1;
    };
    TextLayout layout = layOutText(runs, style, options);
    const double smallest = kSmallestText / style.size;
    while (room(layout) < 1 && options.scale > smallest) {
        options.scale = std::max(smallest, options.scale * room(layout));
        layout = layOutText(runs, style, options);
    }
    std::size_t count = 0;
    for (const TextRun& run : runs) count += protocol::utf8::codePoints(run.text);
    while (room(layout) < 1 && count > 0) {
        // The count falls by at least one each round, so the loop ends, at worst with the ellipsis
        // alone.
        count = std::min(count - 1, static_cast<std::size_t>(static_cast<double>(count) * room(layout)));
        layout = layOutText(elided(runs, count), style, options);
    }
    return layout;
}

}  // namespace

Text::Text(Place place, TextStyle style, std::string text, TextBox box)
    : Node(std::move(place)), style_(style), box_(box) {
    setText(std::move(text));
}

void Text::setText(std::string text) {
    setRuns({{.text = std::move(text)}});
}

void Text::setNumber(double value) {
    setText(numberText(value));
}

void Text::setMarkup(std::string_view markup) {
    setRuns(parseMarkup(markup));
}

void Text::setRuns(std::vector<TextRun> runs) {
    // Equal runs keep the layout, so setting the same value again costs no new shaping.
    if (runs == runs_) return;
    runs_ = std::move(runs);
    layout_.reset();
}

std::string Text::text() const {
    std::string plain;
    for (const TextRun& run : runs_) plain += run.text;
    return plain;
}

void Text::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    layout_.reset();
}

void Text::setBox(TextBox box) {
    box_ = box;
    layout_.reset();
}

const TextLayout& Text::layout() const {
    if (!layout_) layout_ = fitted(runs_, style_, box_);
    return *layout_;
}

void Text::paint(Canvas& canvas) const {
    const Transform place = Transform::moving({0, box_.top ? 0 : -layout().size.height / 2});
    for (const TextLayout::Line& line : layout().lines) canvas.draw(line.art, place);
}

}  // namespace pomvale
