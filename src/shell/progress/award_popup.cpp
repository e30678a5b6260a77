/*
 * Fills the award popup with a picture, a name and the pay, and slides it in and out. Each showing
 * first resets what the one before left changed, so the same popup can serve award after award.
 */
#include "shell/progress/award_popup.h"

#include "shell/progress/progress.h"

namespace pomvale::shell {
namespace {

// The popup is 42 high, so its lower edge then lies at -11.5, just above the stage.
constexpr double kHiddenY = -32.5;

}  // namespace

Art awardArt(const Achievement& award) {
    return Art::named("awards/" + std::string(award.id));
}

void AwardPay::show(const Achievement& award) {
    coins_txt.setText("+" + std::to_string(award.coins));
    xp_txt.setText("+" + std::to_string(award.xp));
}

AwardPopup::AwardPopup(Place place) : Panel(std::move(place), kSize, {theme::kPaper, theme::kInk}) {
    moveTo({kStageCentre.x, kHiddenY});
    pointerEnabled = false;
    visible = false;
}

void AwardPopup::showNewAchievement(const Achievement& award, Point spot) {
    moveTo({spot.x, kHiddenY});
    visible = true;
    toFront();
    inner.art = awardArt(award);
    name_txt.setText(std::string(award.n));
    pay.show(award);
    tween({{y, spot.y}}, 400ms);

    thumb.setScale(0);
    thumb.tween({{thumb.scaleX, 1}, {thumb.scaleY, 1}}, 900ms, {.ease = easeOutElastic, .delay = 150ms});
    // The burst ends at three times its size and fully transparent, so both must be reset before
    // it can play again.
    bg.alpha = 1;
    bg.setScale(1);
    bg.tween({{bg.scaleX, 3}, {bg.scaleY, 3}, {bg.alpha, 0}}, 700ms, {.ease = linear});
}

void AwardPopup::hideNA_box() {
    // `Progress` waits this same time before it turns to the next queued award. The popup stays
    // visible until the slide has ended.
    tween({{y, kHiddenY}}, Progress::kAwardLeaves, {.done = [this] { visible = false; }});
}

}  // namespace pomvale::shell
