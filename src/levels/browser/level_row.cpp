#include "levels/browser/level_row.h"

#include "platform/core/calendar.h"

namespace pomvale::levels {
namespace {

constexpr int kVotesForATint = 5;
constexpr Color kUnrated{0xA1A1A1};

Color tintOf(const PublishedLevel& level) {
    if (level.likes < kVotesForATint && level.dislikes < kVotesForATint) return kUnrated;
    const double liked = std::clamp(level.likes / (1.0 * level.likes + level.dislikes), 0.0, 1.0);
    return HSVToHex(120 * liked, 66, 100);
}

}  // namespace

level_e_1331::level_e_1331(Place place) : Pressable(std::move(place)) {
    hitArea = Rect::centred(kSize);
    visible = false;
}

void level_e_1331::show(PublishedLevel level) {
    info_ = std::move(level);
    name_txt.setText(info_.name);
    date_txt.setText(monthAndDay(info_.ts));
    likes_txt.setNumber(info_.likes);
    dislikes_txt.setNumber(info_.dislikes);
    failrate_txt.setText(info_.failRate());
    visible = true;
}

void level_e_1331::paint(Canvas& canvas) const {
    const Rect box = Rect::centred(kSize);
    const Color tint = tintOf(info_);
    const bool selected = state() == State::Hover || state() == State::Pressed;
    // The lettering needs a pale ground, so the full tint is kept to a dot.
    canvas.draw(Drawing()
                    .roundRect(box, theme::kSmallRadius,
                               {faceColor(tint.mixed(theme::kWhite, 0.78)), selected ? theme::kAction : theme::kInk,
                                selected ? theme::kOutline : theme::kThinOutline})
                    .circle({box.x + 12, 0}, 4.5, {tint, theme::kInk, theme::kThinOutline}));
}

}  // namespace pomvale::levels
