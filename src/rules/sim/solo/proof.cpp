/*
 * Packs the steps of a solo run into text, unpacks them, and plays them again on a fresh run to
 * find what they earned. The text is a header cut by commas, a semicolon, and then the steps as
 * bytes in a printable alphabet. Each step stores the gap since the step before, so writer and
 * reader both keep a running time. The replays build a run from a seed, pass the steps to
 * `perform` in order, and empty `run.events` after each one, because the events tell how a round
 * ended.
 */
#include "rules/sim/solo/proof.h"

#include <algorithm>
#include <utility>

#include "rules/sim/solo/abilities.h"
#include "rules/sim/solo/controls.h"
#include "rules/sim/solo/death.h"
#include "rules/sim/solo/goals.h"
#include "rules/sim/solo/level_layout.h"
#include "rules/sim/solo/life_cycle.h"
#include "rules/sim/solo/loop.h"
#include "rules/sim/solo/timeouts.h"
#include "rules/sim/solo/troll_box.h"
#include "rules/strings.h"

namespace pomvale::sim {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::size_t kHeaderFields = 6;
// An act's number is its byte in the text, so a new act goes at the end, moves this bound, and
// stays below 0x40, where the short frames begin.
constexpr auto kLastAct = Act::Retry;
/// No box lands farther out than this.
constexpr std::uint64_t kFarthestBox = 1ULL << 31;
/// A frame that follows the step before within 63 ms is this bit and its delay.
constexpr std::uint8_t kShortFrame = 0x40;
// Counts the delays that fit in a short frame, 0 to 63 ms. A delay of 16 ms gives the byte 0x40 |
// 16 = 0x50.
constexpr std::uint8_t kShortFrames = 0x40;
/// A day: no pause lasts longer, and the sum of the delays stays far from overflowing.
constexpr std::uint64_t kLongestStep = 24ULL * 60 * 60 * 1000;

constexpr std::uint32_t kNinjakick = 1;
constexpr std::uint32_t kDoge = 2;
constexpr std::uint32_t kStartArmed = 4;

// `text` and `read` both ask this whether an `arg` follows the delay. For the other acts `arg` is
// not written and reads back as 0.
bool hasArg(Act act) {
    return act == Act::KeyDown || act == Act::KeyRepeat || act == Act::KeyUp || act == Act::Respawn;
}

// Writes seven bits a byte, lowest first, with the top bit set while more follow. 300 becomes 0xAC
// 0x02, and 0 still takes one byte.
void putNumber(std::string& bytes, std::uint64_t number) {
    for (; number >= 0x80; number >>= 7) bytes += static_cast<char>((number & 0x7F) | 0x80);
    bytes += static_cast<char>(number);
}

/// A signed number as an unsigned one, small either way: 0, -1, 1, -2, ...
std::uint64_t zigzag(std::int32_t number) {
    return number < 0 ? (static_cast<std::uint64_t>(-static_cast<std::int64_t>(number)) << 1) - 1
                      : static_cast<std::uint64_t>(number) << 1;
}

// Undoes `zigzag`: odd numbers are negative, so 3 gives -(4 >> 1) = -2 and 4 gives 2.
std::int32_t unzigzag(std::uint64_t number) {
    return static_cast<std::int32_t>((number & 1) ? -static_cast<std::int64_t>((number + 1) >> 1)
                                                  : static_cast<std::int64_t>(number >> 1));
}

// Takes one number off the front of `bytes`. It gives nothing when the bytes run out in
// mid-number, or when a tenth byte still announces another; the bytes read by then are gone from
// the view.
std::optional<std::uint64_t> takeNumber(std::string_view& bytes) {
    std::uint64_t number = 0;
    for (int shift = 0; shift < 64 && !bytes.empty(); shift += 7) {
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        number |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return number;
    }
    return std::nullopt;
}

/// Six bits a character, the last group padded with zeros.
std::string printable(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        bits = (bits << 8) | static_cast<std::uint8_t>(byte);
        for (held += 8; held >= 6; held -= 6) text += kDigits[(bits >> (held - 6)) & 0x3F];
    }
    // The byte 0x50 leaves two bits after its first character, U, and these are filled up to make
    // A.
    if (held > 0) text += kDigits[(bits << (6 - held)) & 0x3F];
    return text;
}

std::optional<std::string> unprintable(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char digit : text) {
        const std::size_t value = kDigits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        if ((held += 6) >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & 0xFF);
        }
    }
    return bytes;
}

}  // namespace

Millis Proof::lasted() const {
    return steps.empty() ? Millis{0} : steps.back().at - steps.front().at;
}

std::string Proof::text() const {
    const std::uint32_t flags =
        (start.ninjakick ? kNinjakick : 0U) | (start.doge ? kDoge : 0U) | (start.startArmed ? kStartArmed : 0U);
    std::string bytes;
    Millis last{0};
    for (const Step& step : steps) {
        // The first gap counts from 0, which keeps the time of the first step. Steps must be in
        // order of time: a negative gap turns into a huge unsigned number, which `read` refuses.
        const auto delta = static_cast<std::uint64_t>((step.at - last).count());
        last = step.at;
        // Most steps are frames a frame apart: one byte each.
        if (step.act == Act::Frame && delta < kShortFrames) {
            bytes += static_cast<char>(kShortFrame | delta);
            continue;
        }
        bytes += static_cast<char>(step.act);
        putNumber(bytes, delta);
        if (hasArg(step.act)) putNumber(bytes, step.arg);
        if (step.act == Act::TrollBox) {
            putNumber(bytes, zigzag(step.x));
            putNumber(bytes, zigzag(step.y));
        }
    }
    // The item names and the daily type go in as they stand, so they must hold no comma or
    // semicolon, by which `read` cuts the text.
    return start.shoes + ',' + start.hands + ',' + start.back + ',' + std::to_string(flags) + ',' +
           std::to_string(start.owned) + ',' + start.daily + ';' + printable(bytes);
}

std::optional<Proof> Proof::read(std::string_view text) {
    const std::size_t end = text.find(';');
    if (end == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> header = split(text.substr(0, end), ",");
    if (header.size() != kHeaderFields) return std::nullopt;
    // Three digits at most keep `stoul` from throwing and the value at 999 or less.
    const auto small = [](const std::string& field) -> std::optional<std::uint32_t> {
        if (field.empty() || field.size() > 3 || field.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return static_cast<std::uint32_t>(std::stoul(field));
    };
    const auto flags = small(header[3]);
    const auto owned = small(header[4]);
    const auto bytes = unprintable(text.substr(end + 1));
    if (!flags || !owned || !bytes) return std::nullopt;

    Proof proof{.start = {.shoes = header[0],
                          .hands = header[1],
                          .back = header[2],
                          .ninjakick = (*flags & kNinjakick) != 0,
                          .doge = (*flags & kDoge) != 0,
                          .startArmed = (*flags & kStartArmed) != 0,
                          .owned = *owned,
                          .daily = header[5]}};
    std::string_view rest = *bytes;
    Millis at{0};
    while (!rest.empty()) {
        const auto code = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        if ((code & ~(kShortFrames - 1)) == kShortFrame) {
            at += Millis(code & (kShortFrames - 1));
            proof.steps.push_back({.at = at});
            continue;
        }
        const auto delta = takeNumber(rest);
        if (code > static_cast<std::uint8_t>(kLastAct) || !delta || *delta > kLongestStep) return std::nullopt;
        at += Millis(static_cast<Millis::rep>(*delta));
        Step step{.at = at, .act = static_cast<Act>(code)};
        if (hasArg(step.act)) {
            const auto arg = takeNumber(rest);
            if (!arg || *arg > 0xFFFF) return std::nullopt;
            step.arg = static_cast<std::uint32_t>(*arg);
        }
        if (step.act == Act::TrollBox) {
            const auto x = takeNumber(rest);
            const auto y = takeNumber(rest);
            // The bound is on the zigzag form, so each coordinate lies between -2^30 and 2^30 - 1.
            if (!x || !y || *x >= kFarthestBox || *y >= kFarthestBox) return std::nullopt;
            step.x = unzigzag(*x);
            step.y = unzigzag(*y);
        }
        proof.steps.push_back(step);
    }
    return proof;
}

// One bit for each power-up, matched by `ownedOf`: the power boost and the shock wave together
// give 1 + 4 = 5.
std::uint32_t ownedBits(const PowerUps& owned) {
    return (owned.pb_av ? 1U : 0U) | (owned.invi_av ? 2U : 0U) | (owned.sw_av ? 4U : 0U) | (owned.sp_av ? 8U : 0U);
}

PowerUps ownedOf(std::uint32_t bits) {
    PowerUps owned;
    owned.pb_av = (bits & 1U) != 0;
    owned.invi_av = (bits & 2U) != 0;
    owned.sw_av = (bits & 4U) != 0;
    owned.sp_av = (bits & 8U) != 0;
    return owned;
}

// The flags overrule what the items say about `ninj_av` and `doge`. A daily challenge drops the
// owned power-ups, whatever `owned` holds.
RunSetup setupOf(const ProofStart& start) {
    RunSetup setup{.abilities = abilitiesOf({start.shoes, start.hands, start.back}),
                   .owned = ownedOf(start.owned),
                   .startArmed = start.startArmed};
    setup.abilities.ninj_av = start.ninjakick;
    setup.abilities.doge = start.doge;
    if (!start.daily.empty()) {
        setup.owned = {};
        setup.daily = start.daily == "coincollect" ? Daily::CollectEveryCoin : Daily::Plain;
    }
    return setup;
}

void perform(Run& run, const Step& step) {
    advanceClock(run, step.at);
    const auto control = static_cast<Control>(step.arg);
    switch (step.act) {
        case Act::Frame: return loop(run);
        case Act::KeyDown: return keydown(run, control);
        case Act::KeyRepeat: return keydown(run, control, true);
        case Act::KeyUp: return keyup(run, control);
        case Act::JumpPressed: return jump_pressed(run);
        case Act::JumpReleased: return jump_released(run);
        case Act::SlidePressed: return slide_pressed(run);
        case Act::SlideReleased: return slide_released(run);
        case Act::Special: return special_action(run);
        case Act::Stand: run.standing = true; return;
        case Act::Go: run.standing = false; return;
        // The power-ups are set first, since the new run arms them from the setup.
        case Act::Respawn: run.setup.owned = ownedOf(step.arg); return respawn(run);
        case Act::Revive: return preRevive(run);
        case Act::Pause: return togglePause(run);
        case Act::EndDaily:
            run.setup.daily = Daily::None;
            if (run.game_paused) togglePause(run);
            return;
        case Act::TrollBox: return spawnTrollBox(run, {static_cast<double>(step.x), static_cast<double>(step.y)});
        case Act::Retry:
            if (!run.level) return;
            backToStart(run);
            run.standing = false;
            return;
    }
}

Replay replay(const Proof& proof, std::uint64_t seed, double highscore, double comboHighscore) {
    Run run(setupOf(proof.start), Random(seed), Millis{0});
    DailyWatch watch{.goal = dailyGoalOf(proof.start.daily)};
    Replay replayed;
    // Takes the events out of the run before going through them, so that each counts once.
    // `runPay` reads the run as it stands, so this must follow each step, before a later one
    // changes the score. Records rise with each round: from a highscore of 1000, rounds of 1200
    // and 1100 are measured against 1000 and then 1200.
    const auto collect = [&] {
        for (const Event& event : std::exchange(run.events, {})) {
            // The watch outlives a respawn, so its flag for the wall is cleared by hand.
            if (std::holds_alternative<event::Respawned>(event)) watch.chal_deathwall_spawned = false;
            if (std::holds_alternative<event::ChipCollected>(event)) ++replayed.chipsFound;
            if (!std::holds_alternative<event::ResultsDue>(event)) continue;
            replayed.rounds.push_back(runPay(run, highscore, comboHighscore));
            highscore = std::max<double>(highscore, run.score);
            comboHighscore = std::max<double>(comboHighscore, run.feats.boxjump_highscore);
        }
    };
    collect();
    for (const Step& step : proof.steps) {
        // A revive spends a chip held before the run or picked up in it before this point.
        if (step.act == Act::Revive) {
            ++replayed.chipsSpent;
            // Keeps the largest shortfall so far. With one revive, one chip found and a second
            // revive, it goes 1 - 0 = 1 and then 2 - 1 = 1, so one chip was needed; chips found
            // later do not lower it.
            replayed.chipsNeeded = std::max(replayed.chipsNeeded, replayed.chipsSpent - replayed.chipsFound);
        }
        perform(run, step);
        collect();
        // The daily challenge watches each frame that is not paused, as its screen does.
        if (step.act != Act::Frame || run.setup.daily == Daily::None || run.game_paused) continue;
        if (watch.wallDue(run)) {
            watch.raiseWall(run);
            collect();
        }
        if (watch.done(run)) replayed.dailyReached = true;
    }
    return replayed;
}

// Only the three items are taken from the proof's start; its flags, power-ups and daily type play
// no part.
LevelEnds replayLevel(const Proof& proof, std::uint64_t seed, std::string_view levelText) {
    RunSetup setup{.level = true,
                   .abilities = levelAbilitiesOf({proof.start.shoes, proof.start.hands, proof.start.back})};
    Run run(std::move(setup), Random(seed), Millis{0});
    buildLevel(run, levelText);
    // Events from building the level say nothing about how a run ended.
    run.events.clear();
    LevelEnds ends;
    for (const Step& step : proof.steps) {
        perform(run, step);
        for (const Event& event : std::exchange(run.events, {})) {
            if (std::holds_alternative<event::LevelWon>(event)) ends.push_back(true);
            if (std::holds_alternative<event::ResultsDue>(event)) ends.push_back(false);
        }
    }
    return ends;
}

// Stops at the first step that settles the round, so the steps after it are not played. A proof
// that runs out first, or has no steps, is `Undecided`.
ChallengeEnd replayChallenge(const Proof& proof, std::uint64_t seed, protocol::challenges::ChallengeType type,
                             double target) {
    Run run(setupOf(proof.start), Random(seed), Millis{0});
    for (const Step& step : proof.steps) {
        perform(run, step);
        for (const Event& event : std::exchange(run.events, {})) {
            // A death ends the challenge before the frame's score is looked at, as on the challenge's screen.
            if (std::holds_alternative<event::Died>(event) || std::holds_alternative<event::Respawned>(event))
                return ChallengeEnd::FellShort;
        }
        if (step.act == Act::Frame && !run.game_paused && beatsChallenge(run, type, target))
            return ChallengeEnd::Beaten;
    }
    return ChallengeEnd::Undecided;
}

}  // namespace pomvale::sim
