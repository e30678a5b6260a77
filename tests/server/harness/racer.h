#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "protocol/rooms/match.h"
#include "rules/sim/race/proof.h"
#include "rules/strings.h"
#include "server/harness/client.h"

namespace pomvale::server::test {

/// What a racer's game learns of a match from the room, to run and prove its rounds as a game does.
class Racer {
public:
    using Integer = protocol::Integer;

    /// Takes in what the room said, and returns it without the tickets, which come with every round.
    Messages sift(Messages heard) {
        using namespace protocol::match;
        std::erase_if(heard, [&](const protocol::Message& message) {
            kJoinSuccess.match(message, [&](Integer id, auto&&...) { start_.mp_id = static_cast<unsigned>(id); });
            kSpawnAll.match(message, [&](const auto& ids, const auto& xs, const auto& profiles, const auto& course) {
                spawn(ids, xs, profiles, course);
            });
            return kRaceTicket.match(message, [&](Integer id, const std::string& seed) {
                ticket_ = id;
                start_.seed = std::stoull(seed);
            });
        });
        return heard;
    }

    /// A run of `frames` frames a thirtieth of a second apart, with no key pressed, and what it scores.
    std::pair<sim::RaceProof, int> run(int frames) const {
        sim::RaceProof proof;
        for (int frame = 1; frame <= frames; ++frame) proof.steps.push_back({.at = sim::Millis(frame * 1000 / 30)});
        return {proof, sim::replay(proof, start_).score};
    }

    Integer ticket() const { return ticket_; }
    const sim::RaceStart& start() const { return start_; }

private:
    void spawn(const std::string& ids, const std::string& xs, const std::string& profiles, const std::string& course) {
        const auto idList = split(ids, ";"), xList = split(xs, ";"), profileList = split(profiles, ";");
        start_.course.clear();
        for (const std::string& group : split(course, ";")) start_.course.push_back(std::stoul(group));
        for (std::size_t i = 0; i < idList.size(); ++i) {
            const auto id = static_cast<unsigned>(std::stoul(idList[i]));
            const double x = std::stod(xList.at(i));
            if (id == start_.mp_id) {
                start_.x = x;
                continue;
            }
            const auto profile = nlohmann::json::parse(profileList.at(i), nullptr, false);
            const auto shoes = profile.is_object() ? profile["stats"]["outfit"].value("shoes", "") : "";
            start_.rivals.push_back({id, x, shoes});
        }
    }

    sim::RaceStart start_;
    Integer ticket_ = 0;
};

}  // namespace pomvale::server::test
