#pragma once

#include <span>
#include <string_view>

namespace pomvale::catalog {

/// A row of the coin shop.
struct ShopItem {
    std::string_view n;  ///< The item id.
    int price;
    std::string_view mc;  ///< The display name.
    std::string_view desc;
};

/// The coin shop's rows in order. With the page parameter `girl` there is one more, in front.
std::span<const ShopItem> shop_items(bool girl = false);
/// The row of anything the shop can sell, or null.
const ShopItem* findShopItem(std::string_view id);

/// The items that may not be offered or traded.
std::span<const std::string_view> tradeBlacklist();

}  // namespace pomvale::catalog
