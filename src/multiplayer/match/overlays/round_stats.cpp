/*
 * Runs the panel between two rounds, from sliding in to sliding out. `setup` fills the lines from
 * the sorted rows, schedules the badges and starts the countdown, which then keeps itself going
 * through `showTimeLeft` and `tick`. All these timers belong to `showing_`, so restarting it ends
 * them together. The panel only reports what the player does, through `readyPressed` and
 * `chatEntered`. `opened` tells whether it takes part in the match, and turns false before the
 * panel has slid out of sight.
 */
#include "multiplayer/match/overlays/round_stats.h"

#include <fmt/core.h>

#include "multiplayer/match/overlays/medal.h"
#include "platform/audio/mixer.h"
#include "platform/text/markup.h"

namespace pomvale::multiplayer {
namespace {

constexpr Size kSize{380, 340};
constexpr double kParkedX = 800;
constexpr Millis kFirstBadgeDelay = 1200ms;
constexpr Millis kBadgeGap = 400ms;
// One empty frame and then the growing ones, so the badge begins to spring up as soon as it is
// popped.
constexpr int kPopFrames = PopIn::kGrowFrames + 1;
constexpr std::size_t kMaxChatCharacters = 120;

// Places count from 1: the first line lies at -140 + 32 = -108, the fourth at -12.
constexpr double lineY(int number) {
    return -140 + 32 * number;
}

}  // namespace

pup_1025::pup_1025(Place place, Mixer& mixer) : PopIn(std::move(place), kPopFrames, "pup_innner") {
    // `pop` starts playing at frame 2, so the sound belongs to the badge's appearance and `hide`,
    // which goes to frame 1, stays silent.
    atFrame(2, [&mixer] { mixer.play("dropsound"_sound); });
}

roundstats_1020::Line::Line(Node& panel, int number, Mixer& mixer)
    : p(panel.at(fmt::format("p{}", number), 0, lineY(number)), {356, 28}, theme::kCard, theme::kSmallRadius),
      medal(p.at("medal", -161, 0), multiplayer::medal(number, 10)),
      place_txt(p.at("place_txt", medal.position()), theme::kBody, std::to_string(number)),
      name_txt(p.at("name_txt", -143, 0), theme::kBody.left(), "", {.width = 195}),
      pup(panel.at(fmt::format("pup{}", number), 152, lineY(number)), mixer),
      rdy(panel.at(fmt::format("rdy{}", number), 112, lineY(number)), kPopFrames) {}

roundstats_1020::roundstats_1020(Place place, Mixer& mixer)
    : Window(std::move(place), {.size = kSize, .closeName = ""}),
      mixer_(mixer),
      round_txt(at("round_txt", 0, barY()), theme::kTitle),
      lines_{{{*this, 1, mixer}, {*this, 2, mixer}, {*this, 3, mixer}, {*this, 4, mixer}}},
      timer_txt(at("timer_txt", -176, 23), theme::kBody.left()),
      rdy_btn(at("rdy_btn", 132, 22), "Ready", {.size = {92, 28}}),
      chatPanel_(at("chat_bg", 0, 101), {356, 114}, theme::kNightPanel),
      chat_txt(at("chat_txt", -168, 51), {340, 70}),
      input_txt(at("input_txt", 0, 138), {.size = {340, 24}, .hint = "Say something!", .night = true},
                {.maxCharacters = kMaxChatCharacters}) {
    x = kParkedX;
    visible = false;
    rdy_btn.onRelease([this] {
        // Hidden on the first press, so readiness is reported at most once for each `setup`.
        rdy_btn.visible = false;
        readyPressed.emit();
    });
    input_txt.onEnter([this] { sendChat(); });
}

void roundstats_1020::setup(int round, std::vector<RoundRow> rows) {
    // Ends the badges and the countdown of an earlier showing, which would otherwise run on beside
    // the new ones.
    showing_.restart();
    cround = round;
    cplayers = std::move(rows);
    // Extra rows are dropped, since each row needs a line of its own. The loops below and in
    // `player_isReady` use one index for both.
    cplayers.resize(std::min(cplayers.size(), lines_.size()));
    opened = visible = true;
    chat_txt.clear();
    input_txt.setText("");
    // After the last round there is no next one to be ready for.
    rdy_btn.visible = round < protocol::match::kRounds;
    round_txt.setText(fmt::format("Round {}", round));
    mixer_.play("wush"_sound);
    tween({{x, kStageCentre.x}}, 1s, {.ease = easeOutElastic});

    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        line.pup.hide();
        line.p.visible = i < cplayers.size();
        if (!line.p.visible) continue;
        line.name_txt.setText(cplayers[i].n);
        // The badge counts the players placed below: with four rows they read +3, +2, +1 and +0,
        // with two rows +1 and +0.
        line.pup.txt.setText(fmt::format("+{}", cplayers.size() - 1 - i));
        // The badges follow one another from the best place down, after 1.2, 1.6, 2.0 and 2.4
        // seconds.
        showing_.after(kFirstBadgeDelay + kBadgeGap * static_cast<int>(i), [&line] { line.pup.pop(); });
    }
    showTimeLeft(protocol::match::kBreakSeconds);
}

void roundstats_1020::showTimeLeft(int seconds) {
    const char* what = cround < protocol::match::kRounds ? "Next round will start" : "Game will end";
    timer_txt.setText(fmt::format("{} in {} seconds...", what, seconds));
    // Each second schedules the next, and the chain ends at 1, so the text never says 0 seconds.
    if (seconds > 1) showing_.after(1s, [this, seconds] { tick(seconds - 1); });
}

void roundstats_1020::tick(int seconds) {
    mixer_.play("sds"_sound);
    showTimeLeft(seconds);
}

void roundstats_1020::getLost() {
    // Without this the countdown would keep ticking aloud while the panel is away.
    showing_.restart();
    opened = false;
    tween({{x, kParkedX}}, 500ms, {.done = [this] { visible = false; }});
    for (Line& line : lines_) {
        line.p.visible = false;
        line.pup.hide();
        line.rdy.show(false);
    }
}

void roundstats_1020::player_isReady(unsigned mp_id) {
    // A player's mark has the index of their row. While the panel is closed the loop does not run
    // at all, so an early or late message leaves no mark.
    for (std::size_t i = 0; opened && i < cplayers.size(); ++i) {
        if (cplayers[i].mp_id != mp_id) continue;
        mixer_.play("blub2"_sound);
        lines_[i].rdy.pop();
    }
}

void roundstats_1020::addChatLine(const std::string& name, const std::string& text) {
    // Escaped so that markup typed into a message appears as the characters themselves.
    chat_txt.addLine(coloredMarkup(name + ": ", theme::kCoin) + escapeMarkup(text));
}

void roundstats_1020::sendChat() {
    if (!opened || input_txt.text().empty()) return;
    // Emitted before the field is cleared, since listeners are given the field's text.
    chatEntered.emit(input_txt.text());
    input_txt.setText("");
}

}  // namespace pomvale::multiplayer
