/*
 * Holds a racer for each booked player and turns their state into the lists, joined by semicolons,
 * that the match messages carry. Those present are picked out in join order, and the rankings
 * start from that order, so it settles ties. Building the spawn message also sets the start
 * places, and building the round's message also adds up the scores, so a second scoreRound would
 * count the round twice.
 */
#include "server/rooms/match_field.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "catalog/outfit_text.h"
#include "server/store/player_record.h"

namespace pomvale::server {
namespace {

namespace match = protocol::match;

constexpr int kFirstStartX = 100;
constexpr int kStartGap = 40;
constexpr std::size_t kMaxProfileBytes = 2048;

/// What `field` makes of each entry, joined by ";".
std::string listOf(const auto& entries, auto field) {
    std::string list;
    for (const auto& entry : entries) list += fmt::format("{};", field(entry));
    // Only the last separator goes: 3 and 5 give "3;5", and an empty last entry still keeps its
    // place, as in "a;".
    if (!list.empty()) list.pop_back();
    return list;
}

/// Best first by `merit`. Equals stay in the order they have.
std::vector<Racer*> ranked(std::vector<Racer*> racers, auto merit) {
    std::ranges::stable_sort(racers, std::greater{}, merit);
    return racers;
}

}  // namespace

MatchField::MatchField(const std::vector<Player>& players) {
    // Racers are added only here. The pointers that find and present give out lead into this
    // vector and would dangle if it grew.
    for (const Player& player : players) racers_.push_back({.player = player});
}

Racer* MatchField::find(const Player& player) {
    const auto found = std::ranges::find(racers_, player.id, [](const Racer& racer) { return racer.player.id; });
    return found == racers_.end() ? nullptr : &*found;
}

std::vector<Racer*> MatchField::present() {
    std::vector<Racer*> there;
    for (Racer& racer : racers_) {
        if (racer.present()) there.push_back(&racer);
    }
    std::ranges::sort(there, {}, &Racer::id);
    return there;
}

// Lists everyone booked, come or not, in booking order, so the three lists match entry by entry.
protocol::Message MatchField::joinSuccess(int ownId) const {
    return match::kJoinSuccess(ownId, listOf(racers_, [](const Racer& racer) { return racer.player.userId(); }),
                               listOf(racers_, [](const Racer& racer) { return racer.player.name; }),
                               listOf(racers_, [](const Racer& racer) { return static_cast<int>(racer.presence); }));
}

protocol::Message MatchField::spawnAll(const std::vector<int>& course) {
    const auto starters = present();
    int position = 0;
    // Three starters get 100, 140 and 180. This must come before the lists below, which read
    // startX.
    for (Racer* racer : starters) racer->startX = kFirstStartX + kStartGap * position++;
    return match::kSpawnAll(listOf(starters, [](const Racer* racer) { return racer->id; }),
                            listOf(starters, [](const Racer* racer) { return racer->startX; }),
                            listOf(starters, [](const Racer* racer) { return racer->profile; }),
                            listOf(course, std::identity{}));
}

protocol::Message MatchField::scoreRound(int round) {
    // By the proven runs: a racer without one is behind all who have.
    const auto rows =
        ranked(present(), [](const Racer* racer) { return std::pair(racer->run.proven, racer->allscore); });
    // With four racers the places earn 3, 2, 1 and 0. The ranking is already fixed here, so ties
    // in it went by the allscore of earlier rounds.
    auto points = std::ssize(rows);
    return match::kRoundEnd(round, listOf(rows, [&](Racer* racer) {
                                racer->gamescore += --points;
                                racer->allscore += racer->run.proven.value_or(0);
                                return fmt::format("{}:{}", racer->id, points);
                            }));
}

std::vector<Racer*> MatchField::standings() {
    return ranked(present(), [](const Racer* racer) { return std::pair(racer->gamescore, racer->allscore); });
}

protocol::Message MatchField::endGame() {
    return match::kEndGame(listOf(standings(), [](const Racer* racer) {
        return fmt::format("{}:{}:{}", racer->id, racer->gamescore, racer->allscore);
    }));
}

std::string shoesOf(std::string_view profile) {
    const nlohmann::json clean = nlohmann::json::parse(profile, nullptr, false);
    // Text that does not parse is no object either, and gives no shoes. Indexing a const object
    // needs the key to exist.
    if (!clean.is_object() || !clean.contains("stats")) return {};
    return catalog::outfitOfJson(clean["stats"].value("outfit", nlohmann::json())).shoes;
}

std::string cleanProfile(const Player& player, std::string_view sent) {
    using nlohmann::json;
    // An oversized profile becomes null and so counts as unreadable, which leaves the default
    // look.
    json profile = sent.size() <= kMaxProfileBytes ? json::parse(sent, nullptr, false) : json();
    const bool readable = profile.is_object() && profile["stats"].is_object();
    const PlayerRecord stats = readable ? PlayerRecord(std::move(profile["stats"])) : PlayerRecord();

    std::string skin = stats.text("skin");
    // A semicolon in the skin would split this profile into two entries of the list.
    if (skin.find(';') != std::string::npos) skin.clear();
    return json{{"playername", player.name}, {"stats", {{"skin", skin}, {"outfit", catalog::jsonOf(stats.outfit())}}}}
        .dump();
}

}  // namespace pomvale::server
