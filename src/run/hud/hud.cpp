/*
 * Lays the displays over a run's screen and keeps them in step with the run. The constructor
 * settles which of them this run needs, and update then copies the current figures into them on
 * each call. It also fades those that the runner passes behind. The run is held by reference, so
 * it has to outlive the Hud.
 */
#include "run/hud/hud.h"

#include <fmt/core.h>

#include "rules/sim/solo/loop.h"
#include "rules/sim/solo/run.h"
#include "ui/theme.h"

namespace pomvale::run {
namespace {

constexpr Point kXpAt{50, 25};
constexpr double kRowPitch = 32;
/// A display fades while the runner is this near to its middle.
constexpr Size kInTheWay{kPillWidth + sim::kRunnerWidth, 2 * sim::kRunnerHeight};
constexpr double kFadedAlpha = 0.3;

}  // namespace

Hud::Hud(Node& screen, const sim::Run& run)
    : score_txt(screen.at("score_txt", 300, 34), theme::kBanner),
      xp_disp(screen.at("xp_disp", kXpAt), kPillWidth, "hud/xp"_art),
      xp_txt(screen.at("xp_txt", kXpAt + xp_disp.txt.position()), xp_disp.txt.style()),
      xtraxp_mc(screen.at("xtraxp_mc")),
      rank_disp(screen.at("rank_disp", 138, 25)),
      ninjastars_disp(screen.at("ninjastars_disp", 50, 57), run.can().hands),
      football_disp(screen.at("football_disp", 66, 63)),
      speed_o_meter(screen.at("speed_o_meter", 534, 84)),
      symbols(screen),
      screenov(screen.at("screenov")),
      run_(run) {
    // A level pays no XP, has no ranking and shows no item's counter.
    xp_disp.visible = xp_txt.visible = rank_disp.visible = !run.level;
    // This may hide the counter but must not show it: AmmoCounter has already hidden itself for an
    // item that it does not count.
    if (run.level) ninjastars_disp.visible = false;
    football_disp.visible = run.can().football;
    // The two would overlap, so the football display moves down a row, from y 63 to 95.
    if (ninjastars_disp.visible) football_disp.y += kRowPitch;
    speed_o_meter.visible = run.can().runnershoes_av;
    update();
}

void Hud::update() {
    symbols.update(run_.armed, run_.can().ninj_av);
    const bool stars = run_.can().hands == sim::HandItem::Ninjastar;
    ninjastars_disp.setCount(stars ? run_.thrown.ninjastar_num : run_.gun.shotgun_rounds);
    // Comes before the pause check, so fading goes on while the figures below keep their last
    // values.
    makeWayForRunner();
    // The score reads 0 during a pause.
    if (run_.game_paused) return;
    score_txt.setNumber(run_.score);
    xp_txt.setNumber(sim::earnedXp(run_));
    football_disp.update(run_.football);
    speed_o_meter.setP(run_.camera.shoesspeed / sim::kMaxShoesSpeed);
}

void Hud::makeWayForRunner() {
    const sim::Vec runner = run_.camera.onStage(run_.player.pos);
    for (Node* display :
         std::initializer_list<Node*>{&xp_disp, &rank_disp, &ninjastars_disp, &football_disp, &speed_o_meter}) {
        const bool inTheWay =
            !run_.player.dead && Rect::centred(kInTheWay, display->position()).contains({runner.x, runner.y});
        // Fading is quicker than coming back: from 1 the alpha goes to 0.75, 0.5 and 0.3 in three
        // calls, and needs about seven to return.
        display->alpha = std::clamp(display->alpha + (inTheWay ? -0.25 : 0.1), kFadedAlpha, 1.0);
    }
    // xp_txt is a child of the screen and not of the pill, so it has to be given the pill's alpha.
    xp_txt.alpha = xp_disp.alpha;
}

void Hud::flashMarkerXp() {
    xtraxp_mc.xp.setText(fmt::format("+{} XP", sim::kMarkerXp));
    xtraxp_mc.popAt(kXpAt + Point{80, 80});
}

}  // namespace pomvale::run
