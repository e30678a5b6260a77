#pragma once

#include "protocol/shape.h"

/// The task service: a game joins a hidden room with one request in its join data, gets one answer, and leaves.
namespace pomvale::protocol::tasks {

inline constexpr std::string_view kRoomType = "taskservice";
/// Unpacking shares this many rooms, named after the type and a digit. Every other task makes a room of its own.
inline constexpr int kUnpackRooms = 3;

/// The join data's key for the task's name, which some tasks follow with their parameters, each after a ":".
inline constexpr std::string_view kTaskKey = "task";

inline constexpr std::string_view kUnpack = "unpack";  ///< "unpack:PACK"
inline constexpr std::string_view kWelcomeSet = "welcomeset";
inline constexpr std::string_view kFirstItemKey = "item1";
inline constexpr std::string_view kSecondItemKey = "item2";
/// Rare items for lottery tickets, one ticket a copy.
inline constexpr std::string_view kSellItems = "sellItems";
/// The ids, one for each copy, joined by ";".
inline constexpr std::string_view kItemsKey = "items";
/// Opens a door of the advent calendar.
inline constexpr std::string_view kCalendar = "calendar";
/// The door's number, a whole number.
inline constexpr std::string_view kDayKey = "day";

inline constexpr std::string_view kDone = "done";
inline constexpr std::string_view kFail = "fail";

/// `kDone` or `kFail`. A task may add values of its own.
inline constexpr Shape<Text> kStatus{"taskstatus"};

/// The welcome set is answered with two steps for its window to play.
inline constexpr Shape<Integer, Integer> kWelcomeSetDone{"taskstatus", kDone};
inline constexpr Integer kBothReceived = 0;
inline constexpr Integer kOneRefused = 1;
inline constexpr Integer kNothingToShow = 2;

/// A sale is answered with the tickets it brought.
inline constexpr Shape<Integer> kSold{"taskstatus", kDone};
/// A door is answered with the item behind it, a refusal with the reason.
inline constexpr Shape<Text> kDoorOpened{"taskstatus", kDone};
inline constexpr Shape<Text> kDoorRefused{"taskstatus", kFail};

/// A daily challenge's reward is answered with its item.
inline constexpr Shape<Text> kRewardPaid{"taskstatus", kDone};

/// The advent calendar: its doors open from the 1st of December to the 24th, one a day, once a year.
inline constexpr int kCalendarDoors = 24;
inline constexpr unsigned kCalendarMonth = 12;

}  // namespace pomvale::protocol::tasks
