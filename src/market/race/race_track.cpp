#include "market/race/race_track.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "protocol/rooms/market_games.h"
#include "ui/theme.h"

namespace pomvale::market {
namespace {

namespace wire = protocol::market;
using namespace std::chrono_literals;

/// The table's art is its plain drawing stretched this much, so that the horses can be followed at the race view.
constexpr double kTableWide = 1.3, kTableDeep = 1.6;
/// The lanes are ellipses about the middle of the table's top, the first horse's the innermost.
constexpr Point kTrackCentre{0, -15 * kTableDeep};
constexpr double kInnerHalfWidth = 30 * kTableWide, kLaneWidth = 6.5 * kTableWide;
constexpr double kInnerHalfHeight = 5.2 * kTableDeep, kLaneHeight = 2.6;
/// The horses' pictures are drawn larger than the table needs them.
constexpr double kHorseScale = 0.85;
/// How far a galloping horse bobs, and how fast over the lap.
constexpr double kBob = 0.6, kBobPace = 300;
/// A horse past this share of the lap has crossed the line.
constexpr double kLine = wire::kRaceLine / static_cast<double>(wire::kRaceLap);
constexpr double kTickVolume = 0.6;
constexpr int kRunLoops = 99;
/// Where the starting lights stand on the table, and where their three lamps are in their picture.
constexpr Point kStarterAt{-57 * kTableWide, -4 * kTableDeep};
constexpr std::array<Point, 3> kLamps{{{0, -27}, {0, -22}, {0, -17}}};
constexpr double kLampRadius = 1.8;
constexpr Millis kGreenFor = 1000ms;

/// The nine points of a lane: P8 at the front middle, where the line is, and P0 to P7 round an octagon, so that each
/// of the eight segments runs one of the eight ways.
std::array<Point, RaceRoute::kPoints> lanePoints(int horse) {
    const double a = kInnerHalfWidth + kLaneWidth * horse, b = kInnerHalfHeight + kLaneHeight * horse;
    std::array<Point, RaceRoute::kPoints> points{};
    const auto onLane = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return kTrackCentre + Point{a * std::cos(radians), b * std::sin(radians)};
    };
    for (int k = 0; k < 8; ++k) points[static_cast<std::size_t>(k)] = onLane(67.5 - 45.0 * k);
    points[8] = onLane(90);
    return points;
}

std::string horseArt(int horse, std::string_view view) {
    const std::string base = fmt::format("market/objects/race_horse{}", view);
    return horse == 0 ? base : fmt::format("{}_{}", base, horse + 1);
}

}  // namespace

RaceHorse::RaceHorse(Place place, int horse) : Node(std::move(place)), inner(at("inner")), horse_(horse) {
    pointerEnabled = false;
    inner.setScale(kHorseScale);
    face(0);
}

bool RaceHorse::face(int direction) {
    if (direction == direction_) return false;
    direction_ = direction;
    // Seen from the side, or a little turned; straight away from or towards the viewer.
    struct View {
        std::string_view art;
        double width;
    };
    constexpr std::array<View, 8> kViews{
        {{"", 1}, {"", 0.8}, {"_back", 1}, {"", -0.8}, {"", -1}, {"", -0.8}, {"_front", 1}, {"", 0.8}}};
    const View& view = kViews[static_cast<std::size_t>(direction) % kViews.size()];
    inner.art = Art::named(horseArt(horse_, view.art));
    inner.scaleX = kHorseScale * view.width;
    return true;
}

RaceStarter::RaceStarter(Place place) : Picture(std::move(place), "market/objects/race_starter"_art) {
    pointerEnabled = false;
    light(0, false);
}

void RaceStarter::light(int lit, bool go) {
    Drawing drawing;
    for (int k = 0; k < static_cast<int>(kLamps.size()); ++k) {
        const Color color = go ? theme::kGrass : k < lit ? theme::kDanger : theme::kNight;
        drawing.circle(kLamps[static_cast<std::size_t>(k)], kLampRadius, {color, theme::kInk, 0.6});
    }
    lamps.drawing = std::move(drawing);
}

void RaceStarter::play(Millis length, Action done) {
    step_.cancel();
    restart();
    const Millis each = length / static_cast<long>(kLamps.size() + 1);
    for (int k = 1; k <= static_cast<int>(kLamps.size()); ++k) after(each * k, [this, k] { light(k, false); });
    after(length, [this, done = std::move(done)] {
        light(0, true);
        step_ = after(kGreenFor, [this] { light(0, false); });
        done();
    });
    light(0, false);
}

void RaceStarter::stop() {
    restart();
    light(0, false);
}

RaceTrack::RaceTrack(Place place, Point tablePosition)
    : Node(std::move(place)),
      racestarter(at("racestarter", kStarterAt)),
      ovtrees(at("ovtrees", kTrackCentre), "market/objects/race_trees"_art),
      table_(tablePosition) {
    pointerEnabled = false;
    ovtrees.pointerEnabled = false;
    ovtrees.setScale(kTableWide);
    for (int h = 0; h < wire::kHorses; ++h) {
        routes_.emplace_back(lanePoints(h));
        horses[static_cast<std::size_t>(h)] = &add<RaceHorse>(fmt::format("horse{}", h + 1), Point{}, h);
    }
    for (int h = 0; h < wire::kHorses; ++h) setHorsePos(h, 0);
    racestarter.setDepth(0);
    ovtrees.toFront();
    orderHorses();
}

Point RaceTrack::rtview() const {
    const RaceHorse& horse = *horses[static_cast<std::size_t>(focus_horse)];
    return table_ + Point{horse.x, horse.y};
}

void RaceTrack::setHorsePos(int horse, double progress) {
    RaceHorse& clip = *horses[static_cast<std::size_t>(horse)];
    const RaceRoute::Place place = routes_[static_cast<std::size_t>(horse)].place(progress);
    clip.moveTo(place.at);
    if (clip.face(place.segment % 8) && racing() && playAt)
        playAt("racetable_tick"_sound, table_ + place.at, kTickVolume, 1);
    clip.inner.y = std::sin(progress * kBobPace) * kBob;
    // The far half of the lap is drawn the other way round.
    if (place.segment == 3 && !clip.layerswap) clip.layerswap = true;
    if (place.segment == 7 && clip.layerswap) clip.layerswap = false;
}

void RaceTrack::orderHorses() {
    // The horses lie just below the trees: the outer lane over the inner, and the other way on the far side.
    std::array<std::pair<int, int>, 4> places{};
    const int first = static_cast<int>(children().size()) - 5;
    for (int h = 0; h < wire::kHorses; ++h) {
        const bool swapped = horses[static_cast<std::size_t>(h)]->layerswap;
        places[static_cast<std::size_t>(h)] = {first + (swapped ? 3 - h : h), h};
    }
    std::ranges::sort(places);
    for (const auto& [place, h] : places)
        horses[static_cast<std::size_t>(h)]->setDepth(static_cast<std::size_t>(place));
}

void RaceTrack::initRace(RaceRun run) {
    stopRace();
    run_ = std::move(run);
    finished_.clear();
    if (playAt) playAt("racetable_start"_sound, table_, 1, 1);
    racestarter.play(Millis{wire::kRaceStarterMillis}, [this] { startRace(); });
}

void RaceTrack::startRace() {
    starttime_ = scheduler().now();
    for (int h = 0; h < wire::kHorses; ++h) setHorsePos(h, 0);
    raceStep_ = eachFrame([this] { step(); });
    if (playAt) runSound_ = playAt("racetable_run"_sound, table_, 1, kRunLoops);
    if (onRoundOn) onRoundOn();
}

void RaceTrack::step() {
    const double elapsed = static_cast<double>((scheduler().now() - starttime_).count());
    const std::optional<std::array<double, 4>> progress = run_ ? raceProgress(*run_, elapsed) : std::nullopt;
    if (!progress) {
        raceComplete();
        return;
    }
    for (int h = 0; h < wire::kHorses; ++h) {
        const double q = (*progress)[static_cast<std::size_t>(h)];
        setHorsePos(h, q);
        if (q > kLine && std::ranges::find(finished_, h) == finished_.end()) {
            finished_.push_back(h);
            if (playAt) playAt("racetable_finish"_sound, table_, 1, 1);
            if (onFinishStep) onFinishStep();
        }
    }
    orderHorses();
    if (runSound_ && transform) {
        if (const std::optional<Playback> now = transform(table_, 1)) {
            runSound_->setVolume(now->volume);
            runSound_->setPan(now->pan);
        } else {
            runSound_->setVolume(0);
        }
    }
}

void RaceTrack::raceComplete() {
    raceStep_.cancel();
    if (runSound_) runSound_->stop();
    runSound_.reset();
    for (int h = 0; h < wire::kHorses; ++h) {
        horses[static_cast<std::size_t>(h)]->layerswap = false;
        setHorsePos(h, 0);
    }
    orderHorses();
}

void RaceTrack::stopRace() {
    racestarter.stop();
    raceComplete();
    run_.reset();
}

}  // namespace pomvale::market
