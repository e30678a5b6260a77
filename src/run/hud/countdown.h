#pragma once

#include "platform/display/clip.h"
#include "platform/text/text.h"

namespace pomvale {
class Mixer;
}

namespace pomvale::run {

/// "3, 2, 1, Go!", with a beep for each.
class start_mc_882 : public Clip {
public:
    /// `release` runs with "Go!".
    start_mc_882(Place place, Mixer& mixer, Action release);

    void start();

private:
    void showFrame(int frame) override;

    Text number_;
};

}  // namespace pomvale::run
