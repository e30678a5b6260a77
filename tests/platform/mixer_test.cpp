/*
 * Checks the mixer through the channels it hands out: music replaces music, unknown sounds are
 * reported, and sounds still run their course when no audio device opens.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/assets.h"
#include "support/faults.h"

namespace pomvale {
namespace {

// Waits up to 20 seconds, in 2000 steps of 10 ms, and returns as soon as the channel falls silent.
bool endsSoon(const SoundChannel& channel) {
    for (int i = 0; i < 2000 && channel.playing(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !channel.playing();
}

TEST(Mixer, NewMusicReplacesTheOldAndChannelsOutliveTheMixer) {
    // Declared outside the block so that it is still held, and stopped, after the mixer is
    // destroyed.
    SoundChannel second;
    {
        Mixer mixer;
        const SoundChannel first = mixer.playMusic("mix2"_sound, {.times = 99});
        second = mixer.playMusic("mix2"_sound, {.times = 99});
        mixer.musicChannel().setVolume(0.2);
        EXPECT_FALSE(first.playing());
        EXPECT_EQ(second.volume(), 0.2);
        EXPECT_EQ(mixer.timesPlayed("mix2"_sound), 2);
    }
    second.stop();
    EXPECT_FALSE(second.playing());
}

TEST(Mixer, AnUnknownNameIsAFault) {
    test::ExpectedFaults faults;
    Mixer mixer;
    mixer.play("icebreak1sound"_sound.variant(4));
    // The variant number replaces the 1 within the name, so 5 asks for "icebreak5sound".
    mixer.play("icebreak1sound"_sound.variant(5));
    EXPECT_EQ(faults.seen, std::vector<std::string>{"unknown sound: icebreak5sound"});
}

TEST(Mixer, PlaysOnWithoutADevice) {
    // Must come before the mixer is built, so that opening the device fails.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Mixer mixer(Mixer::Output::Device);
    SoundChannel music = mixer.playMusic("mix2"_sound, {.times = 99});
    EXPECT_TRUE(endsSoon(mixer.play("sds"_sound)));
    EXPECT_TRUE(music.playing());

    EXPECT_FALSE(mixer.playDownloaded("<html>Not found</html>").playing());
    EXPECT_TRUE(mixer.playDownloaded(findAsset("sounds/applause.wav").value()).playing());
    music.stop();
    EXPECT_FALSE(music.playing());
}

}  // namespace
}  // namespace pomvale
