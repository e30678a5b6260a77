/*
 * Books the XP and counts for box jumps and kicks and reports each as an event in stage
 * coordinates.
 */
#include "rules/sim/core/combo.h"

#include "rules/sim/core/sounds.h"
#include "rules/sim/core/world.h"

namespace pomvale::sim {
namespace {

constexpr int kMaxComboXp = 5;

}  // namespace

void boxjumped(World& world, Feats& feats, Vec runner) {
    const int combo = feats.boxjump_combo;
    // Counts the jumps before this one, so a streak pays 2, 4, 6 and then 7 a jump in all.
    const int comboXp = std::min(2 * combo, kMaxComboXp);
    feats.xtra_xp += kBoxJumpXp + comboXp;
    // Combo 1 plays the first sound, and combos beyond the list repeat the last.
    world.play(combo > 0 ? sounds::kCombo[std::min<std::size_t>(combo, sounds::kCombo.size()) - 1] : "ach");
    world.emit(event::BoxJumped{world.camera.onStage(runner), combo, comboXp});
    feats.boxjump_highscore = std::max(feats.boxjump_highscore, ++feats.boxjump_combo);
}

void boxKicked(World& world, Feats& feats, Vec runner) {
    feats.xtra_xp += kKickXp;
    ++feats.boxes_kicked;
    world.emit(event::BoxKicked{world.camera.onStage(runner)});
}

}  // namespace pomvale::sim
