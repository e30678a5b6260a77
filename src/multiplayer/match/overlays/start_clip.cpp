/*
 * Shows who has come while a match waits, then the beats of the countdown, all on one timeline.
 * Frame 1 is the waiting list, and the frames after it are split into four beats, each with a
 * label, a sound and a stop at its end. Whoever drives the clip jumps to a label for each beat, as
 * it never runs on into the next by itself. The marks and the status line are clips too, whose
 * frames stand for states instead of moments.
 */
#include "multiplayer/match/overlays/start_clip.h"

#include <fmt/core.h>

#include "platform/audio/mixer.h"

namespace pomvale::multiplayer {
namespace {

using protocol::match::PreGameStatus;
using protocol::match::Presence;

constexpr const char* kBeatLabels[] = {"count3", "count2", "count1", "go"};
constexpr int kGoBeat = 3;
constexpr int kFirstBeatFrame = 2;
constexpr int kFramesPerBeat = 30;
constexpr int kLastFrame = 116;

// Beats 0 to 2 end at frames 31, 61 and 91. The last would end at 121 and is cut to 116, where the
// clip itself ends.
constexpr int lastFrameOf(int beat) {
    return std::min(kFirstBeatFrame + (beat + 1) * kFramesPerBeat - 1, kLastFrame);
}

constexpr double slotY(int number) {
    return -62 + 31 * number;
}

}  // namespace

PresenceMark::PresenceMark(Place place) : Clip(std::move(place), 3) {
    // Gives the mark its look at once, before anything has moved the clip to a frame.
    showFrame(1);
}

void PresenceMark::showFrame(int frame) {
    // Undoes the plus one that `showRival` adds, so the values of `Presence` must stay in the
    // order of the frames: expected, present, gone.
    const auto presence = static_cast<Presence>(frame - 1);
    const bool present = presence == Presence::Present;
    spinner_.visible = presence == Presence::Expected;
    disc_.visible = sign_.visible = !spinner_.visible;
    disc_.drawing =
        Drawing().circle({}, 9, {present ? theme::kGrass : theme::kDanger, theme::kInk, theme::kThinOutline});
    sign_.art = present ? "ui/tick"_art : "ui/cross"_art;
    word_.setText(spinner_.visible ? "On the way" : present ? "Here" : "Gone");
}

WaitingStatus::WaitingStatus(Place place) : Clip(std::move(place), 3) {
    visible = false;
    showFrame(1);
}

void WaitingStatus::showFrame(int frame) {
    static constexpr std::pair<const char*, Color> kLooks[] = {{"Get ready to race!", theme::kGood},
                                                               {"Starting without the missing...", theme::kAction},
                                                               {"Not enough players!", theme::kDanger}};
    // The texts stand in the order of `PreGameStatus`. A new status needs both an entry here and
    // another frame in the constructor.
    const auto& [text, color] = kLooks[frame - 1];
    txt.setText(text);
    txt.setColor(color);
}

start_mp_mc_1009::Slot::Slot(Node& list, int number)
    : card(list.at("", 0, slotY(number)), {252, 27}, theme::kCard, theme::kSmallRadius),
      name(list.at(fmt::format("p{}_name", number), -116, slotY(number)), theme::kBody.left(), "", {.width = 145}),
      there(list.at(fmt::format("p{}_there", number), 110, slotY(number))) {
    // An unused slot stays a faint card without a mark until `showRival` fills it.
    card.alpha = 0.2;
    there.alpha = 0;
}

start_mp_mc_1009::start_mp_mc_1009(Place place, Mixer& mixer) : Clip(std::move(place), kLastFrame) {
    for (int beat = 0; beat <= kGoBeat; ++beat) {
        const int first = kFirstBeatFrame + beat * kFramesPerBeat;
        setLabel(first, kBeatLabels[beat]);
        atFrame(first, [&mixer, beat] { mixer.play(beat == kGoBeat ? "countdown_go"_sound : "countdown"_sound); });
        atFrame(lastFrameOf(beat), [this] { stop(); });
    }
}

void start_mp_mc_1009::showRival(std::size_t slot, const std::string& name, Presence presence) {
    // Slots count from 0 here, though the node names and positions count from 1. Rivals beyond the
    // last slot are not shown.
    if (slot >= kSlots) return;
    slots_[slot].name.setText(name);
    slots_[slot].card.alpha = slots_[slot].there.alpha = 1;
    slots_[slot].there.gotoAndStop(static_cast<int>(presence) + 1);
}

void start_mp_mc_1009::showStatus(PreGameStatus status) {
    // Both texts lie at the same spot, so one has to go before the other appears.
    waiting_txt.visible = false;
    wstatus_mc.visible = true;
    wstatus_mc.gotoAndStop(static_cast<int>(status) + 1);
}

void start_mp_mc_1009::showFrame(int frame) {
    list_.visible = waiting();
    number_.visible = !waiting();
    if (waiting()) return;
    // At frame 40 the beat is 38 / 30 = 1, with 38 % 30 = 8 frames gone and 61 - 40 = 21 left.
    // Frame 1 has returned above, as it belongs to no beat.
    const int beat = (frame - kFirstBeatFrame) / kFramesPerBeat;
    number_.showBeat(beat, (frame - kFirstBeatFrame) % kFramesPerBeat, lastFrameOf(beat) - frame);
}

}  // namespace pomvale::multiplayer
