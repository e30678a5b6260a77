#pragma once

#include <cstdint>

#include "platform/display/node.h"
#include "rules/sim/core/props.h"

namespace pomvale::sim {
struct Pickup;
struct World;
}  // namespace pomvale::sim

namespace pomvale::run {

/// A prop as it is in a frame of the world, with its centre at `place`.
void paintProp(Canvas& canvas, const sim::Prop& prop, const Transform& place, std::int64_t frame);
/// A prop at rest.
void paintProp(Canvas& canvas, sim::PropKind kind, Point centre);
/// Those of a world's props that are in view.
void paintProps(Canvas& canvas, const sim::World& world);
void paintPickup(Canvas& canvas, const sim::Pickup& pickup, std::int64_t frame);

/// One prop at rest, centred on the node: for a palette or a cursor.
class PropPicture : public Node {
public:
    PropPicture(Place place, sim::PropKind kind) : Node(std::move(place)), kind(kind) {}

    sim::PropKind kind;

    void paint(Canvas& canvas) const override { paintProp(canvas, kind, {}); }
};

}  // namespace pomvale::run
