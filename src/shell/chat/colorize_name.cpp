#include "shell/chat/colorize_name.h"

#include <algorithm>

#include "catalog/name_colours.h"
#include "platform/text/markup.h"

namespace pomvale::shell {

std::string colorizeName(std::string_view name, std::string_view skin) {
    const auto ramp = catalog::colorizes(skin);
    if (ramp.empty()) return {};
    std::string markup;
    std::size_t letter = 0;
    for (std::size_t at = 0; at < name.size(); ++letter) {
        // One letter is one UTF-8 sequence.
        std::size_t end = at + 1;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
        std::string piece(name.substr(at, end - at));
        if (end == name.size()) piece += ": ";
        const Color color = Color::parse(ramp[std::min(letter, ramp.size() - 1)]).value_or(Color{0xFFFFFF});
        markup += coloredMarkup(piece, color);
        at = end;
    }
    return markup;
}

}  // namespace pomvale::shell
