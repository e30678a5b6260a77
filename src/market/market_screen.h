#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "market/action_throttle.h"
#include "market/auction/auction_desk.h"
#include "market/avatar.h"
#include "market/bank/banking.h"
#include "market/bank/slot_machines.h"
#include "market/race/horse_race.h"
#include "market/room_controls.h"
#include "market/room_view.h"
#include "market/trade/trade_flow.h"
#include "market/walking_offers.h"
#include "shell/players/player_row.h"
#include "shell/screen.h"

namespace pomvale::market {

class Market;

/// What an avatar is doing, which decides its pose each frame.
enum class AvatarState { Idle, Walking, Seated, AtMachine, Gesture };

/// One player of the room, by the room's id.
struct RoomPlayerEntry {
    Ref<Avatar> mc;
    protocol::market::PlayerRecord pdata;
    AvatarState state = AvatarState::Idle;
    catalog::market::MapPoint to, start;
    /// Room clock, in ms.
    double runstart = 0, runstop = 0;
    bool forcerun = false;
    std::string chat;
    double chatstart = 0;
    const catalog::market::RoomObject* chair = nullptr;
    const catalog::market::RoomObject* machine = nullptr;
    std::optional<std::string> offer_item;
    catalog::Pose gesture = catalog::Pose::Stand;
    int frame = 1;
};

/// The walkable market room on the root's frame 3: the room clip with the players' avatars, the camera, the chat,
/// and the bar, logs and windows around it, with one machine for each of the room's games and services (see
/// `RoomMachine`). The room server decides; this screen shows, and asks through `doAction`.
class MarketScreen : public shell::Screen {
public:
    MarketScreen(Place place, shell::GameRoot& root, Market& market);

    void enter() override;

    /// Every room action goes out here, through the 200 ms throttle.
    /// False when nothing went out: the throttle held it back, or a chat line was refused.
    bool doAction(std::string_view name, std::vector<protocol::Value> values = {});
    /// Sends at once, past the throttle: for a change that must reach the room before the action that follows it.
    void send(protocol::Message message);

    const std::map<int, RoomPlayerEntry>& players() const { return players_; }
    int myID() const { return myID_; }

    // What the machines use of the room.

    RoomPlayerEntry* entry(protocol::Integer id);
    RoomView& roomView() { return room; }
    ChatLogPanel& chatLog() { return chatlog; }
    double barTop() const { return uibar.y; }
    bool inMap(catalog::market::MapPoint point) const { return room.map && room.map->inMap(point); }
    /// Map presses walk the own avatar and reach the room objects. Off while a window of the room is open.
    bool map_selectable = true;
    void putPlayer(protocol::Integer id, double x, double y);
    /// The walk's length, in ms.
    int runTo(protocol::Integer id, double x, double y, bool forced = false);
    void playerGeasture(protocol::Integer id, std::string_view name, protocol::Integer x = 0, protocol::Integer y = 0);
    void openPrivateChat(const std::string& title, const std::string& intro);
    void closePrivateChat();
    /// The camera leaves the own avatar for a point of the room, at a scale.
    void focusPoint(double x, double y, double scale);
    /// The camera follows a point of the room that moves, at the scale it has.
    void lookAt(catalog::market::MapPoint point) { viewPoint_ = point; }
    /// The camera back on the own avatar at scale 1, and map presses on.
    void normalizeView();
    /// The room's leave button; a window that covers the room has one of its own.
    void showLeaveButton(bool shown) { leaveroom_btn.visible = shown; }
    /// The leave button stands in the top left corner, or just right of `left` while a window stands there.
    void keepLeaveButtonRightOf(double left) {
        leaveroom_btn.x = std::max(kLeaveCorner.x, left + kLeaveGap + kLeaveSize.width / 2);
    }
    /// Sounds from a place in the room: louder the nearer it is to the camera's target, none while there is none.
    std::optional<Playback> soundTransform(catalog::market::MapPoint at, double factor = 1) const;
    void playRoomSound(const SoundName& name, catalog::market::MapPoint at);

private:
    // Messages.
    void handleMarketMessage(const protocol::Message& message);
    void spawnPlayer(const protocol::market::PlayerRecord& record);
    void removePlayer(protocol::Integer id);
    void initMap(protocol::Integer m);
    void initMyPlayer();
    void sitPlayer(protocol::Integer id, protocol::Integer chair);
    void atMachine(protocol::Integer id, catalog::market::ObjectType type, protocol::Integer number);
    void doorManHandle(protocol::Integer n, catalog::Pose answer);
    void addChat(protocol::Integer id, const std::string& text);
    void addPrivateChat(protocol::Integer id, const std::string& text);
    /// The room's word of the trade cash, which the machines' windows show.
    void updateBalance(double balance);

    // The per-frame step.
    void loop();
    void calculatePlayers();
    void fadeBubble(RoomPlayerEntry& player);
    /// Names and bubbles over their avatars, none covering another.
    void placeLabels();
    void updateView();
    void orderObjects();
    void updateUI();

    // The own player.
    void stage_click();
    void gotoDo(RoomObjectClip& object);
    void meDoneRun();
    void meDoneGeasture() { map_selectable = !trade_.holdsMap(); }
    void sendChat();
    void tickCanChat();
    void openGeasturesWindow();
    void closeGeastureWindow();
    void doGeasture(std::string_view name);
    void leavePrivateChat();

    // The boards and the picture screens (market_screen_boards.cpp).
    void loadBoards();
    void screenIDUpdate(protocol::Integer id);

    void showTooltip(const std::string& text, bool inUse);
    void hideTooltip() { tooltip.visible = false; }
    void overPlayer(int id);
    void outPlayer(int id);
    /// The hover card keeps over the hovered avatar's head, wherever the camera takes it.
    void followHoveredPlayer();
    /// The chat log's handle is taken: from now until it is let go, it follows the pointer.
    void dragChatLog();

    double ctime() const;
    catalog::market::MapPoint roomPointer() const;
    catalog::market::MapPoint offsetOf(catalog::market::ObjectType type) const;
    std::optional<catalog::market::MapPoint> cameraTarget() const;

    Market& market_;
    ActionThrottle throttle_{*this};
    std::map<int, RoomPlayerEntry> players_;
    int myID_ = -1;
    bool loopStarted_ = false;
    /// The banking machines of the item bank keep their users elsewhere, for the rest of the visit.
    bool bankingLowered_ = false;
    Millis starttime{};
    int can_chat_time = 0;
    Timer chatTick_;
    std::optional<int> highlightedPlayer;
    /// What the camera follows: an avatar's id, or a point of the room.
    std::optional<int> viewAvatar_;
    std::optional<catalog::market::MapPoint> viewPoint_;
    double viewscale = 1;
    /// The object that the own walk heads for.
    RoomObjectClip* runtarget = nullptr;
    int areacheck_counter = 0;
    std::string c_area = "chillout";
    bool privateChatOpen_ = false;
    Life geastureRelease_;
    /// The picture that the room's screens show, once the room has named one.
    std::optional<protocol::Integer> screenId_;
    /// From the pointer to the chat log's handle while the handle is dragged.
    std::optional<Point> chatlog_dragoffset;
    Scope screenRequest_{scheduler()};

    // In the order in which they lie, the lowest first.
    RoomView room{at("room")};
    ChatLogPanel chatlog{at("chatlog", 596, 4)};
    Node geasture_catcher{at("geasture_catcher")};
    GestureWindow geastureswindow{at("geastureswindow", 300, 520)};
    PrivateChatPanel privatechat{at("privatechat", 300, 540)};
    WalkingOffers offers_{*this, root};
    RoomBar uibar{at("uibar", 300, 450 - kBarHeight)};
    Picture pointer{at("pointer"), "market/ui/pointer"_art};
    /// The card of the other player under the pointer, which floats over the avatar's head.
    shell::listplayer_mc listplayer{at("listplayer"), root, kHoverCardWidth};
    Tooltip tooltip{at("tooltip")};
    SlotMachines slots_{*this, root};
    Banking bank_{*this, root, market_};
    HorseRace race_{*this, root};
    AuctionDesk auction_{*this, root};
    static constexpr Point kLeaveCorner{40, 18};
    static constexpr Size kLeaveSize{64, 26};
    static constexpr double kLeaveGap = 8;
    ui::Button leaveroom_btn{at("leaveroom_btn", kLeaveCorner), "Leave", {.size = kLeaveSize, .color = theme::kSecond}};
    trade::TradeFlow trade_{*this, root};
    /// Every message, frame and map goes to each, in this order.
    std::array<RoomMachine*, 6> machines_{&offers_, &slots_, &race_, &auction_, &trade_, &bank_};
};

}  // namespace pomvale::market
