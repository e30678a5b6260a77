/*
 * Compares captured pictures of a run to check that the view shows the state of the rules and
 * nothing else. The tests change `run` directly, and `picture` brings the view up to date before
 * it captures the stage. Since most checks compare whole images, a thing counts as drawn when it
 * changes the picture and as gone when the earlier picture comes back.
 */
#include "catalog/wardrobe.h"
#include "platform/paint/image.h"
#include "rules/sim/core/poses.h"
#include "rules/sim/solo/run.h"
#include "run/view/run_view.h"
#include "run/view/scenery.h"
#include "support/test_stage.h"

namespace pomvale::run {
namespace {

using namespace sim;

constexpr Vec kSpot{300, 200};

struct ViewTest : test::StageTest {
    ViewTest() {
        // A new run may start with things on the track, which would show up in the pictures.
        run.prop_list.clear();
        run.coinlist.clear();
    }

    // Takes 200 by 200 around `kSpot` by default, which is x 200 to 400 and y 100 to 300.
    Image picture(Rect area = Rect::centred({200, 200}, toPoint(kSpot))) {
        view.update();
        return Image::capture(stage, area);
    }

    Node body{stage.at("body")};
    sim::Run run{RunSetup(), Random(1), 0ms};
    // Declared last, because it is built from the body and the run.
    RunView view{body, run};
};

TEST_F(ViewTest, EverythingThatTheRulesMakeHasAPictureOfItsOwn) {
    std::vector<std::function<void()>> things{
        [&] { run.prop_list.find(run.prop_list.add(PropKind::Saw, kSpot))->freeze = true; },
        [&] {
            run.ctrollbox = TrollBox{run.prop_list.add(PropKind::Box, kSpot), kSpot};
        },
        [&] {
            run.ctrollbox = TrollBox{run.prop_list.add(PropKind::Box, kSpot), kSpot, true};
        },
        [&] {
            run.coinlist.push_back({Pickup::Kind::Coin, kSpot});
        },
        [&] {
            run.coinlist.push_back({Pickup::Kind::Chip, kSpot});
        },
        [&] { run.thrown.ninjastars.push_back({kSpot}); },
        [&] { run.thrown.cHammer = Hammer{kSpot}; },
        [&] {
            run.gun.shotgunmines.push_back({kSpot, 0ms});
        },
        [&] {
            run.football = {true, kSpot};
        },
        [&] { run.level = Level{.winflag = kSpot.x}; },
        [&] {
            run.highscore_marks.push_back({"ann", kSpot.x, true});
        },
        [&] {
            // Differs from the mark before it in the name alone, so the name has to be visible.
            run.highscore_marks.push_back({"bob", kSpot.x, true});
        },
        [&] { addRagdoll(run, kSpot, kStandPos, {}); },
        [&] { addRagdoll(run, kSpot, kStandPos, {}).sliced_done = true; },
        [&] { addParticle(run, ParticleKind::Xp, kSpot, 0, {}, 1); }};
    for (int i = 0; i < 4; ++i) {
        // The loop variable is captured by value, because the function is called after the loop
        // has ended. Props and pet poses start at 1 here, bullets at 0.
        things.push_back([&, i] { run.prop_list.add(PropKind(i + 1), kSpot); });
        things.push_back([&, i] { run.gun.sgbullets.push_back({BulletKind(i), kSpot}); });
        things.push_back([&, i] { run.pet = Pet{kSpot, Pet::Pose(i + 1)}; });
    }
    for (int frame = 1; frame <= kPieceFrames; ++frame) {
        things.push_back([&, frame] { addParticle(run, ParticleKind::Explosion, kSpot, 0, {}, frame); });
        for (const PieceKind kind : {PieceKind::Glass, PieceKind::Box, PieceKind::Ice}) {
            things.push_back(
                [&, kind, frame] { run.debrees.pieces.push_back({.type = kind, .pos = kSpot, .frame = frame}); });
        }
    }
    // Goes from 0 to `ReviveBlast`, so a kind listed after that one would not be covered.
    for (int kind = 0; kind <= static_cast<int>(EffectKind::ReviveBlast); ++kind) {
        things.push_back([&, kind] { addEffect(run, EffectKind(kind), kSpot); });
    }

    // Copied before anything is made, to put the run back after each picture.
    const sim::Run empty = run;
    std::vector<Image> seen{picture()};
    for (const auto& make : things) {
        SCOPED_TRACE(seen.size());
        make();
        const Image shown = picture();
        // The first picture in `seen` is the empty one, so a thing that is not drawn at all fails
        // here, just like one that looks like another.
        EXPECT_EQ(std::ranges::count(seen, shown), 0);
        seen.push_back(shown);
        run = empty;
        EXPECT_TRUE(picture() == seen.front()) << "it left something behind";
    }
}

TEST_F(ViewTest, FloorAndSceneryRepeatWithoutAGapHoweverFarTheRunGoes) {
    Backdrop backdrop{stage.at("backdrop")};
    // Taken once and used after each `setBackground`, so the backdrop has to keep this node and
    // change what it shows.
    const Node& strip = *backdrop.children().back();
    for (const double x : {0.0, 4.5, -239.7, -5999.9, -1e7}) {
        SCOPED_TRACE(x);
        run.camera.x = x;
        view.update();
        // Follows the camera to the part of the floor in view: with the camera at -239.7 it starts
        // at 239.7. The factor 1.7 makes tile edges fall between whole pixels, where a gap would
        // leave a column that is not opaque.
        const Image floor = Image::capture(body, {-x, 440, 600, 1}, 1.7);
        for (int column = 0; column < floor.width(); ++column) ASSERT_EQ(floor.pixel(column, 0).alpha, 1) << column;

        for (const std::string_view id : catalog::bgs()) {
            backdrop.setBackground(id);
            backdrop.follow(run.camera);
            // The strip must reach from the left edge of the view to 600 or beyond.
            EXPECT_LE(strip.stageBounds().x, 0) << id;
            EXPECT_GE(strip.stageBounds().right(), 600) << id;
        }
    }
}

TEST_F(ViewTest, ARagdollWearsItsOwnersClothesAlsoWhenTheOwnerHasLeft) {
    Random chance(1);
    RunnerView& rival = view.world.addRunner("rival", 7);
    rival.setOutfit({.hat = "fez"}, chance);
    Ragdoll& rag = addRagdoll(run, kSpot, jointsOf(run.player.pose), {});
    const Image bareheaded = picture();

    // The number given to `addRunner` links the ragdoll to its owner; without the link it was
    // drawn bareheaded.
    rag.owner = 7;
    const Image inFez = picture();
    EXPECT_FALSE(inFez == bareheaded);
    // The owner's view is gone now, so the clothes must have been kept elsewhere for the next
    // update.
    rival.remove();
    EXPECT_TRUE(picture() == inFez);
}

TEST_F(ViewTest, PropsThatABlastClearsFlyAwayAndAreThenGone) {
    const auto pictureAfterBlast = [&](bool withBox, int frames) {
        if (withBox) run.prop_list.add(PropKind::Box, kSpot);
        // The blast starts 40 to the left of the box and is there without a box too, so the two
        // pictures differ by the box alone.
        addEffect(run, EffectKind::Shockwave, kSpot - Vec{40, 0});
        for (int i = 0; i < frames; ++i) {
            view.update();
            animateWorld(run);
        }
        const Image shown = picture({0, 0, 600, 300});
        // Leaves an empty scene for the next call, with the frame count moved far on. `==` may run
        // its two calls in either order, so neither may leave anything for the other.
        run.effects.clear();
        run.frames += 100;
        return shown;
    };
    EXPECT_FALSE(pictureAfterBlast(true, 3) == pictureAfterBlast(false, 3));
    EXPECT_TRUE(pictureAfterBlast(true, 20) == pictureAfterBlast(false, 20));
}

}  // namespace
}  // namespace pomvale::run
