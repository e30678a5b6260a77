#include "protocol/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace pomvale::protocol::utf8 {
namespace {

struct Measured {
    std::string text;
    std::size_t codePoints;
    std::size_t utf16Units;
    bool valid;
};

TEST(Utf8, MeasuresEachTextInCodePointsAndUtf16UnitsAndTellsWhetherItIsUtf8) {
    const Measured cases[] = {
        {"", 0, 0, true},
        {"dog", 3, 3, true},
        {"\xC3\xA9t\xC3\xA9", 3, 3, true},      // été
        {"\xE2\x82\xAC", 1, 1, true},           // the euro sign
        {"\xF0\x9F\x90\xB6!", 2, 3, true},      // a dog's face, past U+FFFF
        {"\xF4\x8F\xBF\xBF", 1, 2, true},       // U+10FFFF, the last code point
        {"\xEF\xBF\xBF", 1, 1, true},           // U+FFFF
        {"\xED\x9F\xBF", 1, 1, true},           // just below the surrogate halves
        {"\xC0\xAF", 1, 1, false},              // "/" in two bytes
        {"\xE0\x80\xAF", 1, 1, false},          // and in three
        {"\xF0\x80\x80\xAF", 1, 2, false},      // and in four
        {"\xED\xA0\x80", 1, 1, false},          // a surrogate half
        {"\xF4\x90\x80\x80", 1, 2, false},      // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", 1, 1, false},  // a five-byte form
        {"\xF5\x80\x80\x80", 1, 2, false},      // a lead past U+10FFFF
        {"\xFF", 1, 1, false},
        {"\xE2\x28\xA1", 2, 2, false},         // a lead whose next byte continues nothing
        {"ab\xC3", 3, 3, false},               // cut short
        {"\xE2\x82", 1, 1, false},             // cut short inside
        {"\x80\x80x", 1, 1, false},            // continuation bytes with nothing to continue
        {"\xC3(", 2, 2, false},                // a lead without its continuation
        {std::string("a\0b", 3), 3, 3, true},  // a nul is a code point like another
    };
    for (const Measured& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(codePoints(c.text), c.codePoints);
        EXPECT_EQ(utf16Units(c.text), c.utf16Units);
        EXPECT_EQ(isValid(c.text), c.valid);
        if (c.valid) {
            EXPECT_EQ(codePointsOf(c.text).size(), c.codePoints);
        }
    }
}

TEST(Utf8, CutsATextBetweenCodePoints) {
    const std::string text = "a\xC3\xA9\xF0\x9F\x90\xB6z";
    EXPECT_EQ(codePointsOf(text), (std::vector<std::string_view>{"a", "\xC3\xA9", "\xF0\x9F\x90\xB6", "z"}));
    EXPECT_EQ(firstCodePoints(text, 0), "");
    EXPECT_EQ(firstCodePoints(text, 2), "a\xC3\xA9");
    EXPECT_EQ(firstCodePoints(text, 3), "a\xC3\xA9\xF0\x9F\x90\xB6");
    EXPECT_EQ(firstCodePoints(text, 9), text);
    // A broken text is cut where a code point would begin, never inside a continuation.
    EXPECT_EQ(codePointsOf("\x80\x80x\xC3"), (std::vector<std::string_view>{"\x80\x80", "x", "\xC3"}));
}

}  // namespace
}  // namespace pomvale::protocol::utf8
