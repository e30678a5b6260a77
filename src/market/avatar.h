#pragma once

#include "figure/figure.h"
#include "figure/item_picture.h"
#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "protocol/rooms/market.h"
#include "ui/theme.h"

namespace pomvale::market {

/// A speech bubble: the text laid out 120 wide, in a box 10 wider and 4 higher than the text, whose lower edge rests
/// on the bubble's position.
class SpeechBubble : public Node {
public:
    explicit SpeechBubble(Place place);

    void setText(const std::string& text, Color textColor, Color background);

    /// The box that the text last needed, its lower edge at the bubble's position.
    Size boxSize() const { return boxSize_; }

    Shape bg{at("bg")};
    Picture tail{at("tail"), "market/ui/bubble_tail"_art};
    Text txt{at("txt"), theme::kSmall, "", {.width = 120, .wrap = true}};

private:
    Size boxSize_{};
};

/// One player in the room: the game's figure in the player's outfit, facing left or right, with its name under the
/// feet, its role badge and its speech bubble. Its position is the avatar's; the feet lie 22 below.
class Avatar : public Node {
public:
    Avatar(Place place, const protocol::market::PlayerRecord& record, Random& random);

    void face(bool left);
    /// Centres the name under the feet (0), or puts it out to the left (-1) or the right (1), as two who sit at one
    /// table need to keep their names apart.
    void placeName(int side);
    bool facesLeft() const { return facesLeft_; }
    void show(catalog::Pose pose, int frame) { figure.show(pose, frame); }

    /// The bubble's colours, by the player's role.
    Color bubbleText = theme::kInk;
    Color bubbleBackground = theme::kWhite;
    /// Drawn over everything while the pointer is on it.
    bool highlighted = false;

    figure::Figure figure{at("figure")};
    Text name_txt;
    /// The role badge, beside the name.
    Picture level_disp{at("level_disp")};
    Picture offer_sign{at("offer_sign", 8, -22), "market/ui/offer_sign"_art};
    /// The offered item on the sign's card.
    figure::outfit_disp itm{offer_sign.at("itm", 0, -52), 52};
    /// Where the bubble's lower edge rests, above the head, unless another bubble lifts it.
    static constexpr double kBubbleRest = -50;
    SpeechBubble chat_disp{at("chat_disp", 0, kBubbleRest)};

private:
    bool facesLeft_ = false;
};

}  // namespace pomvale::market
