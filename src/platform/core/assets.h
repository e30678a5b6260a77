#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace pomvale {

/// A file that is built into the program, named like "art/ui/coin.svg".
struct Asset {
    std::string_view name;
    const char* begin;
    const char* end;

    std::string_view bytes() const { return {begin, end}; }
};

std::span<const Asset> allAssets();
std::optional<std::string_view> findAsset(std::string_view name);

}  // namespace pomvale
