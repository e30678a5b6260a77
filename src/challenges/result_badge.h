#pragma once

#include "platform/display/clip.h"
#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "ui/theme.h"

namespace pomvale::challenges {

/// The word on the run when a challenge is won or lost. It rests unseen on frame 1; played from frame 2, it springs
/// in, stays a while and fades. Its inner clip shows the win (frame 1) or the loss (frame 2).
class ResultBadge : public Clip {
public:
    class Ribbon : public Clip {
    public:
        explicit Ribbon(Place place) : Clip(std::move(place), 2) {}
        void paint(Canvas& canvas) const override;
    };

    /// `lasting` keeps it on the run until it is rewound.
    ResultBadge(Place place, std::string winWord, bool lasting = false);

    /// Plays from frame 2 with the inner clip on `innerFrame` and `text` beneath.
    void show(int innerFrame, std::string text);
    void rewind();

private:
    std::string winWord_;
    bool lasting_;

public:
    Ribbon inner{at("inner")};
    Text word{at("word", 0, -2), theme::kBadgeWord};
    Text txt{at("txt", 0, 46), theme::kBadgeGain};
};

}  // namespace pomvale::challenges
