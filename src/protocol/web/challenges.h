#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "protocol/web/service.h"

/// What game and server agree on about coin challenges between two players and the daily challenges.
namespace pomvale::protocol::challenges {

inline constexpr std::string_view kSearchPath = "/challenges/search.php";
inline constexpr std::string_view kSendPath = "/challenges/challenge.php";
inline constexpr std::string_view kFetchPath = "/challenges/fetchChallenges.php";
inline constexpr std::string_view kDeletePath = "/challenges/deleteChallenge.php";
inline constexpr std::string_view kResultPath = "/challenges/updateChallenge.php";

// The keys of the queries.
inline constexpr const char* kQueryKey = "q";
/// The challenged player's user id.
inline constexpr const char* kOpponentKey = "cuid";
/// The target: a distance score, or a box-jump combo.
inline constexpr const char* kScoreKey = "score";
inline constexpr const char* kStakeKey = "coins";
inline constexpr const char* kNotifyKey = "notif";
inline constexpr const char* kTypeKey = "ctype";
/// The MD5 of the signed values and a salt, in hex: cuid, score, coins and notif for a challenge sent, the access
/// token for a result.
inline constexpr const char* kSignatureKey = "c";
inline constexpr const char* kIdKey = "id";
inline constexpr const char* kStateKey = "state";
/// Whether the result may be published.
inline constexpr const char* kPublishKey = "pub";
/// Posted beside a result: the ticket of the challenge's run and its proof so far (`sim::Proof::text`), which decide
/// the result on the server.
inline constexpr const char* kTicketKey = "ticket";
inline constexpr const char* kProofKey = "proof";

// The answers.
inline constexpr std::string_view kOk = "ok";
inline constexpr std::string_view kTooMany = "toomany";
inline constexpr std::string_view kNoAuth = "noauth";
inline constexpr std::string_view kFound = "found";
inline constexpr std::string_view kNone = "none";
/// The last field of a search hit.
inline constexpr std::string_view kFoundFlag = "1";

/// A search is answered by fields joined by this; a list's entries by `kEntryEnd` after each, and its two parts, the
/// challenges received and those sent, by `kPartSeparator`.
inline constexpr char kFieldSeparator = ';';
inline constexpr char kEntryEnd = '|';
inline constexpr std::string_view kPartSeparator = "<:>";

enum class ChallengeType : std::int64_t { Score = 0, BoxJumps = 1 };
/// What became of a challenge: won and lost are the challenged player's results.
enum class ChallengeState : std::int64_t { Open = 0, Won = 1, Lost = 2, Deleted = 3 };

inline constexpr std::int64_t kLowestStake = 5;
inline constexpr std::int64_t kHighestStake = 500;
inline constexpr std::int64_t kChallengesPerHour = 30;

/// The daily challenges, as a JSON list of objects with these members. A full address of its own, which a server
/// also serves at this path.
inline constexpr std::string_view kDailyListPath = "/daily/get.php";
inline constexpr const char* kDailyIdField = "id";
inline constexpr const char* kDailyTypeField = "type";
/// Missing when the challenge needs no item.
inline constexpr const char* kDailyRequiredField = "required";
inline constexpr const char* kDailyRewardField = "reward";
inline constexpr const char* kDailyRewardNameField = "reward_name";

/// The kinds of daily challenge; three of them are offered each UTC day.
inline constexpr std::array<std::string_view, 4> kDailyTypes = {"gskate", "nkick", "coincollect", "football"};
inline constexpr std::size_t kDailyChallengesADay = 3;

/// The task that pays a won daily challenge: this, a ":" and the challenge's id.
inline constexpr std::string_view kDailyRewardTask = "chalreward";
/// Beside the task in its join data: the ticket of the run that won it, and the proof of that run (`sim::Proof::text`),
/// by which the reward is paid.
inline constexpr std::string_view kRewardTicketKey = "ticket";
inline constexpr std::string_view kRewardProofKey = "proof";

}  // namespace pomvale::protocol::challenges
