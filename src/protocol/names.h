#pragma once

#include <string>
#include <string_view>

/// Names that game and server must agree on.
namespace pomvale::protocol {

inline constexpr std::string_view kGameVersion = "1.1.5";
/// The default of the game identifier, a setting on both sides.
inline constexpr std::string_view kDefaultGameId = "pomvale";
/// The default of the text that is appended to a score before it is signed, a setting on both sides.
inline constexpr std::string_view kDefaultScoreSalt = "windfall9";
/// The defaults of the texts appended before a coin challenge is signed, and before its result is: settings on both
/// sides.
inline constexpr std::string_view kDefaultChallengeSalt = "tallgrass-orchard-lantern-3847";
inline constexpr std::string_view kDefaultChallengeResultSalt = "quiet-harbour-ferry-5";

/// Where the WebSocket is opened, below the server's address.
inline constexpr std::string_view kSocketPath = "/socket";
/// The header in which web requests carry the token that the login issued.
inline constexpr std::string_view kTokenHeader = "X-Pomvale-Token";

// Tables of the object store and their indexes.
inline constexpr std::string_view kPlayerObjects = "PlayerObjects";
inline constexpr std::string_view kPublicStats = "PublicStats";
inline constexpr std::string_view kActive = "Active";
inline constexpr std::string_view kHighscoreIndex = "highscoreTS";
inline constexpr std::string_view kComboIndex = "chighscoreTS";
inline constexpr std::string_view kActiveIndex = "topactive";
/// The market room's bank accounts, ranked by balance: `name` and `balance` (trade cash).
inline constexpr std::string_view kBankTable = "Bank";
inline constexpr std::string_view kBankTopIndex = "top";
/// The top bidders of the market room's auctions: `name` and `bids` (the trade cash paid for items won).
inline constexpr std::string_view kMainTable = "Main";
inline constexpr std::string_view kTopBidIndex = "topbid";

inline constexpr std::string_view kUserIdPrefix = "simple";

/// The user id of a player, which is also the key of their record.
inline std::string userIdOf(std::string_view name) {
    return std::string(kUserIdPrefix).append(name);
}

/// The name in a user id. Only a leading prefix is cut, and only once.
inline std::string nameOf(std::string_view userId) {
    if (userId.starts_with(kUserIdPrefix)) userId.remove_prefix(kUserIdPrefix.size());
    return std::string(userId);
}

}  // namespace pomvale::protocol
