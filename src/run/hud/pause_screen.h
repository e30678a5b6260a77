#pragma once

#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/text/text.h"
#include "run/hud/key_legend.h"
#include "ui/theme.h"

namespace pomvale::run {

/// Dims a paused run, and says how to go on.
class PauseScreen : public Node {
public:
    using Node::Node;

private:
    Shape veil_{at("veil"), Drawing().rect(kStageRect, {theme::kCover})};
    Text title_{at("title", kStageCentre.x, 180), theme::kBanner, "Paused"};
    Text hint_{at("hint", kStageCentre.x, 222), theme::kLabel, "Press P to run on"};
    KeyLegend keys_{at("keys", kStageCentre.x, 275)};
};

}  // namespace pomvale::run
