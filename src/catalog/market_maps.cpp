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

/// A table for two at (x, y), with a chair to either side: the left one faces right, the right one left.
void addTable(MarketMap& map, int table, int firstChair, double x, double y) {
    map.objects.push_back(chair(firstChair, x - 18, y - 5, table));
    map.objects.push_back(chair(firstChair + 1, x + 18, y - 5, table, true));
    map.props.push_back({"market/objects/table", {x, y}, true});
}

void addProps(MarketMap& map, std::string_view art, std::initializer_list<MapPoint> places, bool sorted = true) {
    for (const MapPoint place : places) map.props.push_back({art, place, sorted});
}

/// Map 0: the market square under the orchard. Tables on the lawn on the left, where players chill; slot machines at
/// the games booth of the stalls; the race table on the paving; a terrace behind the doorman at the back right.
MarketMap marketRoom() {
    MarketMap map{.number = 0, .name = "MarketRoom", .width = 1200, .height = 800};
    map.walkArea.shapes = {
        {{30, 338}, {925, 338}, {925, 420}, {1175, 420}, {1175, 775}, {30, 775}},
        {{950, 150}, {1175, 150}, {1175, 392}, {950, 392}},  // the terrace
    };
    map.chilloutArea.shapes = {{{30, 338}, {470, 338}, {470, 775}, {30, 775}}};
    map.fallOffArea.shapes = {{{30, 755}, {1175, 755}, {1175, 800}, {30, 800}}};
    auto& o = map.objects;
    int table = 0;
    for (const double y : {450, 585, 720})
        for (const double x : {100, 235, 370}) addTable(map, table, 2 * table, x, y), ++table;
    for (int i = 0; i < 4; ++i) o.push_back(at(RareSlots, i, 540 + 70 * i, 340));
    o.push_back(at(RareSlots, 4, 985, 156));
    o.push_back(at(RareSlots, 5, 1075, 156));
    o.push_back(at(RaceTable, 0, 720, 600));
    RoomObject doorman = at(Doorman, 0, 1010, 418);
    doorman.leadsTo = {1010, 340};
    doorman.leadsOut = {1010, 490};
    o.push_back(doorman);
    map.spawnPoints = {{167, 495}, {560, 420},  {302, 630}, {860, 470}, {167, 630}, {640, 720}, {302, 495}, {760, 430},
                       {167, 740}, {1080, 520}, {302, 740}, {560, 690}, {640, 470}, {860, 600}, {1100, 680}};
    map.cameraMarks = {{kRaceView, {720, 575}}};
    map.props.insert(map.props.begin(), {
                                            {kSectorSign, {250, 252}},
                                            {kScreen1, {680, 222}, true, true},
                                            {kScreen2, {1062, 74}, true, true},
                                        });
    addProps(map, "market/decor/lamp", {{470, 338}, {926, 340}, {1160, 160}});
    addProps(map, "market/decor/orange_tree", {{500, 770}, {905, 770}, {1175, 560}, {962, 162}});
    addProps(map, "market/decor/fruit_crate", {{862, 348}, {890, 356}, {20, 345}, {1150, 470}});
    addProps(map, "market/decor/fountain", {{960, 660}});
    addProps(map, "market/decor/bench", {{620, 760}, {800, 760}, {1100, 760}});
    addProps(map, "market/decor/railing", {{940, 426}, {975, 426}, {1052, 426}, {1092, 426}, {1135, 426}});
    return map;
}

/// Map 1: the bank's branch. Cash machines along the hall's back wall, two more and the banker's machine on the
/// gallery above, which the lifts join.
MarketMap bankAffiliate() {
    MarketMap map{.number = 1, .name = "BankAffiliate", .width = 900, .height = 650};
    map.walkArea.shapes = {
        {{30, 400}, {870, 400}, {870, 625}, {30, 625}},
        {{110, 150}, {790, 150}, {790, 232}, {110, 232}},  // the gallery
    };
    auto& o = map.objects;
    for (int i = 0; i < 4; ++i) o.push_back(at(Banking, i, 180 + 105 * i, 372));
    o.push_back(at(Banking, 4, 300, 122));
    o.push_back(at(Banking, 5, 420, 122));
    o.push_back(at(Assistant, 0, 720, 440));
    RoomObject up = at(VipIn, 0, 830, 405);
    up.leadsTo = {740, 180};
    o.push_back(up);
    RoomObject down = at(VipOut, 0, 700, 150);
    down.leadsTo = {760, 440};
    o.push_back(down);
    map.spawnPoints = {{250, 450}, {450, 450}, {350, 500}, {650, 540}, {550, 500},
                       {300, 560}, {750, 520}, {500, 560}, {150, 500}, {800, 580}};
    map.props = {
        {kSectorSign, {110, 282}},
        {kRichestBoard, {685, 331}},
        {"market/decor/vipmachine", {560, 152}, true},
        {"market/decor/aquarium", {85, 396}, false, true},
    };
    addProps(map, "market/decor/lamp", {{135, 404}, {555, 404}, {240, 154}, {640, 154}});
    addProps(map, "market/decor/orange_tree", {{870, 630}, {30, 630}, {130, 154}, {780, 154}});
    addProps(map, "market/decor/bench", {{190, 236}, {520, 236}});
    for (double x = 110; x < 790; x += 40) map.props.push_back({"market/decor/railing", {x, 244}, true});
    return map;
}

/// Map 2: the item bank, one screen wide: item safes along the back wall beside the vault, two tellers' counters.
MarketMap bankItem() {
    MarketMap map{.number = 2, .name = "BankItem", .width = 600, .height = 450};
    map.walkArea.shapes = {{{25, 162}, {575, 162}, {575, 432}, {25, 432}}};
    map.bankingOffset = MapPoint{14, -9};
    auto& o = map.objects;
    for (int i = 0; i < 4; ++i) o.push_back(at(ItemsStorage, i, 55 + 70 * i, 152));
    o.push_back(at(Banking, 0, 455, 168));
    o.push_back(at(Banking, 1, 535, 168));
    o.push_back(at(Assistant, 0, 300, 300));
    map.spawnPoints = {{120, 330}, {420, 330}, {200, 370}, {480, 380}, {300, 400}, {120, 400}, {520, 300}, {80, 250}};
    map.props = {{kSectorSign, {370, 40}}};
    addProps(map, "market/decor/lamp", {{20, 164}, {585, 164}});
    addProps(map, "market/decor/orange_tree", {{30, 445}, {575, 445}});
    return map;
}

/// Map 3: the auction hall. The auction stand on the stage at the back, two blocks of seats facing the aisle, the
/// board of top bidders.
MarketMap biddingRoom() {
    MarketMap map{.number = 3, .name = "BiddingRoom", .width = 900, .height = 650};
    map.walkArea.shapes = {{{30, 338}, {870, 338}, {870, 625}, {30, 625}}};
    auto& o = map.objects;
    o.push_back(at(BidSpot, 0, 450, 318));
    int number = 0;
    for (const double y : {430, 500, 570}) {
        for (const double x : {180, 240, 300}) o.push_back(chair(number++, x, y, 0));
        for (const double x : {600, 660, 720}) o.push_back(chair(number++, x, y, 1, true));
    }
    map.spawnPoints = {{450, 400}, {100, 420}, {800, 420}, {450, 470}, {100, 520},
                       {800, 520}, {450, 540}, {130, 380}, {770, 380}, {450, 600}};
    map.cameraMarks = {{kBidView, {450, 330}}};
    map.props = {
        {kSectorSign, {770, 236}},
        {kTopBiddersBoard, {130, 300}},
        {kScreen1, {250, 150}, true, true},
        {kScreen2, {650, 150}, true, true},
        {"market/decor/wreath", {366, 302}},
        {"market/decor/wreath", {534, 302}},
        {"market/decor/flame", {366, 302}, false, true},
        {"market/decor/flame", {534, 302}, false, true},
    };
    addProps(map, "market/decor/lamp", {{30, 340}, {870, 340}});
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
