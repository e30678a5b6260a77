/*
 * Plays the menu's track or stops the music channel according to one mute flag, and keeps that
 * flag in the root's store under `music_muted`.
 */
#include "shell/menu/menu_music.h"

#include "shell/game_root.h"

namespace pomvale::shell {
namespace {

constexpr Playback kMenuPlayback{.volume = 0.25, .times = 999};
constexpr Millis kRecallDelay = 500ms;
constexpr const char* kMutedKey = "music_muted";

}  // namespace

void MenuMusic::start() {
    play();
    root_.after(kRecallDelay, [this] {
        if (root_.so && root_.so->get(kMutedKey).flag()) turnmusiconoff(false);
    });
}

void MenuMusic::turnmusiconoff(bool on) {
    muted_ = !on;
    play();
    // Without a store the choice still takes effect, but lasts only as long as this object.
    if (root_.so) {
        root_.so->set(kMutedKey, muted_);
        root_.so->flush();
    }
    switched.emit();
}

void MenuMusic::play() {
    if (muted_)
        root_.sounds.musicChannel().stop();
    else
        root_.sounds.playMusic("mix2"_sound, kMenuPlayback);
}

}  // namespace pomvale::shell
