#pragma once

#include <cstdint>

#include "rules/sim/solo/pet.h"
#include "run/view/painting.h"

namespace pomvale::run {

/// The dog, jointed like a paper puppet. The pet must outlive it.
class doge : public Node {
public:
    doge(Place place, const sim::Pet& pet) : Node(std::move(place)), pet_(pet) {}

    /// Catches up with the pet. `frame` drives its legs and tail.
    void update(std::int64_t frame);
    void paint(Canvas& canvas) const override;

private:
    const sim::Pet& pet_;
    std::int64_t frame_ = 0;
    Playhead anims{at("anims")};
};

}  // namespace pomvale::run
