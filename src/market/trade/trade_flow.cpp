/*
 * Runs a face-to-face trade from the first request to the close, driven by the room's messages in
 * handle() and by the player's clicks. The message that establishes a trade settles the partner,
 * the own window and the own trade id, and the windows open once the asker's run is over. After
 * that, clicks mostly send actions, and locks and the hand-over are shown when the room reports
 * them. Player ids name avatars, while trade ids say only asker or accepter; the two must not be
 * mixed. Delayed steps go through steps_, so that tradeClosed() can drop them together.
 */
#include "market/trade/trade_flow.h"

#include <cmath>
#include <utility>

#include "market/market.h"
#include "market/market_screen.h"
#include "shell/game_root.h"

namespace pomvale::market::trade {
namespace {

using namespace protocol::market::trade;
using catalog::market::kFeetHeight;
using catalog::market::MapPoint;
using protocol::Integer;
using protocol::Message;
using protocol::Text;

constexpr Millis kCameraDelay = 500ms;
constexpr double kTradeScale = 3;
constexpr Millis kSlideIn = 300ms, kSlideOut = 200ms, kSlideDelay = 100ms;
constexpr Millis kSwitchDelay = 200ms, kGiveDelay = 210ms;
// The success frame comes 150 ms after the message and the handshake at 800 ms. The close is
// counted from the handshake, so it falls at 1800 ms.
constexpr Millis kSuccessFrameDelay = 150ms, kShakeDelay = 800ms, kCloseDelay = 1000ms;
constexpr double kBubbleHeight = -64;

// Refuses what does not fit an int, because a plain cast could turn it into the id of some other
// player.
std::optional<int> idOf(Integer value) {
    if (value < 0 || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

/// +1 for an avatar that faces right, -1 for one that faces left.
int facingOf(const Avatar& avatar) {
    return avatar.facesLeft() ? -1 : 1;
}

// Goes byte by byte. The step through unsigned char is needed because std::toupper is undefined
// for a negative char.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TradeFlow::TradeFlow(MarketScreen& screen, shell::GameRoot& root)
    : RoomMachine(screen), screen_(screen), root_(root), steps_(screen.scheduler()) {
    for (tradeside_w_639* side : {&tradewindow1, &tradewindow2}) {
        side->visible = false;
        // Each window gets the opposite one as the source of the pictures it shows after the
        // switch.
        tradeside_w_639* other = side == &tradewindow1 ? &tradewindow2 : &tradewindow1;
        side->setHost(SideWindowHost{
            .updateTradeItems = [this](const Stacks& stacks) { updateTradeItems(stacks); },
            .lockTrade = [this] { lockTrade(); },
            .unlockTrade = [this] { unlockTrade(); },
            // On the room screen, so that a trade that ends takes its open picker along.
            .pickItem =
                [this](auto answer) {
                    if (!root_.features.items.pickOwnItemOn) return;
                    // A second press replaces the picker that is still open instead of laying
                    // another over it.
                    picker_.remove();
                    picker_ = root_.features.items.pickOwnItemOn(screen_, "Choose an item to trade", std::move(answer));
                },
            .vaultCount =
                [&root](std::string_view id) { return static_cast<int>(std::ranges::count(root.wallet.items(), id)); },
            .otherItems = [other] { return other->itemlist(); },
            .play = [&root](SoundName sound) { root.sounds.play(sound); },
        });
    }
    reqwindow.visible = dealwindow.visible = false;
    reqwindow.cancel_btn.onClick([this] { cancelTradeRequest(); });
    dealwindow.accept_btn.onClick([this] { giveConsent(); });
    dealwindow.decline_btn.onClick([this] { declineConsent(); });
}

void TradeFlow::handle(const Message& message) {
    kRequested.match(message, [this](Integer id) { playerRequestTrade(id); });
    if (kRequestSent.read(message)) tradeReqSent();
    if (kCancelled.read(message)) tradeCancelled();
    kEstablished.match(message, [this](Integer accepter, Integer requester, Integer x, Integer y) {
        tradeEstablished(accepter, requester, x, y);
    });
    kItemsOf.match(message, [this](Integer id, const Text& text) { tradeItemsUpdated(id, text); });
    kLocked.match(message, [this](Integer id) {
        if (auto* side = windowOf(id)) side->lock();
    });
    kUnlocked.match(message, [this](Integer id) {
        if (auto* side = windowOf(id)) side->unlock();
    });
    if (kAskConsent.read(message)) askForConsent();
    if (kNoConsent.read(message)) noTradeConsent();
    if (kExecute.read(message)) tradeExecute();
    kTakeItems.match(message, [this](Integer id) { takeTradeItems(id); });
    if (kSwitch.read(message)) switchTradeItems();
    kGiveItems.match(message, [this](Integer id) { giveTradeItems(id); });
    // A refund slides back the player's own pictures only.
    if (kRefund.read(message)) giveTradeItems(myTradeID);
    if (kSucceeded.read(message)) tradeSuccess();
    kFailed.match(message, [this](const Text& text) { tradeFail(text); });
    kShake.match(message, [this](Integer a, Integer b) {
        // The player's own handshake is played by hideDealWindow(), so the room's report of it is
        // passed over and does not play twice.
        if (a != screen_.myID() && b != screen_.myID()) shakeHands(a, b);
    });
}

std::string TradeFlow::fullName(int id) const {
    const auto found = screen_.players().find(id);
    return found == screen_.players().end() ? std::string() : found->second.pdata.fbname;
}

std::string TradeFlow::firstName(int id) const {
    const std::string name = fullName(id);
    // Without a space find() gives npos and the whole name is returned; an unknown player gives an
    // empty string.
    return name.substr(0, name.find(' '));
}

tradeside_w_639* TradeFlow::windowOf(Integer tradeId) {
    // Without the test of both trade ids, an unknown id would fall through to the partner's
    // window. Callers have to expect null, also when no trade is on.
    if (!intrade_ || (tradeId != kAsker && tradeId != kAccepter)) return nullptr;
    return &window(tradeId == myTradeID ? myTradeSide : getPartnerSide());
}

// Asking and being asked.

void TradeFlow::requestTrade(int id) {
    const RoomPlayerEntry* me = screen_.entry(screen_.myID());
    const RoomPlayerEntry* other = screen_.entry(id);
    const auto* map = screen_.roomView().map;
    if (!me || !other || !map) return;
    const MapPoint feet{other->mc->x, other->mc->y + kFeetHeight};
    const MapPoint ownFeet{me->mc->x, me->mc->y + kFeetHeight};
    // The rules are checked on the feet, not on the avatars' origins. A request that breaks one
    // ends here without a word to the room.
    if (map->inChillout(feet) || map->inChillout(ownFeet) ||
        !catalog::market::isReachable(*map, ownFeet, feet, kAskReach))
        return;
    tradereq_id = id;
    screen_.doAction("requesttrade", {Integer{id}});
}

// The waiting window opens on the room's confirmation and not on the click, and the map stays
// closed to clicks while the request stands.
void TradeFlow::tradeReqSent() {
    screen_.map_selectable = false;
    requestingtrade = true;
    openReqWindow();
}

void TradeFlow::openReqWindow() {
    reqwindow.req_txt.setText("Waiting for " + (tradereq_id ? firstName(*tradereq_id) : std::string()) +
                              " to accept...");
    reqwindow.visible = true;
    reqwindow.toFront();
    reqwindow.y = -reqwindow.box().height;
    reqwindow.tween({{reqwindow.y, screen_.barTop() - reqwindow.box().height / 2 - 4}}, kSlideIn);
}

// It came in from above and leaves through the bottom edge; it is hidden only when the slide is
// done.
void TradeFlow::closeReqWindow() {
    reqwindow.tween({{reqwindow.y, kStageHeight + reqwindow.box().height}}, kSlideOut,
                    {.done = [this] { reqwindow.visible = false; }});
}

// Serves the cancel button and also tradeCancelled(), when the player's own request is the one
// called off.
void TradeFlow::cancelTradeRequest() {
    tradereq_id.reset();
    closeReqWindow();
    screen_.map_selectable = true;
    requestingtrade = false;
    screen_.doAction("canceltrade");
}

void TradeFlow::playerRequestTrade(Integer value) {
    const auto id = idOf(value);
    RoomPlayerEntry* asker = id ? screen_.entry(*id) : nullptr;
    if (!asker) return;
    // One bubble at a time: a newer request takes the place of the one before. The bubble is a
    // child of the asker's avatar and so moves along with it.
    hideBubble();
    reqtrade_id = *id;
    auto& bubble = asker->mc->add<requestbubble_1376>("request_disp", {0, kBubbleHeight});
    bubble.face(asker->mc->facesLeft() ? -1 : 1);
    bubble.accept_btn.onClick([this] { acceptTradeRequest(); });
    bubble.decline_btn.onClick([this] { declineTradeRequest(); });
    request_disp = bubble;
}

void TradeFlow::avatarTurned(int id) {
    if (request_disp && reqtrade_id == id) {
        if (const RoomPlayerEntry* asker = screen_.entry(id)) request_disp->face(asker->mc->facesLeft() ? -1 : 1);
    }
}

void TradeFlow::hideBubble() {
    request_disp.remove();
    // Emptying the reference is what makes avatarTurned() pass over a bubble that is gone.
    request_disp = {};
}

void TradeFlow::acceptTradeRequest() {
    const RoomPlayerEntry* me = screen_.entry(screen_.myID());
    if (!me) return;
    screen_.map_selectable = false;
    // Remembers that the map was closed for this answer, so that playerCancelRequest() reopens it
    // only if it was. The position sent is cut toward zero: 212.7 goes out as 212.
    accepted_ = true;
    hideBubble();
    screen_.doAction("accepttrade",
                     {static_cast<Integer>(std::trunc(me->mc->x)), static_cast<Integer>(std::trunc(me->mc->y))});
}

void TradeFlow::declineTradeRequest() {
    hideBubble();
    reqtrade_id.reset();
    screen_.doAction("canceltrade");
}

void TradeFlow::playerCancelRequest() {
    hideBubble();
    reqtrade_id.reset();
    // An accepted request that the room calls off gives the map back.
    if (std::exchange(accepted_, false)) screen_.map_selectable = true;
}

void TradeFlow::tradeCancelled() {
    // One message serves three cases, and the state tells which: a running trade closes, a waiting
    // request of the player's own is withdrawn, and otherwise the bubble of another's request
    // goes.
    if (intrade_) {
        tradeClosed();
    } else if (tradereq_id) {
        cancelTradeRequest();
    } else {
        playerCancelRequest();
    }
}

// Meeting.

void TradeFlow::tradeEstablished(Integer accepterValue, Integer requesterValue, Integer x, Integer y) {
    const auto accepterId = idOf(accepterValue), requesterId = idOf(requesterValue);
    RoomPlayerEntry* accepter = accepterId ? screen_.entry(*accepterId) : nullptr;
    if (!accepter || !requesterId || !screen_.entry(*requesterId)) return;
    // Bounds the coordinates before they are used as positions.
    const double ax = static_cast<double>(std::clamp<Integer>(x, -100000, 100000));
    const double ay = static_cast<double>(std::clamp<Integer>(y, -100000, 100000));
    screen_.putPlayer(*accepterId, ax, ay);
    // The accepter is put on the spot and the asker runs to a place in front of him, on the side
    // he faces. This is shown for any two players in the room; only the two who trade go past the
    // check below.
    const int facing = facingOf(*accepter->mc);
    const int runTime = screen_.runTo(*requesterId, ax + kMeetingGap * facing, ay);
    const int me = screen_.myID();
    if (me != *accepterId && me != *requesterId) return;
    intrade_ = true;
    meetingSpot_ = {ax, ay};
    if (me == *requesterId) {
        screen_.map_selectable = false;
        closeReqWindow();
        tradereq_id.reset();
        requestingtrade = false;
        requestedtrade = true;
        partner_id = *accepterId;
        // The windows stand as the avatars do. If the accepter faces right, the asker comes to
        // stand on his right and gets window 2, and the accepter gets window 1.
        myTradeSide = facing > 0 ? 2 : 1;
        myTradeID = static_cast<int>(kAsker);
    } else {
        accepted_ = false;
        reqtrade_id.reset();
        partner_id = *requesterId;
        myTradeSide = facing > 0 ? 1 : 2;
        myTradeID = static_cast<int>(kAccepter);
    }
    // The opening waits for the run to end, and a negative run time counts as none. As a step of
    // steps_, it is dropped if the trade closes first.
    steps_.after(Millis{std::max(runTime, 0)}, [this] { openTrade(); });
}

void TradeFlow::openTrade() {
    // Time has passed since the trade was established, so the state and both avatars are looked up
    // again; either player may have left.
    if (!intrade_ || !partner_id || !meetingSpot_) return;
    const int me = screen_.myID();
    const int accepterId = myTradeID == kAccepter ? me : *partner_id;
    const int requesterId = myTradeID == kAsker ? me : *partner_id;
    RoomPlayerEntry* accepter = screen_.entry(accepterId);
    RoomPlayerEntry* requester = screen_.entry(requesterId);
    if (!accepter || !requester) return;
    const auto [ax, ay] = *meetingSpot_;
    // Puts the asker on his place whatever became of the run, measured by the way the accepter
    // faces now.
    screen_.putPlayer(requesterId, ax + kMeetingGap * facingOf(*accepter->mc), ay);
    // The two face each other; at equal x this player faces right.
    RoomPlayerEntry& mine = me == accepterId ? *accepter : *requester;
    RoomPlayerEntry& theirs = me == accepterId ? *requester : *accepter;
    const bool iAmRight = mine.mc->x > theirs.mc->x;
    // True turns an avatar left, so the one who stands on the right looks back at the other.
    mine.mc->face(iAmRight);
    theirs.mc->face(!iAmRight);
    const double midX = (mine.mc->x + theirs.mc->x) / 2, myY = mine.mc->y;
    // Takes the numbers along and not the entries, which may be gone when the camera moves.
    steps_.after(kCameraDelay, [this, midX, myY] { screen_.focusPoint(midX, myY, kTradeScale); });
    screen_.openPrivateChat("Private Chat with " + fullName(*partner_id),
                            "Only " + firstName(*partner_id) + " can see what you write");
    initTradeUI();
    if (mine.offer_item) screen_.doAction("stopoffer");
}

void TradeFlow::initTradeUI() {
    const std::string partnerTitle = upper(firstName(*partner_id)) + "'S OFFER";
    // Saves the chat log's state only if none is saved yet. A second opening would otherwise save
    // the hidden state, and closeTradeUI() would leave the log hidden.
    if (!chatlogShown_) chatlogShown_ = std::exchange(screen_.chatLog().visible, false);
    tradewindow1.init(1, myTradeSide == 1 ? "YOUR OFFER" : partnerTitle);
    tradewindow2.init(-1, myTradeSide == 2 ? "YOUR OFFER" : partnerTitle);
    for (tradeside_w_639* side : {&tradewindow1, &tradewindow2}) {
        side->visible = true;
        side->x = side->awayX();
        side->toFront();
        side->tween({{side->x, side->homeX()}}, kSlideIn, {.delay = kSlideDelay});
    }
    // Has to follow both init() calls, which take the ownership away.
    window(myTradeSide).mine();
    // The left window takes the top left corner, and the room's leave button stands aside, clear of it and its lock.
    screen_.keepLeaveButtonRightOf(tradewindow1.homeX() + tradeside_w_639::kWidth / 2);
    // Matches the empty lists that init() has just put on the screen, so locking does not see a
    // difference where there is none.
    lastSent_.clear();
    myServerItems.clear();
}

// Offers and locks.

void TradeFlow::updateTradeItems(const Stacks& stacks) {
    // The window shows the change even if the action was held back. lastSent_ then keeps the older
    // list, and by that lockTrade() knows that it has to catch up.
    if (screen_.doAction("updateitems", {encodeStacks(stacks)})) lastSent_ = stacks;
    window(myTradeSide).updateItems(stacks);
}

void TradeFlow::tradeItemsUpdated(Integer tradeId, const std::string& text) {
    if (!intrade_) return;
    if (tradeId == myTradeID) {
        // The room's version of the own offer is only stored. Showing it could put an older list
        // over edits made since.
        myServerItems = decodeStacks(text);
    } else if (tradeId == kAsker || tradeId == kAccepter) {
        window(getPartnerSide()).updateItems(decodeStacks(text));
    }
}

void TradeFlow::lockTrade() {
    // A change held back by the action guard goes out now, so that the lock is of the list on the screen.
    const Stacks& shown = window(myTradeSide).itemlist();
    if (shown != lastSent_) {
        // Uses send() to get past the guard that may have held the change back, and does so before
        // the lock goes out.
        screen_.send(kUpdateItems(encodeStacks(shown)));
        lastSent_ = shown;
    }
    screen_.doAction("locktrade");
}

void TradeFlow::unlockTrade() {
    // While the consent question is open, unlocking counts as declining, and declinetrade goes out
    // in place of unlocktrade.
    if (dealwindow.visible) {
        declineConsent();
        return;
    }
    screen_.doAction("unlocktrade");
}

// Consent.

void TradeFlow::askForConsent() {
    if (!intrade_) return;
    dealwindow.init();
    dealwindow.visible = true;
    dealwindow.toFront();
    consent_timeout = static_cast<int>(kConsentSeconds);
    consent_timer = steps_.after(1s, [this] { tickConsentTimeout(); });
}

// Each tick sets the next one until the count reaches 0. At 0 the display stops; nothing is sent
// and the window stays open.
void TradeFlow::tickConsentTimeout() {
    --consent_timeout;
    if (consent_timeout > 0) consent_timer = steps_.after(1s, [this] { tickConsentTimeout(); });
    dealwindow.timeout_txt.setText(std::to_string(std::max(consent_timeout, 0)));
}

void TradeFlow::giveConsent() {
    // Takes the unlock button away before the wait for the partner. The countdown runs on, since
    // frame 2 still shows it.
    window(myTradeSide).consented();
    screen_.doAction("consenttrade");
    dealwindow.showFrame(2);
}

void TradeFlow::declineConsent() {
    // Closes the question at once, without waiting for the room's answer.
    noTradeConsent();
    screen_.doAction("declinetrade");
}

void TradeFlow::noTradeConsent() {
    dealwindow.visible = false;
    consent_timer.cancel();
}

// The hand-over.

void TradeFlow::tradeExecute() {
    // The whole room screen ignores the pointer during the hand-over. Success, failure and
    // closeTradeUI() each turn it on again, and a new way out of the hand-over has to do the same.
    screen_.pointerEnabled = false;
    dealwindow.showFrame(3);
    consent_timer.cancel();
}

void TradeFlow::takeTradeItems(Integer tradeId) {
    if (auto* side = windowOf(tradeId)) side->takeItems();
}

void TradeFlow::switchTradeItems() {
    // The wait is as long as a window's slide, so pictures taken just before have finished moving
    // when they are exchanged.
    steps_.after(kSwitchDelay, [this] {
        tradewindow1.switchItems();
        tradewindow2.switchItems();
    });
}

void TradeFlow::giveTradeItems(Integer tradeId) {
    steps_.after(kGiveDelay, [this, tradeId] {
        // The window is looked up when the step runs, so that a trade which has ended by then
        // gives null and nothing moves.
        if (auto* side = windowOf(tradeId)) side->giveItems();
    });
}

void TradeFlow::tradeSuccess() {
    screen_.pointerEnabled = true;
    // The vault's own entries are fresh for the next trade; the game's copies follow the refresh as always.
    root_.wallet.refresh();
    steps_.after(kSuccessFrameDelay, [this] {
        dealwindow.showFrame(4);
        root_.sounds.play("unpacksuccessound"_sound);
    });
    steps_.after(kShakeDelay, [this] { hideDealWindow(); });
}

void TradeFlow::hideDealWindow() {
    dealwindow.visible = false;
    if (partner_id) shakeHands(screen_.myID(), *partner_id);
    steps_.after(kCloseDelay, [this] { tradeClosed(); });
}

void TradeFlow::shakeHands(Integer a, Integer b) {
    for (const Integer id : {a, b}) screen_.playerGeasture(id, "shake");
}

// Ends the hand-over's display and shows the reason. The side windows and the trade's state stay
// until tradeClosed().
void TradeFlow::tradeFail(const std::string& message) {
    screen_.pointerEnabled = true;
    dealwindow.visible = false;
    root_.alert(message);
}

// Closing.

void TradeFlow::closeTrade() {
    screen_.doAction("canceltrade");
}

void TradeFlow::tradeClosed() {
    // Both the timer after a success and a cancel message lead here, so a second call has to do
    // nothing.
    if (!intrade_) return;
    intrade_ = false;
    partner_id.reset();
    requestedtrade = false;
    accepted_ = false;
    // Whatever the opening, the consent or the hand-over still has to come ends here, also the camera's move.
    steps_.restart();
    closeTradeUI();
    // A trade that ends with the feet off the floor puts the avatar back where the two met.
    const RoomPlayerEntry* me = screen_.entry(screen_.myID());
    if (me && meetingSpot_ && !screen_.inMap({me->mc->x, me->mc->y + kFeetHeight})) {
        const auto [x, y] = *meetingSpot_;
        screen_.putPlayer(screen_.myID(), x, y);
        // The spot came from whole numbers within the bounds, so the casts lose nothing.
        screen_.send(protocol::market::kDoneRun(static_cast<Integer>(x), static_cast<Integer>(y)));
    }
    meetingSpot_.reset();
}

void TradeFlow::closeTradeUI() {
    picker_.remove();
    for (tradeside_w_639* side : {&tradewindow1, &tradewindow2}) {
        // Each window is hidden only after its slide, and the handler holds its own copy of the
        // pointer because the loop variable moves on.
        side->tween({{side->x, side->awayX()}}, kSlideOut, {.done = [side] { side->visible = false; }});
    }
    noTradeConsent();
    if (chatlogShown_) screen_.chatLog().visible = *std::exchange(chatlogShown_, std::nullopt);
    screen_.closePrivateChat();
    screen_.keepLeaveButtonRightOf(0);
    // Needed when the trade ends in the middle of a hand-over, with the pointer still turned off
    // by tradeExecute().
    screen_.pointerEnabled = true;
}

}  // namespace pomvale::market::trade
