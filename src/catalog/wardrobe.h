#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "catalog/outfit.h"

// What the outfit editor offers, in which order, and on what terms.
namespace pomvale::catalog {

/// Answers whether the player owns an item.
using Owns = std::function<bool(std::string_view id)>;

inline constexpr std::string_view kDefaultSkin = "red";
inline constexpr std::string_view kNoBackground = "none";
inline constexpr std::size_t kMostBackgroundsOffered = 3;

/// The items offered for a slot, in grid order.
IdList wardrobeItems(Slot slot);
/// The five colours, which are free for everyone.
IdList colourSkins();
/// The skins that are vault items and share the grid with the colours.
IdList skins();
IdList bgs();

/// A skin that is no vault item: it is earned by owning every part of its set.
struct SetSkin {
    std::string_view id;
    /// The instance name of its cell in the editor.
    std::string_view place;
    std::vector<std::string_view> parts;
    /// Whether a worn skin is taken off when the editor opens and a part is missing.
    bool testedOnOpening;
    /// Whether the parts are counted again when the skin is chosen.
    bool testedOnChoice;

    bool complete(const Owns& owns) const;
};

std::span<const SetSkin> setSkins();
/// Null for every other skin.
const SetSkin* findSetSkin(std::string_view id);
/// The trust skin to offer: the higher one that the player owns, or "".
std::string_view offeredTrustSkin(const Owns& owns);
/// The skin a player is left with when the editor opens: the worn one, or the default if the right to it is gone.
std::string_view skinKeptOnOpening(std::string_view worn, const Owns& owns);

/// A power-up or pass that the editor shows as a badge. `puid` is its page in the info panel.
struct Perk {
    std::string_view item;
    int puid;
};

/// In the order shown.
std::span<const Perk> perks();

/// What a pair of shoes does in a run; "" if nothing.
std::string_view shoeBonusText(std::string_view shoes);

/// What lets a player choose a skin that others must own.
struct Privileges {
    /// The record's `mp_permissions`.
    int role = 0;
    /// The player is the one whom the configuration grants "matrixskin".
    bool grantedMatrixSkin = false;
};

/// Whether an id may be chosen without owning it.
bool isFreeChoice(std::string_view id, const Privileges& privileges = {});

}  // namespace pomvale::catalog
