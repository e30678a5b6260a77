/*
 * Ties each outfit slot to its item kind and to the Outfit field that holds its value. One table
 * serves both directions: slotName goes from slot to kind to name, and slotNamed tries the slots
 * until a name matches. The index operators use the same table, so code elsewhere can loop over
 * kSlots instead of naming fields.
 */
#include "catalog/outfit.h"

namespace pomvale::catalog {
namespace {

struct SlotEntry {
    ItemKind kind;
    std::string Outfit::*value;
};

const SlotEntry& entryOf(Slot slot) {
    // Indexed by the Slot value, so the rows must keep the enum's order; a swap would silently
    // store hats as glasses.
    static constexpr SlotEntry kEntries[] = {
        {ItemKind::Hat, &Outfit::hat},     {ItemKind::Glasses, &Outfit::glasses}, {ItemKind::Mouth, &Outfit::mouth},
        {ItemKind::Shoes, &Outfit::shoes}, {ItemKind::Hands, &Outfit::hands},     {ItemKind::Back, &Outfit::back},
    };
    return kEntries[static_cast<int>(slot)];
}

}  // namespace

std::string_view slotName(Slot slot) {
    return kindName(kindOf(slot));
}

std::optional<Slot> slotNamed(std::string_view name) {
    for (Slot slot : kSlots)
        if (slotName(slot) == name) return slot;
    return std::nullopt;
}

ItemKind kindOf(Slot slot) {
    return entryOf(slot).kind;
}

std::optional<Slot> slotOf(std::string_view id) {
    const auto kind = kindOf(id);
    // The kind's name is the bridge to the slot: Hat gives "hat" and so Slot::Hat, while Skin
    // gives "skin", which no slot bears.
    return kind ? slotNamed(kindName(*kind)) : std::nullopt;
}

bool namesAnItem(std::string_view value) {
    return !value.empty() && value != "0" && value != "1" && value != "none";
}

std::string& Outfit::operator[](Slot slot) {
    return this->*entryOf(slot).value;
}

const std::string& Outfit::operator[](Slot slot) const {
    return this->*entryOf(slot).value;
}

}  // namespace pomvale::catalog
