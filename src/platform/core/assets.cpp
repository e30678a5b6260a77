/*
 * Finds built-in files by name through an index that the first call builds and later calls share.
 */
#include "platform/core/assets.h"

#include <unordered_map>

namespace pomvale {

std::optional<std::string_view> findAsset(std::string_view name) {
    static const auto index = [] {
        std::unordered_map<std::string_view, std::string_view> byName;
        // If two assets share a name, emplace keeps the first.
        for (const Asset& asset : allAssets()) byName.emplace(asset.name, asset.bytes());
        return byName;
    }();
    const auto found = index.find(name);
    if (found == index.end()) return std::nullopt;
    return found->second;
}

}  // namespace pomvale
