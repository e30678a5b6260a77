#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/sim/solo/controls.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {

/// A solo run on a clock of its own, already released, with every event kept.
struct Track {
    /// An empty, endless floor.
    explicit Track(RunSetup setup = {});
    static Track wearing(Worn worn) { return Track({.abilities = abilitiesOf(worn)}); }

    void frames(int count);
    /// Plays a recording, such as "+J 12 -J 30": a number plays that many frames; "+" presses a key, "-" releases it
    /// and
    /// "!" taps it. The keys are J (jump), S (slide), L, R, X (special action), P, V, B, N and M.
    void play(std::string_view recording);
    /// Plays until `done`, and returns how many frames that took, or -1 if it takes too long.
    template <typename Test>
    int framesUntil(Test done) {
        for (int count = 1; count <= 1000; ++count) {
            frames(1);
            if (done()) return count;
        }
        return -1;
    }

    /// Puts a prop `ahead` of the runner. The default height is that of a box on the floor.
    PropId put(PropKind kind, double ahead, double y = 373, Joined gotbox = Joined::None);
    bool has(PropId id) const { return run.prop_list.find(id); }

    template <typename Kind>
    std::vector<Kind> events() const {
        std::vector<Kind> found;
        for (const Event& event : run.events) {
            if (const auto* wanted = std::get_if<Kind>(&event)) found.push_back(*wanted);
        }
        return found;
    }
    bool awarded(std::string_view id) const;
    /// How many sounds were played whose names start so.
    int heard(std::string_view prefix) const;

    Run run;
    int frame = 0;
};

inline const PowerUps kAllPowerUps = [] {
    PowerUps all{.pb_av = true, .invi_av = true, .sp_av = true};
    all.sw_av = true;
    return all;
}();

}  // namespace pomvale::sim
