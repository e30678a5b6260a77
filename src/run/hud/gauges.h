#pragma once

#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "rules/sim/solo/abilities.h"
#include "rules/sim/solo/football.h"
#include "ui/panel.h"

namespace pomvale::run {

inline constexpr double kPillWidth = 80;

/// The player's place among the friends' highscores.
class rank_disp_893 : public ui::Pill {
public:
    explicit rank_disp_893(Place place);

    void updateRank(int rank);
};

/// The stars or rounds that are left.
class AmmoCounter : public ui::Pill {
public:
    /// It shows only for an item that can run out.
    AmmoCounter(Place place, sim::HandItem item);

    void setCount(int count);
    /// 1 ninja stars, 2 shotgun, 3 ice shotgun, 4 golden shotgun, 5 neon gun.
    int currentFrame() const override { return frame_; }

private:
    int frame_ = 1;
};

/// How far the ball has come, and the player's best.
class FootballDisplay : public Node {
public:
    explicit FootballDisplay(Place place);

    void update(const sim::Football& ball);

private:
    Shape plate_;
    Picture icon_;
    Text score_txt;
    Text best_txt;
};

/// How much runner shoes have slowed or sped up the run.
class speed_o_meter_900 : public Node {
public:
    explicit speed_o_meter_900(Place place);

    /// From -1 to 1.
    void setP(double value);

private:
    Shape dial_;
    Text label_;
    Shape pointer;
};

}  // namespace pomvale::run
