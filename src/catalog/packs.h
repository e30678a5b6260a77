#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace pomvale::catalog {

/// An item that is swapped for several others when it is unpacked.
struct ItemPack {
    std::string_view id;
    std::string_view name;
    /// In the order shown; an id may repeat.
    std::vector<std::string_view> items;
};

/// Every pack, in display order.
std::span<const ItemPack> itempacklist();
/// The pack with this id, or null.
const ItemPack* itempacks(std::string_view id);

}  // namespace pomvale::catalog
