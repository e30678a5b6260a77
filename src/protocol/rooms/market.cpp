/*
 * Looks up rooms and gestures in the header's constant tables, and turns player records into flat
 * message values and back. The writers build on appendRecord and the readers on readRecord, so
 * both rely on one order of ten values: a change to that order must be made in both, and in
 * kRecordValues. The readers answer with nothing when the message type differs.
 */
#include "protocol/rooms/market.h"

#include <algorithm>
#include <cctype>

namespace pomvale::protocol::market {

const ListedRoom* listedRoom(std::string_view id) {
    const auto found = std::ranges::find(kRooms, id, &ListedRoom::id);
    // The pointer goes into the constant table, so it stays valid for the whole run and is never
    // owned by the caller.
    return found == kRooms.end() ? nullptr : &*found;
}

std::string_view sectorOf(std::string_view roomId) {
    const auto first = roomId.find('_');
    if (first == roomId.npos) return {};
    const std::string_view rest = roomId.substr(first + 1);
    // "MarketRoom_a" gives "a", and so would "MarketRoom_a_x"; without a second "_" the count is
    // npos, which takes all the rest. The result views the caller's text and must not outlive it.
    return rest.substr(0, rest.find('_'));
}

void appendRecord(Message& message, const PlayerRecord& r) {
    message.values.insert(message.values.end(), {r.id, r.posX, r.posY, r.uid, r.mp_permissions, r.fbname, r.skin,
                                                 r.outfit, r.level, r.prestige});
}

std::optional<PlayerRecord> readRecord(const Message& message, std::size_t from) {
    const auto id = valueAt<Integer>(message, from), x = valueAt<Integer>(message, from + 1),
               y = valueAt<Integer>(message, from + 2), permissions = valueAt<Integer>(message, from + 4),
               level = valueAt<Integer>(message, from + 8), prestige = valueAt<Integer>(message, from + 9);
    // Not const, unlike the numbers, so that the texts can be moved into the record.
    auto uid = valueAt<Text>(message, from + 3), name = valueAt<Text>(message, from + 5),
         skin = valueAt<Text>(message, from + 6), outfit = valueAt<Text>(message, from + 7);
    if (!id || !x || !y || !permissions || !level || !prestige || !uid || !name || !skin || !outfit)
        return std::nullopt;
    return PlayerRecord{
        *id,    *x,       *y, std::move(*uid), *permissions, std::move(*name), std::move(*skin), std::move(*outfit),
        *level, *prestige};
}

Message joined(Integer ownId, std::span<const PlayerRecord> present) {
    Message message{std::string(kJoinedType), {ownId}};
    for (const PlayerRecord& record : present) appendRecord(message, record);
    return message;
}

std::optional<Joined> readJoined(const Message& message) {
    const auto ownId = message.type == kJoinedType ? valueAt<Integer>(message, 0) : std::nullopt;
    if (!ownId) return std::nullopt;
    Joined result{*ownId, {}};
    // Value 0 was read as the own id, so the subtraction cannot wrap. With 25 values, 24 / 10
    // gives 2 records, and the last 4 values are left over.
    const std::size_t count = (message.values.size() - 1) / kRecordValues;
    for (std::size_t k = 0; k < count; ++k) {
        // Records start at 1, 11, 21 and so on, whatever became of the one before, so a bad record
        // does not shift the next.
        if (auto record = readRecord(message, 1 + k * kRecordValues)) result.present.push_back(std::move(*record));
    }
    return result;
}

Message userJoined(const PlayerRecord& record) {
    Message message{std::string(kUserJoinedType), {}};
    appendRecord(message, record);
    return message;
}

std::optional<PlayerRecord> readUserJoined(const Message& message) {
    if (message.type != kUserJoinedType) return std::nullopt;
    return readRecord(message, 0);
}

bool isGesture(std::string_view name) {
    return std::ranges::find(kGestures, name, &Gesture::name) != kGestures.end();
}

const Gesture* gestureOpening(std::string_view line) {
    std::string lower(line);
    // The unsigned char parameter matters: std::tolower is undefined for the negative values that
    // bytes above 127 may have as plain char.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Gesture& gesture : kGestures) {
        for (const std::string_view word : gesture.words) {
            // Rows with fewer than five words end in empty ones, and every line starts with an
            // empty text: unchecked, the first row would match any line. The space in "hi " lets
            // "Hi all" wave but not "hill".
            if (!word.empty() && lower.starts_with(word)) return &gesture;
        }
    }
    return nullptr;
}

bool isRecordSafe(std::string_view text) {
    return text.find_first_of(";:|&=") == text.npos;
}

}  // namespace pomvale::protocol::market
