#pragma once

#include "rules/sim/solo/level_text.h"
#include "run/engine.h"

namespace pomvale::levels {

/// The level that is being built, and the proof that it can be won. Its rows live in the run that shows and tests it.
class Draft {
public:
    Draft(run::body_832& body, Mixer& sounds) : body_(body), sounds_(sounds) {}

    const std::vector<sim::LevelRow>& dyn_props() const { return body_.run().level->dyn_props; }
    sim::LevelText text() const { return sim::getParsedLevel(dyn_props()); }
    /// Replaces the level.
    void load(std::string_view text);

    bool canSpawnProp(Point cell) const;
    void spawnDynProp(sim::PropKind kind, Point cell);
    /// The cell holds a prop that can be seen.
    bool canDeleteProp(Point cell) const;
    void deleteDynProp(Point cell);

    /// The log of the last test run that reached the flag since the level last changed.
    std::string valid_replay;
    Signal<> changed;

private:
    /// The index of the first row in that cell.
    std::optional<std::size_t> rowAt(Point cell) const;
    void levelChanged();

    run::body_832& body_;
    Mixer& sounds_;
};

}  // namespace pomvale::levels
