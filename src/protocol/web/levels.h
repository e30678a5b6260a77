#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "protocol/web/service.h"

/// What game and server agree on about player-made levels.
namespace pomvale::protocol::levels {

inline constexpr std::string_view kSaveListPath = "/levels/getSaves.php";
inline constexpr std::string_view kLoadPath = "/levels/save_loadshit.php";
inline constexpr std::string_view kSavePath = "/levels/save.php";
inline constexpr std::string_view kPublishPath = "/levels/publish.php";
inline constexpr std::string_view kBrowsePath = "/levels/browse.php";
inline constexpr std::string_view kPlayPath = "/levels/play.php";
inline constexpr std::string_view kVotePath = "/levels/vote.php";
/// The "*" stands for the level's id.
inline constexpr std::string_view kFilePath = "/levels/data/publish_*.txt";

// The keys of queries and forms.
inline constexpr const char* kSaveIdKey = "ids";
inline constexpr const char* kSlotKey = "slot";
inline constexpr const char* kSaverNameKey = "fbname";
inline constexpr const char* kLevelDataKey = "leveldata";
inline constexpr const char* kReplayDataKey = "replaydata";
inline constexpr const char* kLevelNameKey = "levelname";
inline constexpr const char* kDescriptionKey = "leveldesc";
inline constexpr const char* kIdKey = "id";
inline constexpr const char* kSearchKey = "q";
inline constexpr const char* kSortKey = "sort";
inline constexpr const char* kAscendingKey = "asc";
inline constexpr const char* kPageKey = "page";
inline constexpr const char* kWonKey = "won";
/// How far a run got: "12.5 seconds" when it was won, else its share of the level.
inline constexpr const char* kProgressKey = "p";
inline constexpr const char* kVoteKey = "vote";
// Posted beside a run's keys: the ticket that seeded the run, and the proof of what was played on it.
inline constexpr const char* kTicketKey = "ticket";
inline constexpr const char* kProofKey = "proof";

// The members of a browsing answer, `{"pages": N, "list": [LEVEL...]}`, and of each level in it.
inline constexpr const char* kPagesField = "pages";
inline constexpr const char* kListField = "list";
inline constexpr const char* kIdField = "id";
inline constexpr const char* kNameField = "name";
inline constexpr const char* kDescriptionField = "desc";
/// Unix seconds of the publishing.
inline constexpr const char* kPublishedField = "ts";
inline constexpr const char* kLikesField = "likes";
inline constexpr const char* kDislikesField = "dislikes";
inline constexpr const char* kWinsField = "wins";
inline constexpr const char* kFailsField = "fails";
inline constexpr const char* kCreatorField = "creator";

inline constexpr int kSaveSlots = 3;
inline constexpr int kPageSize = 9;

enum class Sort { Date, Rating, FailRate };
/// In the order of `Sort`.
inline constexpr std::array<std::string_view, 3> kSortNames{"date", "rating", "failrate"};

// In characters.
inline constexpr std::size_t kShortestName = 3;
inline constexpr std::size_t kLongestName = 60;
inline constexpr std::size_t kLongestDescription = 300;
// In bytes. The longest level holds some 40,000 props, the longest replay about an hour of running.
inline constexpr std::size_t kShortestLevel = 10;
inline constexpr std::size_t kLongestLevel = 512 * 1024;
inline constexpr std::size_t kShortestReplay = 10;
inline constexpr std::size_t kLongestReplay = 2 * 1024 * 1024;

inline constexpr const char* kNameTooShort = "Name must be atleast 3 characters long!";
inline constexpr const char* kNoReplay = "No valid replay available!";

}  // namespace pomvale::protocol::levels
