// The room screen's talk: the chat line and its lock, bubbles over the avatars, the room's log, the private chat of
// a table or a trade, and gestures.

#include "market/chat_lines.h"
#include "market/market_screen.h"
#include "market/market_screen_parts.h"
#include "platform/text/markup.h"

namespace pomvale::market {
namespace {

namespace wire = protocol::market;
using catalog::Pose;
using protocol::Integer;
using protocol::Text;
using namespace screen;

constexpr double kBubbleOpacity = 0.8;
// The fade runs at a rate of 1 per 2000 ms but starts from kBubbleOpacity, so a bubble is gone
// after 0.8 * 2000 = 1600 ms.
constexpr double kBubbleMsPerLetter = 200, kBubbleLeastMs = 4000, kBubbleFadeMs = 2000;
constexpr int kChatLockSeconds = 3;

Pose gesturePose(std::string_view name) {
    if (name == "wave") return Pose::WaveGesture;
    if (name == "cheer") return Pose::Cheer;
    if (name == "sad") return Pose::Sad;
    if (name == "shake") return Pose::Handshake;
    // An unknown name still counts as a gesture: the avatar stands for the length of that pose and
    // then goes idle.
    return Pose::Stand;
}

}  // namespace

void MarketScreen::addChat(Integer id, const std::string& text) {
    RoomPlayerEntry* player = entry(id);
    if (!player) return;
    chatlog.addLine(chatLineOf(player->pdata, text));
    player->chat = text;
    // fadeBubble reckons from this time and the stored text, so a new line restarts the bubble's
    // time even while the old one is fading.
    player->chatstart = ctime();
    Avatar& avatar = *player->mc;
    avatar.chat_disp.setText(text, avatar.bubbleText, avatar.bubbleBackground);
    // The bubble before may have been partly faded.
    avatar.chat_disp.alpha = kBubbleOpacity;
    avatar.chat_disp.visible = true;
    playRoomSound("msgpop"_sound, positionOf(avatar));
    if (const wire::Gesture* gesture = wire::gestureOpening(text)) playerGeasture(id, gesture->name);
}

void MarketScreen::addPrivateChat(Integer id, const std::string& text) {
    if (RoomPlayerEntry* player = entry(id)) privatechat.chat_txt.addLine(chatLineOf(player->pdata, text));
}

void MarketScreen::fadeBubble(RoomPlayerEntry& player) {
    SpeechBubble& bubble = player.mc->chat_disp;
    if (!bubble.visible) return;
    // Ten bytes of text stay at full strength for 200 * 10 + 4000 = 6000 ms after chatstart.
    const double fadeFrom =
        player.chatstart + kBubbleMsPerLetter * static_cast<double>(player.chat.size()) + kBubbleLeastMs;
    const double t = ctime();
    if (t < fadeFrom) return;
    // Worked out from the clock and not stepped by frame, so the frame rate does not change the
    // fade: 800 ms in, alpha is 0.8 - 0.4 = 0.4.
    bubble.alpha = kBubbleOpacity - (t - fadeFrom) / kBubbleFadeMs;
    if (bubble.alpha <= 0) {
        bubble.visible = false;
        bubble.alpha = kBubbleOpacity;
    }
}

void MarketScreen::sendChat() {
    const std::string text = uibar.chat_txt.text();
    // When the action is not taken, the text stays in the line and no lock starts.
    if (!doAction("chat", {text})) return;
    uibar.chat_txt.setText("");
    can_chat_time = kChatLockSeconds;
    uibar.chatlock.startCount(kChatLockSeconds);
    // A countdown still running would lower can_chat_time alongside the new one and end the lock
    // early.
    chatTick_.cancel();
    chatTick_ = after(1s, [this] { tickCanChat(); });
}

void MarketScreen::tickCanChat() {
    // From 3, the ticks after one and two seconds each set the next, and the third reaches 0 and
    // sets none.
    if (--can_chat_time > 0) chatTick_ = after(1s, [this] { tickCanChat(); });
}

void MarketScreen::openPrivateChat(const std::string& title, const std::string& intro) {
    map_selectable = false;
    privateChatOpen_ = true;
    privatechat.visible = true;
    privatechat.y = kStageHeight + privatechat.box().height / 2;
    privatechat.tween({{privatechat.y, barTop() - privatechat.box().height / 2}}, kSlideIn);
    privatechat.title_txt.setText(title);
    // The window is used again for each table or trade, so the lines of the last talk must go.
    privatechat.chat_txt.clear();
    privatechat.chat_txt.addLine(escapeMarkup(intro));
}

void MarketScreen::leavePrivateChat() {
    // In a trade, closing is left to trade_: no seat is given up, and the window is not slid away
    // from here.
    if (trade_.intrade()) {
        trade_.closeTrade();
        return;
    }
    doAction("leaveseat");
    closePrivateChat();
}

void MarketScreen::closePrivateChat() {
    // The flag drops at once, but the map can be selected again only when the slide has ended and
    // normalizeView runs.
    privateChatOpen_ = false;
    privatechat.tween({{privatechat.y, kStageHeight + privatechat.box().height / 2}}, kSlideOut,
                      {.done = [this] { normalizeView(); }});
}

void MarketScreen::dragChatLog() {
    chatlog.setDragging(true);
    const Point mouse = chatlog.pointer();
    // The bar's place relative to the pointer, which updateUI adds back each frame so the bar does
    // not jump to the pointer. With the bar at 100 and the pointer at 130 it is -30; moving the
    // pointer to 150 puts the bar at 120.
    chatlog_dragoffset = Point{chatlog.bar.x - mouse.x, chatlog.bar.y - mouse.y};
}

void MarketScreen::playerGeasture(Integer id, std::string_view name, Integer x, Integer y) {
    RoomPlayerEntry* player = entry(id);
    if (!player) return;
    player->state = AvatarState::Gesture;
    // A zero in either coordinate means no place was given, and the avatar stays where it is.
    if (x != 0 && y != 0) {
        player->mc->moveTo({static_cast<double>(x), static_cast<double>(y)});
        player->to = positionOf(*player->mc);
    }
    player->gesture = gesturePose(name);
    // calculatePlayers shows frames from 1 through the pose's length, then sets the avatar idle.
    player->frame = 1;
}

void MarketScreen::openGeasturesWindow() {
    // Closing slides the window out but leaves it visible, so its height on the stage must also
    // tell whether it is open.
    if (geastureswindow.visible && geastureswindow.y < kStageHeight) return;
    // Taken before the next line clears it, for the release handler to put back.
    const bool selectableBefore = map_selectable;
    map_selectable = false;
    geastureswindow.visible = true;
    geastureswindow.y = kStageHeight + geastureswindow.box().height / 2;
    geastureswindow.tween({{geastureswindow.y, barTop() - geastureswindow.box().height / 2 + 1}}, kSlideIn);
    // The release of the press that opened it has passed; the next one anywhere closes it.
    afterEvent([this, selectableBefore] {
        geastureRelease_ = stage().released.connect(*this, [this, selectableBefore](const PointerEvent&) {
            closeGeastureWindow();
            // Closing without a gesture gives the map back as it was.
            map_selectable = selectableBefore;
        });
    });
}

void MarketScreen::closeGeastureWindow() {
    // Left connected, every later release would slide the window out again and overwrite
    // map_selectable with the old value.
    geastureRelease_.cancel();
    geastureswindow.tween({{geastureswindow.y, kStageHeight + geastureswindow.box().height / 2}}, kSlideOut);
}

void MarketScreen::doGeasture(std::string_view name) {
    const RoomPlayerEntry* me = entry(myID_);
    if (!me) return;
    // Only sends the request, with the avatar's present place; the pose itself is set in
    // playerGeasture.
    doAction("geasture", {Text(name), whole(me->mc->x), whole(me->mc->y)});
}

}  // namespace pomvale::market
