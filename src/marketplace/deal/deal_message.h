#pragma once

#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "ui/theme.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::marketplace::deal {

/// The celebration of a deal done: a handshake springs up under a banner, sparks fly off, and after its last frame
/// it takes itself away.
class deal_msg : public Node {
public:
    static constexpr int kLastFrame = 62;

    explicit deal_msg(Place place);

    int currentFrame() const override { return frame_; }

    /// Told on the last frame, just before it takes itself away.
    Action finished;

    Shape glow;
    Picture handshake{at("handshake", 0, -30), "marketplace/deal/handshake"_art, {120, 80}};
    Text title_txt{at("title_txt", 0, 38), theme::kBanner, "Deal done!"};
    Node sparks{at("sparks")};

private:
    void step();

    int frame_ = 1;
    Timer playhead_;
};

/// Shows the celebration in the middle of the stage, on top of what `layer` holds. On a screen's layer it goes when the
/// screen does.
deal_msg& showDealMessage(Node& layer, shell::GameRoot& root);

}  // namespace pomvale::marketplace::deal
