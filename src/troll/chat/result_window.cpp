/*
 * Builds the troller's closing window and runs its chat. The constructor wires only the back
 * button; `init` then sets the outcome and, after a kill, connects the input. A typed line goes
 * out through `sent` and straight on to `gotMsg`, which also shows the victim's lines.
 * `victimDisconnected` and `unloadAll` cut the input off again by clearing its handler.
 */
#include "troll/chat/result_window.h"

#include "shell/game_root.h"

namespace pomvale::troll {
namespace {

constexpr Size kSize{380, 420};
constexpr double kFigureScale = 0.55;
constexpr double kChatWidth = 310;
/// From the first exchange on the two bubbles stand on rows of their own, the troller's above.
constexpr double kOwnRowY = -6;
// Long bubbles grow towards each other and would overlap on one row. The 32 between the rows
// leaves a gap of 6 between boxes 26 high.
constexpr double kVictimRowY = 26;

}  // namespace

TrollOutcome::TrollOutcome(Place place) : Node(std::move(place)) {}

void TrollOutcome::show(bool success) {
    success_ = success;
    face.setGrin(success);
    title_txt.setText(success ? "Trolled!" : "Missed!");
    title_txt.setStyle(theme::kResultBanner.colored(success ? theme::kAction : theme::kSilver));
    line_txt.setText(success ? "Your box got them." : "Your box did not get them.");
}

TrollerLeftSign::TrollerLeftSign(Place place) : Text(std::move(place), theme::kBody.colored(theme::kDanger)) {
    visible = false;
}

void TrollerLeftSign::play(const std::string& name) {
    setText(name + " has left.");
    visible = true;
    // The fade starts from the present alpha, so a repeated call needs it back at 0.
    alpha = 0;
    tween({{alpha, 1}}, 400ms);
}

trollresult_window::trollresult_window(Place place, shell::GameRoot& root, const std::string& victimName)
    : Window(std::move(place),
             {.title = "Troll", .size = kSize, .color = theme::kDanger, .closeName = "", .cover = true}),
      root_(root),
      victimName_(victimName),
      chatinput_txt(at("chatinput_txt", 0, 130), kChatWidth, "Chat with " + victimName + "...") {
    myplayer.setScale(kFigureScale);
    tplayer.setScale(kFigureScale);
    // The victim faces the troller.
    tplayer.scaleX = -kFigureScale;
    back_btn.onClick([this] {
        if (closed) closed();
    });
}

void trollresult_window::init(bool success, const std::string& uid, const std::string& name,
                              const catalog::Outfit& outfit) {
    (void)uid;
    if (!success) chatbg.visible = chatinput_txt.visible = false;
    root_.sounds.play(success ? "trollsuccess"_sound : "fail_bleep"_sound);
    trollorfail.show(success);
    title.setText(success ? "You trolled " + name + "!" : name + " got away");
    // After a miss the room is left at once, and there is nobody to chat with.
    if (success) {
        chatinput_txt.sent = [this](const std::string& line) {
            if (sent) sent(line);
            gotMsg(true, line);
            root_.sounds.play("sendchatsound"_sound);
        };
    }
    tplayer.setOutfit(outfit, root_.random);
    if (const auto& stats = root_.account.stats) myplayer.setOutfit(stats->outfit, root_.random);
    tplayer.play(figure::Pose::Stand);
    myplayer.play(success ? figure::Pose::Win : figure::Pose::Stand);
    // Figures and bubbles stay hidden until `gotMsg` shows a side with its first line.
    mymsg.visible = tmsg.visible = myplayer.visible = tplayer.visible = false;
}

void trollresult_window::gotMsg(bool own, const std::string& text) {
    // Visibility doubles as the record of who has spoken, so this test must come before the
    // speaker is shown. If the troller wrote first, `myplayer` is visible and the victim's first
    // line sets the rows.
    if (!rowsSet_ && ((myplayer.visible && !own) || (tplayer.visible && own))) {
        rowsSet_ = true;
        mymsg.rest(kOwnRowY);
        tmsg.rest(kVictimRowY);
    }
    figure::Figure& speaker = own ? myplayer : tplayer;
    // The two bubbles are of different classes; the cast to their base gives both branches one
    // type.
    SpeechBubble& bubble = own ? static_cast<SpeechBubble&>(mymsg) : tmsg;
    speaker.visible = bubble.visible = true;
    bubble.init(text);
    if (!own) root_.sounds.play("gotmsgsound"_sound);
    bubble.pop();
}

void trollresult_window::victimDisconnected() {
    disconnected.play(victimName_);
    // A victim who left without a word would still be hidden here.
    tplayer.visible = true;
    // Nobody is left to read it.
    chatinput_txt.sent = nullptr;
    chatbg.visible = chatinput_txt.visible = false;
}

void trollresult_window::unloadAll() {
    // With both handlers gone, neither Enter nor the back button calls out any more.
    chatinput_txt.sent = nullptr;
    closed = nullptr;
}

}  // namespace pomvale::troll
