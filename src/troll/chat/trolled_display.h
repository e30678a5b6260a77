#pragma once

#include <functional>

#include "figure/figure.h"
#include "troll/chat/chat_field.h"
#include "troll/chat/speech_bubble.h"
#include "troll/chat/troll_face.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::troll {

/// Who did it: the troller's name, a way to the troller's profile, and the way out to the results.
class trolledinfo_1572 : public Node {
public:
    explicit trolledinfo_1572(Place place);

    /// The troller's name, as the root keeps it.
    void setName(const std::string& name);

    Text by_txt{at("by_txt"), theme::kBody.colored(theme::kMuted).right(), "by"};
    Text name_txt{at("name_txt"), theme::kHeading.left()};
    ui::Button profile_btn{at("profile_btn", -64, 184), "Profile", {.size = {100, 28}, .color = theme::kSecond}};
    ui::Button close_btn{at("close_btn", 64, 184), "Go on", {.size = {100, 28}}};
};

/// What the victim sees when a troll box has killed them: the troller laughing, who it was, and a chat with them.
/// It plays in for `kChatFrame` frames, from which on the chat works, and rests on its last frame.
class trolled_disp : public ui::Panel {
public:
    static constexpr int kChatFrame = 35;
    static constexpr int kLastFrame = 38;

    trolled_disp(Place place, shell::GameRoot& root, const std::string& trollerName);

    void init(const std::string& uid, const std::string& name, const catalog::Outfit& outfit);
    /// Shows a chat line, the victim's own or the troller's.
    void gotMsg(bool own, const std::string& text);
    int currentFrame() const override { return frame_; }

    /// The victim sends a chat line.
    std::function<void(const std::string& line)> sent;
    /// The victim is done with it.
    std::function<void()> closed;

private:
    void advance();
    void setUpChat();

    shell::GameRoot& root_;
    int frame_ = 1;
    std::string uid_;
    catalog::Outfit outfit_;

public:
    Text title_txt{at("title_txt", 0, -110), theme::kSplashBanner, "TROLLED!"};
    trolledinfo_1572 trolledinfo{at("trolledinfo", 0, -74)};
    TrollFace face{at("face", -118, 2), 1.5};
    figure::Figure troller{at("troller", -40, 6)};
    speakigbubblecopy_1586 tmsg{at("tmsg", -14, -30)};
    speakigbubble_1576 mymsg{at("mymsg", 150, 34)};
    ChatField chatinput_txt;
};

}  // namespace pomvale::troll
