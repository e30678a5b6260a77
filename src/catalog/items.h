#pragma once

#include <optional>
#include <span>
#include <string_view>

// Every item id the game knows, by kind. Ids are case-sensitive.
namespace pomvale::catalog {

enum class ItemKind { Hat, Glasses, Mouth, Shoes, Hands, Back, Skin, Background, Pack, Other };

struct Item {
    std::string_view id;
    ItemKind kind;
};

using IdList = std::span<const std::string_view>;

/// The whole catalogue, kind by kind.
std::span<const Item> allItems();
/// The ids of one kind, in the order in which the game lists them.
IdList itemsOfKind(ItemKind kind);
/// Nothing for an unknown id.
std::optional<ItemKind> kindOf(std::string_view id);
/// "hat", "glasses", "mouth", "shoes", "hands", "back", "skin", "bg", "pack" or "other".
std::string_view kindName(ItemKind kind);

bool contains(IdList ids, std::string_view id);

}  // namespace pomvale::catalog
