#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pomvale::catalog {

/// The categories that a filter offers. "normals" is every item that no list holds.
inline constexpr std::array<std::string_view, 6> kFilterCategories{"normals",    "prems",      "rares",
                                                                   "eventrares", "ultrarares", "tradecash"};

/// Which categories a filter shows. With none switched on it shows everything.
using EnabledCats = std::map<std::string, bool, std::less<>>;

/// `itemcats`: how rare each item is, as the web service's category file tells it. Until that file has been read,
/// every item is one of the "normals".
class ItemCategories {
public:
    ItemCategories();

    /// Adds the lists of a category file: lines that end in CR LF, where "[name]" opens a category and every other
    /// line is an item id.
    void read(std::string_view file);

    /// The ids listed under a category; none for an unknown name.
    const std::vector<std::string>& itemsOf(std::string_view category) const;
    /// The first category that lists the item: the built-in ones, then the file's own.
    std::string getCatOfItem(std::string_view id) const;
    bool isItemCat(std::string_view id, const EnabledCats& enabledCats) const;

private:
    struct Category {
        std::string name;
        std::vector<std::string> ids;
    };

    Category& open(std::string_view name);

    std::vector<Category> categories_;
};

}  // namespace pomvale::catalog
