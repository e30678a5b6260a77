/*
 * Writes stacks of items as one text and reads them back. Decoding refuses nothing: it splits at
 * semicolons, then at colons, and puts 0 or an empty item where a part is missing, so a decoded
 * stack may hold any quantity from 0 up and any item.
 */
#include "protocol/rooms/market_trade.h"

#include <cctype>
#include <limits>

namespace pomvale::protocol::market::trade {
namespace {

/// The fields of `text` between `separator`s, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator) {
    // There is at least one field, even for an empty text, so callers may read the first
    // unchecked.
    std::vector<std::string_view> fields;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        fields.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return fields;
        from = at + 1;
    }
}

/// The leading whole number, held to what an Integer holds; 0 when the field does not start with a digit.
Integer leadingNumber(std::string_view field) {
    Integer value = 0;
    for (const char c : field) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        const int digit = c - '0';
        // Tested before multiplying, so that the value never overflows. Were the maximum 127, a
        // value of 12 could still take the digit 7, but 8 would return 127.
        if (value > (std::numeric_limits<Integer>::max() - digit) / 10) return std::numeric_limits<Integer>::max();
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace

std::string encodeStacks(const Stacks& stacks) {
    std::string text;
    for (const Stack& stack : stacks) {
        if (!text.empty()) text += ';';
        text += std::to_string(stack.quantity) + ':' + stack.item;
    }
    return text;
}

Stacks decodeStacks(std::string_view text) {
    Stacks stacks;
    if (text.size() < 2) return stacks;
    // A trailing semicolon counts: "3:halo;" gives 3 of "halo" and then a stack of 0 with an empty
    // item.
    for (const std::string_view piece : split(text, ';')) {
        const auto fields = split(piece, ':');
        stacks.push_back({leadingNumber(fields[0]), fields.size() > 1 ? std::string(fields[1]) : std::string()});
    }
    return stacks;
}

}  // namespace pomvale::protocol::market::trade
