#pragma once

#include <array>
#include <span>
#include <string_view>

namespace pomvale::catalog {

inline constexpr std::size_t kChestItems = 8;

/// A kind of code chest. A code for it gives one of its items, each as likely as the others.
struct Chest {
    std::string_view kind;
    std::array<std::string_view, kChestItems> items;
};

/// From the plainest to the finest.
std::span<const Chest> chests();
/// Null for an unknown kind.
const Chest* findChest(std::string_view kind);

}  // namespace pomvale::catalog
