#include "platform/paint/damage.h"

#include <algorithm>
#include <tuple>

#include "platform/core/fingerprint.h"
#include "platform/paint/pixel_changes.h"

namespace pomvale {
namespace {

/// Each box costs a pass over the steps, so beyond this many they become one.
constexpr std::size_t kMostBoxes = 8;
/// The changes between bitmaps that are remembered. A loop of looks needs one for each look.
constexpr std::size_t kMostChanges = 1024;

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

DamageTracker::Seen DamageTracker::seenOf(const PaintStep& step, std::size_t order) {
    Seen seen{.fingerprint = step.fingerprint, .order = order, .box = step.box, .alpha = step.alpha};
    if (const auto* copy = std::get_if<PaintStep::Copy>(&step.what)) {
        seen.bitmap = copy->bitmap->key;
        seen.pixels = copy->bitmap->image;
        seen.to = copy->to;
    }
    return seen;
}

bool DamageTracker::replaces(const Seen& now, const Seen& old) {
    return now.bitmap && old.bitmap && now.alpha == old.alpha && now.box.intersects(old.box);
}

std::vector<QRect> DamageTracker::changesBetween(const Seen& old, const Seen& now) {
    // Known relative to where the new copy goes, so that a change that comes back elsewhere is known there too.
    const QPoint from = old.to - now.to;
    const QRect oldBox = old.box.translated(-now.to), nowBox = now.box.translated(-now.to);
    const std::uint64_t key = Fingerprint()
                                  .add(old.bitmap, now.bitmap, from.x(), from.y())
                                  .add(oldBox.x(), oldBox.y(), oldBox.width(), oldBox.height())
                                  .add(nowBox.x(), nowBox.y(), nowBox.width(), nowBox.height())
                                  .value();
    auto known = changes_.find(key);
    if (known == changes_.end()) {
        if (changesSeen_.size() >= kMostChanges) changesSeen_.clear();
        if (changesSeen_.insert(key).second) return {old.box, now.box};
        changesSeen_.erase(key);
        if (changes_.size() >= kMostChanges) changes_.clear();
        const auto found = pixelChanges({old.pixels, from, oldBox}, {now.pixels, {}, nowBox});
        known = changes_.emplace(key, found.value_or(std::vector{oldBox, nowBox})).first;
    }
    std::vector<QRect> boxes;
    for (const QRect box : known->second) boxes.push_back(box.translated(now.to));
    return boxes;
}

std::vector<QRect> DamageTracker::compare(const DisplayList& list) {
    now_.clear();
    for (std::size_t i = 0; i < list.steps.size(); i += list.steps[i].length())
        now_.push_back(seenOf(list.steps[i], i));

    std::vector<Seen*> come;
    // The old places of the steps that are unchanged, front to back.
    std::vector<std::size_t> unchanged;
    std::size_t earliest = 0;
    for (Seen& step : now_) {
        // A step is unchanged when it was there before, and behind none of the unchanged ones that it now covers.
        const auto twins = std::ranges::equal_range(before_, step.fingerprint, {}, &Seen::fingerprint);
        const auto twin = std::ranges::find_if(twins, [&](const Seen& old) { return old.order >= earliest; });
        if (twin == twins.end()) {
            step.unchangedBehind = unchanged.size();
            come.push_back(&step);
        } else {
            twin->matched = true;
            earliest = twin->order + 1;
            unchanged.push_back(twin->order);
        }
    }
    std::vector<Seen*> gone;
    for (Seen& old : before_) {
        if (old.matched) continue;
        old.unchangedBehind =
            static_cast<std::size_t>(std::ranges::lower_bound(unchanged, old.order) - unchanged.begin());
        gone.push_back(&old);
    }
    const auto gap = [](const Seen* step) { return step->unchangedBehind; };
    std::ranges::sort(gone, {}, gap);

    std::vector<QRect> boxes;
    for (const Seen* step : come) {
        // Where one step alone has taken the place of one other, between the same unchanged steps, only the pixels
        // that the two paint apart have changed.
        const auto comeHere = std::ranges::equal_range(come, step->unchangedBehind, {}, gap);
        const auto goneHere = std::ranges::equal_range(gone, step->unchangedBehind, {}, gap);
        if (comeHere.size() == 1 && goneHere.size() == 1 && replaces(*step, *goneHere.front())) {
            goneHere.front()->matched = true;
            for (const QRect box : changesBetween(*goneHere.front(), *step)) addBox(boxes, box);
        } else {
            addBox(boxes, step->box);
        }
    }
    for (const Seen* old : gone) {
        if (!old->matched) addBox(boxes, old->box);
    }

    std::ranges::sort(now_, {}, [](const Seen& step) { return std::pair(step.fingerprint, step.order); });
    before_.swap(now_);
    return boxes;
}

}  // namespace pomvale
