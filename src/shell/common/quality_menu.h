/*
 * Builds a small panel at the pressed point, with one button for each quality, over a cover that
 * catches presses elsewhere. Each way out ends in `remove`, so the menu never has to redraw itself
 * after a choice.
 */
#pragma once

#include "platform/display/stage.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::shell {

/// The stage's context menu, whose one entry is the graphics quality. A choice, or a press elsewhere, closes it.
class QualityMenu : public Node {
public:
    QualityMenu(Place place, Point where) : Node(std::move(place)) {
        const Rect room = kStageRect.grown(-4);
        // `where` becomes the panel's top left corner, pulled back at the right and bottom edges.
        // A press 30 short of the room's right edge moves the 100 wide panel 70 to the left.
        panel.moveTo({std::min(where.x, room.right() - kSize.width) + kSize.width / 2,
                      std::min(where.y, room.bottom() - kSize.height) + kSize.height / 2});
        outside.onPress([this] { remove(); });
        stage().menuAsked.connect(*this, [this](Point) { remove(); });
        offer(high, Quality::HIGH);
        offer(medium, Quality::MEDIUM);
        offer(low, Quality::LOW);
    }

private:
    static constexpr Size kSize{100, 116};

    void offer(ui::Button& button, Quality quality) {
        button.setColor(stage().quality == quality ? theme::kSecond : theme::kPaper);
        button.onClick([this, quality] {
            stage().quality = quality;
            remove();
        });
    }

    ui::Cover outside{at("outside"), Color()};
    // Must stay above the title and buttons, which are built from `panel.at`: members are
    // initialised in the order of declaration.
    ui::Panel panel{at(""), kSize};
    Text title{panel.at("title", 0, -43), theme::kBody, "Quality"};
    ui::Button high{panel.at("high", 0, -18), "High", {.size = {82, 24}}};
    ui::Button medium{panel.at("medium", 0, 10), "Medium", {.size = {82, 24}}};
    ui::Button low{panel.at("low", 0, 38), "Low", {.size = {82, 24}}};
};

}  // namespace pomvale::shell
