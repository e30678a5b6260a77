/*
 * Writes and reads the lobby records that a fixed shape can't hold, and finds zones and their
 * entry rules. Each writer has a reader that must change with it: the member list is one text
 * split by '|' and ';', while joined players and groups are messages with a fixed head and further
 * values behind it.
 */
#include "protocol/rooms/lobby.h"

#include <charconv>

namespace pomvale::protocol::lobby {
namespace {

/// These two are followed by the figures and the members.
constexpr Shape<Integer, Text, Text, Text> kPlayerJoined{"pubmsg", "PlayerJoined", 1};
constexpr Shape<Text, Text> kJoinGroup{"privmsg", "joinGroup"};
// Counted in the message's values, where the subtype is value 0: "PlayerJoined" and its four head
// values fill 0 to 4, "joinGroup" and its two fill 0 to 2.
constexpr std::size_t kFirstFigureValue = 5;
constexpr std::size_t kFirstMemberValue = 3;

// This order is the wire order of both the member list and "PlayerJoined", so moving or adding a
// figure changes both formats at once.
constexpr std::array kFigures{&LobbyPlayer::highscore,      &LobbyPlayer::rounds, &LobbyPlayer::mp_won,
                              &LobbyPlayer::mp_lost,        &LobbyPlayer::level,  &LobbyPlayer::xp,
                              &LobbyPlayer::mp_permissions, &LobbyPlayer::a_num,  &LobbyPlayer::prestige};
/// An entry of the member list: id, user id, name, skin, the figures, and whether the member searches.
constexpr std::size_t kFirstFigureField = 4;
// 4 + 9 + 1 = 14 fields.
constexpr std::size_t kEntryFields = kFirstFigureField + kFigures.size() + 1;

// Always returns at least one field, so callers may use front() and back() unchecked; "a;;b" gives
// three, the middle one empty. The fields are views into the text, which must outlive them.
std::vector<std::string_view> fieldsOf(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        fields.push_back(text.substr(0, end));
    fields.push_back(text);
    return fields;
}

std::optional<Integer> integerIn(std::string_view text) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters fail like an overflow or an empty text does: "12x" gives nothing, not
    // 12.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A bad id or a wrong field count rejects the entry, whereas a figure or flag that can't be parsed
// counts as 0.
std::optional<LobbyPlayer> readEntry(std::string_view entry) {
    const auto fields = fieldsOf(entry, ';');
    const auto id = integerIn(fields.front());
    if (!id || fields.size() != kEntryFields) return std::nullopt;
    LobbyPlayer player{.mp_id = *id, .fb_uid = Text(fields[1]), .fb_name = Text(fields[2]), .skin = Text(fields[3])};
    std::size_t field = kFirstFigureField;
    for (const auto figure : kFigures) player.*figure = integerIn(fields[field++]).value_or(0);
    player.wannaPlay = integerIn(fields.back()).value_or(0) != 0;
    return player;
}

}  // namespace

std::string_view Zone::refusal(int permission, bool isPro) const {
    if (gate == Gate::Pro && !isPro) return "You need the achievement 'pro' to join!";
    // Any role above 0 passes, staff included, not just kVip.
    if (gate == Gate::Vip && permission <= 0) return "You need a VIP Pass to join!";
    return {};
}

const Zone* zoneOfRoom(std::string_view roomId) {
    for (const Zone& zone : kZones) {
        // The whole id is compared, since one zone's key can begin another's. The result points
        // into kZones and stays valid for the whole run.
        if (zone.roomId() == roomId) return &zone;
    }
    return nullptr;
}

Text memberList(std::span<const LobbyPlayer> members) {
    Text list;
    for (const LobbyPlayer& player : members) {
        if (!list.empty()) list += '|';
        list += std::to_string(player.mp_id) + ';' + player.fb_uid + ';' + player.fb_name + ';' + player.skin + ';';
        // Each figure brings its own ';', so the flag follows directly and ends the entry without
        // a separator.
        for (const auto figure : kFigures) list += std::to_string(player.*figure) + ';';
        list += player.wannaPlay ? '1' : '0';
    }
    return list;
}

std::optional<std::vector<LobbyPlayer>> readMemberList(std::string_view list) {
    std::vector<LobbyPlayer> members;
    // One bad entry discards the whole list. An empty text counts as one bad entry, so it gives
    // nothing rather than an empty vector.
    for (const std::string_view entry : fieldsOf(list, '|')) {
        auto player = readEntry(entry);
        if (!player) return std::nullopt;
        members.push_back(std::move(*player));
    }
    return members;
}

Message playerJoined(const LobbyPlayer& player) {
    Message message = kPlayerJoined(player.mp_id, player.fb_uid, player.fb_name, player.skin);
    for (const auto figure : kFigures) message.values.emplace_back(player.*figure);
    return message;
}

// The message doesn't carry wannaPlay, so a player who has just joined reads as not searching.
std::optional<LobbyPlayer> readPlayerJoined(const Message& message) {
    const auto head = kPlayerJoined.read(message);
    if (!head) return std::nullopt;
    LobbyPlayer player;
    std::tie(player.mp_id, player.fb_uid, player.fb_name, player.skin) = *head;
    std::size_t index = kFirstFigureValue;
    for (const auto figure : kFigures) {
        const auto value = valueAt<Integer>(message, index++);
        if (!value) return std::nullopt;
        player.*figure = *value;
    }
    return player;
}

Message joinGroup(const Group& group) {
    Message message = kJoinGroup(group.id, group.gameType);
    for (const auto& [id, ready] : group.members)
        message.values.emplace_back(std::to_string(id) + (ready ? ";1" : ";0"));
    return message;
}

std::optional<Group> readJoinGroup(const Message& message) {
    const auto head = kJoinGroup.read(message);
    if (!head) return std::nullopt;
    Group group;
    std::tie(group.id, group.gameType) = *head;
    for (std::size_t index = kFirstMemberValue; index < message.values.size(); ++index) {
        // Kept in a local because the fields are views into it. A missing or non-text value
        // becomes "", which splits into one field and is refused below; "7;1" is member 7, ready.
        const Text pair = valueAt<Text>(message, index).value_or("");
        const auto fields = fieldsOf(pair, ';');
        const auto id = integerIn(fields.front()), ready = integerIn(fields.back());
        if (fields.size() != 2 || !id || !ready) return std::nullopt;
        group.members.push_back({*id, *ready != 0});
    }
    return group;
}

}  // namespace pomvale::protocol::lobby
