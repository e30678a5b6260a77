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

inline constexpr std::string_view kDone = "done";
inline constexpr std::string_view kFail = "fail";

/// `kDone` or `kFail`. A task may add values of its own.
inline constexpr Shape<Text> kStatus{"taskstatus"};

/// The welcome set is answered with two steps for its window to play.
inline constexpr Shape<Integer, Integer> kWelcomeSetDone{"taskstatus", kDone};
inline constexpr Integer kBothReceived = 0;
inline constexpr Integer kOneRefused = 1;
inline constexpr Integer kNothingToShow = 2;

}  // namespace pomvale::protocol::tasks
