/*
 * Finds props that a blast removed by comparing those seen at the last update with the world's
 * present list, then paints each one tumbling away for a few frames. `update` keeps copies, since
 * the props themselves are gone by the time they are missed.
 */
#include "run/view/blown_props.h"

#include "rules/sim/core/world.h"
#include "run/view/painting.h"
#include "run/view/prop_pictures.h"

namespace pomvale::run {
namespace {

constexpr int kFlightFrames = 12;
constexpr double kFlightLength = 330;
constexpr double kToss = 70;
/// More would only hide each other, and cost time.
constexpr std::size_t kMostFlying = 48;

}  // namespace

void BlownProps::update() {
    std::erase_if(flying_, [this](const Flying& each) { return world_.frames - each.since >= kFlightFrames; });
    for (const sim::Effect& blast : world_.effects) {
        if (!blast.clearsProps()) continue;
        // A prop taken from `seen_` cannot be thrown again by a second, overlapping blast. Past
        // the limit it is still taken out, but gets no picture.
        std::erase_if(seen_, [&](const sim::Prop& prop) {
            const bool blown = prop.bounds().meets(blast.area()) && !world_.prop_list.find(prop.id);
            if (blown && flying_.size() < kMostFlying) {
                flying_.push_back({prop, sim::getRot(blast.pos, prop.pos), world_.frames});
            }
            return blown;
        });
    }
    // Refilled only after the blasts are handled, as they need the earlier view.
    seen_.clear();
    const Rect view = inView(world_.camera, sim::kBoxSize);
    for (const sim::Prop& prop : world_.prop_list) {
        if (view.contains(toPoint(prop.pos))) seen_.push_back(prop);
    }
}

void BlownProps::paint(Canvas& canvas) const {
    for (const auto& [prop, heading, since] : flying_) {
        // Runs from 1/13 on the first frame to 12/13 on the last.
        const double age = static_cast<double>(world_.frames - since + 1) / (kFlightFrames + 1);
        const Point from = toPoint(prop.pos);
        const Point place = from + toward(heading, kFlightLength * age) - Point{0, kToss * easeOut(age)};
        // The puff's opacity falls to zero halfway through, while the prop flies on.
        canvas.draw("run/puff"_art, swelling(from, 1.2 + 1.4 * easeOut(age), heading), 1 - 2 * age);
        paintProp(canvas, prop, swelling(place, 1 - age, scatterAt(from).between(150, 400) * age), since);
    }
}

}  // namespace pomvale::run
