/*
 * Small text helpers that work on bytes; replaceAll is built from split and join.
 */
#include "rules/strings.h"

#include <algorithm>

namespace pomvale {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // An empty separator skips the loop, which would otherwise match at 0 forever, and yields the
    // whole text as one field.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::string join(std::span<const std::string> fields, std::string_view separator) {
    std::string text;
    for (const std::string& field : fields) {
        // Comparing addresses finds the first field even when later ones hold equal text.
        if (&field != fields.data()) text += separator;
        text += field;
    }
    return text;
}

// The result is a view into the caller's text, which must outlive it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Matches are taken left to right and inserted text is not searched again: "aaa" with "aa" to "b"
// gives "ba".
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

}  // namespace pomvale
