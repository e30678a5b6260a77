#pragma once

#include <array>
#include <string>
#include <string_view>

/// What the two roads into a race, lobby and private room, share with the match itself.
namespace pomvale::protocol {

inline constexpr std::size_t kMinRacers = 2;
inline constexpr std::size_t kMaxRacers = 4;
/// What a chat field can hold at the most. The rooms drop longer lines.
inline constexpr std::size_t kMaxChatBytes = 1024;

inline constexpr std::string_view kRoomFull = "Room full!";
inline constexpr std::string_view kNotEnoughCoins = "You don't have enough coins!";

struct GameType {
    std::string_view id;
    std::string_view title;
    /// In coins; 0 plays for points.
    int bet;
};

inline constexpr std::array<GameType, 4> kGameTypes{{
    {"battle", "Battle Game", 0},
    {"wager25", "Wager Game 25", 25},
    {"wager50", "Wager Game 50", 50},
    {"wager100", "Wager Game 100", 100},
}};
inline constexpr const GameType& kBattle = kGameTypes[0];

/// Null for an unknown id.
constexpr const GameType* findGameType(std::string_view id) {
    for (const GameType& type : kGameTypes) {
        if (type.id == id) return &type;
    }
    return nullptr;
}

/// An unknown type plays for points.
constexpr int betOf(std::string_view id) {
    const GameType* type = findGameType(id);
    return type ? type->bet : 0;
}

inline constexpr std::string_view kPublicMatchPrefix = "publicgame_";
inline constexpr std::string_view kPrivateMatchPrefix = "privategame_";

/// The id of the match room of a lobby group.
inline std::string publicMatchId(std::string_view suffix) {
    return std::string(kPublicMatchPrefix).append(suffix);
}

/// The id of the match room of a private room, which every member works out alike.
inline std::string privateMatchId(std::string_view gameType, std::string_view roomName) {
    return std::string(kPrivateMatchPrefix).append(gameType).append("_").append(roomName);
}

}  // namespace pomvale::protocol
