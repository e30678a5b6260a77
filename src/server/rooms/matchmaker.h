#pragma once

#include <list>

#include "protocol/rooms/lobby.h"
#include "server/runtime/clock.h"

namespace pomvale::server {

class Room;

/// Puts the searchers of one lobby into groups, counts a ready group down and sends it to its match. Members go by
/// their ids, and a member is either waiting or in one group.
class Matchmaker {
public:
    using MemberId = protocol::Integer;

    explicit Matchmaker(Room& lobby) : lobby_(lobby) {}

    /// Replaces the member's earlier search. False, and without effect, for a member who is in a group.
    bool search(MemberId member, const std::string& gameType);
    /// Ends the wait. A group that has formed meanwhile keeps its member.
    void stopWaiting(MemberId member);
    void ready(MemberId member);
    /// Ends the wait, or takes the member out of its group.
    void leave(MemberId member);

private:
    struct Searcher {
        MemberId id;
        std::string gameType;
    };
    struct Group : protocol::lobby::Group {
        Timer count;
    };

    Group* groupOf(MemberId member);
    Group* openGroup(const std::string& gameType);
    void placeWaiting();
    void addTo(Group& group, MemberId member);
    void countIfReady(Group& group);
    void tick(Group& group, int seconds);
    void startMatch(Group& group);
    void disband(const Group& group);
    void tell(const Group& group, const protocol::Message& message) const;

    Room& lobby_;
    /// Both oldest first.
    std::list<Searcher> waiting_;
    std::list<Group> groups_;
};

}  // namespace pomvale::server
