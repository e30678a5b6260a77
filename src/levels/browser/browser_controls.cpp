/*
 * Draws the browser's choice buttons by their mark and decides when a search text is long enough
 * to count.
 */
#include "levels/browser/browser_controls.h"

#include "protocol/utf8.h"
#include "protocol/web/levels.h"
#include "rules/strings.h"

namespace pomvale::levels {
namespace {

constexpr std::size_t kShortestSearch = 3;

}  // namespace

ChoiceButton::ChoiceButton(Place place, Size size) : Pressable(std::move(place)), box_(Rect::centred(size)) {
    hitArea = box_;
    // Gives the button a drawing before show() is first called. The class is named because a
    // virtual call in a constructor would not reach a subclass.
    ChoiceButton::stateChanged();
}

void ChoiceButton::show(std::string label, Mark mark) {
    bg.mark = mark;
    label_txt.setText(std::move(label));
    label_txt.setStyle(mark == Mark::Plain ? theme::kBody : theme::kBodyLabel);
    stateChanged();
}

void ChoiceButton::stateChanged() {
    const Color color = bg.mark == Mark::Plain    ? theme::kPaper
                        : bg.mark == Mark::Chosen ? theme::kAction
                                                  : theme::kSecond;
    bg.drawing = Drawing().roundRect(box_, box_.height / 2, {faceColor(color), theme::kInk, theme::kOutline});
    bg.y = label_txt.y = faceOffset();
}

SearchField::SearchField(Place place)
    : Input(std::move(place), {.size = kSize}, {.maxCharacters = protocol::levels::kLongestName}) {
    onFocus([this](bool hasFocus) {
        // Leaving the field wipes a text too short to search for. This has to come before the next
        // line, which tests whether the text is empty.
        if (!hasFocus) setText(query());
        placeholder_.visible = lens_.visible = !hasFocus && text().empty();
    });
}

std::string SearchField::query() const {
    // Counts code points, not bytes: two umlauts take four bytes in UTF-8 but are still one short
    // of three.
    return protocol::utf8::codePoints(text()) >= kShortestSearch ? text() : "";
}

std::optional<std::string> SearchField::textContent() const {
    return placeholder_.visible ? placeholder_.text() : text();
}

}  // namespace pomvale::levels
