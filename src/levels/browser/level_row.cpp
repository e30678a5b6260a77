/*
 * Shows one published level as a pressable line. A call to show keeps the level, fills the texts
 * and the background from it and makes the line visible; until then it stays hidden.
 */
#include "levels/browser/level_row.h"

#include "platform/core/calendar.h"
#include "ui/theme.h"

namespace pomvale::levels {
namespace {

constexpr Rect kBox = Rect::centred(level_e_1331::kSize);
constexpr int kVotesForATint = 5;

// With fewer than five votes on both sides the tint is neutral. Otherwise the share of likes sets
// the hue: 8 likes and 2 dislikes give 0.8, hence a hue of 96.
Color tintOf(const PublishedLevel& level) {
    if (level.likes < kVotesForATint && level.dislikes < kVotesForATint) return theme::kUnrated;
    const double liked = std::clamp(level.likes / (1.0 * level.likes + level.dislikes), 0.0, 1.0);
    return HSVToHex(120 * liked, 66, 100);
}

}  // namespace

level_e_1331::level_e_1331(Place place) : Pressable(std::move(place)) {
    hitArea = kBox;
    sel.drawing.roundRect(kBox, theme::kSmallRadius,
                          {theme::kWhite.withAlpha(0.8), theme::kAction, 2 * theme::kOutline});
    visible = sel.visible = false;
}

void level_e_1331::show(PublishedLevel level) {
    info_ = std::move(level);
    const Color tint = tintOf(info_);
    // The lettering needs a pale ground, so the full tint is kept to a dot.
    bg.drawing =
        Drawing()
            .roundRect(kBox, theme::kSmallRadius, {tint.mixed(theme::kWhite, 0.78), theme::kInk, theme::kThinOutline})
            .circle({kBox.x + 12, 0}, 4.5, {tint, theme::kInk, theme::kThinOutline});
    name_txt.setText(info_.name);
    date_txt.setText(monthAndDay(info_.ts));
    likes_txt.setNumber(info_.likes);
    dislikes_txt.setNumber(info_.dislikes);
    failrate_txt.setText(info_.failRate());
    visible = true;
}

// At rest the highlight is hidden, so its alpha matters in the other states: full when pressed,
// half otherwise.
void level_e_1331::stateChanged() {
    sel.visible = state() != State::Rest;
    sel.alpha = state() == State::Pressed ? 1 : 0.5;
}

}  // namespace pomvale::levels
