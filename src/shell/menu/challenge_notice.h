#pragma once

#include "platform/display/stage.h"
#include "ui/panel.h"

namespace pomvale::shell {

/// The count of waiting coin challenges, on the corner of their button.
class ChallengeBadge : public Shape {
public:
    explicit ChallengeBadge(Place place)
        : Shape(std::move(place), Drawing().circle({}, 9, {theme::kDanger, theme::kInk, theme::kThinOutline})) {
        visible = false;
    }

    void show(int count) {
        visible = true;
        num_txt.setNumber(count);
    }

private:
    Text num_txt{at("num_txt"), theme::kSmallLabel, "", {.width = 16}};
};

/// Slides in at the top for a moment to say that coin challenges are waiting.
class ChallengeNotice : public ui::Panel {
public:
    explicit ChallengeNotice(Place place) : Panel(std::move(place), {240, 38}) {
        moveTo({kStageCentre.x, kHiddenY});
        blocksPointer = false;
    }

    void show(int count) {
        txt.setText(count == 1 ? "You have 1 new challenge!"
                               : "You have " + std::to_string(count) + " new challenges!");
        tween({{y, kShownY}}, 700ms);
        after(1800ms, [this] { hideCNotif(); });
    }

private:
    static constexpr double kHiddenY = -32;
    static constexpr double kShownY = 22.5;

    void hideCNotif() { tween({{y, kHiddenY}}, 600ms); }

    Picture icon{at("", -98, 0), "menu/challenges"_art, {28, 28}};
    Text txt{at("txt", 16, 0), theme::kBody, "", {.width = 190}};
};

}  // namespace pomvale::shell
