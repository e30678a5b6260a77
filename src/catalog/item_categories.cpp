/*
 * Keeps a list of named categories in the order they were first opened, the built-in ones ahead of
 * those a file adds. Reading appends ids to them, and lookups scan them in that order. An item
 * found in none of them counts as "normals", which is why that category is not opened at the
 * start.
 */
#include "catalog/item_categories.h"

#include <algorithm>
#include <ranges>

namespace pomvale::catalog {
namespace {

// The fallback is whichever name stands first in `kFilterCategories`, so that position matters.
constexpr std::string_view kNormals = kFilterCategories.front();
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

ItemCategories::ItemCategories() {
    for (std::string_view name : kFilterCategories)
        if (name != kNormals) open(name);
}

void ItemCategories::read(std::string_view file) {
    std::string_view category;
    for (const auto characters : std::views::split(file, kLineEnd)) {
        const std::string_view line(characters.begin(), characters.end());
        // Drops the first and last characters: "[rares]" has 7, so 5 are kept from position 1. A
        // lone "[" gives an empty name.
        if (line.starts_with('['))
            category = line.substr(1, std::max<std::size_t>(line.size(), 2) - 2);
        else if (!line.empty())
            open(category).ids.emplace_back(line);
    }
}

const std::vector<std::string>& ItemCategories::itemsOf(std::string_view category) const {
    // Static, because the function returns a reference. One into `categories_` can be left
    // dangling by a later `read` that opens a category.
    static const std::vector<std::string> kNone;
    const auto found = std::ranges::find(categories_, category, &Category::name);
    return found == categories_.end() ? kNone : found->ids;
}

std::string ItemCategories::getCatOfItem(std::string_view id) const {
    for (const Category& category : categories_)
        if (std::ranges::find(category.ids, id) != category.ids.end()) return category.name;
    return std::string(kNormals);
}

bool ItemCategories::isItemCat(std::string_view id, const EnabledCats& enabledCats) const {
    // An empty map and one with every switch off both count as no filter.
    if (std::ranges::none_of(enabledCats, &EnabledCats::value_type::second)) return true;
    const auto found = enabledCats.find(getCatOfItem(id));
    // Once something is switched on, a category absent from the map is hidden.
    return found != enabledCats.end() && found->second;
}

ItemCategories::Category& ItemCategories::open(std::string_view name) {
    const auto found = std::ranges::find(categories_, name, &Category::name);
    return found != categories_.end() ? *found : categories_.emplace_back(Category{std::string(name), {}});
}

}  // namespace pomvale::catalog
