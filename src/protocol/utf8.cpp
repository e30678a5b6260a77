/*
 * Measures, cuts and checks UTF-8 text byte by byte. Counting and cutting look only at whether a
 * byte begins a code point, so they work on broken text too, while the validity check follows each
 * sequence from its lead byte and tests every byte after it. The functions keep no state, and the
 * pieces they return are views into the caller's text, which must outlive them.
 */
#include "protocol/utf8.h"

#include <algorithm>

namespace pomvale::protocol::utf8 {
namespace {

/// A lead byte of four: 11110xxx.
bool leadsFour(unsigned char byte) {
    return (byte & 0xF8) == 0xF0;
}

/// The range that the second byte of a sequence must fall in, which depends on its lead (what rules out overlong
/// forms, surrogate halves and code points past U+10FFFF); each later byte is any continuation byte.
struct Sequence {
    // Stays 0 for a byte that cannot lead a sequence.
    std::size_t length = 0;
    unsigned char secondLeast = 0x80;
    unsigned char secondMost = 0xBF;
};

Sequence sequenceOf(unsigned char lead) {
    if (lead < 0x80) return {1};
    // 0xC0 and 0xC1 are left out, as they could only lead overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) return {2};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    // ED 9F BF is U+D7FF, the last code point before the surrogates.
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

}  // namespace

std::size_t codePoints(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, beginsCodePoint));
}

std::size_t utf16Units(std::string_view text) {
    std::size_t units = 0;
    // A lead of four counts in both terms and so adds two; its three continuation bytes add
    // nothing.
    for (const char byte : text) units += beginsCodePoint(byte) + leadsFour(static_cast<unsigned char>(byte));
    return units;
}

std::vector<std::string_view> codePointsOf(std::string_view text) {
    std::vector<std::string_view> list;
    while (!text.empty()) {
        // The search starts at the second byte, so each piece has at least one byte and the loop
        // ends even if the text starts with a continuation byte.
        const auto length =
            static_cast<std::size_t>(std::find_if(text.begin() + 1, text.end(), beginsCodePoint) - text.begin());
        list.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return list;
}

std::string_view firstCodePoints(std::string_view text, std::size_t count) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only beginning bytes use up `count`; the cut falls before the first one past it, never
        // inside a sequence.
        if (beginsCodePoint(text[i]) && count-- == 0) return text.substr(0, i);
    }
    return text;
}

bool isValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Sequence sequence = sequenceOf(static_cast<unsigned char>(text[at]));
        // Checked before the inner loop, which would otherwise read past the end of a text cut off
        // in mid-sequence.
        if (sequence.length == 0 || sequence.length > text.size() - at) return false;
        for (std::size_t next = 1; next < sequence.length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            const bool second = next == 1;
            if (byte < (second ? sequence.secondLeast : 0x80) || byte > (second ? sequence.secondMost : 0xBF))
                return false;
        }
        at += sequence.length;
    }
    return true;
}

}  // namespace pomvale::protocol::utf8
