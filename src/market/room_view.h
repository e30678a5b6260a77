#pragma once

#include <vector>

#include "catalog/market_map.h"
#include "figure/figure.h"
#include "market/boards.h"
#include "platform/display/picture.h"

namespace pomvale::market {

/// One clickable object of the map, named `<type>_<number>` as the room server names it.
class RoomObjectClip : public Picture {
public:
    RoomObjectClip(Place place, const catalog::market::RoomObject& object, Art art);

    const catalog::market::RoomObject& object;
    /// Someone uses it: pressing it does nothing, and its tooltip shows the in-use mark.
    bool inUse = false;
    /// The doorman himself, who answers a press on his rope.
    figure::Figure* doorman = nullptr;
};

/// The room clip: one map's floor and art, and on it the band in which objects and avatars stand in the order of
/// their feet. It is moved and scaled by the camera.
class RoomView : public Node {
public:
    explicit RoomView(Place place) : Node(std::move(place)) {}

    /// Lays out the map afresh; the avatars in the band stay.
    void build(const catalog::market::MarketMap& map, const std::string& sector);

    const catalog::market::MarketMap* map = nullptr;
    /// Behind everything: the floor and the art that is not sorted.
    Node background{at("background")};
    Picture runtarget{at("runtarget"), "market/ui/walk_marker"_art};
    /// Sorted by feet: the objects, the sorted props and the avatars.
    Node band{at("band")};
    /// Over the band: the avatars' names, and over them their bubbles.
    Node labels{at("labels")};
    Node bubbles{at("bubbles")};
    std::vector<RoomObjectClip*> objects;
    /// Sorted props, with the y that sorts them.
    std::vector<Node*> sortedProps;
    /// The ranking boards and the picture screens of the map.
    std::vector<RankingBoard*> boards;
    std::vector<BroadScreen*> screens;

    RoomObjectClip* object(catalog::market::ObjectType type, int number) const;

private:
    std::vector<Ref<Node>> built_;
};

}  // namespace pomvale::market
