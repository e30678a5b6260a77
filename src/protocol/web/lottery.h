#pragma once

#include <string_view>

#include "protocol/web/service.h"

/// Putting a lottery ticket into a pot, and the pictures of what the pots pay (see protocol/rooms/lottery.h).
namespace pomvale::protocol::lottery {

/// `?access_token=...&pot=ID` puts the player's oldest free ticket into the pot. The login names the player; the
/// token is ignored. Answered by JSON `{"tip": N, "mtip": N}`, or by `kNotPut`.
inline constexpr std::string_view kPutTicketPath = "/lottery/putTicket.php";
inline constexpr const char* kPotKey = "pot";
inline constexpr std::string_view kNotPut = "x";
/// The picture of what a pot pays: `kRewardPathStart` + pot id + `kRewardPathEnd`.
inline constexpr std::string_view kRewardPathStart = "/lottery/pots/";
inline constexpr std::string_view kRewardPathEnd = "/reward.jpg";

}  // namespace pomvale::protocol::lottery
