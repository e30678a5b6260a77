// Any bytes load as a level and can be run, and what is read is written and read again without a change.

#include <cstdlib>

#include "levels/level_layout.h"
#include "rules/sim/solo/level_text.h"
#include "rules/sim/solo/loop.h"
#include "rules/sim/solo/run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pomvale;
    constexpr int kFrames = 20;

    sim::Run run({.level = true}, Random(1), {});
    levels::buildLevel(run, {reinterpret_cast<const char*>(data), size});
    const sim::LevelText canonical = sim::getParsedLevel(run.level->dyn_props);
    if (sim::getParsedLevel(sim::parseLevel(canonical)) != canonical) std::abort();

    run.standing = false;
    for (int frame = 0; frame < kFrames; ++frame) sim::loop(run);
    return 0;
}
