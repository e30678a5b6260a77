/*
 * Turns a small markup of font tags, line breaks and entities into runs of text that each have one
 * look, and writes such markup from plain text. The parser eats its input from the front, keeps a
 * stack of looks for nested font tags, and appends each byte under the topmost look. Parsing does
 * not reject input: what it does not understand comes out as literal text.
 */
#include "platform/text/markup.h"

#include <algorithm>

#include "platform/text/text_style.h"
#include "rules/numbers.h"
#include "rules/strings.h"

namespace pomvale {
namespace {

constexpr double kLargestMarkupText = 48;
// Counts both angle brackets. It also bounds the search for '>' at each '<', however long the text
// is.
constexpr std::size_t kLongestTag = 80;
constexpr std::pair<std::string_view, char> kEntities[] = {
    {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};

/// `look` changed by the attributes of a font tag; nothing when one of them is not understood.
std::optional<TextRun> withAttributes(TextRun look, std::string_view attributes) {
    // Values cannot contain spaces, as the split comes before the quotes are dropped. One bad
    // attribute rejects the whole tag, a repeated one overrides the earlier, and size='60' becomes
    // 48.
    for (const std::string& attribute : split(attributes, " ")) {
        if (attribute.empty()) continue;
        const auto fields = split(replaceAll(replaceAll(attribute, "'", ""), "\"", ""), "=");
        if (fields.size() != 2) return std::nullopt;
        if (const auto color = Color::parse(fields[1]); color && fields[0] == "color") {
            look.color = color;
        } else if (const auto backing = Color::parse(fields[1]); backing && fields[0] == "back") {
            look.backing = backing;
        } else if (const auto size = parseNumber(fields[1]); size && fields[0] == "size") {
            look.size = std::clamp(*size, kSmallestText, kLargestMarkupText);
        } else {
            return std::nullopt;
        }
    }
    return look;
}

class Parser {
public:
    std::vector<TextRun> parse(std::string_view markup) {
        while (!markup.empty()) markup.remove_prefix(take(markup));
        // The runs are moved out, so a parser serves for one text.
        return std::move(runs_);
    }

private:
    /// Handles the tag, entity or byte at the start of `rest` and gives its length.
    std::size_t take(std::string_view rest) {
        // Needs a `rest` that is not empty. When a tag is refused, only its '<' is written, and
        // what follows is parsed afresh.
        if (rest[0] == '<') {
            const std::size_t end = rest.substr(0, kLongestTag).find('>');
            if (end != rest.npos && applyTag(lowerCase(rest.substr(1, end - 1)))) return end + 1;
        }
        for (const auto& [entity, letter] : kEntities) {
            // The letter is not scanned again, so "&amp;lt;" yields the text "&lt;".
            if (rest.starts_with(entity)) return write(letter), entity.size();
        }
        write(rest[0]);
        return 1;
    }

    bool applyTag(std::string_view tag) {
        if (tag == "br" || tag == "br/" || tag == "br /") {
            write('\n');
        } else if (tag == "/font" && looks_.size() > 1) {
            // The lowest look is never popped, so `looks_.back()` always exists; a stray closing
            // tag shows as text.
            looks_.pop_back();
        } else if (const auto look =
                       tag.starts_with("font ") ? withAttributes(looks_.back(), tag.substr(5)) : std::nullopt) {
            looks_.push_back(*look);
        } else {
            return false;
        }
        return true;
    }

    void write(char byte) {
        const TextRun& look = looks_.back();
        // A run starts only when a byte arrives under another look, so tags around nothing leave
        // no empty run: "a<font size=20></font>b" gives the single run "ab". Every attribute that
        // a tag can change must be compared here.
        if (runs_.empty() || runs_.back().color != look.color || runs_.back().size != look.size ||
            runs_.back().backing != look.backing)
            runs_.push_back(look);
        runs_.back().text += byte;
    }

    std::vector<TextRun> runs_;
    std::vector<TextRun> looks_{TextRun{}};
};

}  // namespace

std::vector<TextRun> parseMarkup(std::string_view markup) {
    return Parser().parse(markup);
}

std::string escapeMarkup(std::string_view text) {
    // The ampersand goes first, or the "&lt;" made from '<' would become "&amp;lt;".
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string coloredMarkup(std::string_view text, Color color, std::optional<Color> backing) {
    const std::string back = backing ? " back='" + backing->text() + "'" : "";
    // The text is escaped so that tags within it cannot end the colour early.
    return "<font color='" + color.text() + "'" + back + ">" + escapeMarkup(text) + "</font>";
}

}  // namespace pomvale
