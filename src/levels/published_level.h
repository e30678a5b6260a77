#pragma once

#include <string>

#include "platform/io/json.h"

namespace pomvale::levels {

/// What the web service tells of a published level.
struct PublishedLevel {
    static PublishedLevel fromJson(const Json& json);

    // "33.3%", or "?" while there have been too few runs to tell.
    std::string failRate() const;
    std::string winRate() const;

    int id = 0;
    std::string name;
    std::string desc;
    /// When it was published, in Unix seconds.
    double ts = 0;
    int likes = 0;
    int dislikes = 0;
    int wins = 0;
    int fails = 0;
    /// A user id.
    std::string creator;
};

}  // namespace pomvale::levels
