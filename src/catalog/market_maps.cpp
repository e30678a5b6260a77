// The geometry of the four market-room maps. The drawings follow these numbers and these numbers follow the drawings:
// when an object moves in the art, it moves here. Every object's walk target must keep its feet on the walk area and
// within reach of the object (tests/catalog/market_map_test.cpp checks this).
#include "catalog/market_map.h"

namespace pomvale::catalog::market {
namespace {

using enum ObjectType;

RoomObject chair(int number, double x, double y, int table, bool fromBack = false) {
    return {.type = Chair, .number = number, .position = {x, y}, .fromBack = fromBack, .group = table};
}

RoomObject at(ObjectType type, int number, double x, double y) {
    return {.type = type, .number = number, .position = {x, y}};
}

/// Four chairs around a table at (x, y): two behind it, two in front seen from behind.
void addTable(std::vector<RoomObject>& objects, int table, int firstChair, double x, double y) {
    objects.push_back(chair(firstChair, x - 40, y - 10, table));
    objects.push_back(chair(firstChair + 1, x + 40, y - 10, table));
    objects.push_back(chair(firstChair + 2, x - 40, y + 45, table, true));
    objects.push_back(chair(firstChair + 3, x + 40, y + 45, table, true));
}

/// Map 0: the market hall. Tables in the chillout corner on the left, slot machines on the back wall, the race table
/// in the middle and a lounge behind the doorman at the back right.
MarketMap marketRoom() {
    MarketMap map{.number = 0, .name = "MarketRoom", .width = 1200, .height = 800};
    map.walkArea.shapes = {
        {{40, 330}, {900, 330}, {900, 420}, {1160, 420}, {1160, 770}, {40, 770}},
        {{940, 120}, {1160, 120}, {1160, 380}, {940, 380}},  // the lounge
    };
    map.chilloutArea.shapes = {{{40, 330}, {460, 330}, {460, 770}, {40, 770}}};
    map.fallOffArea.shapes = {{{40, 750}, {1160, 750}, {1160, 800}, {40, 800}}};
    auto& o = map.objects;
    addTable(o, 0, 0, 160, 450);
    addTable(o, 1, 4, 340, 450);
    addTable(o, 2, 8, 160, 620);
    addTable(o, 3, 12, 340, 620);
    for (int i = 0; i < 4; ++i) o.push_back(at(RareSlots, i, 520 + 80 * i, 340));
    o.push_back(at(RareSlots, 4, 980, 140));
    o.push_back(at(RareSlots, 5, 1070, 140));
    o.push_back(at(RaceTable, 0, 700, 600));
    RoomObject doorman = at(Doorman, 0, 1010, 420);
    doorman.leadsTo = {1010, 330};
    doorman.leadsOut = {1010, 480};
    o.push_back(doorman);
    map.spawnPoints = {{250, 560}, {300, 600}, {200, 580}, {360, 700}, {120, 700}, {420, 540}};
    map.cameraMarks = {{kRaceView, {700, 580}}};
    map.props = {
        {kSectorSign, {250, 250}},
        {kScreen1, {620, 220}, true, true},
        {kScreen2, {1080, 300}, true, true},
        {"market/decor/aquarium", {60, 280}, false, true},
        {"market/decor/lamp", {460, 330}, true},
        {"market/decor/lamp", {900, 330}, true},
    };
    return map;
}

/// Map 1: the bank's branch. Banking machines on the ground floor, two more and the lounge on the upper floor, which
/// the stairs lead to.
MarketMap bankAffiliate() {
    MarketMap map{.number = 1, .name = "BankAffiliate", .width = 900, .height = 650};
    map.walkArea.shapes = {
        {{40, 360}, {860, 360}, {860, 620}, {40, 620}},
        {{120, 120}, {780, 120}, {780, 230}, {120, 230}},  // the upper floor
    };
    auto& o = map.objects;
    for (int i = 0; i < 4; ++i) o.push_back(at(Banking, i, 150 + 120 * i, 370));
    o.push_back(at(Banking, 4, 300, 125));
    o.push_back(at(Banking, 5, 420, 125));
    o.push_back(at(Assistant, 0, 640, 430));
    RoomObject up = at(VipIn, 0, 800, 400);
    up.leadsTo = {740, 170};
    o.push_back(up);
    RoomObject down = at(VipOut, 0, 700, 140);
    down.leadsTo = {760, 430};
    o.push_back(down);
    map.spawnPoints = {{300, 540}, {380, 560}, {460, 540}, {540, 560}};
    map.props = {
        {kSectorSign, {120, 300}},
        {kRichestBoard, {600, 290}},
        {"market/decor/vipmachine", {560, 125}, true},
        {"market/decor/lamp", {40, 360}, true},
    };
    return map;
}

/// Map 2: the item bank, one screen wide. Storage machines along the back wall.
MarketMap bankItem() {
    MarketMap map{.number = 2, .name = "BankItem", .width = 600, .height = 450};
    map.walkArea.shapes = {{{30, 150}, {570, 150}, {570, 430}, {30, 430}}};
    map.bankingOffset = MapPoint{14, -9};
    auto& o = map.objects;
    for (int i = 0; i < 4; ++i) o.push_back(at(ItemsStorage, i, 80 + 90 * i, 150));
    o.push_back(at(Banking, 0, 450, 160));
    o.push_back(at(Banking, 1, 520, 160));
    o.push_back(at(Assistant, 0, 300, 300));
    map.spawnPoints = {{200, 360}, {300, 370}, {400, 360}};
    map.props = {{kSectorSign, {300, 70}}, {"market/decor/lamp", {30, 150}, true}};
    return map;
}

/// Map 3: the auction hall. The auction stand at the front, seats for the bidders, the board of top bidders.
MarketMap biddingRoom() {
    MarketMap map{.number = 3, .name = "BiddingRoom", .width = 900, .height = 650};
    map.walkArea.shapes = {{{40, 330}, {860, 330}, {860, 620}, {40, 620}}};
    auto& o = map.objects;
    o.push_back(at(BidSpot, 0, 450, 280));
    for (int i = 0; i < 6; ++i) o.push_back(chair(i, 250 + 80 * i, 440, 0, true));
    for (int i = 0; i < 6; ++i) o.push_back(chair(6 + i, 250 + 80 * i, 520, 1, true));
    map.spawnPoints = {{120, 560}, {780, 560}, {150, 400}, {750, 400}};
    map.cameraMarks = {{kBidView, {450, 320}}};
    map.props = {
        {kSectorSign, {100, 250}},
        {kTopBiddersBoard, {150, 200}},
        {kScreen1, {280, 160}, false, true},
        {kScreen2, {620, 160}, false, true},
    };
    return map;
}

const std::array<MarketMap, kMapCount>& maps() {
    static const std::array<MarketMap, kMapCount> all{marketRoom(), bankAffiliate(), bankItem(), biddingRoom()};
    return all;
}

}  // namespace

const MarketMap* marketMap(int number) {
    if (number < 0 || number >= kMapCount) return nullptr;
    return &maps()[static_cast<std::size_t>(number)];
}

}  // namespace pomvale::catalog::market
