/*
 * Writes a recorded round as compact text, reads such text back, and plays it again. The text
 * holds the steps, a bar, and then the rivals' reports; `read` rejects the whole text at the first
 * part that does not fit. `replay` sends the steps through the same functions that drive a live
 * race, so its result depends on nothing but the proof and the `RaceStart`. Steps and reports are
 * tied by order alone: the nth `Rival` step takes the nth report.
 */
#include "rules/sim/race/proof.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "rules/sim/race/local_runner.h"
#include "rules/sim/race/report_messages.h"
#include "rules/strings.h"

namespace pomvale::sim {
namespace {

constexpr char kSections = '|';
constexpr char kStepEnd = ',';
constexpr char kArgument = '.';
constexpr char kMessageEnd = ';';
constexpr char kValueEnd = ':';
/// No step waits longer; the sum of the delays stays far from overflowing.
constexpr std::uint64_t kLongestStep = 24ULL * 60 * 60 * 1000;
// Small enough that the cast to 32 bits in `stepIn` loses nothing.
constexpr std::uint64_t kLargestArgument = 0xFFFF;
/// What a rival's report is sent as.
constexpr std::string_view kReportType = "pubmsg";

/// The letter of each step but a frame, which is its delay alone.
constexpr char letterOf(RaceAct act) {
    switch (act) {
        case RaceAct::KeyDown: return 'd';
        case RaceAct::KeyUp: return 'u';
        case RaceAct::Rival: return 'r';
        case RaceAct::Leave: return 'l';
        case RaceAct::Frame: break;
    }
    return 0;
}

std::optional<RaceAct> actOf(char letter) {
    // `Frame` is left out because `letterOf` gives 0 for it, which a NUL character in the text
    // would match.
    for (const RaceAct act : {RaceAct::KeyDown, RaceAct::KeyUp, RaceAct::Rival, RaceAct::Leave}) {
        if (letterOf(act) == letter) return act;
    }
    return std::nullopt;
}

// A rival step needs no argument, as its report is found by its place in `heard`.
bool hasArg(RaceAct act) {
    return act != RaceAct::Frame && act != RaceAct::Rival;
}

template <typename Number>
std::optional<Number> numberIn(std::string_view text) {
    Number number{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the text: "12x" and an empty text fail, and so does a value too large
    // for the type. For unsigned types a minus sign fails as well, which keeps delays from running
    // backwards.
    if (fault != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

/// Each value with a letter for its type. Doubles are written as the shortest text that reads back the same.
std::string textOf(const protocol::Value& value) {
    // The letter keeps types apart that could look alike, such as the integer 5 and a double of
    // the same value.
    struct Writer {
        std::string operator()(const protocol::Text& text) const { return "t" + text; }
        std::string operator()(protocol::Integer whole) const { return fmt::format("i{}", whole); }
        std::string operator()(protocol::Number real) const { return fmt::format("n{}", real); }
        std::string operator()(protocol::Flag flag) const { return flag ? "f1" : "f0"; }
    };
    return std::visit(Writer{}, value);
}

std::optional<protocol::Value> valueIn(std::string_view text) {
    // An empty field is refused, but a lone "t" is a valid, empty text.
    if (text.empty()) return std::nullopt;
    const std::string_view rest = text.substr(1);
    switch (text.front()) {
        case 't': return protocol::Value(std::string(rest));
        case 'i':
            if (const auto whole = numberIn<protocol::Integer>(rest)) return protocol::Value(*whole);
            return std::nullopt;
        case 'n':
            if (const auto real = numberIn<protocol::Number>(rest)) return protocol::Value(*real);
            return std::nullopt;
        case 'f':
            if (rest == "0" || rest == "1") return protocol::Value(rest == "1");
            return std::nullopt;
        default: return std::nullopt;
    }
}

/// A rival's report, or nothing for a message that is none.
std::optional<protocol::Message> messageIn(std::string_view text) {
    // `RaceProof::text` writes only the values, so the type is put back here.
    protocol::Message message{std::string(kReportType), {}};
    for (const std::string& field : split(text, std::string_view(&kValueEnd, 1))) {
        const auto value = valueIn(field);
        if (!value) return std::nullopt;
        message.values.push_back(*value);
    }
    // Checked now so that a proof with an unusable report fails in `read`, not halfway through a
    // replay.
    if (!reportIn(message)) return std::nullopt;
    return message;
}

// `at` is the running time of the steps read so far, and it moves on only when the token has
// passed all checks. With `at` at 16 ms, "d4.3" gives a key press at 20 ms with argument 3.
std::optional<RaceStep> stepIn(std::string_view token, Millis& at) {
    if (token.empty()) return std::nullopt;
    RaceStep step;
    if (const auto act = actOf(token.front())) {
        step.act = *act;
        token.remove_prefix(1);
    } else if (!(token.front() >= '0' && token.front() <= '9')) {
        return std::nullopt;
    }
    const std::size_t dot = token.find(kArgument);
    // The dot must be there exactly when the act takes an argument: "d4" and "16.2" are both
    // refused.
    if ((dot != std::string_view::npos) != hasArg(step.act)) return std::nullopt;
    // Without a dot, `find` gives `npos`, and `substr` then takes the whole token.
    const auto delta = numberIn<std::uint64_t>(token.substr(0, dot));
    // The limit is 86,400,000 ms for one step. A delay of 0 is fine, as a key and a frame may
    // share a millisecond.
    if (!delta || *delta > kLongestStep) return std::nullopt;
    if (hasArg(step.act)) {
        const auto arg = numberIn<std::uint64_t>(token.substr(dot + 1));
        if (!arg || *arg > kLargestArgument) return std::nullopt;
        step.arg = static_cast<std::uint32_t>(*arg);
    }
    at += Millis(static_cast<Millis::rep>(*delta));
    step.at = at;
    return step;
}

}  // namespace

Millis RaceProof::lasted() const {
    return steps.empty() ? Millis{0} : steps.back().at;
}

std::size_t RaceProof::frames() const {
    return static_cast<std::size_t>(std::ranges::count(steps, RaceAct::Frame, &RaceStep::act));
}

// Times are written as the delay since the step before. A frame at 16 ms, a key press with
// argument 3 at 20 and a frame at 33 become "16,d4.3,13,|". `read` relies on the end mark after
// every step and message, the last one included.
std::string RaceProof::text() const {
    std::string text;
    Millis last{0};
    for (const RaceStep& step : steps) {
        if (step.act != RaceAct::Frame) text += letterOf(step.act);
        text += std::to_string((step.at - last).count());
        last = step.at;
        if (hasArg(step.act)) text += kArgument + std::to_string(step.arg);
        text += kStepEnd;
    }
    text += kSections;
    for (const protocol::Message& message : heard) {
        for (const protocol::Value& value : message.values) text += textOf(value) + kValueEnd;
        // Drops the mark after the last value. A message without values has written none, and the
        // pop would eat the mark before it.
        if (!message.values.empty()) text.pop_back();
        text += kMessageEnd;
    }
    return text;
}

std::optional<RaceProof> RaceProof::read(std::string_view text) {
    const std::size_t middle = text.find(kSections);
    if (middle == std::string_view::npos) return std::nullopt;
    RaceProof proof;
    Millis at{0};
    std::string_view steps = text.substr(0, middle);
    for (std::size_t end; (end = steps.find(kStepEnd)) != std::string_view::npos; steps.remove_prefix(end + 1)) {
        const auto step = stepIn(steps.substr(0, end), at);
        if (!step) return std::nullopt;
        proof.steps.push_back(*step);
    }
    std::string_view heard = text.substr(middle + 1);
    // Whatever is left has no end mark, so the text was cut short or is malformed.
    if (!steps.empty()) return std::nullopt;
    for (std::size_t end; (end = heard.find(kMessageEnd)) != std::string_view::npos; heard.remove_prefix(end + 1)) {
        auto message = messageIn(heard.substr(0, end));
        if (!message) return std::nullopt;
        proof.heard.push_back(std::move(*message));
    }
    // Equal counts guarantee that `replay` finds a report for each `Rival` step; its `at` would
    // throw otherwise.
    const auto rivalSteps = static_cast<std::size_t>(std::ranges::count(proof.steps, RaceAct::Rival, &RaceStep::act));
    if (!heard.empty() || rivalSteps != proof.heard.size()) return std::nullopt;
    return proof;
}

// The runners must be spawned before `startRoundRun`, which does nothing without an own id and
// sets the running pose on the rivals present.
RaceReplay replay(const RaceProof& proof, const RaceStart& start) {
    Race race(Random(start.seed));
    race.gear = start.gear;
    race.course.cl_map = start.course;
    spawnOwnPlayer(race, start.mp_id, start.x);
    for (const RaceStart::Rival& rival : start.rivals) spawnPlayer(race, rival.mp_id, rival.x, rival.shoes);
    startRoundRun(race);

    std::size_t nextHeard = 0;
    for (const RaceStep& step : proof.steps) {
        // The clock goes first, so a deadline that falls due by this step takes effect before the
        // step's own act.
        advanceClock(race, step.at);
        const auto control = static_cast<Control>(step.arg);
        switch (step.act) {
            case RaceAct::Frame: loop(race); break;
            case RaceAct::KeyDown: keydown(race, control); break;
            case RaceAct::KeyUp: keyup(race, control); break;
            case RaceAct::Rival:
                if (const auto heard = reportIn(proof.heard.at(nextHeard++)))
                    applyReport(race, heard->sender, heard->report);
                break;
            case RaceAct::Leave: removePlayer(race, step.arg); break;
        }
        // Nobody reads these during a replay, and they would otherwise pile up over the whole
        // round.
        race.events.clear();
        race.reports.clear();
    }
    return {.score = race.score, .died = race.player.dead, .gear = race.gear};
}

}  // namespace pomvale::sim
