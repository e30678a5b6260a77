#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

/// The ways that the game and the server measure a UTF-8 text, each by its own name, and whether a text is UTF-8.
/// A text from outside may be broken. The counts then take every byte that does not continue a sequence as the
/// start of one, so that they never fail and never count a byte twice; `isValid` says whether to trust the text.
namespace pomvale::protocol::utf8 {

/// Whether `byte` begins a code point, that is, is no continuation byte (10xxxxxx).
constexpr bool beginsCodePoint(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The code points: what a player counts as letters.
std::size_t codePoints(std::string_view text);
/// The UTF-16 units, in which some limits count: a code point past U+FFFF, four bytes in UTF-8, takes two.
std::size_t utf16Units(std::string_view text);
/// The text cut into its code points.
std::vector<std::string_view> codePointsOf(std::string_view text);
/// The first `count` code points of the text, or all of it where it has no more.
std::string_view firstCodePoints(std::string_view text, std::size_t count);

/// Whether the text is well-formed UTF-8: each code point in its shortest form, no surrogate halves, nothing past
/// U+10FFFF.
bool isValid(std::string_view text);

}  // namespace pomvale::protocol::utf8
