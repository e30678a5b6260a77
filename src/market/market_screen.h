#pragma once

#include <map>
#include <optional>

#include "market/action_throttle.h"
#include "market/auction/auction_stand.h"
#include "market/auction/bidding_window.h"
#include "market/avatar.h"
#include "market/bank/bank_options.h"
#include "market/bank/banking_window.h"
#include "market/bank/machine_reels.h"
#include "market/bank/slot_window.h"
#include "market/bank/trade_cash.h"
#include "market/race/race_results.h"
#include "market/race/race_track.h"
#include "market/race/race_window.h"
#include "market/room_controls.h"
#include "market/room_view.h"
#include "market/trade/trade_flow.h"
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

/// The walkable market room on the root's frame 3: the room clip with the players' avatars, and the bar, logs and
/// windows around it. The room server decides; this screen shows, and asks through `doAction`.
class MarketScreen : public shell::Screen {
public:
    MarketScreen(Place place, shell::GameRoot& root, Market& market);

    void enter() override;

    /// Every room action goes out here, through the 200 ms throttle.
    /// False when nothing went out: the throttle held it back, or a chat line was refused.
    bool doAction(std::string_view name, std::vector<protocol::Value> values = {});

    const std::map<int, RoomPlayerEntry>& players() const { return players_; }
    int myID() const { return myID_; }

private:
    friend class trade::TradeFlow;

    // Messages.
    void handleMarketMessage(const protocol::Message& message);
    RoomPlayerEntry* entry(protocol::Integer id);
    void spawnPlayer(const protocol::market::PlayerRecord& record);
    void removePlayer(protocol::Integer id);
    void initMap(protocol::Integer m);
    void initMyPlayer();
    int runTo(protocol::Integer id, double x, double y, bool forced = false);
    void putPlayer(protocol::Integer id, double x, double y);
    void sitPlayer(protocol::Integer id, protocol::Integer chair);
    void atMachine(protocol::Integer id, catalog::market::ObjectType type, protocol::Integer number);
    void doorManHandle(protocol::Integer n, catalog::Pose answer);
    void addChat(protocol::Integer id, const std::string& text);
    void addPrivateChat(protocol::Integer id, const std::string& text);
    void playerGeasture(protocol::Integer id, std::string_view name, protocol::Integer x = 0, protocol::Integer y = 0);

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
    void openPrivateChat(const std::string& title, const std::string& intro);
    void leavePrivateChat();
    void closePrivateChat();
    void normalizeView();

    // The slot machines (market_screen_slots.cpp).
    void wireSlots();
    void handleSlotMessage(const protocol::Message& message);
    /// Puts the lever, reels and light on every slot machine of the map.
    void buildSlotMachines();
    void openSlotsWindow(int machine);
    void closeSlotsWindow();

    // The race table (market_screen_race.cpp).
    void wireRace();
    void buildRaceTable();
    void handleRaceMessage(const protocol::Message& message);
    void openRacetable();
    void leaveRacetable();
    /// While the race is watched, the avatars that stand before the table let the horses show through them.
    void seeThroughToTrack();
    void showRaceResults(const std::array<double, 4>& pots, int horse, double stake, double payout);
    void closeRaceResults();
    /// The room's word of the trade cash, which the slot, race and bidding windows show.
    void updateBalance(double balance);
    /// Sounds from a place in the room: louder the nearer it is to the camera's target, none while there is none.
    std::optional<catalog::market::MapPoint> cameraTarget() const;
    std::optional<Playback> soundTransform(catalog::market::MapPoint at, double factor = 1) const;
    void playRoomSound(const SoundName& name, catalog::market::MapPoint at);

    // The auction stand (market_screen_auction.cpp).
    void wireAuction();
    void buildAuctionStand();
    void handleAuctionMessage(const protocol::Message& message);
    /// False when the window is open already: then nothing is asked of the room.
    bool openBidding();
    void closeBiddingWindow();
    std::string bidderName(protocol::Integer id);

    // The boards and the picture screens (market_screen_boards.cpp).
    void loadBoards();
    void screenIDUpdate(protocol::Integer id);

    // The banking machines (market_screen_bank.cpp).
    void wireBank();
    void wireBankOptions();
    void handleBankMessage(const protocol::Message& message);
    void openBankingWindow();
    void leaveBanking();
    void focusPoint(double x, double y, double scale);
    void showTooltip(const std::string& text, bool inUse);
    void hideTooltip() { tooltip.visible = false; }
    void overPlayer(int id);
    void wentArea(const std::string& area);
    void showOfferItem();
    void stopOfferItem();
    void selectOfferItem();
    void removeOfferItem();
    void itemSelected(const std::string& id);
    void itemRemoved();
    void outPlayer(int id);
    /// The hover card keeps over the hovered avatar's head, wherever the camera takes it.
    void followHoveredPlayer();
    /// The chat log's handle is taken: from now until it is let go, it follows the pointer.
    void dragChatLog();

    double ctime() const;
    catalog::market::MapPoint roomPointer() const;
    catalog::market::MapPoint offsetOf(catalog::market::ObjectType type) const;
    bool inMap(catalog::market::MapPoint point) const { return room.map && room.map->inMap(point); }
    double barTop() const { return uibar.y; }

    Market& market_;
    ActionThrottle throttle_{*this};
    std::map<int, RoomPlayerEntry> players_;
    int myID_ = -1;
    bool map_selectable = true;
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
    std::optional<std::string> offer_item;
    Life geastureRelease_;
    /// The picture that the room's screens show, once the room has named one.
    std::optional<protocol::Integer> screenId_;
    /// From the pointer to the chat log's handle while the handle is dragged.
    std::optional<Point> chatlog_dragoffset;
    Scope screenRequest_{scheduler()};

    RoomView room{at("room")};
    ChatLogPanel chatlog{at("chatlog", 596, 4)};
    Node geasture_catcher{at("geasture_catcher")};
    GestureWindow geastureswindow{at("geastureswindow", 300, 520)};
    PrivateChatPanel privatechat{at("privatechat", 300, 540)};
    OfferPanel offer_disp{at("offer_disp", -60, 200)};
    RoomBar uibar{at("uibar", 300, 450 - kBarHeight)};
    Picture pointer{at("pointer"), "market/ui/pointer"_art};
    /// The card of the other player under the pointer, which floats over the avatar's head.
    shell::listplayer_mc listplayer{at("listplayer"), root, kHoverCardWidth};
    Tooltip tooltip{at("tooltip")};
    /// The reels on each slot machine's face, by the machine's number.
    std::map<int, Ref<MachineReels>> machineReels_;
    SlotWindow rareslotswindow{at("rareslotswindow", 300, 450 + 80)};
    BankOptionsWindow bankoptions{at("bankoptions", 300, 215)};
    BankingWindow bankingscreen{at("bankingscreen", 300, 225)};
    Timer bankingOpen_;
    RaceTableWindow horseracewindow{at("horseracewindow", 300, 450 + 110)};
    RaceInfoPanel raceinfo{at("raceinfo", 520, 80)};
    Ref<RaceTrack> racetable_;
    Ref<RaceResultsPanel> raceres;
    std::array<int, 4> raceWinOrder{0, 1, 2, 3};
    /// Where the camera looks while the race window is open: the focused horse once a race has run.
    catalog::market::MapPoint rtview_;
    bool raceView_ = false;
    /// Some avatars may be see-through, and are made whole again once the race is no longer watched.
    bool seeingThrough_ = false;
    bool betPlaced_ = false;
    /// The race of this round was shown, so its results may come.
    bool raceRun_ = false;
    BiddingWindow biddingwindow{at("biddingwindow", 300, 450 + 60)};
    Ref<AuctionStand> bidspot_;
    /// The standing bid, which a new one must beat.
    long long bid_amount = 0;
    bool inbidding = false;
    /// The own bid stands.
    bool bidIsPlaced = false;
    ui::Button leaveroom_btn{at("leaveroom_btn", 40, 18), "Leave", {.size = {64, 26}, .color = theme::kSecond}};
    /// Its windows lie above the rest of the screen.
    trade::TradeFlow trade_{*this};
};

}  // namespace pomvale::market
