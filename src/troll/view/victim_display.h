#pragma once

#include "shell/social/profile_picture.h"
#include "ui/panel.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::troll {

/// Runs from empty to full as the time runs out, over `kFrames` frames.
class TimeBar : public ui::ProgressBar {
public:
    static constexpr int kFrames = 300;

    TimeBar(Place place, Size size) : ProgressBar(std::move(place), size, theme::kDanger) {}

    void show(int frame) {
        frame_ = frame;
        fraction = static_cast<double>(frame) / kFrames;
    }
    int currentFrame() const override { return frame_; }

private:
    int frame_ = 0;
};

/// Who is being watched, where from, and how long the troller has left.
class victim_disp_1561 : public ui::Panel {
public:
    victim_disp_1561(Place place, shell::GameRoot& root);

    void init(const std::string& uid, const std::string& name);
    void updateTime(int secondsLeft);

    shell::profile_pic_811 fbpic;
    Text name_txt;
    Text from_txt;
    Text time_txt;
    TimeBar timebar;

private:
    shell::GameRoot& root_;
};

}  // namespace pomvale::troll
