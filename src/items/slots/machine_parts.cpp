/*
 * Draws and animates the parts of a slot machine: reels, a ring of bulbs, bet chips and a pay
 * table. A reel gets turn() and later stopOn(); in between its strip plays as a clip and paints
 * symbols running past. Symbols are numbered from 1, as flipbook frames are, while the picture and
 * pay lists are indexed from 0. The parts decide no outcome and show what their caller sets.
 */
#include "items/slots/machine_parts.h"

#include <fmt/core.h>

#include "items/common/flourish.h"
#include "items/slots/pay_table.h"

namespace pomvale::items {
namespace {

enum ReelFrame { kAtRest = 1, kTurning, kStopped };

constexpr Rect kReelBox = Rect::centred({84, 116});
constexpr double kSymbolPitch = 60;
constexpr double kSymbolScale = 1.15;
constexpr double kBumpScale = 1.25;

constexpr int kFlashFrames = 75;
constexpr double kBulbPitch = 22;

constexpr double kFirstRowY = -97;
constexpr double kRowPitch = 26.5;

/// By symbol, from the best.
const std::vector<Art>& symbolPictures() {
    // The order is shared: the strip, the flipbook and the pay table all find a symbol's picture
    // by its place here.
    static const std::vector<Art> pictures{"slots/golden_apple"_art, "slots/seven"_art,   "slots/gem"_art,
                                           "slots/clover"_art,       "slots/bell"_art,    "slots/pear"_art,
                                           "slots/plum"_art,         "slots/cherries"_art};
    return pictures;
}

// Symbol 1 lies at -97 and symbol 3 at -97 + 2 × 26.5 = -44.
double rowY(int symbol) {
    return kFirstRowY + (symbol - 1) * kRowPitch;
}

}  // namespace

spin_slot_1511::Strip::Strip(Place place) : Clip(std::move(place), kTurnFrames), symbol(at("inner"), symbolPictures()) {
    clip = kReelBox;
    symbol.setScale(kSymbolScale);
}

void spin_slot_1511::Strip::paint(Canvas& canvas) const {
    // How far the strip has run, in symbols.
    const double run = playing() ? currentFrame() * double{kSymbols} / kTurnFrames : symbol.currentFrame() - 1;
    const int nearest = static_cast<int>(std::lround(run));
    // The nearest symbol and one on either side are enough to fill the reel's window.
    for (int index = nearest - 1; index <= nearest + 1; ++index) {
        // Adding kSymbols keeps the index from going negative above the first symbol: with eight,
        // -1 becomes 7.
        const Art& picture = symbolPictures()[(index + kSymbols) % kSymbols];
        // A growing `run` moves pictures down. At run 4.5, index 4 is 30 below the centre and
        // index 5 is 30 above it.
        const Point where{0, (run - index) * kSymbolPitch};
        if (playing()) {
            canvas.draw(picture, Transform::placing(where, 0, 1, 1.35), 0.75);
        } else if (index != nearest) {
            // The middle place is left free, as the `symbol` flipbook shows itself there.
            canvas.draw(picture, Transform::moving(where), 0.45);
        }
    }
}

spin_slot_1511::spin_slot_1511(Place place, int symbol) : Clip(std::move(place), kStopped) {
    inner.symbol.gotoAndStop(symbol);
    const Paint shade{.fill = theme::kInk.withAlpha(0.1)};
    // The two bands overlap at each edge, so the outer 9 are darker than the rest, which makes the
    // reel look curved.
    for (const double depth : {9.0, 20.0}) {
        glass.drawing.rect({kReelBox.x, kReelBox.y, kReelBox.width, depth}, shade)
            .rect({kReelBox.x, kReelBox.bottom() - depth, kReelBox.width, depth}, shade);
    }
    glass.drawing.roundRect(kReelBox, 4, {.stroke = theme::kInk, .width = theme::kPanel.width});
    // Brings a bumped reel back by a third of the excess each frame, 1.25 to about 1.167 to 1.111,
    // and snaps to 1 below 1.01. Code that enlarges a reel need not shrink it again.
    eachFrame([this] { setScale(scaleX < 1.01 ? 1 : scaleX + (1 - scaleX) / 3); });
}

void spin_slot_1511::turn(int fromFrame) {
    gotoAndStop(kTurning);
    // Hidden while turning, or a still symbol would lie over the running strip.
    inner.symbol.visible = false;
    inner.gotoAndPlay(fromFrame);
}

void spin_slot_1511::stopOn(int symbol) {
    gotoAndStop(kStopped);
    // The strip must stop playing, since its paint() chooses between the blurred run and the still
    // neighbours by that.
    inner.stop();
    inner.symbol.visible = true;
    inner.symbol.gotoAndStop(symbol);
    setScale(kBumpScale);
    // At 1.25 the reel is 105 wide instead of 84, so it is raised above whatever it overlaps.
    toFront();
}

void spin_slot_1511::paint(Canvas& canvas) const {
    canvas.draw(Drawing().roundRect(kReelBox, 4, {.fill = theme::kWhite}));
}

WinLights::WinLights(Place place, Size ring) : Clip(std::move(place), kFlashFrames) {
    const Rect box = Rect::centred(ring);
    const Point corners[] = {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
    for (std::size_t side = 0; side < std::size(corners); ++side) {
        const Point from = corners[side], along = corners[(side + 1) % std::size(corners)] - from;
        // Rounding fits a whole number of bulbs to the side: 100 long gives 5 bulbs, 20 apart.
        const double count = std::round(std::hypot(along.x, along.y) / kBulbPitch);
        // Stops short of the far corner, where the next side begins, so no corner gets two bulbs.
        for (int bulb = 0; bulb < count; ++bulb) bulbs_.push_back(from + along * (bulb / count));
    }
    // Playback from frame 2 runs to the end, wraps round to frame 1 and halts here, so a win
    // flashes for one pass.
    atFrame(1, [this] { stop(); });
    eachFrame([this] { ++ticks_; });
}

void WinLights::paint(Canvas& canvas) const {
    const Art lit = "slots/bulb"_art, dark = "slots/bulb_off"_art;
    for (std::size_t i = 0; i < bulbs_.size(); ++i) {
        // A win flashes slowly enough to be easy on the eyes.
        const std::size_t phase = playing() ? ticks_ / 6 : 0;
        // When chasing, every third bulb is lit and the pattern moves on each 3 ticks: tick 6
        // lights bulbs 2, 5 and 8. Otherwise every other bulb is lit, and the two halves swap
        // every 6 ticks during a win.
        const bool on = chasing ? i % 3 == ticks_ / 3 % 3 : (i + phase) % 2 == 0;
        canvas.draw(on ? lit : dark, Transform::placing(bulbs_[i], 0, on && playing() ? 1.5 : 1));
    }
}

BetChip::BetChip(Place place, int bet)
    : Pressable(std::move(place)),
      bet(bet),
      face_(at(""), Art::named(fmt::format("slots/chip_{}", bet))),
      label_(face_.at("label"), theme::kBody, std::to_string(bet)) {}

void BetChip::choose(bool chosen) {
    chosen_ = chosen;
    tweenScale(*this, chosen ? 1.12 : 0.9, 250ms, {.ease = easeOutBack});
}

void BetChip::paint(Canvas& canvas) const {
    if (chosen_)
        canvas.draw(Drawing().circle(face_.position(), 21.5, {theme::kCoin, theme::kInk, theme::kThinOutline}));
}

PayTable::PayTable(Place place)
    : Panel(std::move(place), {104, 272}, theme::kCard),
      light_(at(""), Drawing().roundRect(Rect::centred({96, kRowPitch}), theme::kSmallRadius, {.fill = theme::kCoin})) {
    for (int symbol = 1; symbol <= kSymbols; ++symbol) {
        add<Picture>("", {-26, rowY(symbol)}, symbolPictures()[symbol - 1], Size{24, 24});
        add<Text>("", {38, rowY(symbol)}, theme::kBody.right(), fmt::format("× {}", winlist[symbol - 1]));
    }
    highlight(0);
}

void PayTable::highlight(int symbol) {
    // For 0 the row's position falls above the first row, but the light is hidden then.
    light_.visible = symbol > 0;
    light_.y = rowY(symbol);
}

}  // namespace pomvale::items
