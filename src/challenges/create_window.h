#pragma once

#include "challenges/choice_tile.h"
#include "challenges/coin_challenge.h"
#include "shell/social/profile_picture.h"
#include "ui/input.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::challenges {

class Challenges;

/// The player that a search found, or the search itself. Frames: 1 searching, 2 nobody found, 3 found and known to
/// the game's records, 4 found otherwise.
class UserCard : public Node {
public:
    UserCard(Place place, Http& http);

    void searching();
    void nobody();
    void found(const std::string& name, bool known, const std::string& picture);

    int currentFrame() const override { return frame_; }
    void paint(Canvas& canvas) const override;

private:
    static constexpr double kPictureX = -108;
    static constexpr double kStatusY = 14;

    int frame_ = 1;
    Http& http_;

public:
    shell::profile_pic_811 pic_disp{at("pic_disp", kPictureX, 0), http_, 60};
    Text name_txt{at("name_txt", kPictureX + 42, -12), theme::kHeading.left(), "", {.width = 196}};
    Text status_txt{
        at("status_txt", kPictureX + 42, kStatusY), theme::kSmall.left().colored(theme::kMuted), "", {.width = 196}};
    ui::Spinner loader{at("loader", 0, 0), 14};
};

/// Challenges another player to beat the run that has just ended. Its frames are its pages: 1 what to beat, 2 whom,
/// 3 for how many coins, 4 sent and waiting for the answer, which closes it.
class create_challenge_window : public ui::Window {
public:
    create_challenge_window(Place place, shell::GameRoot& root, Challenges& challenges, int score, int boxjumps);

    int currentFrame() const override { return page_; }

private:
    void showPage(int page);
    void chooseType(ChallengeType type);
    void q_change();
    void qChanged();
    void searchFor(const std::string& text);
    void search_rec(const std::string& answer);
    void hideUser();
    void ok_click();
    void send();

    shell::GameRoot& root_;
    Http& http_;
    Challenges& challenges_;
    const int score_;
    const int boxjumps_;
    int page_ = 1;
    std::optional<ChallengeType> ctype;
    /// The query of the search in flight; empty when none is.
    std::string cSearch;
    std::string cSelUid;
    Timer qct;
    /// Holds the one search whose answer is wanted.
    Scope searchL{scheduler()};

public:
    // Page 1.
    Text prompt_txt{at("prompt_txt", 0, body().y + 22), theme::kHeading};
    ChoiceTile score_btn{at("score_btn", -86, 32), {156, 124}, "menu/run"_art, "Beat my score", "score_txt"};
    ChoiceTile boxjumps_btn{at("boxjumps_btn", 86, 32), {156, 124}, "run/box"_art, "Beat my box jumps", "boxjumps_txt"};
    // Page 2.
    ui::Input q_txt{
        at("q_txt", 0, -38), {.size = {260, 30}, .hint = "Player name"}, {.maxCharacters = 40, .refused = ";"}};
    UserCard ch_user{at("ch_user", 0, 28), http_};
    // Pages 2 and 3.
    ui::Button ok_btn{at("ok_btn", 0, 116), "OK", {.size = {120, 32}}};
    // Page 3.
    ui::Input coins_txt{
        at("coins_txt", 0, -26), {.size = {140, 34}, .hint = "Coins"}, {.maxCharacters = 6, .allowed = "0123456789"}};
    Text mycoins_txt{at("mycoins_txt", 0, 12), theme::kBody.colored(theme::kMuted)};
    ui::CheckBox notif_cb{at("notif_cb", -66, 52), "Let them know"};
    // Page 4.
    ui::Spinner sending{at("sending", 0, -10), 16};
    Text sending_txt{at("sending_txt", 0, 30), theme::kBody, "Sending your challenge..."};
};

}  // namespace pomvale::challenges
