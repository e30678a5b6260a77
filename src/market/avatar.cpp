#include "market/avatar.h"

#include "catalog/outfit_text.h"
#include "figure/skeleton.h"

namespace pomvale::market {
namespace {

constexpr double kBubbleWidthPad = 10, kBubbleHeightPad = 4;
constexpr double kOfferSignScale = 0.3;
/// The role badge is this wide, about as tall as the name beside it.
constexpr double kBadgeSize = 12;
/// A name put to one side still reaches this far under the avatar.
constexpr double kNameOverlap = 8;
/// The name's middle, below the avatar's position: just under the feet.
constexpr double kNameRest = 31;

struct Badge {
    int permission;
    std::string_view label;
    Color text, background;
};
constexpr Badge kBadges[] = {
    {1, "admin", Color{0xFFFFFF}, Color{0x00CCFF}},
    {2, "mod", Color{0xFFFFFF}, Color{0xA12323}},
    {3, "helper", Color{0xFFFFFF}, Color{0x258324}},
    {11, "vip", Color{0xFCFF23}, Color{0xA12323}},
};

}  // namespace

SpeechBubble::SpeechBubble(Place place) : Node(std::move(place)) {
    pointerEnabled = false;
    visible = false;
}

void SpeechBubble::setText(const std::string& text, Color textColor, Color background) {
    txt.setText(text);
    txt.setColor(textColor);
    const Size size = txt.size();
    const Rect box{-(size.width + kBubbleWidthPad) / 2, -(size.height + kBubbleHeightPad), size.width + kBubbleWidthPad,
                   size.height + kBubbleHeightPad};
    txt.moveTo({0, box.y + box.height / 2});
    boxSize_ = {box.width, box.height};
    bg.drawing = Drawing{}.roundRect(box, 5, {background, theme::kInk, theme::kThinOutline});
    // The tail is drawn white, so that scaling each channel by the box's colour paints it alike.
    const auto share = [](int channel) { return static_cast<float>(channel) / 255; };
    tail.colors = ColorMatrix{{{{share(background.red()), 0, 0, 0},
                                {0, share(background.green()), 0, 0},
                                {0, 0, share(background.blue()), 0}}}};
}

AvatarLabels::AvatarLabels(Place place, const std::string& name)
    : Node(std::move(place)), name_txt(at("name_txt", 0, kNameRest), theme::kFigureName, name, {.width = 90}) {
    pointerEnabled = false;
}

Avatar::Avatar(Place place, Node& nameLayer, Node& bubbleLayer, const protocol::market::PlayerRecord& record,
               Random& random)
    : Node(std::move(place)),
      labels_(nameLayer.add<AvatarLabels>(name(), Point{x, y}, record.fbname)),
      bubble_(bubbleLayer.add<AvatarBubble>(name(), Point{x, y})),
      name_txt(labels_->name_txt),
      level_disp(labels_->level_disp),
      chat_disp(bubble_->chat_disp) {
    figure.setScale(figure::kMarketScale);
    figure.setOutfit(catalog::decodeOutfit(record.outfit), random);
    figure.show(catalog::Pose::Stand, 1);
    offer_sign.setScale(kOfferSignScale);
    offer_sign.visible = false;
    // Any other role shows the first badge.
    level_disp.art = "badges/admin"_art;
    for (const Badge& badge : kBadges) {
        if (badge.permission != record.mp_permissions) continue;
        bubbleText = badge.text;
        bubbleBackground = badge.background;
        level_disp.art = Art::named("badges/" + std::string(badge.label));
    }
    level_disp.visible = record.mp_permissions > 0;
    level_disp.setScale(kBadgeSize / level_disp.art.bounds().width);
    nameBounds_ = name_txt.bounds();
    placeName(0);
    // The pointer takes the figure's body, not its bubble or name.
    hitArea = Rect{-11, -24, 22, 46};
    // A walk or an idle sway comes round every few frames: each of its looks is painted once, wherever it shows.
    repeatsLooks = true;
    snapsToPixels = true;
}

Avatar::~Avatar() {
    labels_.remove();
    bubble_.remove();
}

void Avatar::placeName(int side) {
    const double width = name_txt.size().width;
    name_txt.x = side * (width / 2 - kNameOverlap);
    dropName(0);
}

Rect Avatar::nameBox() const {
    const Rect& drawn = nameBounds_;
    const double badge = level_disp.visible ? kBadgeSize + 1 : 0;
    return {x + name_txt.x + drawn.x - badge, y + kNameRest + drawn.y, drawn.width + badge, drawn.height};
}

void Avatar::dropName(double drop) {
    name_txt.y = kNameRest + drop;
    level_disp.moveTo({name_txt.x - name_txt.size().width / 2 - kBadgeSize / 2 - 1, name_txt.y});
}

void Avatar::face(bool left) {
    facesLeft_ = left;
    // Only the figure turns; name, badge and bubble keep reading normally.
    figure.scaleX = left ? -figure::kMarketScale : figure::kMarketScale;
    offer_sign.x = left ? -8 : 8;
}

}  // namespace pomvale::market
