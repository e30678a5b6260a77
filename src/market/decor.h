#pragma once

#include <string_view>
#include <vector>

#include "platform/display/picture.h"
#include "rules/random.h"

// The room's decor that moves by itself.
namespace pomvale::market {

/// Adds the node that shows an animated prop: the fish tank, or a prop whose pictures are its name numbered from 1.
/// Nothing for a name with no pictures.
Node* addAnimatedProp(Node& parent, std::string_view art, Point at, Random& random);

/// Plays its pictures in turn, over and over, from one chosen by chance: a candle's flame.
class FlipBook : public Picture {
public:
    FlipBook(Place place, std::vector<Art> frames, int start);

private:
    std::vector<Art> frames_;
    int tick_;
    Timer step_;
};

/// The fish tank, whose fish swim to and fro in the water while bubbles rise.
class FishTank : public Picture {
public:
    FishTank(Place place, Random& random);

private:
    struct Swimmer {
        Picture* fish;
        double speed;
        double depth;
        double phase;
    };
    struct Bubble {
        Picture* bubble;
        double speed;
    };

    void step();

    std::vector<Swimmer> swimmers_;
    std::vector<Bubble> bubbles_;
    int frame_ = 0;
    Timer step_;
};

}  // namespace pomvale::market
