// The encoding: numbers are little-endian and of fixed width, a text or list follows its 32-bit length, an alternative
// follows its one-byte position in the variant, and a struct is its fields in order.

#include "protocol/wire.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <tuple>

namespace pomvale::protocol {
namespace {

// Declared but not defined, so that asking for a position in anything but a variant does not
// compile.
template <class Variant, class T>
struct PositionIn;
template <class T, class... Types>
struct PositionIn<std::variant<Types...>, T> {
    // Counts the alternatives before T: the fold stops at the first match, so B in a variant of A,
    // B and C gives 1. This equals the index that Writer puts before a variant's value.
    static constexpr std::size_t value = [] {
        std::size_t position = 0;
        ((std::is_same_v<T, Types> ? false : (++position, true)) && ...);
        return position;
    }();
};

/// Where a room message stands among the bodies of a `Response`.
constexpr auto kMessageTag = static_cast<std::uint8_t>(PositionIn<Response::Body, Message>::value);

/// Bounds the memory that a short message can make its reader allocate.
constexpr std::uint32_t kMaxElements = 4096;

// Matches the exact type, const or not, so that one `fields` overload gives Writer constant
// references and Reader references it can fill.
template <class T, class Struct>
concept Is = std::same_as<std::remove_const_t<T>, Struct>;
// A struct without members has no fields and takes no bytes of its own; as an alternative it is
// told by its tag alone.
template <class T>
concept Empty = std::is_empty_v<T>;

// clang-format off
auto fields(Empty auto&) { return std::tie(); }
// The order inside each `std::tie` is the order on the wire, for writing and reading alike.
// Reordering, adding or removing a field changes the format for both ends, and a member left out
// here does not travel.
auto fields(Is<Request> auto& m) { return std::tie(m.id, m.body); }
// `encodeResponse`, `responseHead` and `responseTail` write these parts without going through this
// overload, so they must change along with it.
auto fields(Is<Response> auto& m) { return std::tie(m.id, m.body); }
auto fields(Is<Message> auto& m) { return std::tie(m.type, m.values); }
auto fields(Is<Login> auto& m) { return std::tie(m.gameId, m.name, m.password); }
auto fields(Is<RecoverPassword> auto& m) { return std::tie(m.gameId, m.name); }
auto fields(Is<SaveOwnRecord> auto& m) { return std::tie(m.json); }
auto fields(Is<LoadRecords> auto& m) { return std::tie(m.table, m.keys); }
auto fields(Is<LoadRange> auto& m) { return std::tie(m.table, m.index, m.limit); }
auto fields(Is<DeleteRecord> auto& m) { return std::tie(m.table, m.key); }
auto fields(Is<Debit> auto& m) { return std::tie(m.amount, m.reason); }
auto fields(Is<Buy> auto& m) { return std::tie(m.item); }
auto fields(Is<ListRooms> auto& m) { return std::tie(m.type, m.limit); }
auto fields(Is<JoinRoom> auto& m) { return std::tie(m.roomId, m.type, m.visible, m.roomData, m.joinData); }
auto fields(Is<Error> auto& m) { return std::tie(m.type, m.message); }
auto fields(Is<LoggedIn> auto& m) { return std::tie(m.userId, m.token); }
auto fields(Is<Record> auto& m) { return std::tie(m.key, m.json); }
auto fields(Is<Records> auto& m) { return std::tie(m.records); }
auto fields(Is<ItemStack> auto& m) { return std::tie(m.item, m.count); }
auto fields(Is<VaultState> auto& m) { return std::tie(m.coins, m.items); }
auto fields(Is<RoomInfo> auto& m) { return std::tie(m.id, m.onlineUsers); }
auto fields(Is<RoomList> auto& m) { return std::tie(m.rooms); }
auto fields(Is<Joined> auto& m) { return std::tie(m.roomId); }
// clang-format on

template <class T>
concept Struct = requires(T& value) {
    // Holds for each type that has a `fields` overload, which sends it to the field-by-field
    // `write` and `read`.
    fields(value);
};

// Builds one string by recursion: the type of each part picks a `write` overload, and containers,
// variants and structs call `write` again for what they hold, down to numbers and texts.
class Writer {
public:
    template <class... Parts>
    static std::string bytesOf(const Parts&... parts) {
        Writer writer;
        // Only a starting capacity; longer messages grow the string as usual.
        writer.bytes_.reserve(kTypicalSize);
        (writer.write(parts), ...);
        // A member of a local object is not moved by a plain return, so without the move the bytes
        // would be copied.
        return std::move(writer.bytes_);
    }

private:
    static constexpr std::size_t kTypicalSize = 96;

    void write(std::integral auto number) {
        const auto bits = static_cast<std::uint64_t>(number);
        // Shifting gives the lowest byte first whatever the machine's own byte order: a 16-bit
        // 0x0102 becomes 02 01.
        for (std::size_t i = 0; i < sizeof number; ++i) bytes_.push_back(static_cast<char>(bits >> (8 * i)));
    }
    void write(double number) { write(std::bit_cast<std::uint64_t>(number)); }
    void write(const std::string& text) {
        writeLength(text.size());
        bytes_ += text;
    }
    template <class T>
    void write(const std::vector<T>& list) {
        writeLength(list.size());
        for (const T& element : list) write(element);
    }
    void write(const RoomData& data) {
        writeLength(data.size());
        for (const auto& [key, value] : data) {
            write(key);
            write(value);
        }
    }
    template <class... Types>
    void write(const std::variant<Types...>& choice) {
        write(static_cast<std::uint8_t>(choice.index()));
        std::visit([this](const auto& chosen) { write(chosen); }, choice);
    }
    void write(const Struct auto& value) {
        // The comma fold runs left to right, which keeps the fields in their declared order.
        std::apply([&](const auto&... field) { (write(field), ...); }, fields(value));
    }
    void writeLength(std::size_t length) { write(static_cast<std::uint32_t>(length)); }

    std::string bytes_;
};

// Mirrors Writer, taking bytes off the front of `rest_`. Each `read` returns false as soon as the
// bytes do not fit, and may leave its target half filled; `whole` then discards the value.
class Reader {
public:
    template <class T>
    static std::optional<T> whole(std::string_view bytes) {
        Reader reader(bytes);
        T value;
        // Bytes left over after a complete value make the message invalid too.
        if (!reader.read(value) || !reader.rest_.empty()) return std::nullopt;
        return value;
    }

private:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    template <std::integral T>
    bool read(T& number) {
        if (rest_.size() < sizeof number) return false;
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof number; ++i) {
            // Without the cast to unsigned char, a byte from 0x80 up could be sign-extended and
            // set all the higher bits.
            bits |= std::uint64_t{static_cast<unsigned char>(rest_[i])} << (8 * i);
        }
        rest_.remove_prefix(sizeof number);
        number = static_cast<T>(bits);
        return true;
    }
    bool read(double& number) {
        std::uint64_t bits = 0;
        if (!read(bits)) return false;
        number = std::bit_cast<double>(bits);
        return true;
    }
    bool read(std::string& text) {
        std::uint32_t length = 0;
        // The length comes from the message, so it is compared with the bytes that are really
        // there before anything is copied.
        if (!read(length) || length > rest_.size()) return false;
        text = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return true;
    }
    template <class T>
    bool read(std::vector<T>& list) {
        std::uint32_t count = 0;
        if (!readCount(count)) return false;
        // The list is sized before its elements are read, which is why `readCount` has to bound
        // the count first.
        list.resize(count);
        for (T& element : list) {
            if (!read(element)) return false;
        }
        return true;
    }
    bool read(RoomData& data) {
        std::uint32_t count = 0;
        if (!readCount(count)) return false;
        for (std::string key; count > 0; --count) {
            // The key must be read before `data[key]` makes its slot. A repeated key reads into
            // the same slot, so its last value stays.
            if (!read(key) || !read(data[key])) return false;
        }
        return true;
    }
    template <class... Types>
    bool read(std::variant<Types...>& choice) {
        std::uint8_t tag = 0;
        std::uint8_t position = 0;
        // Tries the alternatives in order and creates only the one whose position equals the tag:
        // with tag 2 the first two comparisons fail and the third alternative is emplaced and
        // read. If that read fails, or the tag is past the last alternative, no other comparison
        // matches and the result is false.
        return read(tag) && ((position++ == tag && read(choice.template emplace<Types>())) || ...);
    }
    bool read(Struct auto& value) {
        return std::apply([&](auto&... field) { return (read(field) && ...); }, fields(value));
    }
    // Besides the fixed limit, a count may not exceed the bytes left, since each listed element
    // takes at least one. A count of 4000 with 10 bytes left is refused before any memory is set
    // aside for it.
    bool readCount(std::uint32_t& count) { return read(count) && count <= kMaxElements && count <= rest_.size(); }

    std::string_view rest_;
};

}  // namespace

std::string encode(const Request& request) {
    return Writer::bytesOf(request);
}

std::string encode(const Response& response) {
    return Writer::bytesOf(response);
}

// Writes channel, tag and message in the order of a `Response`'s id and body, without having to
// build a `Response` around the message.
std::string encodeResponse(std::uint32_t channel, const Message& message) {
    return Writer::bytesOf(channel, kMessageTag, message);
}

// The channel in the same little-endian form that Writer gives it; followed by `responseTail` of a
// message, it makes up the bytes of `encodeResponse`.
std::array<char, sizeof(std::uint32_t)> responseHead(std::uint32_t channel) {
    std::array<char, sizeof channel> head{};
    for (std::size_t i = 0; i < head.size(); ++i) head[i] = static_cast<char>(channel >> (8 * i));
    return head;
}

// Does not depend on the channel, so one tail can follow the heads of many channels when the same
// message goes to each.
std::string responseTail(const Message& message) {
    return Writer::bytesOf(kMessageTag, message);
}

// Empty if the bytes end early, carry an unknown tag or an excessive count, or go on after the
// request.
std::optional<Request> decodeRequest(std::string_view bytes) {
    return Reader::whole<Request>(bytes);
}

std::optional<Response> decodeResponse(std::string_view bytes) {
    return Reader::whole<Response>(bytes);
}

std::size_t inventoryTextBytes(const VaultState& vault) {
    std::size_t bytes = 0;
    // Each copy counts as its item's name and one byte more: 3 copies of "hat" make 3 * (3 + 1) =
    // 12. The count is widened first so that the product is computed in `std::size_t`.
    for (const auto& [item, count] : vault.items) bytes += std::size_t{count} * (item.size() + 1);
    return bytes;
}

bool withinBounds(const VaultState& vault) {
    const bool eachFits = std::ranges::all_of(vault.items, [](const ItemStack& stack) {
        return stack.count <= kMaxCopiesOfAnItem && stack.item.size() <= kMaxInventoryTextBytes;
    });
    // The order matters: the sum is only taken once every count and name length is known to be
    // within its limit, which bounds each product in it.
    return eachFits && inventoryTextBytes(vault) <= kMaxInventoryTextBytes;
}

}  // namespace pomvale::protocol
