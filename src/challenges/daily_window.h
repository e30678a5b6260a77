#pragma once

#include <array>

#include "challenges/daily_challenge.h"
#include "figure/item_picture.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::challenges {

class Challenges;

/// What a kind of daily challenge asks, in words.
struct DailyKind {
    std::string_view type;
    std::string_view title;
    std::string_view goal;
};
const DailyKind* findDailyKind(std::string_view type);

/// One of the day's challenges on the first page: its picture and what it asks. A press opens it.
class DailyCard : public ui::Pressable {
public:
    static constexpr Size kSize{150, 190};
    /// Where the cards stand on the first page.
    static constexpr double kRestY = 22;

    explicit DailyCard(Place place);

    void show(DailyChallenge record);
    const DailyChallenge& chaldata() const { return chaldata_; }
    void paint(Canvas& canvas) const override;

private:
    DailyChallenge chaldata_;

public:
    Picture cchal{at("cchal", 0, -38), {}, {78, 78}};
    Text title_txt{at("title_txt", 0, 24), theme::kHeading, "", {.width = kSize.width - 14}};
    Text goal_txt{at("goal_txt", 0, 62),
                  theme::kSmall.colored(theme::kMuted),
                  "",
                  {.width = kSize.width - 16, .wrap = true, .height = 34}};
};

/// What the player needs before the start: the required item, owned or not. Frame 1 when nothing is required,
/// 2 when it is owned ("ITEM_got"), 3 when it is not ("ITEM_none").
class DailyOptions : public Node {
public:
    explicit DailyOptions(Place place);

    void showNothingNeeded();
    void showOwned(const std::string& item);
    void showMissing(const std::string& item);
    int currentFrame() const override { return frame_; }
    /// The frame's label.
    const std::string& label() const { return label_; }

private:
    int frame_ = 1;
    std::string label_;

    static std::string borrowLabel();
    static std::string buyLabel();

public:
    figure::outfit_disp item_disp{at("item_disp", 0, -40), 60};
    Text item_txt{at("item_txt", 0, 8), theme::kBody, "", {.width = 150}};
    ui::Button borrow_btn{at("borrow_btn", 0, 42), borrowLabel(), {.size = {140, 28}, .icon = "ui/coin"_art}};
    ui::Button buy_btn{
        at("buy_btn", 0, 76), buyLabel(), {.size = {140, 28}, .color = theme::kSecond, .icon = "ui/coin"_art}};
};

/// The chosen challenge, with what it needs, what it pays and the start.
class subw_1194 : public Node {
public:
    subw_1194(Place place, shell::GameRoot& root, Challenges& challenges, DailyChallenge record);

    /// Sets it up again from the record, as after a borrow.
    void recheck();

private:
    void setup(bool entering);

    shell::GameRoot& root_;
    Challenges& challenges_;
    DailyChallenge record_;

public:
    ui::Panel bg{at("bg"), {490, 214}, {theme::kWhite, theme::kInk, theme::kThinOutline}};
    Picture cchal{at("cchal", -160, -44), Art::find("challenges/" + record_.type), {86, 86}};
    Text goal_txt{at("goal_txt", -160, 36), theme::kBody, "", {.width = 150, .wrap = true, .height = 50}};
    DailyOptions opts{at("opts", 0, -10)};
    Text reward_caption{at("reward_caption", 160, -86), theme::kCaption, "Reward"};
    figure::outfit_disp reward_disp{at("reward_disp", 160, -40), 70};
    Text reward_name_txt{at("reward_name_txt", 160, 14), theme::kBody, "", {.width = 140}};
    ui::Button start_btn{at("start_btn", 160, 66), "Start", {.size = {120, 36}, .color = theme::kGood}};
};

/// The day's challenges. Page 1 shows up to three, page 2 the chosen one.
class dailychallenges_window : public ui::Window {
public:
    dailychallenges_window(Place place, shell::GameRoot& root, Challenges& challenges);

    int currentFrame() const override { return page_; }
    void recheck();

private:
    void showList();
    void list_rec(const std::string& text);
    void select(DailyCard& card);

    shell::GameRoot& root_;
    Challenges& challenges_;
    int page_ = 1;
    /// Holds the one request for the list whose answer is wanted.
    Scope listloader_{scheduler()};

public:
    DailyCard c0{at("c0", -160, DailyCard::kRestY)};
    DailyCard c1{at("c1", 0, DailyCard::kRestY)};
    DailyCard c2{at("c2", 160, DailyCard::kRestY)};
    std::array<DailyCard*, 3> cards{&c0, &c1, &c2};
    ui::Spinner loaddisp{at("loaddisp", 0, 20), 18};
    Text nochal{at("nochal", 0, 20), theme::kHeading.colored(theme::kMuted),
                "No challenges today.\nCome back "
                "tomorrow!"};
    ui::Button back_btn{at("back_btn", -200, 133), "Back", {.size = {90, 30}, .color = theme::kPaper}};
    Ref<subw_1194> subw;
    DailyChallenge chaldata;
};

}  // namespace pomvale::challenges
