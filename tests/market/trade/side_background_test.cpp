/*
 * Plays the background clip of a trade side from three start frames and records the frames it
 * shows and the sounds it asks for.
 */
#include <gmock/gmock.h>

#include "market/trade/side_background.h"
#include "support/test_stage.h"

namespace pomvale::market::trade {
namespace {

using testing::ElementsAre;

struct SideBackground : test::StageTest {
    std::vector<std::string> sounds;
    tradewnbg_640 bg{stage.at("bg"), {130, 372}, [this](SoundName sound) { sounds.push_back(sound.text()); }};

    /// The frames that the clip shows, frame by frame of the stage, until it stops.
    std::vector<int> playedFrom(int frame) {
        bg.gotoAndPlay(frame);
        // The start frame is noted before any stage frame passes. Later a frame is added only when
        // it differs from the last, so the list ends with the frame the clip rests on.
        std::vector<int> shown{bg.currentFrame()};
        for (int i = 0; i < 60; ++i) {
            frames(1);
            if (bg.currentFrame() != shown.back()) shown.push_back(bg.currentFrame());
        }
        return shown;
    }
};

TEST_F(SideBackground, EachSequenceEndsWhereItsFrameScriptsSayWithItsSound) {
    EXPECT_THAT(playedFrom(tradewnbg_640::kFlash), ElementsAre(2, 3, 4, 5, 1));
    EXPECT_THAT(playedFrom(tradewnbg_640::kLock), ElementsAre(7, 8, 9, 10, 11));
    EXPECT_TRUE(bg.padlock.visible);
    EXPECT_EQ(bg.tint.alpha, 1);
    EXPECT_THAT(playedFrom(tradewnbg_640::kUnlock), ElementsAre(12, 13, 14, 15, 16, 17, 18, 1));
    // Unlocking returns the clip to frame 1, where padlock and tint must be gone again.
    EXPECT_FALSE(bg.padlock.visible);
    EXPECT_EQ(bg.tint.alpha, 0);
    // Three sequences ran but only two sounds came, so one of them is silent.
    EXPECT_THAT(sounds, ElementsAre("locksound", "selectsound"));
}

}  // namespace
}  // namespace pomvale::market::trade
