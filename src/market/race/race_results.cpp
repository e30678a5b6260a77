/*
 * Builds four columns once and lets init() fill them for a round through the pointers kept in rank
 * and pot. A column stands for a finishing place, while the stakes come by horse number, so order
 * joins the two. The closing message depends only on the payout less the stake.
 */
#include "market/race/race_results.h"

#include <fmt/core.h>

#include <cmath>

#include "market/race/race_window.h"

namespace pomvale::market {
namespace {

// The columns stand at -96, -32, 32 and 96, even about the panel's middle.
constexpr double kColumn = 64, kFirstColumn = -96;
constexpr double kHorseScale = 1.8;

// An infinite value or one that is no number reads as "0"; 2.5 reads as "2.5".
std::string shortest(double value) {
    return std::isfinite(value) ? fmt::format("{}", value) : "0";
}

}  // namespace

RaceResultsPanel::RaceResultsPanel(Place place) : Panel(std::move(place), {300, 230}, theme::kPanel, theme::kRadius) {
    blocksPointer = true;
    for (std::size_t k = 0; k < rank.size(); ++k) {
        const double x = kFirstColumn + kColumn * static_cast<double>(k);
        add<ui::Panel>("", Point{x, -22}, Size{56, 74}, Paint{theme::kCell, theme::kInk, 1.5}, theme::kSmallRadius)
            .pointerEnabled = false;
        r[k] = &add<PlaceBadge>(fmt::format("r{}", k + 1), Point{x, -52}, static_cast<int>(k) + 1);
        rank[k] = &add<Picture>(fmt::format("rank{}", k + 1), Point{x, -12}, horseSide(0));
        rank[k]->setScale(kHorseScale);
        pot[k] = &add<Text>(fmt::format("pot{}", k + 1), Point{x, 4}, theme::kSmall, "0");
    }
    horsepointer.drawing =
        Drawing{}.polygon(std::array<Point, 3>{{{-7, 5}, {7, 5}, {0, -4}}}, {theme::kAction, theme::kInk, 1.5});
    horsepointer.moveTo({kFirstColumn, 22});
}

void RaceResultsPanel::init(const std::array<int, 4>& order, const std::array<double, 4>& pots, int horse, double stake,
                            double payout) {
    for (std::size_t k = 0; k < order.size(); ++k) {
        // With the order 2, 0, 3, 1 the first column shows horse 2 and pots[2]. Each entry is used
        // as an index, so it has to be 0 to 3.
        const int placed = order[k];
        rank[k]->art = horseSide(placed);
        pot[k]->setText(shortest(pots[static_cast<std::size_t>(placed)]) + " TC");
        if (placed == horse) horsepointer.x = kFirstColumn + kColumn * static_cast<double>(k);
    }
    // The payout includes the stake: 120 back on 50 reads as 70 won, and nothing back as 50 lost.
    const double net = payout - stake;
    if (net > 0) {
        final_ = RaceFinal::Won;
        racefinal.setText(fmt::format("You won {} TC!", std::lround(net)));
        racefinal.setColor(theme::kGrass);
    } else if (net < 0) {
        final_ = RaceFinal::Lost;
        racefinal.setText(fmt::format("You lost {} TC", std::lround(-net)));
        racefinal.setColor(theme::kDanger);
    } else {
        final_ = RaceFinal::Even;
        racefinal.setText("You got your stake back");
        racefinal.setColor(theme::kWhite);
    }
    txt.setText("Your stake: " + shortest(stake) + " TC");
}

}  // namespace pomvale::market
