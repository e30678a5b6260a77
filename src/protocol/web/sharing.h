#pragma once

#include <string_view>

#include "protocol/web/service.h"

/// Pictures that players upload to show others, and the posts of scores, levels and awards.
namespace pomvale::protocol::sharing {

// Uploads take a JPEG as the body and their fields in the query.
inline constexpr std::string_view kShareOutfitPath = "/og/shareOutfit.php";
inline constexpr std::string_view kShareInventoryPath = "/og/shareInventory.php";
/// Where an upload is shown: the gallery, then the player's name and ".jpg". Each "*" stands for a name.
inline constexpr std::string_view kPostersGallery = "/og/photos/";
inline constexpr std::string_view kInventoriesGallery = "/og/inventory/";
inline constexpr std::string_view kPosterPath = "/og/photos/*.jpg";
inline constexpr std::string_view kInventoryPath = "/og/inventory/*.jpg";
inline constexpr const char* kHeadlineKey = "t";
inline constexpr const char* kDescriptionKey = "d";
// The keys of an inventory's counts, by category.
inline constexpr const char* kNormalsKey = "normals";
inline constexpr const char* kPremsKey = "prems";
inline constexpr const char* kRaresKey = "rares";
inline constexpr const char* kEventRaresKey = "eventrares";
inline constexpr const char* kUltraRaresKey = "ultrarares";

inline constexpr std::string_view kPostLevelPath = "/og/postLevel.php";
inline constexpr const char* kLevelKey = "l";
inline constexpr const char* kPrestigeKey = "p";
inline constexpr const char* kRoundsKey = "r";
inline constexpr const char* kFirstNameKey = "n";

inline constexpr std::string_view kEarnAchievementPath = "/earnAchievement.php";
inline constexpr const char* kAchievementKey = "a";

/// A score travels signed: the MD5 of its text and the salt, in hex.
inline constexpr std::string_view kPostScorePath = "/postScore.php";
inline constexpr std::string_view kAchieveScorePath = "/achieveScore.php";
inline constexpr const char* kScoreKey = "s";
inline constexpr const char* kSignatureKey = "h";

}  // namespace pomvale::protocol::sharing
