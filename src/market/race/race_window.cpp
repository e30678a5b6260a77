/*
 * Takes a bet on one of four horses, then shows the places as the horses finish. Clicks and typing
 * come in through handlers wired in the constructor; results go out through placeBet, onSelect,
 * play and onStatus, each tested first so that an unset one is skipped. The freezed flag is the
 * gate: placebet() sets it, the choosing and editing handlers return early under it, and reset()
 * clears it for the next round. initOrder() has to come before the finStep() calls, because it
 * stores the order that they walk through.
 */
#include "market/race/race_window.h"

#include <fmt/core.h>

#include <cmath>

#include "protocol/rooms/market_games.h"

namespace pomvale::market {
namespace {

namespace wire = protocol::market;
using namespace std::chrono_literals;

constexpr Millis kButtonFade = 300ms, kBadgeShrink = 240ms;
// The scale at which a place badge appears before it shrinks to 1.
constexpr double kBadgeGrow = 1.6;
constexpr double kHorseIconScale = 1.5;
constexpr double kPointerBelow = 26;
/// Low enough that the whole track shows above it at the race view.
constexpr double kHeight = 98;

Color lookColor(BetLook look) {
    switch (look) {
        case BetLook::Neutral: return theme::kWhite;
        case BetLook::Editing: return theme::kCell;
        case BetLook::Valid: return theme::kGoodTint;
        case BetLook::TooMuch: return theme::kRefusedTint;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return theme::kWhite;
}

Color lookStroke(BetLook look) {
    switch (look) {
        case BetLook::Valid: return theme::kGood;
        case BetLook::TooMuch: return theme::kDanger;
        default: return theme::kInk;
    }
}

/// A number as short as it can be written: 30 is "30", 12.5 is "12.5".
std::string shortest(double value) {
    // Infinity and NaN have no useful short form, so they read as "0".
    return std::isfinite(value) ? fmt::format("{}", value) : "0";
}

}  // namespace

// The first horse's art has no number and the others count from 2, so horse 1 gives
// "race_horse_2".
Art horseSide(int horse) {
    return horse == 0 ? "market/objects/race_horse"_art
                      : Art::named(fmt::format("market/objects/race_horse_{}", horse + 1));
}

RaceTableWindow::RaceTableWindow(Place place)
    : Panel(std::move(place), {580, kHeight}, theme::kPanel, theme::kSmallRadius) {
    blocksPointer = true;
    // The window stands still over a room that scrolls with the race: it is copied from a picture of how it looks.
    repeatsLooks = true;
    horseButtons = {&horse1, &horse2, &horse3, &horse4};
    for (int h = 0; h < wire::kHorses; ++h) {
        ui::Button& button = *horseButtons[static_cast<std::size_t>(h)];
        auto& picture = button.add<Picture>("horse", Point{1, 8}, horseSide(h));
        picture.setScale(kHorseIconScale);
        picture.pointerEnabled = false;
        horsePictures[static_cast<std::size_t>(h)] = &picture;
        button.add<Text>("number", Point{-19, -13}, theme::kTinyCaption, std::to_string(h + 1)).pointerEnabled = false;
        // The badge is a child of the window, not of the button, so its point is worked out from
        // the button's: horse1 at -248, 6 puts it at -228, -12.
        auto& badge = add<PlaceBadge>(fmt::format("racerank{}", h + 1), Point{button.x + 20, button.y - 18}, 1);
        badge.pointerEnabled = false;
        badge.visible = false;
        racerank[static_cast<std::size_t>(h)] = &badge;
        button.onClick([this, h] { horse_select(h); });
    }
    // The tip at y -4 lies above the base at y 5, so the triangle points up at the button it is
    // moved under.
    horsepointer.drawing =
        Drawing{}.polygon(std::array<Point, 3>{{{-7, 5}, {7, 5}, {0, -4}}}, {theme::kAction, theme::kInk, 1.5});
    horsepointer.pointerEnabled = false;
    bet_txt.setText("0");
    bet_txt.onFocus([this](bool focused) { focused ? bet_focus() : bet_blur(); });
    bet_txt.onEnter([this] { bet_blur(); });
    bet_btn.onClick([this] { placebet(); });
    bet_btn.visible = false;
    checkanim.add<Shape>("disc", Point{}, Drawing{}.circle({0, 0}, 14, {theme::kGood, theme::kInk, 2}));
    checkanim.add<Picture>("tick", Point{}, "ui/tick"_art);
    checkanim.visible = dontleave.visible = false;
    checkanim.pointerEnabled = false;
    // No callback can be set yet, so this first choice places the pointer and the colours without
    // a sound or a camera move.
    horse_select(0);
    reset();
}

void RaceTableWindow::setStatus(const std::string& text) {
    status_txt.setText(text);
    if (onStatus) onStatus(text);
}

void RaceTableWindow::showLook(BetLook look) {
    look_ = look;
    betbg.setPaint({lookColor(look), lookStroke(look), 2});
}

// Refused while frozen, so the horse stays the one that was sent with the bet. `horse` indexes the
// button array directly and must be 0 to 3.
void RaceTableWindow::horse_select(int horse) {
    if (freezed) return;
    sel_horse = horse;
    const ui::Button& button = *horseButtons[static_cast<std::size_t>(horse)];
    horsepointer.moveTo({button.x, button.y + kPointerBelow});
    for (int h = 0; h < wire::kHorses; ++h)
        horseButtons[static_cast<std::size_t>(h)]->setColor(h == horse ? theme::kCoin : theme::kPaper);
    if (onSelect) onSelect(horse);
    if (play) play("selectsound"_sound);
}

// Hides the bet button while the stake is being typed, because betamount still holds the earlier
// number until bet_blur() reads the new one. A lone "0" is cleared so that typing starts in an
// empty field.
void RaceTableWindow::bet_focus() {
    if (freezed) return;
    bet_btn.visible = false;
    bet_btn.pointerEnabled = false;
    showLook(BetLook::Editing);
    if (bet_txt.text() == "0") bet_txt.setText("");
}

// Turns the typed text into betamount and picks the look. An empty field counts as 0, which also
// keeps std::stod from throwing. With a balance of 50, a stake of 50 is Valid and 51 is TooMuch; 0
// is Neutral and offers no button.
void RaceTableWindow::bet_blur() {
    if (freezed) return;
    if (bet_txt.text().empty()) bet_txt.setText("0");
    // At most nine digits, so the number is exact.
    betamount = std::stod(bet_txt.text());
    // Writing the parsed number back drops leading zeros: "007" becomes "7".
    bet_txt.setText(shortest(betamount));
    // Enter leaves the input focused, so the press on the button that Enter showed ends the editing once more: the
    // button then stays as it is.
    const bool shown = bet_btn.visible;
    if (betamount > balance) {
        showLook(BetLook::TooMuch);
        bet_btn.visible = false;
    } else if (betamount > 0) {
        showLook(BetLook::Valid);
        bet_btn.visible = true;
    } else {
        showLook(BetLook::Neutral);
        bet_btn.visible = false;
    }
    if (shown && bet_btn.visible) return;
    bet_btn.alpha = 0;
    // The button takes no press until its fade has ended.
    bet_btn.pointerEnabled = false;
    bet_btn.tween({{bet_btn.alpha, 1}}, kButtonFade, {.done = [this] { bet_btn.pointerEnabled = true; }});
}

void RaceTableWindow::placebet() {
    if (freezed) return;
    bet_btn.visible = false;
    // Freezing comes before the callback, so a callback that resets the window at once leaves it
    // open for betting rather than frozen again.
    freeze();
    if (placeBet) placeBet(sel_horse, betamount);
}

void RaceTableWindow::freeze() {
    bet_txt.editable = false;
    freezed = true;
}

void RaceTableWindow::unfreeze() {
    bet_txt.editable = true;
    freezed = false;
}

// Only shows that the bet was taken; the window stays frozen until reset().
void RaceTableWindow::betPlaced() {
    dontleave.visible = checkanim.visible = true;
    checkanim.setScale(0.2);
    checkanim.tween({{checkanim.scaleX, 1}, {checkanim.scaleY, 1}}, kButtonFade);
    if (play) play("locksound"_sound);
}

// Makes the window ready for another bet. The chosen horse is kept, so sel_horse and the pointer
// still agree.
void RaceTableWindow::reset() {
    unfreeze();
    dontleave.visible = checkanim.visible = false;
    bet_txt.setText("0");
    betamount = 0;
    for (PlaceBadge* badge : racerank) badge->visible = false;
    showLook(BetLook::Neutral);
}

void RaceTableWindow::updateStats(long long competitors, double pot) {
    competitors_txt.setText("Competitors: " + std::to_string(competitors));
    pot_txt.setText("Total in Pot: " + shortest(pot));
    // With enough bettors the status line is left alone, so a countdown already there is not
    // overwritten.
    if (competitors < wire::kRaceBettors)
        setStatus("Need " + std::to_string(wire::kRaceBettors - competitors) + " more competitors");
}

void RaceTableWindow::updateTime(long long seconds) {
    // A negative time counts as 0 and reads "00:00"; 125 seconds read "02:05".
    const long long s = std::max(0LL, seconds);
    setStatus(fmt::format("Round starts in {:02}:{:02}", (s % 3600) / 60, s % 60));
}

void RaceTableWindow::roundOn() {
    fin_step = 0;
    setStatus("Best luck!");
}

// Entry k is the horse that comes in at place k + 1. For {2, 0, 3, 1}, horse 2 gets badge 1 and
// horse 0 gets badge 2. Each entry indexes racerank, so it must be 0 to 3.
void RaceTableWindow::initOrder(const std::array<int, 4>& order) {
    list = order;
    fin_step = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        PlaceBadge& badge = *racerank[static_cast<std::size_t>(order[k])];
        badge.visible = false;
        badge.setPlace(static_cast<int>(k) + 1);
    }
}

void RaceTableWindow::finStep() {
    // Calls after the last place do nothing, which keeps the index inside the list.
    if (fin_step >= static_cast<int>(list.size())) return;
    const int horse = list[static_cast<std::size_t>(fin_step)];
    PlaceBadge& badge = *racerank[static_cast<std::size_t>(horse)];
    badge.visible = true;
    badge.setScale(kBadgeGrow);
    badge.tween({{badge.scaleX, 1}, {badge.scaleY, 1}}, kBadgeShrink);
    // Applause is for the winner alone, and only when it is the horse chosen here.
    if (fin_step == 0 && horse == sel_horse && play) play("applause"_sound);
    ++fin_step;
}

PlaceBadge::PlaceBadge(Place place, int rank) : Node(std::move(place)) {
    pointerEnabled = false;
    setPlace(rank);
}

void PlaceBadge::setPlace(int rank) {
    constexpr std::array<Color, 4> kMedals{theme::kCoin, theme::kSilver, theme::kBronze, theme::kPaper};
    // The clamp keeps the index into kMedals valid: 0 becomes 1 and 7 becomes 4.
    rank_ = std::clamp(rank, 1, 4);
    disc.drawing = Drawing{}.circle({0, 0}, 9, {kMedals[static_cast<std::size_t>(rank_ - 1)], theme::kInk, 1.5});
    num.setText(std::to_string(rank_));
}

RaceInfoPanel::RaceInfoPanel(Place place) : Panel(std::move(place), {150, 44}, theme::kPanel, theme::kSmallRadius) {
    urhorse.setScale(1.4);
    urhorse.pointerEnabled = false;
    // urhorse is declared without art, so the panel starts with the first horse.
    showHorse(0);
}

void RaceInfoPanel::showHorse(int horse) {
    urhorse.art = horseSide(horse);
}

}  // namespace pomvale::market
