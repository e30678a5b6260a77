/*
 * Builds the awards window, a scrolling two-column grid of cards in order of rising XP. Opening it
 * sorts a copy of the award list and adds one card for each entry. A card reads the player's
 * progress once, while it is built, and nothing here updates it afterwards.
 */
#include "shell/progress/achievements_window.h"

#include <fmt/core.h>

#include "rules/numbers.h"
#include "shell/game_root.h"
#include "shell/progress/award_popup.h"
#include "ui/scroll_view.h"
#include "ui/window.h"

namespace pomvale::shell {
namespace {

// The cards are 175 by 62, which leaves gaps of 5 across and 4 down.
constexpr Size kPitch{180, 66};

/// One award of the list. Frame 2 is earned; until then `notav` veils its picture.
class a_e : public Node {
public:
    a_e(Place place, const Achievement& award, const Progress& progress)
        : Node(std::move(place)), earned_(progress.gotAchievement(award.id)) {
        thumb.art = awardArt(award);
        name_txt.setText(std::string(award.n));
        desc_txt.setText(std::string(award.desc));
        pay.show(award);
        notav.visible = !earned_;
        // An unearned award without a counter yields no value, and its text stays empty. A counted
        // one can show more than 100%.
        if (const auto percent = earned_ ? 100 : progress.percentOf(award.id))
            percent_txt.setText(numberText(*percent) + "%");
        if (earned_) percent_txt.setColor(theme::kGood);
    }

    int currentFrame() const override { return earned_ ? 2 : 1; }

private:
    // Must stay declared above `bg`, whose initializer already reads it to choose the card's
    // colour.
    bool earned_;
    Shape bg{at("bg"), Drawing().roundRect(Rect::centred({175, 62}), theme::kSmallRadius,
                                           earned_ ? theme::kGoodCard : theme::kCard)};
    Picture thumb{at("thumb", -63, -6), {}, {42, 42}};
    Shape notav{thumb.at("notav"), Drawing().rect(Rect::centred({42, 42}), {.fill = theme::kWhite.withAlpha(0.55)})};
    Text percent_txt{at("percent_txt", -63, 22), theme::kCaption, "", {.width = 42}};
    Text name_txt{at("name_txt", -38, -21), theme::kRowText.left(), "", {.width = 122}};
    Text desc_txt{at("desc_txt", -38, -1), theme::kFinePrint.left(), "", {.width = 124, .wrap = true}};
    AwardPay pay{at("", -38, 21)};
};

class achievements_window : public ui::Window {
public:
    achievements_window(Place place, GameRoot& root)
        : Window(std::move(place), {.title = "Achievements", .size = {396, 384}, .cover = true}) {
        // The span's entries are const, so a copy is sorted. Awards with equal XP keep their
        // catalog order.
        std::vector awards(achievement_data().begin(), achievement_data().end());
        std::ranges::stable_sort(awards, {}, &Achievement::xp);
        int earned = 0;
        for (int row = 0; const Achievement& award : awards) {
            // Index 3 gives x = 180 * 0.5 = 90 and y = 66 * 1.5 = 99. The shift of the content by
            // 180 below then puts the two columns at 90 and 270.
            const Point place{kPitch.width * (row % 2 - 0.5), kPitch.height * (row / 2 + 0.5)};
            inner.content.add<a_e>(std::string(award.id), place, award, root.progress);
            ++row;
            earned += root.progress.gotAchievement(award.id);
        }
        inner.content.x = kPitch.width;
        // The + 1 gives an odd last award its own row. For 44 awards, 45 / 2 is 22 rows, so 1452
        // high, of which five rows show at a time.
        inner.setContentHeight(kPitch.height * ((a_all_num + 1) / 2));
        count_txt.setText(fmt::format("{} of {}", earned, a_all_num));

        setScale(0.2);
        rotation = -20;
        tween({{scaleX, 1}, {scaleY, 1}, {rotation, 0}}, 200ms, {.ease = easeOutBack});
    }

private:
    Text count_txt{at("count_txt", 152, barY()), theme::kLabel.right()};
    ui::ScrollView inner{
        at("inner", -188, body().y + 7), {2 * kPitch.width + ui::ScrollView::kBarRoom, 5 * kPitch.height}, "cont"};
};

}  // namespace

void openAW(GameRoot& root) {
    root.open<achievements_window>("achievements_window");
}

}  // namespace pomvale::shell
