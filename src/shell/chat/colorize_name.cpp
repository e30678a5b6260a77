/*
 * Walks the name by code points in step with the skin's colour ramp, so a letter of several bytes
 * stays whole and takes one colour.
 */
#include "shell/chat/colorize_name.h"

#include <algorithm>

#include "catalog/name_colours.h"
#include "platform/text/markup.h"
#include "protocol/utf8.h"
#include "ui/theme.h"

namespace pomvale::shell {

std::string colorizeName(std::string_view name, std::string_view skin) {
    const auto ramp = catalog::colorizes(skin);
    if (ramp.empty()) return {};
    std::string markup;
    const std::vector<std::string_view> letters = protocol::utf8::codePointsOf(name);
    for (std::size_t letter = 0; letter < letters.size(); ++letter) {
        std::string piece(letters[letter]);
        if (letter + 1 == letters.size()) piece += ": ";
        // With three colours, the fourth letter and those after it take index 2. The early return
        // for an empty ramp keeps `size() - 1` from wrapping round.
        const Color color = Color::parse(ramp[std::min(letter, ramp.size() - 1)]).value_or(theme::kWhite);
        markup += coloredMarkup(piece, color);
    }
    return markup;
}

}  // namespace pomvale::shell
