#include "rules/sim/solo/troll_box.h"

#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

constexpr double kPassedBy = 30;
/// A death nearer than this to the box is put down to it.
constexpr double kBlameRadius = 150;

}  // namespace

void spawnTrollBox(Run& run, Vec pos) {
    run.ctrollbox = TrollBox{run.prop_list.add(PropKind::Box, pos), pos};
    addEffect(run, EffectKind::Pew, pos);
    // The troller saw the runner a little behind time, so the box can come down after the death that ended the run:
    // it missed, and the troller is told so at once rather than left waiting for a verdict that no run will give.
    if (run.player.dead && !run.trollmiss) {
        run.trollmiss = true;
        run.emit(event::TrollVerdict{false});
    }
}

void watchTrollBox(Run& run) {
    if (!run.ctrollbox) return;
    run.ctrollbox->passed = run.player.pos.x > run.ctrollbox->pos.x + kPassedBy;
    if (!run.ctrollbox->passed || run.trollmiss) return;
    run.trollmiss = true;
    run.emit(event::TrollVerdict{false});
}

bool judgeTrollBox(Run& run) {
    if (!run.ctrollbox) return false;
    const Prop* box = run.prop_list.find(run.ctrollbox->prop);
    const bool trolled = box && getDist(run.player.pos, box->pos) < kBlameRadius;
    run.emit(event::TrollVerdict{trolled});
    return trolled;
}

}  // namespace pomvale::sim
