#pragma once

#include <array>
#include <string_view>

namespace pomvale::catalog {

/// What a guest may be dressed in: a run draws one entry for each slot. "1" leaves the slot plain.
struct GuestOutfits {
    std::array<std::string_view, 13> hat;
    std::array<std::string_view, 6> glasses;
    std::array<std::string_view, 6> mouth;
};

inline constexpr GuestOutfits guestOutfits{
    .hat = {"helmet", "redpunk", "bluepunk", "greenpunk", "pinkpunk", "sailorhat", "fez", "ouch", "napkin", "groovy",
            "cap", "sombrero", "1"},
    .glasses = {"omg", "nerd", "cool", "freaky", "crazy", "1"},
    .mouth = {"bleh", "rage", "grin", "lawl", "mustache", "1"},
};

}  // namespace pomvale::catalog
