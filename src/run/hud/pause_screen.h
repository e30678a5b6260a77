#pragma once

#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/text/text.h"
#include "run/hud/key_legend.h"
#include "ui/panel.h"
#include "ui/theme.h"

namespace pomvale::run {

/// Dims a paused run, and says how to go on on a panel of its own, so that the scene never shows through the words.
class PauseScreen : public Node {
public:
    using Node::Node;

private:
    Shape veil_{at("veil"), Drawing().rect(kStageRect, {theme::kCover})};
    ui::Panel panel_{at("panel", kStageCentre.x, 226), {540, 150}};
    Text title_{at("title", kStageCentre.x, 180), theme::kBanner, "Paused"};
    Text hint_{at("hint", kStageCentre.x, 222), theme::kLabel, "Press P to run on"};
    KeyLegend keys_{at("keys", kStageCentre.x, 275)};
};

}  // namespace pomvale::run
