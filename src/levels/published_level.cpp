/*
 * Reads a published level from JSON and turns its wins and fails into percentages.
 */
#include "levels/published_level.h"

#include "protocol/web/levels.h"
#include "rules/numbers.h"

namespace pomvale::levels {
namespace {

constexpr double kRunsForARate = 30;

std::string shareOf(double part, double rest) {
    // This also keeps the division below from meeting a sum of 0. The counts come in as doubles,
    // so adding them cannot overflow an int.
    if (part + rest < kRunsForARate) return "?";
    // Scaling by 1000 before rounding keeps one decimal: 10 of 30 gives 333.3, then 333, then
    // 33.3%.
    return numberText(roundHalfUp(std::clamp(part / (part + rest), 0.0, 1.0) * 1000) / 10) + "%";
}

}  // namespace

PublishedLevel PublishedLevel::fromJson(const Json& json) {
    using namespace protocol::levels;
    return {.id = json[kIdField].integer(),
            .name = json[kNameField].text(),
            .desc = json[kDescriptionField].text(),
            .ts = json[kPublishedField].number(),
            .likes = json[kLikesField].integer(),
            .dislikes = json[kDislikesField].integer(),
            .wins = json[kWinsField].integer(),
            .fails = json[kFailsField].integer(),
            .creator = json[kCreatorField].text()};
}

std::string PublishedLevel::failRate() const {
    return shareOf(fails, wins);
}

std::string PublishedLevel::winRate() const {
    return shareOf(wins, fails);
}

}  // namespace pomvale::levels
