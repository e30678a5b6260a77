#pragma once

#include <string>
#include <vector>

#include "catalog/wardrobe.h"

// What the outfit editor lays out for a player, as plain data.
namespace pomvale::items {

/// One thing to choose.
struct Choice {
    /// The instance name of its cell.
    std::string cell;
    std::string_view itm;

    bool operator==(const Choice&) const = default;
};

using Choices = std::vector<Choice>;

/// The choices of one kind: a grid that is turned page by page, between cells that always show.
struct Shelf {
    std::string_view title;
    catalog::ItemKind kind;
    std::string_view pageButton;
    /// The cell that takes the item off; skins have none.
    Choices before;
    /// At least one, and none longer than the first.
    std::vector<Choices> pages;
    /// Skins with a place of their own.
    Choices after;
};

/// Every shelf, from the top. Whatever the player owns is on one of the pages.
std::vector<Shelf> shelvesFor(const catalog::Owns& owns);

/// Why the player cannot have that choice now; empty if they can.
std::string_view refusalOf(std::string_view id, catalog::ItemKind kind, const catalog::Owns& owns,
                           const catalog::Privileges& privileges);

}  // namespace pomvale::items
