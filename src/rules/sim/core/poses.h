#pragma once

#include "catalog/pose.h"
#include "rules/sim/core/ragdoll.h"

namespace pomvale::sim {

/// Where a ragdoll's joints start when its runner dies in `pose`: the rules' own table, so that a run plays the same
/// whether anything draws it or not. A pose that a runner never takes stands.
const Joints& jointsOf(catalog::Pose pose);

}  // namespace pomvale::sim
