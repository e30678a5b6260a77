/*
 * Listens for Enter on the stage, not on the field, so the handler itself must rule out a hidden
 * field.
 */
#include "troll/chat/chat_field.h"

namespace pomvale::troll {

ChatField::ChatField(Place place, double width, std::string prompt)
    : Input(std::move(place), {.size = {width, 26}, .hint = std::move(prompt), .night = true},
            {.maxCharacters = kLongestLine}) {
    stage().keyDown.connect(*this, [this](const KeyEvent& event) {
        if (event.key != Key::Enter || !shown() || text().empty() || !sent) return;
        // Copied before the field is emptied, so `sent` still gets the line.
        const std::string line = text();
        setText("");
        sent(line);
    });
}

}  // namespace pomvale::troll
