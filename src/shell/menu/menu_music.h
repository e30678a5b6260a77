#pragma once

#include "platform/core/signal.h"

namespace pomvale::shell {

class GameRoot;

/// The menu's music, and the player's choice to have music at all, which is remembered from game to game.
class MenuMusic {
public:
    explicit MenuMusic(GameRoot& root) : root_(root) {}

    /// The player has switched the music off: no screen starts any.
    bool all_sound_muted() const { return muted_; }
    /// Starts the music anew, unless it is switched off, and shortly afterwards heeds the remembered choice.
    void start();
    void turnmusiconoff(bool on);

    Signal<> switched;

private:
    void play();

    GameRoot& root_;
    bool muted_ = false;
};

}  // namespace pomvale::shell
