#pragma once

namespace pomvale::sim {

/// The clock of a small animation that the rules start and never wait for. How long it lasts is up to its picture.
struct Cue {
    /// Long after every such animation has ended.
    static constexpr int kLastFrame = 1000;

    /// 0 until it is first played; then 1, 2, ... up to `kLastFrame`.
    int frame = 0;

    constexpr void play() { frame = 1; }
    constexpr bool played() const { return frame > 0; }
    constexpr void advance() {
        if (played() && frame < kLastFrame) ++frame;
    }
};

}  // namespace pomvale::sim
