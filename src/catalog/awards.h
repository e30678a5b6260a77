#pragma once

#include <span>
#include <string_view>

namespace pomvale::catalog {

/// A one-time award and what it pays. The game grants it; the server pays its coins once per account.
struct Award {
    std::string_view id;
    std::string_view n;  ///< The title.
    int xp;
    int coins;
    std::string_view desc;
};

std::span<const Award> awards();
/// Null for an unknown id.
const Award* findAward(std::string_view id);

}  // namespace pomvale::catalog
