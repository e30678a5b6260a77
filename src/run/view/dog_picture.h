#pragma once

#include <cstdint>

#include "platform/display/canvas.h"
#include "run/sim/solo/pet.h"

namespace pomvale::run {

/// The dog, jointed like a paper puppet. `frame` drives its legs and tail.
void paintDog(Canvas& canvas, const sim::Pet& pet, std::int64_t frame);

}  // namespace pomvale::run
