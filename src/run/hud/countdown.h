#pragma once

#include "platform/display/clip.h"
#include "platform/text/text.h"

namespace pomvale {
class Mixer;
}

namespace pomvale::run {

/// One beat of a countdown, which springs up and fades.
class CountdownNumber : public Text {
public:
    explicit CountdownNumber(Place place);

    /// Beats 0 to 3 are "3", "2", "1" and "Go!". The beat has shown for `age` frames, and has `left` to go.
    void showBeat(int beat, int age, int left);
};

/// "3, 2, 1, Go!", with a beep for each.
class start_mc_882 : public Clip {
public:
    /// `release` runs with "Go!".
    start_mc_882(Place place, Mixer& mixer, Action release);

    void start();

private:
    void showFrame(int frame) override;

    CountdownNumber number_{at("number")};
};

}  // namespace pomvale::run
