#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

// The course of the race table: each horse's lane, and the steps of a race as the room sends them.
namespace pomvale::market {

/// One horse's lane: a closed loop through nine points that starts and ends at the last one, running P8, P0, P1 ...
/// P7, P8. Segment k runs from P(k-1) to Pk (P(-1) being P8), and the horse faces direction k mod 8 on it.
class RaceRoute {
public:
    static constexpr int kPoints = 9;

    explicit RaceRoute(const std::array<Point, kPoints>& points);

    struct Place {
        Point at;
        int segment;
    };
    /// Where a horse stands at a progress from 0 (the start) to 1 (a whole lap).
    Place place(double progress) const;
    /// The progress at which each segment begins, rising from 0 to 1: ten fractions.
    const std::array<double, kPoints + 1>& fractions() const { return fractions_; }

private:
    std::array<Point, kPoints> points_;
    std::array<double, kPoints + 1> fractions_{};
};

/// The room's word of one race: the finishing order (horses 0 to 3, winner first) and, for each 360 ms step, the four
/// horses' progress at its end in thousandths of the lap.
struct RaceRun {
    std::array<int, 4> order{};
    std::vector<std::array<int, 4>> steps;
};

/// Nothing for an order that is not four different horses, or for steps that are not four whole numbers each.
std::optional<RaceRun> readRaceRun(std::string_view order, std::string_view steps);

/// The four horses' progress (0 to 1) at `elapsed` ms after the horses started, between the steps; nothing once the
/// last step is over.
std::optional<std::array<double, 4>> raceProgress(const RaceRun& run, double elapsed);

}  // namespace pomvale::market
