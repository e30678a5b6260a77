/*
 * Draws the lottery's pot tiles and the picture of what a pot pays, and words the player's chance.
 * A tile is built from a pot id, which picks its artwork and color, and it shows that id until
 * display() is given a record with a name. The picture of the winnings comes later in an HTTP
 * answer, so its frame must also paint without one.
 */
#include "items/lottery/pots.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/paint/image.h"
#include "ui/theme.h"

namespace pomvale::items {
namespace {

constexpr std::size_t kMostPictureBytes = 1 << 20;
constexpr double kHoverScale = 1.08;
constexpr double kPictureY = 1;

struct PotLook {
    std::string_view pot;
    Color color;
};

constexpr PotLook kLooks[] = {{"aw", theme::kAction}, {"bw", theme::kSecond}, {"cw", theme::kGrass},
                              {"am", theme::kDanger}, {"bm", theme::kPlum},   {"cm", theme::kCornflower}};

// An id outside the table gets the same color as "bw".
Color colorOf(std::string_view pot) {
    for (const PotLook& look : kLooks) {
        if (look.pot == pot) return look.color;
    }
    return theme::kSecond;
}

}  // namespace

// Rounds up: 10 tickets with 4 of the player's give 2.5 and read "~1:3". The first test also keeps
// zero from becoming the divisor.
std::string chanceText(int tickets, int mine) {
    if (mine < 1) return "0";
    return fmt::format("~1:{}", static_cast<long long>(std::ceil(static_cast<double>(tickets) / mine)));
}

PotFace::PotFace(Place place, Art art, Color color)
    : Pressable(std::move(place)), color_(color), picture_(at("", 0, kPictureY), std::move(art), {58, 58}) {
    hitArea = Rect::centred(kSize);
}

void PotFace::paint(Canvas& canvas) const {
    const Rect box = Rect::centred(kSize, {0, faceOffset()});
    canvas.draw(Drawing()
                    .roundRect(box, theme::kRadius, {faceColor(color_), theme::kInk, theme::kOutline})
                    .circle({0, kPictureY + faceOffset()}, 31, {.fill = theme::kWhite.withAlpha(0.35)}));
}

void PotFace::stateChanged() {
    // The picture is a child node that paint() does not draw, so it takes the face offset here to
    // move along with the box and the circle.
    picture_.y = kPictureY + faceOffset();
    const double scale = state() == State::Hover ? kHoverScale : 1;
    picture_.tween({{picture_.scaleX, scale}, {picture_.scaleY, scale}}, 200ms, {.ease = easeOutBack});
}

pot_disp_1359::pot_disp_1359(Place place, std::string_view id)
    : Node(std::move(place)), bg(at("bg"), Art::named(fmt::format("lottery/pot_{}", id)), colorOf(id)) {
    potinfo.toFront();
    yourtickets_disp.toFront();
    yourtickets_disp.visible = false;
    pot_txt.setText(std::string(id));
}

void pot_disp_1359::display(const PotRecord& record) {
    // A record without a name leaves the text as it was, be it the id or an earlier name.
    if (!record.n.empty()) pot_txt.setText(record.n);
    tickets_txt.setText(fmt::format("{} tickets in this pot", record.tip));
    yourtickets_disp.visible = record.mtip > 0;
    // The count also decides the badge's frame, so it must change together with the number shown.
    yourtickets_disp.count = record.mtip;
    yourtickets_disp.num_txt.setNumber(record.mtip);
}

lotterywindisp_1368::lotterywindisp_1368(Place place, Http& http, Size size)
    : Node(std::move(place)), http_(http), box_(Rect::centred(size)) {}

void lotterywindisp_1368::load(const std::string& address) {
    http_.fetch(*this, {.url = address, .maxAnswerBytes = kMostPictureBytes}, [this](const HttpResponse& answer) {
        if (!answer.ok()) return;
        if (const auto image = Image::decode(answer.body)) picture_ = image->art();
    });
}

void lotterywindisp_1368::paint(Canvas& canvas) const {
    Drawing frame;
    frame.roundRect(box_, theme::kSmallRadius, {.fill = theme::kPaperShade});
    canvas.draw(frame);
    if (picture_) canvas.draw(picture_, Transform::fitting(picture_.bounds(), box_));
    // The outline goes on last so that the picture cannot cover it.
    canvas.draw(Drawing().roundRect(box_, theme::kSmallRadius, {.stroke = theme::kInk, .width = theme::kOutline}));
}

}  // namespace pomvale::items
