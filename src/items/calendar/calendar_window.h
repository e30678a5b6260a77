#pragma once

#include <array>

#include "figure/item_picture.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

class Tasks;

/// One door of the advent calendar. Frame 1 is shut, and only then does it take a press; frame 2 has its latch pulled
/// while the server is asked; frames 3 to 10 swing it open, and it rests open on frame 11 with its item inside.
class calendar_door : public Node {
public:
    static constexpr int kShut = 1, kLatched = 2, kOpening = 3, kOpen = 11;
    static constexpr Size kSize{70, 74};

    calendar_door(Place place, int day);

    int currentFrame() const override { return frame_; }
    void gotoAndStop(int frame);
    /// Swings open from frame 3 and stops on frame 11.
    void play();
    void paint(Canvas& canvas) const override;

    int day;
    double orgx = 0;
    figure::outfit_disp itm;
    Picture leaf;
    Node latch{at("latch")};
    Text day_txt{latch.at("day_txt", 0, -4), theme::kDayNumber};

private:
    void showFrame();

    int frame_ = kShut;
    Timer swing_;
};

/// The advent calendar: 24 doors, one for each day of December until the 24th. The web service tells which are open
/// and what lies behind them; a door is opened by the task service.
class calendar : public ui::Window {
public:
    calendar(Place place, shell::GameRoot& root, Tasks& tasks);

    /// The outcome of the door being asked for: its item, or why it stays shut.
    void dispatchDoor(bool opened, const std::string& text);

    std::array<Ref<calendar_door>, 24> doors;
    ui::Spinner loading{at("loading", 0, 20), 18};

private:
    void init();
    void answered(const std::string& text);
    void pressed(calendar_door& door);
    void shake(calendar_door& door);
    void setWaiting(bool waiting);

    shell::GameRoot& root;
    Tasks& tasks_;
    Ref<calendar_door> c_door;
};

}  // namespace pomvale::items
