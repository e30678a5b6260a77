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

    static constexpr double kMiddle = kSize.height / 2;
    static constexpr Size kRowButton{62, 26};

    shell::GameRoot& root_;
    Http& http_;
    CoinChallenge dta_;

public:
    class Background : public Shape {
    public:
        Background(Place place, bool boxJumps);
        int currentFrame() const override { return frame_; }

    private:
        int frame_;
    };

    Background bg{at("bg"), dta_.type == ChallengeType::BoxJumps};
    shell::profile_pic_811 pic{at("pic", -176, kMiddle), http_, 34};
    Text name_txt{at("name_txt", -150, kMiddle), theme::kBody.left(), "", {.width = 124}};
    ui::Spinner loader{at("loader", -176, kMiddle), 9};
    Picture kind_icon{
        at("kind_icon", -26, kMiddle), dta_.type == ChallengeType::BoxJumps ? "run/box"_art : "menu/run"_art, {20, 20}};
    Text score_txt{at("score_txt", 14, kMiddle), theme::kSmall, "", {.width = 56}};
    Picture coin_icon{at("coin_icon", 62, kMiddle), "ui/coin"_art, {16, 16}};
    Text coins_txt{at("coins_txt", 88, kMiddle), theme::kSmall, "", {.width = 36}};
    ui::Button accept_btn{at("accept_btn", 140, kMiddle), "Accept", {.size = kRowButton, .color = theme::kGood}};
    ui::Button reject_btn{at("reject_btn", 188, kMiddle), "X", {.size = {26, 26}, .color = theme::kDanger}};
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
