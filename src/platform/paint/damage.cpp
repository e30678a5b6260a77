#include "platform/paint/damage.h"

#include <algorithm>

namespace pomvale {
namespace {

/// Each box costs a pass over the steps, so beyond this many they become one.
constexpr std::size_t kMostBoxes = 8;

void addBox(std::vector<QRect>& boxes, QRect box) {
    if (box.isEmpty()) return;
    for (auto other = boxes.begin(); other != boxes.end();) {
        if (other->contains(box)) return;
        if (other->intersects(box) || boxes.size() >= kMostBoxes) {
            box |= *other;
            boxes.erase(other);
            other = boxes.begin();
        } else {
            ++other;
        }
    }
    boxes.push_back(box);
}

}  // namespace

std::vector<QRect> DamageTracker::compare(const DisplayList& list) {
    now_.clear();
    for (std::size_t i = 0; i < list.steps.size(); i += list.steps[i].length()) {
        now_.push_back({list.steps[i].fingerprint, i, list.steps[i].box});
    }

    std::vector<QRect> boxes;
    std::size_t earliest = 0;
    for (const Seen& step : now_) {
        // A step is unchanged when it was there before, and behind none of the unchanged ones that it now covers.
        const auto twins = std::ranges::equal_range(before_, step.fingerprint, {}, &Seen::fingerprint);
        const auto twin = std::ranges::find_if(twins, [&](const Seen& old) { return old.order >= earliest; });
        if (twin == twins.end()) {
            addBox(boxes, step.box);
        } else {
            twin->matched = true;
            earliest = twin->order + 1;
        }
    }
    for (const Seen& old : before_) {
        if (!old.matched) addBox(boxes, old.box);
    }

    std::ranges::sort(now_, {}, [](const Seen& step) { return std::pair(step.fingerprint, step.order); });
    before_.swap(now_);
    return boxes;
}

}  // namespace pomvale
