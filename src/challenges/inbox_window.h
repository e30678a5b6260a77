#pragma once

#include "challenges/coin_challenge.h"
#include "shell/social/profile_picture.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::challenges {

class Challenges;

/// One challenge in the inbox: who sent it, what is to be beaten, and for how much. Its background's frame is 1 for
/// a score, 2 for box jumps.
class c_e : public Node {
public:
    static constexpr Size kSize{404, 44};

    c_e(Place place, shell::GameRoot& root, CoinChallenge challenge, std::size_t index);

    void init();
    const CoinChallenge& dta() const { return dta_; }
    std::size_t num = 0;

private:
    void recname(const std::string& name);
    void recpic(const std::string& url);

    shell::GameRoot& root_;
    CoinChallenge dta_;

public:
    class Background : public Shape {
    public:
        Background(Place place, bool boxJumps);
        int currentFrame() const override { return frame_; }

    private:
        int frame_;
    };

    Background bg;
    shell::profile_pic_811 pic;
    Text name_txt;
    ui::Spinner loader;
    Picture kind_icon;
    Text score_txt;
    Picture coin_icon;
    Text coins_txt;
    ui::Button accept_btn;
    ui::Button reject_btn;
};

/// The coin challenges that other players sent: each can be accepted, which starts its run, or rejected. The box at
/// the bottom says whether the results may be published.
class challenges_window : public ui::Window {
public:
    challenges_window(Place place, shell::GameRoot& root, Challenges& challenges);

    void addC(const CoinChallenge& challenge);
    /// With `notify`, the challenge is rejected on the web service too.
    void removeC(std::size_t index, bool notify = true);
    void closeW();

private:
    void open();
    void acceptit(c_e& row);
    void cb_d();
    void loop();
    void placeRows();

    shell::GameRoot& root_;
    Challenges& challenges_;
    std::vector<c_e*> chs;
    bool publish_results = true;
    Timer scrolling_;

public:
    /// The visible part of the rows.
    Node inner{at("inner", 0, -118)};
    Node& cont = inner.add<Node>("cont", {});
    Rect mask;
    Text noch{at("noch", 0, 10), theme::kBody.colored(theme::kMuted),
              "No challenges yet.\nRun, then challenge a "
              "friend from your results!"};
    ui::CheckBox cb{at("cb", -184, 136), "Publish my results"};
};

}  // namespace pomvale::challenges
