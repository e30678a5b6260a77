/*
 * Drives a solo run for the tests at 30 frames a second, on a clock that starts at zero. The
 * constructor stops the spawner and empties the track, so a test meets what it puts there itself.
 * `play` sends keys to the run and hands its numbers to `frames`.
 */
#include "track.h"

#include <sstream>

#include "rules/sim/solo/loop.h"

namespace pomvale::sim {

Track::Track(RunSetup setup) : run(std::move(setup), Random(1), Millis(0)) {
    run.standing = false;
    run.spawner = {.propSpawnEnabled = false};
    run.prop_list.clear();
    run.coinlist.clear();
    run.ach_easy_data.reset();
}

void Track::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Worked out from the frame count, so rounding cannot pile up: frames 1, 2 and 3 fall at
        // 33, 66 and 100 ms.
        advanceClock(run, Millis(++frame * 1000 / 30));
        loop(run);
    }
}

void Track::play(std::string_view recording) {
    constexpr std::string_view kKeys = "PJXSRLVBNM";  // In the order of `Control`.
    std::istringstream words{std::string(recording)};
    for (std::string word; words >> word;) {
        if (std::isdigit(word[0])) {
            frames(std::stoi(word));
            continue;
        }
        // "!J" gives index 1 and passes both tests below, so the key goes down and up with no
        // frame between.
        const auto key = static_cast<Control>(kKeys.find(word.at(1)));
        if (word[0] != '-') keydown(run, key);
        if (word[0] != '+') keyup(run, key);
    }
}

PropId Track::put(PropKind kind, double ahead, double y, Joined gotbox) {
    return run.prop_list.add(kind, {run.player.pos.x + ahead, y}, gotbox);
}

bool Track::awarded(std::string_view id) const {
    return std::ranges::count(events<event::Achievement>(), id, &event::Achievement::id) > 0;
}

int Track::heard(std::string_view prefix) const {
    return std::ranges::count_if(events<event::Sound>(), [&](auto sound) { return sound.name.starts_with(prefix); });
}

}  // namespace pomvale::sim
