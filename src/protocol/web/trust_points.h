#pragma once

#include <string_view>

#include "protocol/web/service.h"

/// Trust points that traders give each other after a marketplace deal. Answers are plain text, fields joined by ":".
namespace pomvale::protocol::trust {

/// The caller's points left today, the unread points given to the caller, and the partner's name:
/// "pointsLeft:unread:partnerName".
inline constexpr std::string_view kMyStatsPath = "/trustpoints/getMyTStats.php";
inline constexpr const char* kUidKey = "uid";
/// The partner's user id.
inline constexpr const char* kPartnerKey = "reqn";
/// Gives the recipient one point; refused with 403 unless the two closed a deal for which no point was given yet.
inline constexpr std::string_view kGivePath = "/trustpoints/giveTPoint.php";
inline constexpr const char* kRecipientKey = "recipient";
/// A user's "trust:reports"; "0:0" for a user that nobody knows.
inline constexpr std::string_view kStatsPath = "/trustpoints/getTStats.php";

inline constexpr char kFieldSeparator = ':';
inline constexpr int kPointsPerDay = 3;

}  // namespace pomvale::protocol::trust
