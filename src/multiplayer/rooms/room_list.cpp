/*
 * Runs the room list window from its opening to the player's choice. The constructor makes an
 * entry for each lobby zone, wires the buttons, slides the window in and asks for the counts; the
 * zones stay disabled until `got_gamerooms()` has them. Choosing a lobby or a market room covers
 * the list with `loadov` and `loadgr`. A market join then either removes the window through
 * `RoomJoins` or uncovers it with `unfreeze()`.
 */
#include "multiplayer/rooms/room_list.h"

#include "multiplayer/private_room/create_room_window.h"
#include "multiplayer/rooms/room_joins.h"
#include "multiplayer/rooms/zone_art.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

using namespace protocol::lobby;

constexpr Millis kSlideIn = 350ms;
constexpr int kZonesListed = 10;
constexpr std::size_t kZoneColumns = 3;
constexpr Point kFirstZone{-184, -116};
constexpr Size kZonePitch{184, 61};
constexpr double kZoneSpinnerScale = 1.2;

}  // namespace

connecting_mc::connecting_mc(Place place, shell::GameRoot& root, RoomJoins& joins)
    : Window(std::move(place), {.title = "Multiplayer", .size = {574, 426}, .closeName = "close_btn", .cover = true}),
      root_(root),
      joins_(joins),
      market(
          page1.at("", 0, 62), root,
          [this](Point onStage) {
              // Brings the stage point back into the window's own coordinates, in which the
              // spinner is placed.
              loadgr.moveTo(fromStage(onStage));
              loadgr.visible = loadov.visible = true;
          },
          [this](bool joined) { joined ? joins_.arriveElsewhere() : unfreeze(); }) {
    for (std::size_t index = 0; index < kZones.size(); ++index) {
        const Zone& zone = kZones[index];
        // Fills row by row: index 4 gives column 1 and row 1, so "zone5" stands at (-184 + 184,
        // -116 + 61) = (0, -55).
        const std::size_t column = index % kZoneColumns, row = index / kZoneColumns;
        auto& entry = page1.add<RoomEntry>("", kFirstZone + Point{kZonePitch.width * column, kZonePitch.height * row},
                                           "zone" + std::to_string(index + 1), std::string(zone.title),
                                           ZoneArt::of(zone.key).emblem);
        entry.button.onClick([this, &zone] { selectGameRoom(zone); });
        gamerooms[&zone] = &entry;
    }
    close.onPress([this] { joins_.cancelLeave(); });
    createpriv_btn.onClick([this] { root_.open<create_room_mc>("create_room_mc", joins_, create_room_mc::kCreate); });
    joinpriv_btn.onClick([this] { root_.open<create_room_mc>("create_room_mc", joins_, create_room_mc::kJoin); });
    rpg_op.onClick([this] { showPage(2); });
    back_btn.onClick([this] { showPage(1); });
    loadgr.setScale(kZoneSpinnerScale);

    showPage(1);
    unfreeze();
    // Starts beyond the right edge of the stage, to slide in from there.
    x = kStageWidth + box().width;
    tween({{x, kStageCentre.x}}, kSlideIn);
    listGameRooms();
}

void connecting_mc::showPage(int page) {
    page1.visible = page == 1;
    page2.visible = page == 2;
}

void connecting_mc::listGameRooms() {
    root_.client.rooms.listRooms(
        *this, kRoomType, kZonesListed, [this](const auto& rooms) { got_gamerooms(rooms); },
        [this](const net::Error& error) { root_.alert(error.message); });
}

void connecting_mc::got_gamerooms(const std::vector<net::RoomInfo>& rooms) {
    // First, because it resets the counts to 0; zones that the listing leaves out keep that 0 and
    // are open.
    for (const auto& [zone, entry] : gamerooms) entry->enable();
    for (const auto& [id, onlineUsers] : rooms) {
        // Ids that belong to no zone are skipped. The map is keyed by address, so this must be a
        // pointer into `kZones`; `at()` throws for another.
        if (const Zone* zone = zoneOfRoom(id))
            gamerooms.at(zone)->showCount(onlineUsers, std::cmp_greater_equal(onlineUsers, kCapacity));
    }
}

void connecting_mc::selectGameRoom(const Zone& zone) {
    const int permission = root_.account.stats ? root_.account.stats->role : 0;
    // An empty refusal means that the player may enter. Without stats the role counts as 0.
    if (const auto why = zone.refusal(permission, root_.progress.gotAchievement(kProAchievement)); !why.empty())
        return root_.alert(std::string(why));
    loadgr.moveTo(gamerooms.at(&zone)->position());
    loadgr.visible = loadov.visible = true;
    joins_.joinLobby(zone);
}

}  // namespace pomvale::multiplayer
