/*
 * Turns the service's JSON list of daily challenges into records of plain text, lenient about
 * single entries but not about the list itself.
 */
#include "challenges/daily_challenge.h"

#include "platform/io/json.h"
#include "protocol/web/challenges.h"
#include "rules/numbers.h"

namespace pomvale::challenges {
namespace {

using namespace protocol::challenges;

// Accepts a number as well as a text, so a reward given as 50 or as "50" can be read either way.
// Anything else becomes empty.
std::string textOf(const Json& record, const char* key) {
    const Json value = record[key];
    if (value.isText()) return value.text();
    if (value.isNumber()) return numberText(value.number());
    return "";
}

}  // namespace

std::optional<std::vector<DailyChallenge>> readDailyList(std::string_view text) {
    const Json list = JSONParse(text);
    // Lets a caller tell a bad answer from a day without challenges, which gives an empty vector.
    if (!list.isArray()) return std::nullopt;
    std::vector<DailyChallenge> records;
    for (const Json& record : list.elements()) {
        // A stray element costs only itself: a list of one number and one object gives one record.
        if (!record.isObject()) continue;
        records.push_back({.id = textOf(record, kDailyIdField),
                           .type = textOf(record, kDailyTypeField),
                           .required = textOf(record, kDailyRequiredField),
                           .reward = textOf(record, kDailyRewardField),
                           .reward_name = textOf(record, kDailyRewardNameField)});
    }
    return records;
}

}  // namespace pomvale::challenges
