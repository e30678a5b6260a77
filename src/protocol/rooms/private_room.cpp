/*
 * Appends a player's data to a message and reads it back from the end, so values in front, such as
 * a sender's id, do not matter.
 */
#include "protocol/rooms/private_room.h"

namespace pomvale::protocol::private_room {
namespace {

constexpr Shape<Text, Text, Text, Text, Integer, Integer, Integer, Flag, Text, Integer> kPlayerData{};
// Must match the number of types above and of fields below.
constexpr std::ptrdiff_t kPlayerDataValues = 10;

// References, so one list serves both reading and assigning.
auto fieldsOf(auto& data) {
    return std::tie(data.fb_uid, data.fb_name, data.fb_pic, data.skin, data.level, data.mp_permissions, data.a_num,
                    data.wannaPlay, data.outfit_en, data.coins);
}

}  // namespace

Message withPlayerData(Message head, const PlayerData& data) {
    const Message tail = std::apply(kPlayerData, fieldsOf(data));
    head.values.insert(head.values.end(), tail.values.begin(), tail.values.end());
    return head;
}

std::optional<PlayerData> playerDataIn(const Message& message) {
    // Must come first: stepping back ten values from a shorter list is undefined.
    if (std::ssize(message.values) < kPlayerDataValues) return std::nullopt;
    const auto values = kPlayerData.read({"", {message.values.end() - kPlayerDataValues, message.values.end()}});
    if (!values) return std::nullopt;
    PlayerData data;
    fieldsOf(data) = *values;
    return data;
}

}  // namespace pomvale::protocol::private_room
