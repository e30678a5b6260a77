#pragma once

#include "figure/figure.h"
#include "net/object_store.h"
#include "ui/window.h"

namespace pomvale::shell {

class GameRoot;

/// The ten best players by distance, by box jumps or by minutes played, as the backend ranks them.
class top10_w : public ui::Window {
public:
    enum class Tab { Score, BoxJumps, Active };

    top10_w(Place place, GameRoot& root);

    /// Loads and shows a tab; without one, the current tab again.
    void init(std::optional<Tab> tab = std::nullopt);

    /// 1 to 3, for the tab.
    int currentFrame() const override { return static_cast<int>(ct) + 1; }

private:
    class top10_e_1537;

    void loadHighscores();
    void top10loaded(const std::vector<net::Record>& records);

    GameRoot& root_;
    Tab ct = Tab::Score;
    /// The read that is under way; restarted to drop its answer.
    Scope request_{scheduler()};
    std::vector<top10_e_1537*> rows_;

    static constexpr Size kTab{116, 26};
    ui::Button score_btn{at("score_btn", -122, -155), "Score", {.size = kTab}};
    ui::Button boxjumps_btn{at("boxjumps_btn", 0, -155), "Box jumps", {.size = kTab}};
    ui::Button active_btn{at("active_btn", 122, -155), "Most active", {.size = kTab}};
    ui::Spinner loading{at("loading", 0, 30), 16};
    Text empty_txt{at("empty_txt", 0, 30), theme::kBody.colored(theme::kMuted), "Nobody is on this list yet."};
};

}  // namespace pomvale::shell
