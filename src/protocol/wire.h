#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "protocol/message.h"

/// What travels between a game and the server. A game holds one WebSocket; each binary message on it is one `Request`
/// or `Response`. The game numbers its requests, and each is answered once under its number: by the answer named at
/// the request, or by an `Error`. Store, vault and room requests take effect in the order they were sent. A joined room
/// keeps the number of its `JoinRoom` as its channel: `Message`, `LeaveRoom` and `RoomClosed` travel under it,
/// unanswered.
namespace pomvale::protocol {

/// A larger request, or one that cannot be decoded, costs the connection.
inline constexpr std::size_t kMaxRequestBytes = 128 * 1024;
/// A larger record is refused with an error.
inline constexpr std::size_t kMaxRecordBytes = 64 * 1024;
/// The most keys of a `LoadRecords`, and the most entries of a range or a room list.
inline constexpr std::size_t kMaxListLength = 200;

// ---- Requests. All but Login, RecoverPassword and Sync need a login.

/// Answered by `LoggedIn`. After an error the same connection may try again.
struct Login {
    std::string gameId, name, password;
};
/// Always an error: the server knows no e-mail address.
struct RecoverPassword {
    std::string gameId, name;
};
/// Answered by `Done` once everything that this connection sent before has been handled and answered, whatever
/// further work it caused. Timers are not waited for.
struct Sync {};

/// Answered by `Records` with one entry, which holds `{}` for a new account.
struct LoadOwnRecord {};
/// Replaces the player's record by a JSON object. Answered by `Done` once it is on disk.
struct SaveOwnRecord {
    std::string json;
};
/// Answered by `Records` with one entry for each key, in order.
struct LoadRecords {
    std::string table;
    std::vector<std::string> keys;
};
/// Answered by `Records` with the first entries of the index.
struct LoadRange {
    std::string table, index;
    std::uint32_t limit = 0;
};
/// Answered by `Done`.
struct DeleteRecord {
    std::string table, key;
};

/// Answered by `Done`, after a `VaultState`; so are the next two.
struct RefreshVault {};
struct Debit {
    std::uint32_t amount = 0;
    std::string reason;
};
/// Buys one unit at the server's price.
struct Buy {
    std::string item;
};

/// Answered by `RoomList` with the visible rooms of the type.
struct ListRooms {
    std::string type;
    std::uint32_t limit = 0;
};
/// Answered by `Joined`, ahead of any message of the room. With a `type` the room is made if it does not exist, and
/// an empty `roomId` lets the server pick one; without, the room must exist.
struct JoinRoom {
    std::string roomId, type;
    bool visible = false;
    RoomData roomData, joinData;
};
/// Also withdraws a join that has not been answered yet. Messages already on their way may still arrive.
struct LeaveRoom {};

struct Request {
    std::uint32_t id = 0;
    /// The position in this list is the tag on the wire: add at the end.
    using Body = std::variant<Login, RecoverPassword, Sync, LoadOwnRecord, SaveOwnRecord, LoadRecords, LoadRange,
                              DeleteRecord, RefreshVault, Debit, Buy, ListRooms, JoinRoom, LeaveRoom, Message>;
    Body body;
};

// ---- Responses

struct Done {};
struct Error {
    std::string type;     ///< A few words, such as "Wrong password".
    std::string message;  ///< A text to show to the player.
};
struct LoggedIn {
    std::string userId;
    std::string token;  ///< For `kTokenHeader`; good for as long as this connection lasts.
};

struct Record {
    std::string key;
    std::string json;  ///< A JSON object, or empty when the key has no record.
};
struct Records {
    std::vector<Record> records;
};

struct ItemStack {
    std::string item;
    std::uint32_t count = 0;

    bool operator==(const ItemStack&) const = default;
};
/// The player's whole vault, items in the order they were first owned. It is sent under `kUnasked`, ahead of the
/// answer to a refresh and to anything that changed the vault, room messages and web requests included.
struct VaultState {
    std::int32_t coins = 0;
    std::vector<ItemStack> items;
};

/// The most copies of one item that a vault holds.
inline constexpr std::uint32_t kMaxCopiesOfAnItem = 10'000;
/// A player's card lists an id for each copy, separated by ";", in one message that a game must accept. The server
/// refuses a change beyond this, and a game takes a larger vault for a fault of the server.
inline constexpr std::size_t kMaxInventoryTextBytes = 1024 * 1024;
/// The bytes of that list.
std::size_t inventoryTextBytes(const VaultState& vault);
bool withinBounds(const VaultState& vault);

struct RoomInfo {
    std::string id;
    std::uint32_t onlineUsers = 0;
};
struct RoomList {
    std::vector<RoomInfo> rooms;
};
struct Joined {
    std::string roomId;
};
/// The room has put the player out. When the connection itself ends, so do all its rooms.
struct RoomClosed {};

/// The number of a response that answers no request. Requests count from 1.
inline constexpr std::uint32_t kUnasked = 0;

struct Response {
    std::uint32_t id = kUnasked;
    using Body = std::variant<Done, Error, LoggedIn, Records, VaultState, RoomList, Joined, RoomClosed, Message>;
    Body body;
};

std::string encode(const Request& request);
std::string encode(const Response& response);
/// The bytes of a `Response` that carries a room message, without copying the message into one.
std::string encodeResponse(std::uint32_t channel, const Message& message);
/// The same in two parts, so that a message for many receivers is encoded once: each receiver's bytes are its own
/// `responseHead` followed by the shared `responseTail`.
std::array<char, sizeof(std::uint32_t)> responseHead(std::uint32_t channel);
std::string responseTail(const Message& message);

/// Nothing, unless the bytes are exactly one well-formed request.
std::optional<Request> decodeRequest(std::string_view bytes);
std::optional<Response> decodeResponse(std::string_view bytes);

}  // namespace pomvale::protocol
