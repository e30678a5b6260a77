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

/// The depth order that the room's step gives the avatars among its props and objects: by their feet, 22 below them.
inline void orderByFeet(market::RoomView& room, const std::vector<market::Avatar*>& avatars) {
    constexpr double kFeetBelow = 22;
    std::vector<std::pair<double, Node*>> band;
    for (Node* prop : room.sortedProps) band.emplace_back(prop->y, prop);
    for (market::RoomObjectClip* object : room.objects) band.emplace_back(object->y, object);
    for (market::Avatar* avatar : avatars) band.emplace_back(avatar->y + kFeetBelow, avatar);
    std::ranges::stable_sort(band, {}, &std::pair<double, Node*>::first);
    for (std::size_t i = 0; i < band.size(); ++i) band[i].second->setDepth(i);
}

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
            avatars_.push_back(&avatar);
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
        orderByFeet(room_, avatars_);
    }

    const market::Avatar& first() const { return *walkers_.front().avatar; }

private:
    static constexpr double kStepPerFrame = catalog::market::kWalkSpeed / 30;

    struct Walker {
        market::Avatar* avatar;
        std::size_t goal;
        int frame;
    };

    market::RoomView& room_;
    std::vector<Walker> walkers_;
    std::vector<market::Avatar*> avatars_;
};

/// Players who stand about the spawn points of a market map, each in an outfit of its own, swaying as idle players do:
/// every one goes through fifty looks that no other shares.
class StandingCrowd {
public:
    StandingCrowd(market::RoomView& room, int count, Random& random) {
        const auto& spawns = room.map->spawnPoints;
        const char* hats[] = {"afro", "anon", "ballhat", "baseballhat", "battlehelmet", "sombrero", "fez", "crown"};
        const char* glasses[] = {"angry", "assistant", "blackeyes", "cool", "crazy"};
        for (int id = 0; id < count; ++id) {
            const auto index = static_cast<std::size_t>(id);
            const protocol::market::PlayerRecord record{
                .id = id,
                .fbname = "idler" + std::to_string(id),
                .skin = "blue",
                .outfit = std::string("hat=") + hats[index % 8] + "&glasses=" + glasses[index / 8 % 5] + "&back=wings",
                .level = 5};
            // Those who share a spawn point stand side by side.
            const auto spawn = spawns[index % spawns.size()];
            const Point at{spawn.x + kApart * static_cast<double>(index / spawns.size()), spawn.y};
            market::Avatar& avatar = room.band.add<market::Avatar>("player_" + std::to_string(id), at, room.labels,
                                                                   room.bubbles, record, random);
            avatar.face(id % 2 == 1);
            avatars_.push_back(&avatar);
        }
        orderByFeet(room, avatars_);
    }

    /// One frame of every idler's sway; each starts at a frame of its own.
    void step() {
        ++frame_;
        for (std::size_t i = 0; i < avatars_.size(); ++i)
            avatars_[i]->show(catalog::Pose::Stand, frame_ + static_cast<int>(i));
    }

    const market::Avatar& first() const { return *avatars_.front(); }

private:
    static constexpr double kApart = 40;

    std::vector<market::Avatar*> avatars_;
    int frame_ = 0;
};

}  // namespace pomvale::bench
