#pragma once

#include "net/object_store.h"
#include "platform/display/stage.h"
#include "shell/account/stats.h"
#include "shell/common/orchard.h"
#include "shell/screen.h"
#include "shell/social/player_card.h"

namespace pomvale::shell {

/// "st", "nd", "rd" or "th".
std::string_view rankSuffix(int rank);

/// A friend's first 35 awards as small badges, centred on its position.
class playerachievements_disp_812 : public ui::Panel {
public:
    explicit playerachievements_disp_812(Place place);

    void dispAchievements(const std::vector<std::string>& ids);

private:
    std::vector<Picture*> badges_;
};

/// The player's friends in a row, the best first. The one in the middle is enlarged, and fills the panel below.
class FriendsPage : public Screen {
public:
    FriendsPage(Place place, GameRoot& root);

    void enter() override;

private:
    class pstrip_player;

    /// It hangs above its position, and drops out of view while it is refilled.
    struct InfoPanel : Node {
        InfoPanel(Place place, GameRoot& root)
            : Node(std::move(place)), stats_disp(at("stats_disp", -143, -82), root) {}

        playerstats_mc stats_disp;
        playerachievements_disp_812 achievements_disp{at("achievements_disp", 149, -82)};
    };

    void friendsDataLoaded(const std::vector<net::Record>& rows);
    void dispFriends();
    void step(int by);
    void tweenFriendsDisp();
    void dispPlayerInfo(const Stats& row);
    /// The second half of a step: the panel comes back.
    void ftw2();
    void showRank();

    static constexpr double kGroundY = 260;
    static constexpr double kPanelAwayY = 600;

    std::vector<Stats> friendsData;
    std::vector<pstrip_player*> friendsMCList;
    int cDispF = 0;

    Orchard orchard_{at(""), kGroundY};
    Node pstrip{at("pstrip", kStageCentre.x, kGroundY + 8)};
    Text rank_txt{at("rank_txt", kStageCentre.x, 32), theme::kBanner.colored(theme::kCoin)};
    Text friends_stat_txt{at("friends_stat_txt", 12, 56), theme::kSmall.left()};
    ui::Button back33_btn{at("back33_btn", 56, 26), "Back", {{88, 30}, theme::kPaper, "ui/arrow_left"_art}};
    ui::Button invite_btn{at("invite_btn", 544, 26), "Invite", {.size = {88, 30}}};
    ui::Panel inviteincentive{at("inviteincentive", 506, 66), {164, 36}, theme::kCard, theme::kSmallRadius};
    Text hint_{inviteincentive.at("txt"),
               theme::kCaption,
               "Open a player's info in a lobby to ask them to be friends.",
               {.width = 154, .wrap = true}};
    ui::IconButton prevp_btn{at("prevp_btn", 204, 34), "ui/arrow_left"_art, "Previous"};
    ui::IconButton nextp_btn{at("nextp_btn", 396, 34), "ui/arrow_right"_art, "Next"};
    InfoPanel friendinfo_disp{at("friendinfo_disp", kStageCentre.x, kPanelAwayY), root};

    ui::Panel loadingfriends{at("loadingfriends", kStageCentre.x, 180), {170, 80}};
    ui::Spinner spinner_{loadingfriends.at("spinner", 0, -12), 14};
    Text loading_txt_{loadingfriends.at("txt", 0, 22), theme::kBody, "Loading friends..."};
    ui::Panel noplayingfriends{at("noplayingfriends", kStageCentre.x, 180), {290, 90}};
    Text none_title_{noplayingfriends.at("title", 0, -22), theme::kHeading, "No friends here yet"};
    Text none_txt_{noplayingfriends.at("txt", 0, 14),
                   theme::kBody,
                   "Once you have made some, they line up here by highscore.",
                   {.width = 250, .wrap = true}};
};

}  // namespace pomvale::shell
