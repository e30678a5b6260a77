/*
 * Draws the catalogue's items one after another at 40 by 40 and demands that no two captures
 * match, then checks which badge art a level and prestige select and where a stopped figure
 * stands.
 */
#include <gtest/gtest.h>

#include <map>

#include "figure/figure.h"
#include "figure/item_picture.h"
#include "platform/display/stage.h"
#include "platform/paint/image.h"
#include "support/event_loop.h"

namespace pomvale::figure {
namespace {

class Pictures : public testing::Test {
protected:
    Pictures() { test::needEventLoop(); }

    Scheduler scheduler{Millis{0}};
    RecordingDesktop desktop;
    Stage stage{scheduler, desktop};
};

TEST_F(Pictures, EveryItemHasOneOfItsOwnEvenAtIconSize) {
    constexpr int kSize = 40;
    auto& picture = stage.add<outfit_disp>("picture", {}, kSize);
    std::map<std::u32string, std::string> seen;
    const auto check = [&](const std::string& id) {
        picture.setItem(id);
        const Image image = Image::capture(picture, Rect::centred({kSize, kSize}));
        std::u32string pixels;
        int painted = 0;
        for (int index = 0; index < kSize * kSize; ++index) {
            const Color color = image.pixel(index % kSize, index / kSize);
            painted += color.alpha > 0;
            // The key holds colour without alpha, so two pictures that differ in transparency
            // alone count as the same.
            pixels += color.rgb;
        }
        EXPECT_GT(painted, 100) << id;
        const auto [first, fresh] = seen.emplace(pixels, id);
        EXPECT_TRUE(fresh) << id << " looks like " << first->second;
    };
    // The picture for an unknown id goes in first, so an item that falls back to it fails as a
    // duplicate.
    check("an unknown item");
    for (const catalog::Item& item : catalog::allItems()) check(std::string(item.id));
}

TEST_F(Pictures, ABadgeCountsTwoLevelsAStepAndFifteenStepsAPrestige) {
    EXPECT_EQ(levelBadge(7, 0), "badges/level_4"_art);
    // Level 7 is step 4, and two prestiges add 2 * 15, which gives 34. A sum below 1 stops at
    // badge 1.
    EXPECT_EQ(levelBadge(7, 2), "badges/level_34"_art);
    EXPECT_EQ(levelBadge(500, -90), "badges/level_1"_art);
}

TEST_F(Pictures, AFigurePlaysByItselfUntilItIsStopped) {
    auto& figure = stage.add<Figure>("figure", {});
    figure.play(Pose::Run, 2);
    // Playing again must replace the first run: from 3, one frame leads to 4, and the frame after
    // the stop changes nothing.
    figure.play(Pose::Run, 3);
    scheduler.advanceFrame();
    figure.stop();
    scheduler.advanceFrame();
    EXPECT_EQ(figure.joints(), Skeleton::of(stanceOf(Pose::Run, 4)).joints);
}

}  // namespace
}  // namespace pomvale::figure
