#pragma once

#include <array>

#include "market/race/race_window.h"
#include "ui/button.h"
#include "ui/panel.h"

// The panel that tells a bettor how the round ended: the horses in their places with the stakes on each, where the
// own horse came, and what the bet won or lost.
namespace pomvale::market {

enum class RaceFinal { Lost = 1, Won, Even };

class RaceResultsPanel : public ui::Panel {
public:
    explicit RaceResultsPanel(Place place);

    /// The finishing order, the stakes on each horse, the own horse, the own stake and the payout.
    void init(const std::array<int, 4>& order, const std::array<double, 4>& pots, int horse, double stake,
              double payout);
    RaceFinal final() const { return final_; }

    Text title_txt{at("title_txt", 0, -80), theme::kMachineTitle, "Race results"};
    std::array<Picture*, 4> rank{};
    std::array<PlaceBadge*, 4> r{};
    std::array<Text*, 4> pot{};
    Shape horsepointer{at("horsepointer")};
    Text racefinal{at("racefinal", 0, 46), theme::kShowcaseLabel};
    Text txt{at("txt", 0, 66), theme::kBody};
    ui::Button close_btn{at("close_btn", 0, 92), "Close", {.size = {100, 28}, .color = theme::kSecond}};

private:
    RaceFinal final_ = RaceFinal::Even;
};

}  // namespace pomvale::market
