#pragma once

#include "figure/figure.h"
#include "platform/text/text.h"
#include "ui/theme.h"

namespace pomvale::figure {

/// A runner's picture in stage units, with 0,0 in the middle of its hit box. The run's rules drive `anims`.
class player_mc : public Node {
public:
    explicit player_mc(Place place) : Node(std::move(place)) {
        anims.setScale(kRunnerScale);
        name_txt.visible = false;
    }

    Figure anims{at("anims")};
    Text name_txt{at("name_txt", 0, -52), theme::kSmallLabel};

    void setColor(std::string_view skin) { anims.setColor(skin); }
};

}  // namespace pomvale::figure
