/*
 * Runs the victim's panel on a frame count of its own. The constructor starts the spring-in and
 * `advance`, which counts frames and opens the chat through `setUpChat` at `kChatFrame`; until
 * then the input is hidden and has no handler. `init` fills in the troller's outfit and profile
 * link. Lines from both sides end in `gotMsg`, the victim's own by way of the input's handler.
 */
#include "troll/chat/trolled_display.h"

#include "shell/game_root.h"
#include "shell/social/profile_picture.h"

namespace pomvale::troll {
namespace {

constexpr Size kSize{370, 286};
constexpr double kFigureScale = 0.5;
constexpr double kChatY = 76;
constexpr double kChatWidth = 300;
constexpr double kNameGap = 5;

}  // namespace

trolledinfo_1572::trolledinfo_1572(Place place) : Node(std::move(place)) {}

void trolledinfo_1572::setName(const std::string& name) {
    name_txt.setText(name);
    // "by NAME", centred as one line.
    const double width = by_txt.size().width + kNameGap + name_txt.size().width;
    // `by_txt` is right-aligned, so its x is its right edge. With "by" 16 wide and a name 79 wide
    // the line is 100 wide: "by" ends at -34, the name starts at -29 and ends at 50.
    by_txt.x = -width / 2 + by_txt.size().width;
    name_txt.x = by_txt.x + kNameGap;
}

trolled_disp::trolled_disp(Place place, shell::GameRoot& root, const std::string& trollerName)
    : Panel(std::move(place), kSize),
      root_(root),
      chatinput_txt(at("chatinput_txt", 0, kChatY), kChatWidth, "Chat with " + trollerName + "...") {
    trolledinfo.setName(trollerName);
    troller.setScale(kFigureScale);
    troller.play(figure::Pose::Win);
    tmsg.visible = mymsg.visible = false;
    chatinput_txt.visible = false;
    trolledinfo.close_btn.onClick([this] {
        if (closed) closed();
    });
    // It springs in over the frames before the chat, and rests on the last.
    setScale(0.2);
    alpha = 0;
    tween({{scaleX, 1}, {scaleY, 1}, {alpha, 1}}, Millis(1000 * kChatFrame / kFramesPerSecond));
    eachFrame([this] { advance(); });
}

void trolled_disp::init(const std::string& uid, const std::string& name, const catalog::Outfit& outfit) {
    uid_ = uid;
    outfit_ = outfit;
    trolledinfo.setName(name);
    troller.setOutfit(outfit, root_.random);
    troller.play(figure::Pose::Win);
    trolledinfo.profile_btn.linkTo(shell::profilePageOf(root_, uid));
}

void trolled_disp::advance() {
    // The count stops here, so `kChatFrame` is met once and the chat is set up once.
    if (frame_ >= kLastFrame) return;
    ++frame_;
    if (frame_ == kChatFrame) setUpChat();
}

void trolled_disp::setUpChat() {
    chatinput_txt.visible = true;
    chatinput_txt.sent = [this](const std::string& line) {
        if (sent) sent(line);
        gotMsg(true, line);
        root_.sounds.play("sendchatsound"_sound);
    };
}

void trolled_disp::gotMsg(bool own, const std::string& text) {
    SpeechBubble& bubble = own ? static_cast<SpeechBubble&>(mymsg) : tmsg;
    bubble.visible = true;
    bubble.init(text);
    // The victim's own line has its sound from the input's handler.
    if (!own) root_.sounds.play("gotmsgsound"_sound);
    bubble.pop();
}

}  // namespace pomvale::troll
