#pragma once

#include "figure/figure.h"
#include "net/object_store.h"
#include "platform/display/clip.h"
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

private:
    class top10_e_1537;

    static constexpr Size kTab{116, 26};
    static constexpr double kTabPitch = 122;

    /// Underlines the tab that shows: frames 1 to 3.
    class TabMarker : public Clip {
    public:
        explicit TabMarker(Place place);

    private:
        void showFrame(int frame) override;

        Shape line_{at(""), Drawing().roundRect(Rect::centred({40, 2.5}), 1.25, {.fill = theme::kAction})};
    };

    void loadHighscores();
    void top10loaded(const std::vector<net::Record>& records);

    GameRoot& root_;
    Tab ct = Tab::Score;
    /// The read that is under way; restarted to drop its answer.
    Scope request_{scheduler()};
    std::vector<top10_e_1537*> rows_;

    TabMarker bg{at("bg", 0, -138)};
    ui::Button score_btn{at("score_btn", -kTabPitch, -155), "Score", {.size = kTab}};
    ui::Button boxjumps_btn{at("boxjumps_btn", 0, -155), "Box jumps", {.size = kTab}};
    ui::Button active_btn{at("active_btn", kTabPitch, -155), "Most active", {.size = kTab}};
    ui::Spinner loading{at("loading", 0, 30), 16};
    Text empty_txt{at("empty_txt", 0, 30), theme::kBody.colored(theme::kMuted), "Nobody is on this list yet."};
};

}  // namespace pomvale::shell
