/*
 * Turns lobby members who search for a game type into groups, and a group whose members are all
 * ready into a match. A search enters waiting_, placeWaiting moves searchers on into groups_, and
 * countIfReady starts the countdown that ends in startMatch. Ids in groups_ must belong to members
 * present in the lobby, since they are looked up there for every message to the group.
 */
#include "server/rooms/matchmaker.h"

#include <algorithm>

#include "protocol/rooms/game_type.h"
#include "server/backend.h"
#include "server/rooms/room.h"
#include "server/runtime/secrets.h"

namespace pomvale::server {
namespace {

using namespace protocol::lobby;

constexpr int kCountdownSeconds = 5;
constexpr std::chrono::seconds kTick{1};
constexpr std::size_t kGroupIdLength = 12;

}  // namespace

bool Matchmaker::search(MemberId member, const std::string& gameType) {
    if (groupOf(member)) return false;
    // An earlier entry left in the list would be found as this member's own partner.
    stopWaiting(member);
    waiting_.push_back({member, gameType});
    placeWaiting();
    return true;
}

void Matchmaker::stopWaiting(MemberId member) {
    waiting_.remove_if([&](const Searcher& searcher) { return searcher.id == member; });
}

void Matchmaker::ready(MemberId member) {
    Group* group = groupOf(member);
    if (!group) return;
    // A repeated press ends here, so it cannot start a second countdown.
    if (std::exchange(std::ranges::find(group->members, member, &GroupMember::id)->ready, true)) return;
    tell(*group, kPlayerReady(member));
    countIfReady(*group);
}

void Matchmaker::leave(MemberId member) {
    stopWaiting(member);
    Group* group = groupOf(member);
    if (!group) return;
    std::erase_if(group->members, [&](const GroupMember& other) { return other.id == member; });
    if (group->members.empty()) return disband(*group);
    // The count has to stop before placeWaiting, because openGroup passes over a group that is
    // counting. Placing comes before countIfReady, so that a newcomer who is not ready yet holds
    // the new count back.
    group->count.cancel();
    tell(*group, kPlayerLeftGroup(member));
    placeWaiting();
    // Nobody can press ready twice, so those who stay are counted down afresh.
    countIfReady(*group);
}

Matchmaker::Group* Matchmaker::groupOf(MemberId member) {
    for (Group& group : groups_) {
        if (std::ranges::count(group.members, member, &GroupMember::id)) return &group;
    }
    return nullptr;
}

Matchmaker::Group* Matchmaker::openGroup(const std::string& gameType) {
    for (Group& group : groups_) {
        if (group.gameType == gameType && group.members.size() < protocol::kMaxRacers && !group.count.waiting())
            return &group;
    }
    return nullptr;
}

void Matchmaker::placeWaiting() {
    // Partners are sought among earlier entries alone. If A and C want one type and B another,
    // waiting in the order A, B, C, then A and B find nobody and stay, while C finds A and both
    // leave the list as a group.
    for (auto searcher = waiting_.begin(); searcher != waiting_.end();) {
        if (Group* open = openGroup(searcher->gameType)) {
            addTo(*open, searcher->id);
        } else if (const auto partner =
                       std::ranges::find(waiting_.begin(), searcher, searcher->gameType, &Searcher::gameType);
                   partner != searcher) {
            groups_.push_back({{randomCode(kGroupIdLength), searcher->gameType, {{partner->id}, {searcher->id}}}, {}});
            tell(groups_.back(), joinGroup(groups_.back()));
            waiting_.erase(partner);
        } else {
            ++searcher;
            continue;
        }
        searcher = waiting_.erase(searcher);
    }
}

void Matchmaker::addTo(Group& group, MemberId member) {
    // Sent before the newcomer is added, so it goes to the earlier members alone.
    tell(group, kPlayerJoinedGroup(member));
    group.members.push_back({member});
    lobby_.memberWithId(member)->send(joinGroup(group));
}

void Matchmaker::countIfReady(Group& group) {
    if (group.members.size() >= protocol::kMinRacers && std::ranges::all_of(group.members, &GroupMember::ready))
        tick(group, kCountdownSeconds);
}

void Matchmaker::tick(Group& group, int seconds) {
    if (seconds == 0) return startMatch(group);
    // From 5, the group is told 5, 4, 3, 2 and 1 a second apart, and the match starts a second
    // after the 1.
    tell(group, kTickGroup(seconds));
    group.count = lobby_.backend().clock.after(kTick, [this, &group, seconds] { tick(group, seconds - 1); });
}

void Matchmaker::startMatch(Group& group) {
    std::vector<Player> racers;
    std::string userIds, names;
    for (const GroupMember& member : group.members) {
        const char* separator = racers.empty() ? "" : ";";
        racers.push_back(lobby_.memberWithId(member.id)->player());
        userIds += separator + racers.back().userId();
        names += separator + racers.back().name;
    }
    // The booking is made before the games are told to join. Disbanding comes last, as it destroys
    // the group that the message is built from.
    lobby_.backend().matches.expect(protocol::publicMatchId(group.id), group.gameType, std::move(racers));
    tell(group, kJoinGame(group.id, group.gameType, userIds, names));
    disband(group);
}

void Matchmaker::disband(const Group& group) {
    groups_.remove_if([&](const Group& other) { return &other == &group; });
}

void Matchmaker::tell(const Group& group, const protocol::Message& message) const {
    for (const GroupMember& member : group.members) lobby_.memberWithId(member.id)->send(message);
}

}  // namespace pomvale::server
