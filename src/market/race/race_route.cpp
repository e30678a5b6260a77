/*
 * Turns the room's text of a race into steps, and the time since the start into places on the
 * lanes. readRaceRun() accepts both strings whole or not at all, raceProgress() gives each horse's
 * share of the lap between two steps, and RaceRoute::place() makes a point and a segment of that
 * share. Shares measure length along the lane, so even progress gives even speed over long and
 * short segments alike.
 */
#include "market/race/race_route.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "protocol/rooms/market_games.h"

namespace pomvale::market {
namespace {

namespace wire = protocol::market;

/// More steps than a race could ever hold are a broken message.
constexpr std::size_t kMostSteps = 1000;

// The number must fill the whole text: "", "12x" and a value too large for an int give nothing. A
// minus sign is read, so callers check the range.
std::optional<int> readWhole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty parts are kept: "1,,2" gives three and "" gives one, so the callers' counts and
// readWhole() refuse them.
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) return parts;
        at = end + 1;
    }
}

}  // namespace

RaceRoute::RaceRoute(const std::array<Point, kPoints>& points) : points_(points) {
    std::array<double, kPoints> lengths{};
    double total = 0;
    for (int k = 0; k < kPoints; ++k) {
        // For k = 0 this is (0 + 8) % 9 = 8, the closing point.
        const Point from = points_[static_cast<std::size_t>((k + kPoints - 1) % kPoints)];
        const Point to = points_[static_cast<std::size_t>(k)];
        lengths[static_cast<std::size_t>(k)] = std::hypot(to.x - from.x, to.y - from.y);
        total += lengths[static_cast<std::size_t>(k)];
    }
    double sum = 0;
    for (int k = 0; k < kPoints; ++k) {
        sum += lengths[static_cast<std::size_t>(k)];
        // The first fraction stays 0. If all points coincide the rest are 1, which avoids dividing
        // by zero.
        fractions_[static_cast<std::size_t>(k + 1)] = total > 0 ? sum / total : 1;
    }
    // Rounding in the sum must not leave the lap's end just beside 1.
    fractions_[kPoints] = 1;
}

RaceRoute::Place RaceRoute::place(double progress) const {
    // The first fraction above the progress ends the segment. With fractions 0, 0.1, 0.2 and
    // progress 0.15 that is index 2, so segment 1 at t = 0.5, halfway from P0 to P1. At 1 none is
    // above, and the last segment ends on P8; below 0 the horse stays at the start.
    const auto above = std::ranges::find_if(fractions_, [progress](double f) { return f > progress; });
    const int k = above == fractions_.end() ? kPoints - 1 : static_cast<int>(above - fractions_.begin()) - 1;
    const auto segment = static_cast<std::size_t>(std::max(k, 0));
    const double span = fractions_[segment + 1] - fractions_[segment];
    const double t = span > 0 ? std::clamp((progress - fractions_[segment]) / span, 0.0, 1.0) : 0;
    const Point from = points_[(segment + kPoints - 1) % kPoints];
    const Point to = points_[segment];
    return {from + (to - from) * t, static_cast<int>(segment)};
}

std::optional<RaceRun> readRaceRun(std::string_view order, std::string_view steps) {
    RaceRun run;
    const std::vector<std::string_view> places = splitOn(order, ',');
    if (places.size() != run.order.size()) return std::nullopt;
    std::array<bool, 4> seen{};
    for (std::size_t k = 0; k < places.size(); ++k) {
        const std::optional<int> horse = readWhole(places[k]);
        // Four places in range without a repeat name each horse once, so the order can serve as
        // indexes later.
        if (!horse || *horse < 0 || *horse >= wire::kHorses || seen[static_cast<std::size_t>(*horse)])
            return std::nullopt;
        seen[static_cast<std::size_t>(*horse)] = true;
        run.order[k] = *horse;
    }
    const std::vector<std::string_view> rows = splitOn(steps, ';');
    if (rows.size() > kMostSteps) return std::nullopt;
    for (const std::string_view row : rows) {
        const std::vector<std::string_view> values = splitOn(row, ':');
        // Empty steps make one row with one value and are refused here, so an accepted run has at
        // least one step.
        if (values.size() != 4) return std::nullopt;
        std::array<int, 4> step{};
        for (std::size_t h = 0; h < values.size(); ++h) {
            const std::optional<int> progress = readWhole(values[h]);
            if (!progress || *progress < 0 || *progress > wire::kRaceLap) return std::nullopt;
            step[h] = *progress;
        }
        run.steps.push_back(step);
    }
    return run;
}

std::optional<std::array<double, 4>> raceProgress(const RaceRun& run, double elapsed) {
    // At 540 ms, with steps of 360, this is step 1 and tenths is 5: a horse going from 100 to 140
    // stands at 120, or 0.12 of the lap. Negative time counts as 0.
    const auto step = static_cast<std::size_t>(std::max(0.0, std::floor(elapsed / wire::kRaceStepMillis)));
    if (step >= run.steps.size()) return std::nullopt;
    // Tenths of the step, as the table has always moved its horses.
    const double tenths = std::fmod(std::max(0.0, elapsed) / (wire::kRaceStepMillis / 10.0), 10);
    const std::array<int, 4> none{};
    // The first step has none before it, so the horses set out from 0.
    const std::array<int, 4>& previous = step == 0 ? none : run.steps[step - 1];
    const std::array<int, 4>& current = run.steps[step];
    std::array<double, 4> progress{};
    for (std::size_t h = 0; h < progress.size(); ++h)
        progress[h] = (previous[h] + (current[h] - previous[h]) * tenths / 10) / wire::kRaceLap;
    return progress;
}

}  // namespace pomvale::market
