#pragma once

namespace pomvale::catalog {

/// What a figure does. The rules choose a pose and the figure draws it. The numbers are fixed: run logs and race
/// messages carry them.
enum class Pose {
    Stand = 1,
    Run = 2,
    Jump = 3,
    Crouch = 4,
    Boost = 5,
    NinjaKick = 6,
    Win = 7,
    Wave = 8,
    SkipBoost = 9,
    GoldenSkates = 10,
    BallKick = 11,
    Swagger = 17,
    Groove = 18,
    IceSkates = 20,
    // The market room's avatars and its doorman. A gesture plays once and ends standing, `lengthOf` frames long.
    Walk = 30,
    Sit = 31,
    /// Seated on a chair that is seen from behind, leaning on the table.
    SitBack = 32,
    PullLever = 33,
    /// Holding up a sign with an offered item in the near hand.
    Offer = 34,
    WaveGesture = 35,
    Cheer = 36,
    Sad = 37,
    Handshake = 38,
    DoormanRest = 39,
    DoormanBlock = 40,
    DoormanLetIn = 41,
};

}  // namespace pomvale::catalog
