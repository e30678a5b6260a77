// The room screen itself: entering and leaving, the room's messages, the avatars that come and go, walking to what
// the player presses, the doormen and the hover card over a player.

#include "market/market_screen.h"

#include <algorithm>
#include <cmath>

#include "catalog/outfit_text.h"
#include "figure/poses.h"
#include "market/market.h"
#include "market/market_screen_parts.h"
#include "protocol/rooms/market_bank.h"
#include "shell/game_root.h"

namespace pomvale::market {
namespace {

namespace wire = protocol::market;
using catalog::Pose;
using catalog::market::kFeetHeight;
using catalog::market::MapPoint;
using catalog::market::ObjectType;
using protocol::Integer;
using protocol::Message;
using protocol::Text;
using protocol::Value;
using namespace screen;

// How far, in room units, another player may stand for the hover to offer a trade. It decides the
// tooltip only; the click on the avatar goes to the trade flow without this test.
constexpr double kTradeReach = 220;
// Turns the length of a pose, counted in frames, into the time of a timer.
constexpr double kFramesPerSecond = 30;

/// What each room action sends.
struct SentAction {
    // `name` is what callers and the catalog's object kinds use, and the throttle counts by it;
    // `code` is the message type that goes to the room.
    std::string_view name, code;
};
// The full list of what may go out through `doAction`: a name that is not here is refused there,
// so a new action needs its row first.
constexpr SentAction kSent[] = {
    {"chat", "chat"},         {"run", "runto"},         {"donerun", "pt"},         {"sit", "sit"},
    {"leaveseat", "leavest"}, {"playslots", "pslots"},  {"spinslots", "ssp"},      {"leaveslots", "lslots"},
    {"gobanking", "gbank"},   {"goitembanks", "gib"},   {"leavebanking", "lbank"}, {"bankhelp", "bankhelp"},
    {"pass", "ps"},           {"getup", "getup"},       {"getdown", "getdown"},    {"requesttrade", "reqt"},
    {"canceltrade", "cant"},  {"accepttrade", "acct"},  {"geasture", "geast"},     {"updateitems", "updi"},
    {"locktrade", "lckt"},    {"unlocktrade", "ulckt"}, {"declinetrade", "dect"},  {"consenttrade", "cont"},
    {"offeritem", "oi"},      {"stopoffer", "so"},      {"playracetable", "prt"},  {"placeracebet", "pbet"},
    {"startbid", "sbid"},     {"placebid", "pbid"},
};

/// The values that an object's action carries on arrival.
std::vector<Value> arrivalValues(const catalog::market::RoomObject& object) {
    // The order of the values is part of the message. An object of the default case with number 4
    // at (120, 80) sends 4, 120, 80; a doorman sends just his number, and the four kinds that
    // return an empty list are named by the action alone.
    switch (object.type) {
        case ObjectType::Doorman: return {Integer{object.number}};
        case ObjectType::VipIn:
        case ObjectType::VipOut:
        case ObjectType::RaceTable:
        case ObjectType::BidSpot: return {};
        default: return {Integer{object.number}, whole(object.position.x), whole(object.position.y)};
    }
}

}  // namespace

void Tooltip::setText(const std::string& text) {
    txt.setText(text);
    // Measured after the new text is set, with 6 units of margin on either side. The plate is
    // centred on x 0: a text 48 wide gets a plate of 60, from -30 to 30.
    const double width = txt.size().width + 12;
    bg.drawing = Drawing{}.roundRect({-width / 2, -28, width, 20}, 6, {theme::kPaper, theme::kInk, 1.5});
}

MarketScreen::MarketScreen(Place place, shell::GameRoot& root, Market& market)
    : Screen(std::move(place), root), market_(market) {
    // Listening begins in the constructor rather than in `enter`, on the connection that the
    // market stored just before it showed this screen.
    market_.mrconn.onMessage(*this, [this](const Message& message) { handleMarketMessage(message); });
}

void MarketScreen::enter() {
    // The zero of the room clock: `ctime` counts from here, and the start and end of every walk
    // are times on it.
    starttime = scheduler().now();
    // Hidden until the room says which map it shows.
    room.visible = false;
    // Far larger than any view, so that a press on empty floor still lands on the room and can
    // start a walk.
    room.hitArea = Rect{-100000, -100000, 200000, 200000};
    geastureswindow.visible = privatechat.visible = tooltip.visible = listplayer.visible = false;
    // The card only shows; the pointer stays on the avatar under it.
    listplayer.pointerEnabled = false;
    pointer.visible = false;
    pointer.pointerEnabled = false;
    chatlog.visible = true;
    geasture_catcher.visible = false;

    leaveroom_btn.onClick([this] { market_.leaveRoom(); });
    uibar.chatlog_btn.onClick([this] { chatlog.visible = !chatlog.visible; });
    chatlog.bar.onPress([this] { dragChatLog(); });
    // The handle follows the pointer until it is let go, wherever that is.
    stage().released.connect(*this, [this](const PointerEvent&) {
        // This hears every release on the stage, so one that ends no drag has to be passed over.
        if (!chatlog_dragoffset) return;
        chatlog_dragoffset.reset();
        chatlog.setDragging(false);
    });
    uibar.geastures_btn.onClick([this] { openGeasturesWindow(); });
    uibar.chat_txt.onEnter([this] { sendChat(); });
    uibar.chat_txt.focus();
    // Typing always goes to the chat, whatever was pressed last.
    stage().released.connect(*this, [this](const PointerEvent&) {
        // Only when nothing holds the focus, so that another field the player has just pressed
        // keeps it.
        if (!stage().focus()) uibar.chat_txt.focus();
    });
    geastureswindow.wave_btn.onClick([this] { doGeasture("wave"); });
    geastureswindow.cheer_btn.onClick([this] { doGeasture("cheer"); });
    geastureswindow.sad_btn.onClick([this] { doGeasture("sad"); });
    privatechat.leave_btn.onClick([this] { leavePrivateChat(); });
}

double MarketScreen::ctime() const {
    return static_cast<double>((scheduler().now() - starttime).count());
}

MapPoint MarketScreen::roomPointer() const {
    // Goes through the room's own transform, so the point is right wherever the camera has moved
    // or scaled the room.
    const Point at = room.fromStage(stage().pointerPosition());
    return {at.x, at.y};
}

MapPoint MarketScreen::offsetOf(ObjectType type) const {
    // The offset of map 2 replaces the usual one for banking machines once that map has been
    // built. The dereference relies on map 2 having such an offset in the catalog.
    if (type == ObjectType::Banking && bankingLowered_) return *catalog::market::marketMap(2)->bankingOffset;
    return catalog::market::kindOf(type).offset;
}

bool MarketScreen::doAction(std::string_view name, std::vector<Value> values) {
    // The throttle is asked first but closed only after the message has gone out, so an unknown
    // name or a refused chat line doesn't hold back the next try. "sit" is asked like the rest but
    // never closes it.
    if (!throttle_.admits(name)) return false;
    const auto sent = std::ranges::find(kSent, name, &SentAction::name);
    if (sent == std::end(kSent)) return false;
    if (name == "chat") {
        // A chat line must carry its text as the first value. A missing, empty or differently
        // typed one is refused, and so is any line while `can_chat_time` is still above 0.
        const Text* text = values.empty() ? nullptr : std::get_if<Text>(&values[0]);
        if (!text || text->empty() || can_chat_time > 0) return false;
    }
    send(Message{std::string(sent->code), std::move(values)});
    if (name != "sit") throttle_.close(name);
    return true;
}

void MarketScreen::send(Message message) {
    market_.mrconn.send(std::move(message));
}

// Messages.

RoomPlayerEntry* MarketScreen::entry(Integer id) {
    // The id is clamped so that it fits the map's key, then compared with the key found, so an id
    // out of range can't pass for another player: 3000000000 is looked up as 2147483647 and still
    // gives null. The pointer holds until that player is removed, since a std::map doesn't move
    // its entries.
    const auto found = players_.find(static_cast<int>(std::clamp<Integer>(id, INT32_MIN, INT32_MAX)));
    return found == players_.end() || found->first != id ? nullptr : &found->second;
}

void MarketScreen::handleMarketMessage(const Message& message) {
    const std::string& type = message.type;
    if (type == wire::kJoinedType) {
        if (const auto joined = wire::readJoined(message)) {
            // The own id is set before the players are spawned, because `spawnPlayer` compares
            // with it to leave the own avatar without hover card and trade click.
            myID_ = static_cast<int>(std::clamp<Integer>(joined->ownId, -1, INT32_MAX));
            for (const auto& record : joined->present) spawnPlayer(record);
        }
    } else if (type == wire::kUserJoinedType) {
        if (const auto record = wire::readUserJoined(message)) {
            spawnPlayer(*record);
            // Floor presses and the camera on the own avatar start with the own entry's arrival in
            // this message, which works only if the joined message has named the own id before.
            if (record->id == myID_) initMyPlayer();
        }
    }
    wire::kUserLeft.match(message, [this](Integer id) { removePlayer(id); });
    wire::kMap.match(message, [this](Integer m) { initMap(m); });
    wire::kFocus.match(message, [this](Integer x, Integer y, double scale) {
        // A scale of 0 or less, of 100 or more, or one that is not a number fails this test, and
        // the camera stays as it is.
        if (scale > 0 && scale < 100) focusPoint(static_cast<double>(x), static_cast<double>(y), scale);
    });
    wire::kRunToOf.match(message, [this](Integer id, Integer x, Integer y) { runTo(id, x, y); });
    wire::kForcedRun.match(message, [this](Integer id, Integer x, Integer y) { runTo(id, x, y, true); });
    wire::kPut.match(message, [this](Integer id, Integer x, Integer y) { putPlayer(id, x, y); });
    wire::kSeated.match(message, [this](Integer id, Integer chair) { sitPlayer(id, chair); });
    wire::kDoormanPasses.match(message, [this](Integer n) { doorManHandle(n, Pose::DoormanLetIn); });
    wire::kDoormanBlocks.match(message, [this](Integer n) { doorManHandle(n, Pose::DoormanBlock); });
    wire::kDoormanLetsOut.match(message, [this](Integer n) { doorManHandle(n, Pose::DoormanLetIn); });
    wire::kAlert.match(message, [this](const Text& text) { root.alert(text); });
    wire::kChat.match(message, [this](Integer id, const Text& text) { addChat(id, text); });
    wire::kTableChat.match(message, [this](Integer id, const Text& text) { addPrivateChat(id, text); });
    wire::kGesture.match(
        message, [this](Integer id, const Text& name, Integer x, Integer y) { playerGeasture(id, name, x, y); });
    // Something came into the player's items: what the windows read of the vault is fresh for them.
    protocol::market::bank::kReceivedItem.match(message, [this] { root.wallet.refresh(); });
    wire::kScreenPicture.match(message, [this](Integer id) { screenIDUpdate(id); });
    wire::kAtSlots.match(message, [this](Integer id, Integer n) { atMachine(id, ObjectType::RareSlots, n); });
    wire::kAtBanking.match(message, [this](Integer id, Integer n) { atMachine(id, ObjectType::Banking, n); });
    wire::kAtItemBank.match(message, [this](Integer id, Integer n) { atMachine(id, ObjectType::ItemsStorage, n); });
    wire::kTradeCash.match(message, [this](double balance) { updateBalance(balance); });
    // After the room's own handling: a machine that is taken finds its user there.
    for (RoomMachine* machine : machines_) machine->handle(message);
}

void MarketScreen::updateBalance(double balance) {
    for (RoomMachine* machine : machines_) machine->updateBalance(balance);
}

void MarketScreen::spawnPlayer(const wire::PlayerRecord& record) {
    // A second spawn of an id replaces the first.
    if (entry(record.id)) removePlayer(record.id);
    // Negative ids are turned away because -1 stands for "no own id yet" in `myID_`, and larger
    // ones because they would not survive the cast to int.
    if (record.id < 0 || record.id > INT32_MAX) return;
    const int id = static_cast<int>(record.id);
    // Positions are held to the same 100000 units each way that the room's hit area covers.
    const double x = static_cast<double>(std::clamp<Integer>(record.posX, -100000, 100000));
    const double y = static_cast<double>(std::clamp<Integer>(record.posY, -100000, 100000));
    Avatar& avatar =
        room.band.add<Avatar>("player_" + std::to_string(id), {x, y}, room.labels, room.bubbles, record, root.random);
    // For a player who arrives after map 2 was built; `initMap` turns those who were there before
    // it.
    if (room.map && room.map->number == 2) avatar.face(true);
    // The handlers keep the id and not a pointer to the entry, so each looks the player up anew
    // and copes with one who has gone.
    if (id != myID_) {
        avatar.onOver([this, id] { overPlayer(id); });
        avatar.onOut([this, id] { outPlayer(id); });
        avatar.onClick([this, id] { trade_.requestTrade(id); });
    }
    RoomPlayerEntry& player = players_[id];
    player = RoomPlayerEntry{.mc = avatar, .pdata = record, .to = {x, y}, .start = {x, y}};
}

void MarketScreen::removePlayer(Integer id) {
    RoomPlayerEntry* player = entry(id);
    if (!player) return;
    // Done while the entry still exists, so that the card and tooltip don't stay up for an avatar
    // that is no longer there to be left by the pointer.
    if (highlightedPlayer == id) outPlayer(static_cast<int>(id));
    // A player who goes while at a machine would otherwise leave it marked as taken, and `gotoDo`
    // ignores taken objects.
    if (player->machine) {
        if (auto* clip = room.object(player->machine->type, player->machine->number)) clip->inUse = false;
    }
    player->mc.remove();
    players_.erase(static_cast<int>(id));
}

void MarketScreen::initMap(Integer m) {
    const auto* map = catalog::market::marketMap(static_cast<int>(std::clamp<Integer>(m, -1, 4)));
    room.visible = true;
    // The room is shown even for a number without a map. `room.map` is null then, which is why
    // other methods test it before they use it.
    if (!map) {
        room.map = nullptr;
    } else {
        // The room is built first, because the machines are handed the finished room and the
        // handlers below are put on its new objects.
        room.build(*map, market_.currentSector);
        for (RoomMachine* machine : machines_) machine->build(room);
        loadBoards();
        if (map->number == 1 || map->number == 3) chatlog.visible = false;
        if (map->number == 2) {
            bankingLowered_ = true;
            for (auto& [id, player] : players_) player.mc->face(true);
        }
        for (RoomObjectClip* clip : room.objects) {
            const auto& kind = catalog::market::kindOf(clip->object.type);
            // The taken mark is read at the moment of hovering, so the tooltip shows the machine's
            // present state and not that of the build.
            clip->onOver([this, clip, &kind] { showTooltip(std::string(kind.label), clip->inUse); });
            clip->onOut([this] { hideTooltip(); });
            clip->onClick([this, clip] {
                // Tested at the press, since windows switch map presses on and off during the
                // visit.
                if (map_selectable) gotoDo(*clip);
            });
        }
    }
    // The exchange returns the old value, so the frame step is started by the first map message
    // only; a second start would run the loop twice a frame.
    if (!std::exchange(loopStarted_, true)) eachFrame([this] { loop(); });
}

void MarketScreen::initMyPlayer() {
    room.onPress([this] { stage_click(); });
    viewAvatar_ = myID_;
    viewPoint_.reset();
}

// Plans a walk and returns its length, 0 for an unknown player. The avatar isn't moved here: the
// entry gets both ends of the way and the times of start and arrival. Called during a walk, it
// starts the new one from where the avatar stands now.
int MarketScreen::runTo(Integer id, double x, double y, bool forced) {
    RoomPlayerEntry* player = entry(id);
    if (!player) return 0;
    Avatar& avatar = *player->mc;
    player->state = AvatarState::Walking;
    avatar.face(!(avatar.x < x));
    trade_.avatarTurned(static_cast<int>(id));
    player->start = positionOf(avatar);
    player->to = {x, y};
    player->runstart = ctime();
    // Speed is in units a second and the clock in ms, hence the 1000: a way of twice `kWalkSpeed`
    // takes 2000.
    player->runstop = player->runstart + 1000 * distance(player->start, player->to) / catalog::market::kWalkSpeed;
    player->forcerun = forced;
    // The room has sent the own avatar elsewhere, so the object it was heading for is dropped;
    // otherwise `meDoneRun` could ask for that object's action at the end of the forced walk.
    if (forced && id == myID_) runtarget = nullptr;
    return static_cast<int>(std::lround(player->runstop - player->runstart));
}

// Places a player at once and ends what held them: the chair is forgotten and the machine is given
// free. `to` moves along, so the entry keeps no goal from an earlier walk.
void MarketScreen::putPlayer(Integer id, double x, double y) {
    RoomPlayerEntry* player = entry(id);
    if (!player) return;
    player->state = AvatarState::Idle;
    player->mc->moveTo({x, y});
    player->to = {x, y};
    player->chair = nullptr;
    if (player->machine) {
        if (auto* clip = room.object(player->machine->type, player->machine->number)) clip->inUse = false;
    }
    player->machine = nullptr;
}

void MarketScreen::sitPlayer(Integer id, Integer number) {
    RoomPlayerEntry* player = entry(id);
    // The range is tested before the cast, so a number that doesn't fit an int finds no chair
    // instead of a wrong one.
    RoomObjectClip* chair =
        number < 0 || number > INT32_MAX ? nullptr : room.object(ObjectType::Chair, static_cast<int>(number));
    if (!player || !chair) return;
    player->state = AvatarState::Seated;
    player->mc->face(chair->object.fromBack);
    player->chatstart = 0;
    player->chair = &chair->object;
    if (id == myID_)
        openPrivateChat("Table Chat", "All you write will be visible to people sitting at this table only.");
}

void MarketScreen::atMachine(Integer id, ObjectType type, Integer number) {
    RoomPlayerEntry* player = entry(id);
    RoomObjectClip* machine = number < 0 || number > INT32_MAX ? nullptr : room.object(type, static_cast<int>(number));
    if (!player || !machine) return;
    player->state = AvatarState::AtMachine;
    player->mc->face(true);
    // Kept so that `putPlayer` and `removePlayer` can find the machine again and take its mark
    // away.
    player->machine = &machine->object;
    // Only a slot machine shows that it is taken. The banks carry no mark: anyone may walk up to one, and the room
    // tells whoever finds it taken.
    if (type == ObjectType::RareSlots) machine->inUse = true;
}

void MarketScreen::doorManHandle(Integer n, Pose answer) {
    RoomObjectClip* clip = n < 0 || n > INT32_MAX ? nullptr : room.object(ObjectType::Doorman, static_cast<int>(n));
    if (!clip || !clip->doorman) return;
    figure::Figure& doorman = *clip->doorman;
    doorman.play(answer);
    // Frames to ms: an answer of 45 frames lasts 1500, after which the doorman goes back to his
    // resting pose.
    const Millis length{static_cast<long>(1000 * figure::lengthOf(answer) / kFramesPerSecond)};
    clip->restart();
    clip->after(length, [&doorman] {
        doorman.stop();
        doorman.show(Pose::DoormanRest, 1);
    });
}

// The own player.

void MarketScreen::stage_click() {
    // A floor press counts only while the pointer mark shows and nothing else claims the press: a
    // tooltip means an object or a tradable player lies under the pointer, and those have clicks
    // of their own.
    if (!pointer.visible || tooltip.visible || highlightedPlayer || !map_selectable) return;
    // The player points at the floor where the feet should stand, while an avatar's position lies
    // `kFeetHeight` above its feet. That height is therefore taken off y in the message, but the
    // marker stays at the pressed point.
    const MapPoint at = roomPointer();
    // A press that comes too soon after the last walk is dropped: the avatar goes on to where it went, and the
    // marker stays there with it.
    if (!doAction("run", {whole(at.x), whole(at.y - kFeetHeight)})) return;
    // Reached only when the walk went out. A walk to plain floor has no object to act on at its
    // end.
    runtarget = nullptr;
    room.runtarget.moveTo({std::trunc(at.x), std::trunc(at.y)});
    room.runtarget.visible = true;
    playRoomSound("setwaypoint"_sound, positionOf(room.runtarget));
}

// Starts the way to an object. One that can be used from anywhere acts at once; for the rest only
// the walk is sent here, and `runtarget` remembers the object until `meDoneRun` sends its action.
void MarketScreen::gotoDo(RoomObjectClip& object) {
    if (object.inUse) return;
    room.runtarget.visible = false;
    runtarget = &object;
    const auto& kind = catalog::market::kindOf(object.object.type);
    if (kind.omnipresent) {
        for (RoomMachine* machine : machines_) {
            // A machine that returns false has dealt with the press itself, so neither the
            // machines after it nor the room are asked.
            if (!machine->pressed(object.object)) return;
        }
        doAction(kind.action, {});
        return;
    }
    const MapPoint target = catalog::market::walkTarget(object.object, offsetOf(object.object.type));
    doAction("run", {whole(target.x), whole(target.y)});
}

// Ends the own walk: the room is told where the avatar stopped before it is asked for the object's
// action.
void MarketScreen::meDoneRun() {
    room.runtarget.visible = false;
    const RoomPlayerEntry* me = entry(myID_);
    if (!me) return;
    doAction("donerun", {whole(me->mc->x), whole(me->mc->y)});
    if (!runtarget) return;
    const auto& object = runtarget->object;
    const auto& kind = catalog::market::kindOf(object.type);
    const MapPoint feet{me->mc->x, me->mc->y + kFeetHeight};
    // The reach shrinks with the room's scale: 60 units at scale 1, 35 at 0.5. It is measured from
    // the feet, and a walk that ended too far away sends no action.
    if (kind.anyDistance || distance(feet, object.position) < 50 * room.scaleX + 10)
        doAction(kind.action, arrivalValues(object));
}

void MarketScreen::showTooltip(const std::string& text, bool inUse) {
    // Keeps tooltips away while a window has switched map presses off, as a click would do nothing
    // then.
    if (!map_selectable) return;
    tooltip.setText(text);
    tooltip.inuse_disp.visible = inUse;
    tooltip.moveTo(stage().pointerPosition());
    tooltip.visible = true;
}

void MarketScreen::overPlayer(int id) {
    RoomPlayerEntry* player = entry(id);
    // The own entry may be missing before the own avatar has arrived. The card is shown all the
    // same; only the trade tooltip needs both players and a map.
    const RoomPlayerEntry* me = entry(myID_);
    if (!player) return;
    highlightedPlayer = id;
    player->mc->highlighted = true;
    const wire::PlayerRecord& record = player->pdata;
    listplayer.setup(
        {.fb_name = record.fbname,
         .skin = record.skin,
         .level = static_cast<int>(std::clamp<Integer>(record.level, 0, INT32_MAX)),
         .mp_permissions = static_cast<int>(std::clamp<Integer>(record.mp_permissions, INT32_MIN, INT32_MAX)),
         .mp_id = record.id,
         .outfit = catalog::decodeOutfit(record.outfit),
         .prestige = static_cast<int>(std::clamp<Integer>(record.prestige, 0, INT32_MAX)),
         .fb_uid = record.uid});
    listplayer.visible = true;
    followHoveredPlayer();
    if (!me || !room.map) return;
    const MapPoint feet{player->mc->x, player->mc->y + kFeetHeight};
    const MapPoint ownFeet{me->mc->x, me->mc->y + kFeetHeight};
    if (!room.map->inChillout(feet) && catalog::market::isReachable(*room.map, ownFeet, feet, kTradeReach))
        showTooltip("Trade", false);
}

void MarketScreen::outPlayer(int id) {
    // The player may have gone already, so just the highlight depends on the entry; the hover
    // itself is cleared in any case.
    if (RoomPlayerEntry* player = entry(id)) player->mc->highlighted = false;
    highlightedPlayer.reset();
    listplayer.visible = false;
    hideTooltip();
}

}  // namespace pomvale::market
