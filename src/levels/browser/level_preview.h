#pragma once

#include "levels/published_level.h"
#include "platform/core/signal.h"
#include "rules/sim/solo/level_text.h"
#include "run/view/painting.h"
#include "shell/players/player_row.h"
#include "ui/panel.h"

namespace pomvale::levels {

/// Fetches a published level and its creator, and scrolls through the level in miniature until it is started.
class replay_disp_1337 : public Node {
public:
    replay_disp_1337(Place place, shell::GameRoot& root);

    void init(const PublishedLevel& level);
    /// Stops and empties the preview, and drops the answers that are still on their way.
    void unloadAll();

    /// With the message for the player.
    Signal<const std::string&> failed;
    Signal<const sim::LevelText&> started;

private:
    void user_rec(const Json& udata, int levelId);
    void level_rec(const std::string& text);
    void replay_loop();
    /// Finds the rows in and near the window.
    void calcDynProps();
    void paintScenery(Canvas& canvas) const;
    void paintProps(Canvas& canvas) const;

    shell::GameRoot& root_;
    /// Holds the requests and the scrolling of the level that is shown.
    Scope shown_{scheduler()};
    sim::LevelText rawlevel;
    std::vector<sim::LevelRow> dyn_props;
    std::vector<sim::Prop> near_;

    /// The window on the level.
    run::Layer view_;
    run::Layer cont;
    /// The edge of the window.
    Shape msk{at("msk")};
    Text percent_txt{at("percent_txt", 0, -12), theme::kLabel};
    Text creatorLabel_{at("", -278, 90), theme::kCaption.left(), "Built by"};
    shell::listplayer_mc creatordisp{at("creatordisp", -195, 111), root_};
    ui::Button start_btn{at("start_btn", 0, 106), "Play", {.size = {150, 42}, .icon = "levels/play"_art}};
};

}  // namespace pomvale::levels
