#pragma once

#include <functional>

#include "platform/display/stage.h"
#include "run/view/prop_pictures.h"
#include "run/view/scenery.h"
#include "run/view/world_view.h"
#include "troll/replay/log_playback.h"
#include "troll/replay/troll_world.h"
#include "troll/view/victim_display.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::troll {

/// The box button: frame 1 idle, frame 2 while the box is being placed.
class TrollBoxButton : public ui::IconButton {
public:
    explicit TrollBoxButton(Place place) : IconButton(std::move(place), "run/box"_art, "Drop a box", {.radius = 24}) {}

    bool chosen = false;
    int currentFrame() const override { return chosen ? 2 : 1; }
    void paint(Canvas& canvas) const override;
};

/// Where a box may go: far enough ahead that the runner could see it coming.
class PlaceArea : public Node {
public:
    using Node::Node;
    void paint(Canvas& canvas) const override;
};

/// The troller's window while a troll lasts. It replays the victim's run from the log that the troll room passes on,
/// half a second behind, in a world of its own, and lets the troller drop one wooden box ahead of the runner. The box
/// shows when the room sends it back. It covers the stage, with its origin at the stage's.
class trollcanvas_w : public Node {
public:
    /// Left of this the placing cursor is pale and a press drops nothing.
    static constexpr double kPlaceFromX = 464;
    /// Where on the view the replayed runner stays.
    static constexpr double kRunnerViewX = 60;

    trollcanvas_w(Place place, shell::GameRoot& root);

    /// `background` names the victim's scenery; an unknown one gives the default.
    void init(const std::string& uid, const std::string& name, const catalog::Outfit& outfit,
              const std::string& background);
    void interpretLog(std::string_view text) { playback_.interpretLog(text); }
    /// The victim's log clock has started again.
    void restartClock() { playback_.restartClock(scheduler().now()); }
    void spawnTrollBox(int x, int y);
    /// Clears the world and stops the replay and any placing.
    void unloadAll();

    /// The troller has placed the box, at this point of the victim's world.
    std::function<void(int x, int y)> boxPlaced;
    /// The close button.
    std::function<void()> closed;

    const ReplayWorld& world() const { return world_; }
    /// The one box of this troll has been placed.
    bool troll_placed = false;

private:
    void loop();
    void show();
    bool applyEntry(const LogPlayback::Entry& entry);
    void startPlacing();
    void place(const PointerEvent& event);
    void endPlacing();
    void paintFace(Canvas& canvas) const;

    shell::GameRoot& root_;
    ReplayWorld world_;
    LogPlayback playback_{[this](const LogPlayback::Entry& entry) { return applyEntry(entry); }};
    /// "box" while the troller is placing it.
    std::string troll_option;
    Timer waiting_;
    Timer arming_;
    Life pressListener_;

public:
    /// The menu beneath takes no clicks while the troll lasts.
    ui::Cover blocker{at(""), Color()};
    run::Backdrop backdrop{at("")};
    Node body{at("body")};

private:
    run::WorldView world_view_{body, world_};
    run::Layer face_{body.at("tbf"), [this](Canvas& canvas) { paintFace(canvas); }};

public:
    run::RunnerView& player = world_view_.addRunner("player");
    PlaceArea placearea{at("placearea")};
    ui::Panel waitingfornextround{at("waitingfornextround", kStageCentre.x, 150), {250, 44}};
    Text waiting_txt{waitingfornextround.at("txt"), theme::kHeading, "Waiting for the next run..."};
    victim_disp_1561 victim_disp;
    TrollBoxButton trollbox_btn{at("trollbox_btn", kStageCentre.x, 36)};
    Text hint_txt{at("hint_txt", kStageCentre.x, 84), theme::kSmallLabel};
    ui::Button close_btn{at("close_btn", 548, 26), "Leave", {.size = {84, 30}, .color = theme::kDanger}};
    run::PropPicture trollbox{at("trollbox"), sim::PropKind::Box};
};

}  // namespace pomvale::troll
