#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/color.h"

// The game's markup: <font color='#RRGGBB' size='12' back='#RRGGBB'>, </font>, <br>, and the entities &lt; &gt; &amp;
// &quot; &apos;. `back` lays a plate of that colour behind the letters. Anything else shows as it is written.
namespace pomvale {

/// A stretch of plain text in one colour and size. What it leaves unset comes from the text's style.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    std::optional<double> size;
    /// A plate behind the letters, for a colour that its ground would not let be read.
    std::optional<Color> backing;

    bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> parseMarkup(std::string_view markup);
/// Markup that shows `text` as it is. Every text from another player passes through here.
std::string escapeMarkup(std::string_view text);
/// Markup that shows the plain `text` in a colour, on a plate of `backing` if given.
std::string coloredMarkup(std::string_view text, Color color, std::optional<Color> backing = {});

}  // namespace pomvale
