#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/canvas.h"
#include "rules/sim/core/props.h"

namespace pomvale::sim {
struct World;
}

namespace pomvale::run {

/// To the rules, the props that a shock wave or a revive blast reaches are simply gone. This notices which they were,
/// and lets their pictures tumble away from the blast.
class BlownProps {
public:
    explicit BlownProps(const sim::World& world) : world_(world) {}

    void update();
    void paint(Canvas& canvas) const;

private:
    struct Flying {
        sim::Prop prop;
        /// In degrees, away from the blast.
        double heading;
        std::int64_t since;
    };

    const sim::World& world_;
    /// The props that were in view at the last update.
    std::vector<sim::Prop> seen_;
    std::vector<Flying> flying_;
};

}  // namespace pomvale::run
