#pragma once

#include "shell/social/profile_picture.h"
#include "ui/panel.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::troll {

/// The troll's length, on the server's clock.
inline constexpr int kTrollSeconds = 120;

/// Who is being watched, where from, and how long the troller has left.
class victim_disp_1561 : public ui::Panel {
public:
    /// The frames of the time bar: it runs from empty to full as the time runs out.
    static constexpr int kBarFrames = 300;

    victim_disp_1561(Place place, shell::GameRoot& root);

    void init(const std::string& uid, const std::string& name);
    void updateTime(int secondsLeft);

    /// 0 while the whole time is left, `kBarFrames` when none is.
    int barFrame() const { return timebar_frame_; }

    shell::profile_pic_811 fbpic;
    Text name_txt;
    Text from_txt;
    Text time_txt;
    ui::ProgressBar timebar;

private:
    shell::GameRoot& root_;
    int timebar_frame_ = 0;
};

}  // namespace pomvale::troll
