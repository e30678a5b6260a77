#pragma once

#include <string_view>

/// The web service's own texts, and what every one of its requests may carry.
namespace pomvale::protocol::web {

/// The key under which a request carries the player's token or id, wherever one is asked for.
inline constexpr const char* kAccessTokenKey = "access_token";

/// The item-category file. A changing `kVersionKey` gets the request past caches.
inline constexpr std::string_view kCategoryFilePath = "/cats.txt";
inline constexpr const char* kVersionKey = "ver";
/// Where the server offers the broadcast banner's text.
inline constexpr std::string_view kBroadcastPath = "/broadcast.txt";
/// The page that invitations to a private room lead to, below the server's address, unless the game is set to
/// another.
inline constexpr std::string_view kInvitePath = "/pomvale/";
/// The players' forum, below the forum's own host, opened in a browser.
inline constexpr std::string_view kForumPath = "/pomvale/forum";

}  // namespace pomvale::protocol::web
