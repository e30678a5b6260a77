#pragma once

#include <functional>

#include "figure/figure.h"
#include "troll/chat/chat_field.h"
#include "troll/chat/speech_bubble.h"
#include "troll/chat/troll_face.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::troll {

/// The outcome: frame 1 the box did it, frame 2 it missed.
class TrollOutcome : public Node {
public:
    explicit TrollOutcome(Place place);

    void show(bool success);
    int currentFrame() const override { return success_ ? 1 : 2; }

private:
    bool success_ = true;

public:
    TrollFace face{at("face", -118, 0), 1.4};
    Text title_txt{at("title_txt", 14, -10), theme::kResultBanner};
    Text line_txt{at("line_txt", 14, 20), theme::kBody};
};

/// Plays when the victim has left the chat.
class TrollerLeftSign : public Text {
public:
    explicit TrollerLeftSign(Place place);

    void play(const std::string& name);
    int currentFrame() const override { return visible ? 2 : 1; }
};

/// What the troller sees at the end: whether the box did it and, after a kill, a chat with the victim, each speaking
/// in a bubble over their figure.
class trollresult_window : public ui::Window {
public:
    trollresult_window(Place place, shell::GameRoot& root, const std::string& victimName);

    void init(bool success, const std::string& uid, const std::string& name, const catalog::Outfit& outfit);
    /// Shows a chat line, the troller's own or the victim's.
    void gotMsg(bool own, const std::string& text);
    void victimDisconnected();
    /// Lets go of the chat before the window goes.
    void unloadAll();

    /// The troller sends a chat line.
    std::function<void(const std::string& line)> sent;
    /// The back button.
    std::function<void()> closed;

private:
    shell::GameRoot& root_;
    std::string victimName_;
    /// The two bubbles have moved to their rows.
    bool rowsSet_ = false;

public:
    TrollOutcome trollorfail{at("trollorfail", 0, -72)};
    figure::Figure myplayer{at("myplayer", -96, 70)};
    figure::Figure tplayer{at("tplayer", 96, 70)};
    speakigbubblecopy_1586 mymsg{at("mymsg", -110, 16)};
    speakigbubble_1576 tmsg{at("tmsg", 110, 16)};
    ui::Panel chatbg{at("chatbg", 0, 130), {330, 38}, theme::kNightPanel, theme::kSmallRadius};
    ChatField chatinput_txt;
    TrollerLeftSign disconnected{at("disconnected", 0, 130)};
    ui::Button back_btn{at("back_btn", 0, 178), "Back", {.size = {110, 30}, .color = theme::kSecond}};
};

}  // namespace pomvale::troll
