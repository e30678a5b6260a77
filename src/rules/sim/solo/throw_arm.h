#pragma once

namespace pomvale::sim {

struct Run;

/// The arm that throws and shoots. All its sequences lie on one timeline, whose frames time the rules.
struct ThrowArm {
    static constexpr int kHammer = 2;
    static constexpr int kHammerLeaves = 5;
    static constexpr int kHammerEnd = 7;
    static constexpr int kNinjastar = 8;
    static constexpr int kNinjastarLeaves = 9;
    static constexpr int kNinjastarEnd = 11;
    static constexpr int kShotgun = 12;
    static constexpr int kShotgunEmptyEnd = 29;
    static constexpr int kShotgunCocked = 30;
    static constexpr int kShotgunPump = 31;
    static constexpr int kShotgunEnd = 46;
    static constexpr int kNeongun = 47;
    static constexpr int kNeongunEnd = 57;

    int frame = 1;
    /// While it plays it stands in for the pose's own arm, and for both arms with a gun.
    bool playing = false;
    /// A hammer or a star is being thrown, which leaves no time to jump or slide.
    bool throwing = false;

    void playFrom(int first) {
        frame = first;
        playing = true;
    }
};

void animateThrowArm(Run& run);

}  // namespace pomvale::sim
