/*
 * Works out a shift from the page's numbered stamps, and applies it to a token one character at a
 * time within a given alphabet.
 */
#include "shell/start/page_token.h"

#include <cmath>

#include "rules/numbers.h"

namespace pomvale::shell {
namespace {

constexpr int kStampCount = 25;
constexpr double kWrap = 0x1p32;

}  // namespace

std::uint32_t getTokenStamp(const PageParameters& page) {
    std::uint32_t sum = 0;
    for (int n = 0; n < kStampCount; ++n) {
        const std::string stamp = page.text("stamp" + std::to_string(n));
        if (stamp.empty()) continue;
        const auto value = parseLeadingInteger(stamp);
        // `fmod` brings the number within 2^32 either way before the casts, and the unsigned sum
        // wraps: 4294967301 counts as 5.
        sum = value ? sum + static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(*value, kWrap))) : 0;
    }
    return sum;
}

std::string decodeToken(std::string_view text, std::int32_t shift, std::string_view tchars) {
    std::string token;
    for (const char character : text) {
        const std::size_t index = tchars.find(character);
        // An empty alphabet ends here too, before its size could become a divisor of zero.
        if (index == tchars.npos) return "";
        // With the alphabet "abcd" and a shift of 6, 'c' has index 2, and 8 % 4 gives 'a'.
        const std::int64_t shifted = (static_cast<std::int64_t>(index) + shift) % std::ssize(tchars);
        if (shifted >= 0) token += tchars[static_cast<std::size_t>(shifted)];
    }
    return token;
}

}  // namespace pomvale::shell
