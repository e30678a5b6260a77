#include "shell/windows/notices.h"

#include "protocol/rooms/core.h"
#include "shell/common/alert_box.h"
#include "shell/game_root.h"
#include "shell/progress/award_popup.h"
#include "shell/progress/level_up_popup.h"
#include "shell/windows/update_notice.h"
#include "shell/windows/window_bars.h"
#include "ui/panel.h"

namespace pomvale::shell {
namespace {

constexpr Millis kAwardShows = 4000ms;
/// How near the pointer a popup may come.
constexpr double kPointerRoom = 30;
constexpr double kEdgeRow = 22.5;
/// Beside a run's score.
constexpr Point kAside{114, kEdgeRow};
/// Where an award may rest, best first: along the top, under the menu's logo, then along the bottom.
constexpr Point kSpots[] = {{kStageCentre.x, kEdgeRow},
                            {125, kEdgeRow},
                            {475, kEdgeRow},
                            {150, 128},
                            {kStageCentre.x, kStageRect.bottom() - kEdgeRow},
                            {125, kStageRect.bottom() - kEdgeRow},
                            {475, kStageRect.bottom() - kEdgeRow}};

bool overlaps(const Rect& one, const Rect& other) {
    return !one.intersected(other).empty();
}

/// An overlay other than the screen that shades the whole stage, such as the one that opens packs: a window in all
/// but name.
bool coversStage(const Node& layer, const Screen* screen) {
    if (&layer == screen) return false;
    return std::ranges::any_of(layer.children(), [](const Node* child) {
        return child->visible && dynamic_cast<const ui::Cover*>(child) != nullptr;
    });
}

}  // namespace

void Notices::start() {
    auto& a_mc = root_.add<AwardPopup>("a_mc", {});
    a_mc_ = &a_mc;
    root_.progress.awardShown.connect(a_mc, [this](const Achievement& award) {
        pending_.emplace_back(&award);
        watch();
    });
    root_.progress.levelReached.connect(a_mc, [this](int) {
        const bool waiting = std::ranges::any_of(
            pending_, [](const Pending& pending) { return std::holds_alternative<LevelReached>(pending); });
        if (!clvlup && !waiting) pending_.emplace_back(LevelReached{});
        watch();
    });

    auto& uppop = root_.add<UpdateNotice>("uppop", kStageCentre);
    root_.core.on(uppop, protocol::core::kUpdateSend,
                  [&uppop](const std::string& first, const std::string& second) { uppop.show(first, second); });
}

void Notices::watch() {
    if (!watching_.active()) watching_ = a_mc_->eachFrame([this] { step(); });
}

void Notices::step() {
    if (!clvlup && pending_.empty() && !awardShowing_) return watching_.cancel();
    // A window opened after the award came goes under it, not over it.
    if (awardShowing_) a_mc_->toFront();
    if (clvlup) {
        // One that is still open when the player runs again waits for the next results, or it would hide the way.
        clvlup->visible = (root_.frame() != Frame::kRun || !root_.progress.ingame) && !windowOpen();
        return;
    }
    if (awardShowing_ || pending_.empty()) return;
    const bool shown = std::visit(
        [this](const auto& pending) {
            if constexpr (std::is_same_v<std::decay_t<decltype(pending)>, LevelReached>)
                return showLevel();
            else
                return showAward(*pending);
        },
        pending_.front());
    if (shown) pending_.pop_front();
}

bool Notices::showAward(const Achievement& award) {
    const std::optional<Point> spot = freeSpot();
    if (!spot) return false;
    root_.sounds.play("success_sound"_sound);
    a_mc_->toFront();
    a_mc_->showNewAchievement(award, *spot);
    awardShowing_ = true;
    a_mc_->after(kAwardShows, [this] {
        root_.sounds.play("wosh_sound"_sound);
        a_mc_->hideNA_box();
        a_mc_->after(Progress::kAwardLeaves, [this] { awardShowing_ = false; });
    });
    return true;
}

bool Notices::showLevel() {
    if (windowOpen() || (root_.frame() == Frame::kRun && root_.progress.ingame)) return false;
    clvlup = root_.open<levelup_mc>("clvlup");
    root_.sounds.play("levelup"_sound);
    return true;
}

bool Notices::windowOpen() const {
    bool open = false;
    for (const Node* child : root_.children()) {
        if (child == clvlup.get() || !child->visible) continue;
        if (dynamic_cast<const alert_mc*>(child) || coversStage(*child, root_.screen())) open = true;
    }
    eachWindow(root_, [this, &open](const ui::Window& window) {
        const bool opened = window.parent() == &root_ || window.covers();
        if (&window != clvlup.get() && opened) open = true;
    });
    return open;
}

std::optional<Point> Notices::freeSpot() const {
    std::vector<Rect> kept;
    if (const Screen* screen = root_.screen()) kept = screen->keptClear();
    std::ranges::copy(windowBars(root_), std::back_inserter(kept));
    const Point pointer = root_.stage().pointerPosition();
    kept.push_back(Rect::centred({2 * kPointerRoom, 2 * kPointerRoom}, pointer));

    const bool aside = root_.progress.ingame && root_.frame() == Frame::kRun;
    std::vector<Point> spots(std::begin(kSpots), std::end(kSpots));
    if (aside) spots.insert(spots.begin(), kAside);
    for (const Point spot : spots) {
        const Rect box = Rect::centred(AwardPopup::kSize, spot);
        if (std::ranges::none_of(kept, [&box](const Rect& rect) { return overlaps(box, rect); })) return spot;
    }
    return std::nullopt;
}

}  // namespace pomvale::shell
