#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "catalog/market_map.h"
#include "market/avatar.h"
#include "market/room_view.h"

namespace pomvale::bench {

/// Dressed players who walk from one spawn point of a market map to another at the speed of the game, and the depth
/// order that the room's step gives them among its props and objects: the crowd of the market frame benchmarks.
class WalkingCrowd {
public:
    WalkingCrowd(market::RoomView& room, int count, Random& random) : room_(room) {
        const auto& spawns = room.map->spawnPoints;
        const char* hats[] = {"sombrero", "fez", "crown", "cap"};
        for (int id = 0; id < count; ++id) {
            const protocol::market::PlayerRecord record{.id = id,
                                                        .fbname = "walker" + std::to_string(id),
                                                        .skin = "blue",
                                                        .outfit = std::string("hat=") + hats[id % 4] + "&back=wings",
                                                        .level = 5};
            const auto start = spawns[static_cast<std::size_t>(id) % spawns.size()];
            market::Avatar& avatar = room.band.add<market::Avatar>("player_" + std::to_string(id), {start.x, start.y},
                                                                   room.labels, room.bubbles, record, random);
            walkers_.push_back({&avatar, static_cast<std::size_t>(id) + 1, 0});
        }
    }

    /// One frame's steps of every walker, then the room's depth order.
    void step() {
        const auto& spawns = room_.map->spawnPoints;
        for (Walker& walker : walkers_) {
            const auto goal = spawns[walker.goal % spawns.size()];
            const double dx = goal.x - walker.avatar->x, dy = goal.y - walker.avatar->y;
            const double left = std::hypot(dx, dy);
            if (left < kStepPerFrame) {
                walker.goal += 3;
                continue;
            }
            walker.avatar->face(dx < 0);
            walker.avatar->moveTo(
                {walker.avatar->x + dx / left * kStepPerFrame, walker.avatar->y + dy / left * kStepPerFrame});
            walker.avatar->show(catalog::Pose::Walk, ++walker.frame);
            walker.avatar->placeLabels();
        }
        std::vector<std::pair<double, Node*>> band;
        for (Node* prop : room_.sortedProps) band.emplace_back(prop->y, prop);
        for (market::RoomObjectClip* object : room_.objects) band.emplace_back(object->y, object);
        for (const Walker& walker : walkers_) band.emplace_back(walker.avatar->y + kFeetBelow, walker.avatar);
        std::ranges::stable_sort(band, {}, &std::pair<double, Node*>::first);
        for (std::size_t i = 0; i < band.size(); ++i) band[i].second->setDepth(i);
    }

    const market::Avatar& first() const { return *walkers_.front().avatar; }

private:
    static constexpr double kStepPerFrame = catalog::market::kWalkSpeed / 30;
    /// From an avatar's origin down to its feet, by which it sorts.
    static constexpr double kFeetBelow = 22;

    struct Walker {
        market::Avatar* avatar;
        std::size_t goal;
        int frame;
    };

    market::RoomView& room_;
    std::vector<Walker> walkers_;
};

}  // namespace pomvale::bench
