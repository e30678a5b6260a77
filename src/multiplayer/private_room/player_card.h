/*
 * Stacks two looks in one place, an empty panel and a member's card, of which one is visible at a
 * time. Children are placed through their parent's at, so a parent must be declared before what it
 * holds.
 */
#pragma once

#include "figure/figure.h"
#include "figure/item_picture.h"
#include "multiplayer/private_room/private_room_player.h"
#include "multiplayer/ready_mark.h"
#include "ui/panel.h"

namespace pomvale::multiplayer {

/// One place in a private room, centred on its position: frame 1 is a free one, frame 2 a member's card.
class pr_player_1037 : public Node {
    // Spans -68 to 68 across and -92 to 92 down; the scene takes -64 to 44 of that height, which
    // leaves strips above and below for the texts.
    static constexpr Rect kBox = Rect::centred({136, 184});
    /// Where the figure stands before its skin.
    static constexpr Rect kScene{-62, -64, 124, 108};

    Shape empty_{at(""),
                 Drawing().roundRect(kBox, theme::kRadius, {theme::kInk.withAlpha(0.14), theme::kInk.withAlpha(0.3)})};
    Picture silhouette_{empty_.at("", 0, -14), "players/profile"_art, {54, 54}};
    Text free_txt{empty_.at("", 0, 34), theme::kBody, "Free place"};

    ui::Panel card_{at(""), {kBox.width, kBox.height}};
    figure::SkinBackground bg{card_.at("bg"), kScene};
    // A node of its own, so that the clip set in the constructor cuts the figure and not the rest
    // of the card.
    Node scene_{card_.at("")};
    figure::Figure stickman{scene_.at("stickman", 0, 1)};
    Shape frame_{card_.at(""), Drawing().roundRect(kScene, 2, {{}, theme::kInk, theme::kThinOutline})};
    Text name_txt{card_.at("name_txt", 0, -77), theme::kSubheading, "", {.width = 122}};
    figure::LevelBadge level_disp{card_.at("level_disp", -46, -48), 26};
    Text level_txt{card_.at("level_txt", -61, 58), theme::kRowText.left(), "", {.width = 56}};
    Picture coin_{card_.at("", 55, 58), "ui/coin"_art, {14, 14}};
    Text coins_txt{card_.at("coins_txt", 45, 58), theme::kRowText.right(), "", {.width = 48}};
    Text a_txt{card_.at("a_txt", 0, 77), theme::kCaption, "", {.width = 124}};

public:
    explicit pr_player_1037(Place place);

    void init(const PrivateRoomPlayer& player, Random& random);
    void clear();
    // Follows from the card's visibility, so there is no separate frame number to keep in step.
    int currentFrame() const override { return card_.visible ? 2 : 1; }

    ReadyMark canplay{card_.at("canplay", 44, 26), 10, 1.4};
};

}  // namespace pomvale::multiplayer
