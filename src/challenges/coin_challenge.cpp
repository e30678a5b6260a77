#include "challenges/coin_challenge.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "platform/io/encoding.h"
#include "platform/text/markup.h"
#include "rules/numbers.h"
#include "rules/strings.h"

namespace pomvale::challenges {
namespace {

using namespace protocol::challenges;

constexpr std::size_t kReceivedFields = 6;
constexpr std::size_t kSentFields = 8;
/// The server's figure of what a finished challenge moved, after the eight fields of a sent entry.
constexpr std::size_t kPaidField = 8;

std::int64_t integerOf(std::string_view text) {
    return static_cast<std::int64_t>(parseLeadingInteger(text).value_or(0));
}

/// Every piece but the last is an entry: each is followed by the entry mark, and what follows the last mark is not.
std::vector<std::vector<std::string>> entriesOf(std::string_view part, std::size_t fields) {
    std::vector<std::string> pieces = split(part, std::string_view(&kEntryEnd, 1));
    pieces.pop_back();
    std::vector<std::vector<std::string>> entries;
    for (const std::string& piece : pieces) {
        std::vector<std::string> values = split(piece, std::string_view(&kFieldSeparator, 1));
        if (values.size() >= fields) entries.push_back(std::move(values));
    }
    return entries;
}

}  // namespace

std::optional<ChallengeList> readChallengeList(std::string_view answer) {
    if (answer.size() < 3 || answer == kNoAuth) return std::nullopt;
    const std::vector<std::string> parts = split(answer, kPartSeparator);
    ChallengeList list;
    for (const auto& fields : entriesOf(parts[0], kReceivedFields)) {
        list.received.push_back({.id = integerOf(fields[0]),
                                 .uid = fields[1],
                                 .score = integerOf(fields[2]),
                                 .coins = integerOf(fields[3]),
                                 .ts = fields[4],
                                 .type = integerOf(fields[5]) == static_cast<std::int64_t>(ChallengeType::BoxJumps)
                                             ? ChallengeType::BoxJumps
                                             : ChallengeType::Score});
    }
    if (parts.size() > 1) list.sent = parts[1];
    return list;
}

std::vector<Settlement> settle(std::string_view sentPart, int balance) {
    std::vector<Settlement> settled;
    for (const auto& fields : entriesOf(sentPart, kSentFields)) {
        Settlement settlement{.id = integerOf(fields[0])};
        const int stake = std::max(0, toInt(static_cast<double>(integerOf(fields[3]))));
        // The name reaches the news as text, never as markup.
        const std::string name = escapeMarkup(base64Decode(fields[7]).value_or(""));
        const std::int64_t state = integerOf(fields[6]);
        // The server has moved the coins already where it says how many; the game then only shows that figure.
        const std::optional<int> paid =
            fields.size() > kPaidField
                ? std::optional(std::clamp(toInt(static_cast<double>(integerOf(fields[kPaidField]))), 0, stake))
                : std::nullopt;
        if (state == static_cast<std::int64_t>(ChallengeState::Won)) {
            settlement.taken = paid.value_or(std::clamp(stake, 0, std::max(balance, 0)));
            balance -= settlement.taken;
            settlement.news =
                fmt::format("{} won the {} coins challenge!<br>(-{} Coins)", name, stake, settlement.taken);
        } else if (state == static_cast<std::int64_t>(ChallengeState::Lost)) {
            settlement.won = paid.value_or(stake);
            balance += settlement.won;
            settlement.news =
                fmt::format("{} lost the {} coins challenge!<br>(+{} Coins)", name, stake, settlement.won);
        }
        settled.push_back(std::move(settlement));
    }
    return settled;
}

}  // namespace pomvale::challenges
