#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace pomvale::protocol {

using Text = std::string;
using Integer = std::int64_t;
using Number = double;
using Flag = bool;

/// One value of a room message. It arrives with the type it was sent with.
using Value = std::variant<Text, Integer, Number, Flag>;

/// What the members of a room and the room say to each other: a type and positional values. Make and read messages
/// through their `Shape` (shape.h), which checks the types.
struct Message {
    std::string type;
    std::vector<Value> values;

    bool operator==(const Message&) const = default;
};

/// The named values given when a room is made (room data) or joined (join data).
using RoomData = std::map<std::string, Value, std::less<>>;

/// The text under `key`; empty when there is none or the value is not a text.
inline std::string textOf(const RoomData& data, std::string_view key) {
    const auto found = data.find(key);
    const Text* text = found == data.end() ? nullptr : std::get_if<Text>(&found->second);
    return text ? *text : Text{};
}

}  // namespace pomvale::protocol
