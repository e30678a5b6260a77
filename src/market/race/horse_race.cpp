/*
 * Drives the race table from the room's messages: bets go out as actions, a run starts the horses,
 * and the results that follow open a panel. build() has to find a table first, since handle() and
 * step() do nothing while racetable_ is empty. The window, the track and the panels don't know
 * each other; they meet in the callbacks set here. raceRun_ lets one results message through for
 * each run, betPlaced_ decides whether the small bet panel shows after the window is left, and
 * raceView_ ties both the camera and the see-through avatars to the open window.
 */
#include "market/race/horse_race.h"

#include "market/bank/trade_cash.h"
#include "market/market_screen.h"
#include "market/market_screen_parts.h"
#include "protocol/rooms/market_games.h"
#include "shell/game_root.h"

namespace pomvale::market {
namespace {

using namespace screen;

namespace wire = protocol::market;
using catalog::market::kFeetHeight;
using catalog::market::ObjectType;
using protocol::Integer;
using protocol::Number;
using protocol::Text;

constexpr double kRaceZoom = 2.5;
/// How much shows of an avatar that stands before the track while the race is watched.
constexpr double kBeforeTrackAlpha = 0.25;
/// The results panel rises this far into place as it fades in, and shrinks to this as it goes.
constexpr double kResultsRise = 30, kResultsShrink = 0.8;

}  // namespace

HorseRace::HorseRace(MarketScreen& screen, shell::GameRoot& root) : RoomMachine(screen), screen_(screen), root_(root) {
    horseracewindow.visible = raceinfo.visible = false;
    horseracewindow.placeBet = [this](int horse, double amount) {
        screen_.doAction("placeracebet", {Integer{horse}, Number{amount}});
    };
    horseracewindow.onSelect = [this](int horse) {
        // A horse can be chosen while there is no track; build() hands the window's choice to the
        // next one.
        if (racetable_) racetable_->focusHorse(horse);
        raceinfo.showHorse(horse);
    };
    horseracewindow.onStatus = [this](const std::string& text) { raceinfo.status_txt.setText(text); };
    horseracewindow.play = [this](const SoundName& name) { root_.sounds.play(name); };
    horseracewindow.leave_btn.onClick([this] { leaveRacetable(); });
}

void HorseRace::step() {
    if (!racetable_) return;
    // Outside a race rtview_ keeps the last point read, so the camera stays there and doesn't
    // jump.
    if (racetable_->racing()) {
        const Point at = racetable_->rtview();
        rtview_ = {at.x, at.y};
    }
    if (raceView_) screen_.lookAt(rtview_);
    seeThroughToTrack();
}

void HorseRace::seeThroughToTrack() {
    // One more pass runs after the view is left: raceView_ is false by then, so that pass sets
    // each alpha back to 1 and clears seeingThrough_. Later steps leave the avatars' alpha alone.
    if (!raceView_ && !seeingThrough_) return;
    seeingThrough_ = raceView_;
    const Node* table = racetable_ ? racetable_->parent() : nullptr;
    const Rect tableOnStage = table ? table->stageBounds() : Rect{};
    for (const auto& [id, player] : screen_.players()) {
        Avatar& avatar = *player.mc;
        // Nearer than the table, so drawn over it, and standing where the table shows on the stage.
        const bool before = raceView_ && table && avatar.y + kFeetHeight > table->y &&
                            tableOnStage.contains(avatar.parent()->toStage({avatar.x, avatar.y}));
        // Alpha is written for both cases, so an avatar that walks away from the table is whole
        // again on the next step.
        avatar.alpha = before ? kBeforeTrackAlpha : 1;
    }
}

void HorseRace::build(RoomView& room) {
    // Cleared before the early return, so that a room without a table or a map leaves no reference
    // to the previous track.
    racetable_ = {};
    RoomObjectClip* clip = room.object(ObjectType::RaceTable, 0);
    if (!clip || !room.map) return;
    // Without the mark, rtview_ stays as it was.
    if (const auto mark = room.map->mark(catalog::market::kRaceView)) rtview_ = *mark;
    RaceTrack& track = clip->add<RaceTrack>("track", Point{}, Point{clip->x, clip->y});
    track.playAt = [this](const SoundName& name, Point at, double factor, int times) -> std::optional<SoundChannel> {
        std::optional<Playback> playback = screen_.soundTransform({at.x, at.y}, factor);
        // No playback means the sound isn't started, and the track gets no channel to adjust or
        // stop.
        if (!playback) return std::nullopt;
        playback->times = times;
        return root_.sounds.play(name, *playback);
    };
    track.transform = [this](Point at, double factor) { return screen_.soundTransform({at.x, at.y}, factor); };
    track.onFinishStep = [this] { horseracewindow.finStep(); };
    track.onRoundOn = [this] { horseracewindow.roundOn(); };
    track.focusHorse(horseracewindow.selectedHorse());
    racetable_ = track;
}

void HorseRace::handle(const protocol::Message& message) {
    // A map without the table has nothing to show of it.
    if (!racetable_) return;
    RaceTableWindow& window = horseracewindow;
    wire::kRaceTableOpen.match(message, [this] { openRacetable(); });
    wire::kRaceStats.match(message, [&window](Integer bettors, Number pot) { window.updateStats(bettors, pot); });
    wire::kRaceCountdown.match(message, [&window](Integer seconds) { window.updateTime(seconds); });
    wire::kRacePreparing.match(message, [&window] { window.preparing(); });
    wire::kRaceRun.match(message, [this](const Text& order, const Text& steps) {
        std::optional<RaceRun> run = readRaceRun(order, steps);
        // An unreadable run doesn't set raceRun_, so it can't open the way for results by itself.
        if (!run) return;
        // The order is copied for the results panel here, because the run is moved into the track
        // below and can't be read after that.
        raceWinOrder = run->order;
        raceRun_ = true;
        horseracewindow.initOrder(run->order);
        racetable_->initRace(std::move(*run));
    });
    wire::kRaceResults.match(message, [this](Number pot1, Number pot2, Number pot3, Number pot4, Integer horse,
                                             Number stake, Number payout) {
        // Results come only after the race was shown.
        if (!std::exchange(raceRun_, false)) return;
        // Clamping comes before the cast and keeps numbers that are no horse outside the valid
        // ones: -7 becomes -1 and a large one becomes kHorses, neither of which matches a place.
        showRaceResults({pot1, pot2, pot3, pot4}, static_cast<int>(std::clamp<Integer>(horse, -1, wire::kHorses)),
                        stake, payout);
    });
    wire::kBetAccepted.match(message, [this] {
        betPlaced_ = true;
        horseracewindow.betPlaced();
    });
    wire::kRaceReset.match(message, [this] {
        // A reset ends the round, so the bet, the shown run and the small bet panel all go
        // together.
        horseracewindow.reset();
        betPlaced_ = false;
        raceRun_ = false;
        raceinfo.visible = false;
    });
}

void HorseRace::openRacetable() {
    raceinfo.visible = false;
    screen_.map_selectable = false;
    horseracewindow.visible = true;
    horseracewindow.y = kStageHeight + horseracewindow.box().height / 2;
    horseracewindow.tween({{horseracewindow.y, screen_.barTop() - horseracewindow.box().height / 2 + 1}}, kSlideIn);
    // This brings the camera to the track at kRaceZoom; from then on raceView_ makes step() hold
    // it on rtview_.
    screen_.focusPoint(rtview_.x, rtview_.y, kRaceZoom);
    raceView_ = true;
}

void HorseRace::leaveRacetable() {
    // Cleared before the slide, so step() lets go of the camera at once, while the view is put
    // back only when the window is gone.
    raceView_ = false;
    horseracewindow.tween({{horseracewindow.y, kStageHeight + horseracewindow.box().height / 2}}, kSlideOut,
                          {.done = [this] {
                              horseracewindow.visible = false;
                              screen_.normalizeView();
                              // Read when the slide ends: a reset or a result that arrives during
                              // it clears betPlaced_, and the panel stays hidden.
                              if (betPlaced_) raceinfo.visible = true;
                          }});
}

void HorseRace::showRaceResults(const std::array<double, 4>& pots, int horse, double stake, double payout) {
    // The bet is settled, so leaving the window from now on doesn't bring up its panel.
    betPlaced_ = false;
    // A second result replaces the first.
    raceres.remove();
    RaceResultsPanel& panel =
        screen_.add<RaceResultsPanel>("raceresults", Point{kStageWidth / 2, kStageHeight / 2 + kResultsRise});
    panel.alpha = 0;
    panel.init(raceWinOrder, pots, horse, stake, payout);
    panel.tween({{panel.y, kStageHeight / 2}, {panel.alpha, 1}}, kSlideIn);
    panel.close_btn.onClick([this] { closeRaceResults(); });
    raceres = panel;
}

void HorseRace::closeRaceResults() {
    if (!raceres) return;
    RaceResultsPanel& panel = *raceres;
    // The panel lives on until the shrinking ends, and a second click in that time would start the
    // closing again.
    panel.close_btn.pointerEnabled = false;
    panel.tween({{panel.scaleX, kResultsShrink}, {panel.scaleY, kResultsShrink}, {panel.alpha, 0}}, kSlideOut,
                {.done = [this] { raceres.remove(); }});
}

void HorseRace::updateBalance(double balance) {
    // The number and its label are set together so that the window shows the balance it holds.
    horseracewindow.balance = balance;
    horseracewindow.tc_txt.setText(tradeCashLabel(balance));
}

}  // namespace pomvale::market
