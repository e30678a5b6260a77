#include "run/hud/popups.h"

#include <algorithm>

#include <fmt/core.h>

#include "rules/sim/core/combo.h"
#include "ui/theme.h"

namespace pomvale::run {
namespace {

constexpr double kOffStage = -500;
constexpr double kSpringFrames = 6;
constexpr double kFadeFrames = 6;
/// Beneath the runner's feet, so that it does not hide the jump.
constexpr Point kBurstAt{-12, 46};
/// How far above the box jump the combo pops, and the least room it keeps below the stage's top edge for its line
/// and the XP beneath, tilted and drifting up as it fades.
constexpr double kComboRise = 60;
constexpr double kComboTopRoom = 34;

}  // namespace

Popup::Popup(Place place, int moveFrame) : Clip(std::move(place), moveFrame + 1), moveFrame_(moveFrame) {
    inner.visible = false;
    atFrame(1, [this] { stop(); });
    atFrame(moveFrame, [this] { x = kOffStage; });
}

void Popup::popAt(Point point) {
    moveTo(point);
    gotoAndPlay(2);
}

void Popup::showFrame(int frame) {
    inner.visible = frame > 1 && frame < moveFrame_;
    inner.setScale(easeOutBack(std::min(1.0, frame / kSpringFrames)));
    inner.alpha = std::clamp((moveFrame_ - frame) / kFadeFrames, 0.0, 1.0);
    // It drifts back, out of the way of what the runner has to see.
    inner.moveTo({-frame * 0.8, -frame * 0.3});
}

boxjump_895::boxjump_895(Place place)
    : Popup(std::move(place), 23),
      burst_(inner.at("burst", kBurstAt), "hud/burst"_art, {80, 48}),
      label_(inner.at("label", kBurstAt + Point{0, -6}), theme::kSmallLabel, "Box jump!"),
      xp_(inner.at("xp", kBurstAt + Point{0, 7}), theme::kSmallLabel, fmt::format("+{} XP", sim::kBoxJumpXp)) {}

combo_popup_896::combo_popup_896(Place place)
    : Popup(std::move(place), 27), txt(inner.at("txt"), theme::kGain), xp(inner.at("xp", 0, 18), theme::kSmallLabel) {
    inner.rotation = -6;
}

xp_popup_898::xp_popup_898(Place place) : Popup(std::move(place), 19), xp(inner.at("xp", 0, -40), theme::kGain) {}

void FeatPopups::show(const sim::event::BoxJumped& jump) {
    boxjump.popAt({jump.onStage.x, jump.onStage.y});
    if (jump.combo == 0) return;
    combo.txt.setText(fmt::format("Combo {}x", jump.combo));
    combo.xp.setText(fmt::format("+ {} XP", jump.comboXp));
    combo.popAt({jump.onStage.x, std::max(jump.onStage.y - kComboRise, kComboTopRoom)});
}

void FeatPopups::show(const sim::event::BoxKicked& kick) {
    plusxp.xp.setText(fmt::format("+{} XP", sim::kKickXp));
    plusxp.popAt({kick.onStage.x, kick.onStage.y});
}

}  // namespace pomvale::run
