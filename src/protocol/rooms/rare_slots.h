#pragma once

#include "protocol/shape.h"

/// The rare slots: a hidden room of its own for each visit. The service speaks first; a spin turns three reels over the
/// six items that the player chose, two of the rares and four of the event items.
namespace pomvale::protocol::rare_slots {

inline constexpr std::string_view kRoomType = "rareslot";

inline constexpr std::size_t kRaresChosen = 2;
inline constexpr std::size_t kEventItemsChosen = 4;
inline constexpr std::size_t kChosen = kRaresChosen + kEventItemsChosen;
inline constexpr std::size_t kReels = 3;
/// The tickets granted on the days of a streak; from the last day on, the last number each day.
inline constexpr Integer kStreakRewards[] = {5, 10, 15, 20, 30, 40, 50};

// Keys of the JSON state that "hello" carries.
inline constexpr std::string_view kTicketsKey = "tickets";
/// 0 on a first visit, 1 on the first day after a break, n on the n-th day in a row.
inline constexpr std::string_view kStreakKey = "streak";
/// Granted by this visit; 0 if today's grant was taken before.
inline constexpr std::string_view kPlusKey = "plus";
/// What tomorrow's visit will grant, and the seconds until it may.
inline constexpr std::string_view kPromiseKey = "promise";
inline constexpr std::string_view kDayLastKey = "daylast";

/// Before "hello" text.
inline constexpr std::string_view kHelloError = "error:";

// From the room.
/// The JSON state, or `kHelloError` followed by a text.
inline constexpr Shape<Text> kHello{"hello"};
/// The three items on which the reels stop, and the tickets left. A pair's ticket back is not yet counted.
inline constexpr Shape<Text, Text, Text, Integer> kResult{"result"};
/// Why the spin was refused.
inline constexpr Shape<Text> kError{"error"};

// To the room.
/// The six chosen ids joined by ",", the rares first.
inline constexpr Shape<Text> kSpin{"spin"};
inline constexpr char kSeparator = ',';

}  // namespace pomvale::protocol::rare_slots
