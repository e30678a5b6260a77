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
    /// Moves the box and its text sideways, the tail staying where it points: for a bubble at the edge of the view.
    void shiftBox(double dx) { bg.x = txt.x = dx; }

    Shape bg{at("bg")};
    Picture tail{at("tail"), "market/ui/bubble_tail"_art};
    Text txt{at("txt"), theme::kSmall, "", {.width = 120, .wrap = true}};

private:
    Size boxSize_{};
};

/// What floats over the room for one avatar: its name under the feet with the role badge beside it, or its speech
/// bubble. Each lies in a layer above every avatar, so that a crowd can hide none of it, the bubbles above the names,
/// and stands where its avatar stands.
class AvatarLabels : public Node {
public:
    AvatarLabels(Place place, const std::string& name);

    Text name_txt;
    /// The role badge, beside the name.
    Picture level_disp{at("level_disp")};
};
struct AvatarBubble : Node {
    explicit AvatarBubble(Place place) : Node(std::move(place)) { pointerEnabled = false; }

    /// Where the bubble's lower edge rests, above the head, unless another bubble lifts it.
    static constexpr double kBubbleRest = -50;
    SpeechBubble chat_disp{at("chat_disp", 0, kBubbleRest)};
};

/// One player in the room: the game's figure in the player's outfit, facing left or right, and its labels above the
/// crowd. Its position is the avatar's; the feet lie 22 below.
class Avatar : public Node {
public:
    /// The name goes into `nameLayer` and the bubble into `bubbleLayer`, which lie over the avatars, and they leave
    /// with the avatar.
    Avatar(Place place, Node& nameLayer, Node& bubbleLayer, const protocol::market::PlayerRecord& record,
           Random& random);
    ~Avatar() override;

    void face(bool left);
    /// Centres the name under the feet (0), or puts it out to the left (-1) or the right (1), as two who sit at one
    /// table need to keep their names apart.
    void placeName(int side);
    /// Where the name and its badge stand now, in room units; and the name moved down by `drop` from its rest.
    Rect nameBox() const;
    void dropName(double drop);
    bool facesLeft() const { return facesLeft_; }
    void show(catalog::Pose pose, int frame) { figure.show(pose, frame); }
    /// The labels to where the avatar stands now.
    void placeLabels() {
        labels_->moveTo({x, y});
        bubble_->moveTo({x, y});
    }
    AvatarLabels& labels() const { return *labels_; }

    /// The bubble's colours, by the player's role.
    Color bubbleText = theme::kInk;
    Color bubbleBackground = theme::kWhite;
    /// Drawn over everything while the pointer is on it.
    bool highlighted = false;

    figure::Figure figure{at("figure")};
    Picture offer_sign{at("offer_sign", 8, -22), "market/ui/offer_sign"_art};
    /// The offered item on the sign's card.
    figure::outfit_disp itm{offer_sign.at("itm", 0, -52), 52};

private:
    Ref<AvatarLabels> labels_;
    Ref<AvatarBubble> bubble_;

public:
    Text& name_txt;
    Picture& level_disp;
    SpeechBubble& chat_disp;
    static constexpr double kBubbleRest = AvatarBubble::kBubbleRest;

private:
    bool facesLeft_ = false;
    /// What the name covers around its own position; the name never changes.
    Rect nameBounds_;
};

}  // namespace pomvale::market
