/*
 * Keeps the live props in one vector ordered by id, so that add can append and find can use a
 * binary search. Adding or removing may move the elements, so a pointer from find is good only
 * until the next change.
 */
#include "rules/sim/core/props.h"

#include <algorithm>
#include <utility>

namespace pomvale::sim {

PropId PropList::add(PropKind kind, Vec pos, Joined gotbox) {
    props_.push_back({.id = ++lastId_,
                      .prop_type = kind,
                      .pos = pos,
                      .gotbox_left = gotbox == Joined::Left || gotbox == Joined::Middle,
                      .gotbox_right = gotbox == Joined::Right || gotbox == Joined::Middle});
    return lastId_;
}

const Prop* PropList::find(PropId id) const {
    // Ids only grow, so the list is sorted by them.
    const auto found = std::ranges::lower_bound(props_, id, {}, &Prop::id);
    return found != props_.end() && found->id == id ? &*found : nullptr;
}

Prop* PropList::find(PropId id) {
    return const_cast<Prop*>(std::as_const(*this).find(id));
}

void PropList::remove(PropId id) {
    // An id that is no longer in the list is ignored.
    if (const Prop* prop = find(id)) props_.erase(props_.begin() + (prop - props_.data()));
}

}  // namespace pomvale::sim
