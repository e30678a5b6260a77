#pragma once

#include "figure/item_picture.h"
#include "platform/display/picture.h"
#include "ui/button.h"
#include "ui/chat_panel.h"
#include "ui/input.h"
#include "ui/panel.h"
#include "ui/scroll_view.h"

// The furniture of the market room around the room clip: the bar under it, the chat log, the gesture window, the
// table chat panel and the tooltip. Their behaviour is the room screen's.
namespace pomvale::market {

inline constexpr double kBarHeight = 40;
inline constexpr std::size_t kChatInputLetters = 200;
inline constexpr double kHoverCardWidth = 130;

/// The bar along the foot of the screen: the chat input with its lock, the area sign, and the buttons of the gestures
/// and the chat log. Its position is its top line's middle.
struct RoomBar : Node {
    explicit RoomBar(Place place) : Node(std::move(place)) { blocksPointer = true; }

    ui::Panel bg{at("bg", 0, kBarHeight / 2), {600, kBarHeight}, theme::kNightPanel, 0};
    Picture area_disp{at("area_disp", -278, kBarHeight / 2), "market/ui/area_chillout"_art};
    ui::Input chat_txt{at("chat_txt", -70, kBarHeight / 2),
                       {.size = {330, 26}, .hint = "Say something", .night = true},
                       {.maxCharacters = kChatInputLetters}};
    ui::chat_lock_disp_738 chatlock{at("chatlock", 112, kBarHeight / 2)};
    ui::IconButton geastures_btn{
        at("geastures_btn", 160, kBarHeight / 2), "market/ui/gesture_wave"_art, "", {.radius = 15}};
    ui::Button chatlog_btn{at("chatlog_btn", 232, kBarHeight / 2), "Chat log", {.size = {80, 26}}};
};

/// The room's chat log, hanging from its top right corner, which is its position. Its frame is as tall as its lines,
/// up to the size that the handle at its lower left corner sets by dragging that corner; while the handle is held,
/// the frame spans the handle's place. An empty log is a strip that says so.
struct ChatLogPanel : Node {
    static constexpr Size kStartSize{220, 160};
    static constexpr double kHandleSize = 16;

    explicit ChatLogPanel(Place place);

    void addLine(std::string markup);
    /// Takes the size that the handle asks for where it stands: from its left edge to the anchor, and down to its
    /// lower edge.
    void reshape();
    void setDragging(bool dragging);
    /// The most that the frame takes, as the handle set it.
    Size size() const { return size_; }

    /// See-through, so that the room shows behind a quiet log.
    Shape bg{at("bg")};
    ui::ChatLog chat_txt{at("chat_txt"), {kStartSize.width - 14, kStartSize.height - 12}};
    Text empty_txt{
        at("empty_txt"), {.size = theme::kChat.size, .color = theme::kWhite.withAlpha(0.6)}, "No messages yet"};
    Shape bar{at("bar", -kStartSize.width + kHandleSize / 2, kStartSize.height - kHandleSize / 2)};

private:
    /// Fits the frame, the lines and the handle to the size and the lines.
    void layout();

    Size size_ = kStartSize;
    bool dragging_ = false;
};

/// The three gestures, sliding up from under the bar.
struct GestureWindow : ui::Panel {
    explicit GestureWindow(Place place) : Panel(std::move(place), {168, 64}, theme::kPanel, theme::kSmallRadius) {}

    ui::IconButton wave_btn{at("wave_btn", -52, -4), "market/ui/gesture_wave"_art, "Wave", {.radius = 17}};
    ui::IconButton cheer_btn{at("cheer_btn", 0, -4), "market/ui/gesture_cheer"_art, "Cheer", {.radius = 17}};
    ui::IconButton sad_btn{at("sad_btn", 52, -4), "market/ui/gesture_sad"_art, "Sad", {.radius = 17}};
};

/// The chat of a table or a trade, sliding up from under the bar. Its lines come from the bar's input.
struct PrivateChatPanel : ui::Panel {
    explicit PrivateChatPanel(Place place)
        : Panel(std::move(place), {300, 150}, {theme::kNight.withAlpha(0.92), theme::kInk, 2}, theme::kSmallRadius) {}

    Text title_txt{at("title_txt", -140, -60), theme::kTagLabel.left()};
    ui::ChatLog chat_txt{at("chat_txt", -142, -44), {284, 112}};
    ui::Button leave_btn{at("leave_btn", 110, -60), "Leave", {.size = {64, 22}, .color = theme::kDanger}};
};

/// The item that the player holds up while walking in the trading area, at the left edge of the screen.
struct OfferPanel : ui::Panel {
    explicit OfferPanel(Place place) : Panel(std::move(place), {96, 118}, theme::kPanel, theme::kSmallRadius) {}

    Text title_txt{at("title_txt", 0, -46), theme::kSmall, "Show an item"};
    ui::Button add_btn{at("add_btn", 0, 8), "Choose", {.size = {72, 28}}};
    figure::outfit_disp item_disp{at("item_disp", 0, 4), 56};
    ui::Button close_btn{at("close_btn", 0, 44), "Put away", {.size = {76, 22}, .color = theme::kSecond}};
};

/// The label over a room object or another player, with the mark of an object that is in use.
struct Tooltip : Node {
    explicit Tooltip(Place place) : Node(std::move(place)) { pointerEnabled = false; }

    void setText(const std::string& text);

    Shape bg{at("bg")};
    Text txt{at("txt", 0, -18), theme::kTooltip};
    Picture inuse_disp{at("inuse_disp", 0, -36), "market/ui/in_use"_art};
};

}  // namespace pomvale::market
