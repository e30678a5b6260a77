/*
 * Assembles the picture of a solo run from nodes under one body and keeps it in step with the run.
 * `update` copies places, visibility and frames into the nodes, while the layers' painters read
 * the run itself at the moment they paint. The run stays the only source of truth; the view adds
 * just its count of frames that were not paused.
 */
#include "run/view/run_view.h"

#include <utility>

#include "rules/sim/solo/run.h"
#include "run/view/gear_pictures.h"
#include "run/view/prop_pictures.h"

namespace pomvale::run {

// Members are built in the order of the header, which puts `world` before the `player` it creates
// and `companions_` before `football`. The painters capture `this`, so the view must stay at one
// address.
RunView::RunView(Node& body, const sim::Run& run)
    : world(body, run),
      player(world.addRunner("player")),
      run_(run),
      highscore_mark_cont(body.at("highscore_mark_cont")),
      winflag(body.at("winflag", 0, kWalkingY + 4)),
      pickups_(body.at("pickups"), [this](Canvas& canvas) { paintPickups(canvas); }),
      shadows_(body.at("shadows"), [this](Canvas& canvas) { paintShadows(canvas); }),
      companions_(body.at("")),
      football(companions_.at("football"), "run/football"_art),
      dash_(body.at("dash"), [this](Canvas& canvas) { paintDash(canvas, run_); }),
      spcharge(player.at("spcharge"), [this](Canvas& canvas) { paintCharge(canvas, run_); }),
      shots_(body.at("shots"), [this](Canvas& canvas) { paintShots(canvas); }) {
    world.putBehindProps(highscore_mark_cont);
    world.putBehindProps(winflag);
    for (Node* layer : std::initializer_list<Node*>{&pickups_, &shadows_, &companions_, &dash_}) {
        world.putBehindRunners(*layer);
    }
    spcharge.setDepth(0);
    update();
}

void RunView::update() {
    // The exchange stores the new frame and yields the old: from 10 to 13 gives 3, and a second
    // call gives 0, which makes repeated updates harmless.
    const std::int64_t passed = run_.frames - std::exchange(lastFrame_, run_.frames);
    // Paused frames are dropped here, not saved up, so the dog doesn't leap ahead on resuming.
    if (!run_.game_paused) runningFrames_ += passed;

    world.update();
    player.show(run_.player, {.armFrame = run_.throwarm.playing ? run_.throwarm.frame : 0,
                              .holdsItem = !run_.thrown.cHammer,
                              .flap = run_.wings.flap});
    showCompanions();
    highscore_mark_cont.show(run_.highscore_marks);
    winflag.visible = run_.level.has_value();
    winflag.x = run_.level ? run_.level->winflag : 0;
    winflag.frame = run_.frames;
}

void RunView::paintPickups(Canvas& canvas) const {
    for (const sim::Pickup& pickup : run_.coinlist) paintPickup(canvas, pickup, run_.frames);

    // The face is tied to a prop and looked up at each paint, so it goes when the box is gone.
    const sim::Prop* trollBox = run_.ctrollbox ? run_.prop_list.find(run_.ctrollbox->prop) : nullptr;
    if (!trollBox) return;
    canvas.draw(run_.ctrollbox->passed ? "run/troll_sulk"_art : "run/troll_grin"_art,
                Transform::moving(toPoint(trollBox->pos)));
}

void RunView::showCompanions() {
    football.visible = run_.football.visible;
    football.moveTo(toPoint(run_.football.pos));
    football.rotation = run_.football.rotation;

    // The picture refers to the run's pet, so it has to go as soon as the pet does.
    if (!run_.pet) pet.remove();
    if (run_.pet && !pet) pet = companions_.add<doge>("pet", {}, *run_.pet);
    if (pet) pet->update(runningFrames_);
}

void RunView::paintShadows(Canvas& canvas) const {
    if (pet) paintShadow(canvas, run_, pet->position());
    if (football.visible) paintShadow(canvas, run_, football.position(), 0.8);
}

void RunView::paintShots(Canvas& canvas) const {
    paintMissiles(canvas, run_);
    // The joint is in the figure's own measure; scaled and added to the runner's place, it gives
    // the hand in the world.
    paintMuzzleFlash(canvas, run_, player.position() + player.anims.joints()[figure::kHand1] * figure::kRunnerScale);
}

}  // namespace pomvale::run
