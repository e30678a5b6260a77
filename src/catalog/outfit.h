#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/items.h"

namespace pomvale::catalog {

enum class Slot { Hat, Glasses, Mouth, Shoes, Hands, Back };

inline constexpr std::array kSlots{Slot::Hat, Slot::Glasses, Slot::Mouth, Slot::Shoes, Slot::Hands, Slot::Back};

/// The slot's key in records and messages: "hat", "glasses", "mouth", "shoes", "hands" or "back".
std::string_view slotName(Slot slot);
std::optional<Slot> slotNamed(std::string_view name);
/// The kind of item that is worn in the slot.
ItemKind kindOf(Slot slot);
/// The slot in which an item is worn; nothing for an unknown id and for items that are not worn.
std::optional<Slot> slotOf(std::string_view id);

/// False for the values that leave a slot in its plain look: "", "0", "1" and "none".
bool namesAnItem(std::string_view value);

/// What a figure wears: an item id for each slot, or "" for none.
struct Outfit {
    std::string hat{};
    std::string glasses{};
    std::string mouth{};
    std::string shoes{};
    std::string hands{};
    std::string back{};

    std::string& operator[](Slot slot);
    const std::string& operator[](Slot slot) const;
    bool operator==(const Outfit&) const = default;
};

}  // namespace pomvale::catalog
