#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/sim/core/cue.h"
#include "rules/sim/core/geometry.h"

namespace pomvale::sim {

/// The numbers are stored in level texts. Coins and chip spots occur in groups only, and are never a `Prop`.
enum class PropKind { Box = 1, Glass, Saw, Booster, Coin, ChipSpot };

/// The sides on which a box has a neighbour in its row.
enum class Joined { None, Left, Middle, Right };

/// Names a prop for its whole life, and never another after it. 0 names none.
using PropId = std::uint64_t;

inline constexpr double kBoxSize = 40;
/// Only the lower part of a box kills, so that a runner can land on a flat row.
inline constexpr Zone kDeathbox{-20, 4, 20, 20};
inline constexpr Zone kBoosterZone{-20, 0, 20, 20};

/// An obstacle. Its position is its centre.
struct Prop {
    PropId id = 0;
    PropKind prop_type = PropKind::Box;
    Vec pos;
    bool gotbox_left = false;
    bool gotbox_right = false;
    /// Played when a boost pad launches the runner, which it does once.
    Cue boosted;
    /// Coated in ice: it shatters instead of killing, and a saw stands still.
    bool freeze = false;
    /// The shot that froze it.
    std::optional<int> shotstamp;

    constexpr bool is(PropKind kind) const { return prop_type == kind; }
    /// All that is drawn of it. Whatever flies hits this.
    constexpr Zone bounds() const {
        if (is(PropKind::Booster)) return kBoosterZone.at(pos);
        return Zone::centred(is(PropKind::Glass) ? 20 : kBoxSize, kBoxSize).at(pos);
    }
    /// What a runner has to touch: a little forgiving for panes and saws.
    constexpr Zone hitbox() const {
        if (is(PropKind::Glass)) return Zone::centred(8, 40).at(pos);
        return is(PropKind::Saw) ? Zone::centred(30, 30).at(pos) : bounds();
    }
    constexpr Zone deathbox() const { return kDeathbox.at(pos); }
};

/// The live props, in the order of their making. Ties between props go by this order.
class PropList {
public:
    PropId add(PropKind kind, Vec pos, Joined gotbox = Joined::None);
    Prop* find(PropId id);
    const Prop* find(PropId id) const;
    void remove(PropId id);
    void clear() { props_.clear(); }

    /// Removes the props for which `doomed` is true, asking once for each in order. Returns their number.
    template <typename Test>
    std::size_t removeIf(Test doomed) {
        return std::erase_if(props_, doomed);
    }

    /// Calls `visit` for each prop in order. It may remove the prop it is given, and no other.
    template <typename Visit>
    void forEach(Visit visit) {
        for (std::size_t i = 0; i < props_.size();) {
            const std::size_t before = props_.size();
            visit(props_[i]);
            if (props_.size() >= before) ++i;
        }
    }

    /// The first prop that passes `test`, if any.
    template <typename Test>
    const Prop* first(Test test) const {
        for (const Prop& prop : props_) {
            if (test(prop)) return &prop;
        }
        return nullptr;
    }

    /// Of the props that pass `test`, the first with the lowest `cost`.
    template <typename Test, typename Cost>
    const Prop* best(Test test, Cost cost) const {
        const Prop* found = nullptr;
        for (const Prop& prop : props_) {
            if (test(prop) && (!found || cost(prop) < cost(*found))) found = &prop;
        }
        return found;
    }

    std::size_t size() const { return props_.size(); }
    bool empty() const { return props_.empty(); }
    auto begin() { return props_.begin(); }
    auto end() { return props_.end(); }
    auto begin() const { return props_.begin(); }
    auto end() const { return props_.end(); }

private:
    std::vector<Prop> props_;
    PropId lastId_ = 0;
};

}  // namespace pomvale::sim
