#pragma once

#include "protocol/shape.h"

/// The hidden room in which two to four players race three rounds. Each game runs its own runner and reports what it
/// does; the room passes that on, keeps the time and adds up the points.
namespace pomvale::protocol::match {

inline constexpr std::string_view kRoomType = "mpmatch";
inline constexpr int kRounds = 3;
/// What a match for points pays a racer for each rival who ends behind them ("MP win").
inline constexpr int kCoinsPerRivalBeaten = 10;
/// And the XP that it gives, which the server counts.
inline constexpr int kXpPerRivalBeaten = 100;
/// The labels of a round's countdown: 3, 2, 1.
inline constexpr int kCountdownFrom = 3;
/// The longest break after a round.
inline constexpr int kBreakSeconds = 10;
/// A course is this many group numbers, each below `kGroupCount`.
inline constexpr std::size_t kCourseLength = 20;
inline constexpr int kGroupCount = 16;

/// Where an expected player is.
enum class Presence { Expected, Present, Gone };
/// How the waiting ended.
enum class PreGameStatus { GameOn, SomeMissing, TooFew };

/// A message to every member, the sender included. It is `heard` with the sender's id in front.
template <class... Types>
struct Public {
    constexpr explicit Public(std::string_view kind) : said{"pubmsg", kind}, heard{"pubmsg", kind, 1} {}

    Shape<Types...> said;
    Shape<Integer, Types...> heard;
};

// What a runner does. Two leading numbers are its x and y.
inline constexpr Public<Number, Number> kJump{"jump"};
inline constexpr Public<> kJumpStop{"jump_stop"};
inline constexpr Public<Number, Number> kLand{"land"};
inline constexpr Public<Number, Number> kNinjaKick{"ninjakick"};
inline constexpr Public<Flag> kCrouch{"crouch"};
inline constexpr Public<Integer> kMove{"move"};  ///< 1 right, -1 left, 0 neither
inline constexpr Public<> kPowerBoost{"powerBoost"};
inline constexpr Public<> kPowerBoostStop{"powerBoost_stop"};
inline constexpr Public<> kInvincible{"invincible"};
inline constexpr Public<> kInvincibleStop{"invincible_stop"};
inline constexpr Public<Number, Number> kShockwave{"shockwave"};
inline constexpr Public<Number, Number, Number, Number> kPosition{"posC"};     ///< x, y, world speed, sideways speed
inline constexpr Public<Integer, Number, Number, Number, Number> kDie{"die"};  ///< score, x, y, speed x, speed y

// Between the rounds. The room puts in the true name.
inline constexpr Public<Text, Text> kChat{"chatMsg"};  ///< name, text
inline constexpr Public<> kReady{"readyForNextRound"};

/// To a newcomer: sent with its id, received with the sender's. User id and name, which the room puts right.
inline constexpr Shape<Integer, Text, Text> kHeyThere{"privmsg", "heythere", 1};
/// To the room: the own profile, and the number of groups that the game knows. A profile is the JSON text
/// `{"playername": ..., "stats": {"skin": ..., "outfit": {...}}}`.
inline constexpr Shape<Text, Integer> kMyAccount{"sysmsg", "myAccount"};

// From the room. Lists are joined by ";".
/// Own id; the user ids, names and `Presence`s of the expected players.
inline constexpr Shape<Integer, Text, Text, Text> kJoinSuccess{"privmsg", "joinSuccess", 1};
inline constexpr Shape<Integer, Text> kJoinFail{"privmsg", "joinFail", 1};         ///< own id, reason
inline constexpr Shape<Integer, Text> kPlayerJoined{"pubmsg", "PlayerJoined", 1};  ///< id, user id
inline constexpr Shape<Integer, Text> kPlayerLeft{"pubmsg", "PlayerLeft", 1};      ///< id, user id
inline constexpr Shape<Integer> kPreGameStatus{"srvrmsg", "preGameStatus"};
inline constexpr Shape<Text, Text, Text, Text> kSpawnAll{"srvrmsg", "spawnAll"};  ///< ids, xs, profiles, the course
inline constexpr Shape<> kRoundCountdown{"srvrmsg", "roundCountdown"};
inline constexpr Shape<> kStartRoundRun{"srvrmsg", "startRoundRun"};
inline constexpr Shape<Integer, Text> kRoundEnd{"srvrmsg", "roundEnd"};  ///< round; rows "id:points", best first
inline constexpr Shape<Text> kEndGame{"srvrmsg", "endGame"};             ///< rows "id:points:score", best first
inline constexpr Shape<> kCloseRoom{"srvrmsg", "CloseRoom"};

// A round's places are paid from proven runs.
/// To each racer before a round's countdown: the ticket of its run and the seed, in decimal, that the run draws from.
inline constexpr Shape<Integer, Text> kRaceTicket{"srvrmsg", "raceTicket"};
/// To the room when the own runner has died: the ticket and the run's proof (`sim::RaceProof::text`). The room ranks
/// the round by what the proof replays to; a racer without a proof of its own ticket places last.
inline constexpr Shape<Integer, Text> kRaceProof{"sysmsg", "raceProof"};

}  // namespace pomvale::protocol::match
