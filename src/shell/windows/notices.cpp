#include "shell/windows/notices.h"

#include "platform/text/text_field.h"
#include "protocol/rooms/core.h"
#include "shell/common/alert_box.h"
#include "shell/game_root.h"
#include "shell/progress/award_popup.h"
#include "shell/progress/level_up_popup.h"
#include "shell/windows/update_notice.h"
#include "shell/windows/window_bars.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/scroll_view.h"

namespace pomvale::shell {
namespace {

constexpr Millis kAwardShows = 4000ms;
/// How near the pointer a popup may come.
constexpr double kPointerRoom = 30;
/// Where an award rests: along the top of every screen, at some place along it.
constexpr double kAwardY = 22.5;
/// Beside a run's score.
constexpr double kAsideX = 114;
/// How far apart the places along the top that are tried lie.
constexpr double kSpotStep = 10;
/// The least gap between an award and what it keeps clear of.
constexpr double kAwardGap = 4;
/// A panel this much of the stage or more is a backdrop, not a control: what lies on it counts instead.
constexpr double kBackdropShare = 0.5;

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

/// What a player may be using, on the stage: every button, field, list and panel that can be seen, and every other
/// notice, each whole; beneath a backdrop, what lies on it. The award's own popup is left out.
void controlsInUse(const Node& node, const Node& popup, std::vector<Rect>& kept) {
    if (&node == &popup || !node.visible || node.alpha <= 0) return;
    const bool control = dynamic_cast<const ui::Pressable*>(&node) || dynamic_cast<const TextField*>(&node) ||
                         dynamic_cast<const ui::ScrollView*>(&node) || dynamic_cast<const ui::Panel*>(&node) ||
                         dynamic_cast<const ui::Window*>(&node);
    if (control) {
        const Rect box = node.stageBounds();
        const Rect seen = box.intersected(kStageRect);
        if (seen.width * seen.height < kBackdropShare * kStageRect.width * kStageRect.height) {
            if (!seen.empty()) kept.push_back(box);
            return;
        }
    }
    for (const Node* child : node.children()) controlsInUse(*child, popup, kept);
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
    controlsInUse(root_, *a_mc_, kept);
    const Point pointer = root_.stage().pointerPosition();
    kept.push_back(Rect::centred({2 * kPointerRoom, 2 * kPointerRoom}, pointer));

    // From the middle of the top outwards, or beside the score during a run.
    std::vector<double> spots;
    if (root_.progress.ingame && root_.frame() == Frame::kRun) spots.push_back(kAsideX);
    const double half = AwardPopup::kSize.width / 2;
    for (double shift = 0; kStageCentre.x - shift >= half; shift += kSpotStep) {
        spots.push_back(kStageCentre.x - shift);
        if (shift > 0) spots.push_back(kStageCentre.x + shift);
    }
    for (const double x : spots) {
        const Rect box = Rect::centred(AwardPopup::kSize, {x, kAwardY}).grown(kAwardGap);
        if (std::ranges::none_of(kept, [&box](const Rect& rect) { return overlaps(box, rect); }))
            return Point{x, kAwardY};
    }
    return std::nullopt;
}

}  // namespace pomvale::shell
