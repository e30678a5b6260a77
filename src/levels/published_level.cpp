#include "levels/published_level.h"

#include "platform/core/numbers.h"

namespace pomvale::levels {
namespace {

constexpr double kRunsForARate = 30;

std::string shareOf(double part, double rest) {
    if (part + rest < kRunsForARate) return "?";
    return numberText(roundHalfUp(std::clamp(part / (part + rest), 0.0, 1.0) * 1000) / 10) + "%";
}

}  // namespace

PublishedLevel PublishedLevel::fromJson(const Json& json) {
    return {.id = json["id"].integer(),
            .name = json["name"].text(),
            .desc = json["desc"].text(),
            .ts = json["ts"].number(),
            .likes = json["likes"].integer(),
            .dislikes = json["dislikes"].integer(),
            .wins = json["wins"].integer(),
            .fails = json["fails"].integer(),
            .creator = json["creator"].text()};
}

std::string PublishedLevel::failRate() const {
    return shareOf(fails, wins);
}

std::string PublishedLevel::winRate() const {
    return shareOf(wins, fails);
}

}  // namespace pomvale::levels
