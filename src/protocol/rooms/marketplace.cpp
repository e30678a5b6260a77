/*
 * Builds and reads the marketplace's composite texts and messages: room ids, the member list, the
 * consent request and offer updates. memberList and readRecord share one field order, and consent
 * and readConsent share one layout by position, so each pair must change together. Input that does
 * not fit gives an empty result, or for the member list a skipped record.
 */
#include "protocol/rooms/marketplace.h"

#include <algorithm>
#include <charconv>

#include "protocol/rooms/lobby.h"
#include "protocol/utf8.h"

namespace pomvale::protocol::marketplace {
namespace {

std::vector<std::string_view> fieldsOf(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> fields;
    // Each round cuts the text behind the separator just found. The separator must not be empty,
    // since it would be found at 0 forever.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        fields.push_back(text.substr(0, end));
    fields.push_back(text);
    return fields;
}

Integer integerIn(std::string_view text) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field: "12" gives 12, while "12a", an empty field and a
    // number too large for an Integer all give 0.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

std::optional<Trader> readRecord(std::string_view record) {
    const auto fields = fieldsOf(record, std::string_view(&kFieldSeparator, 1));
    // Guards the fixed indexes up to 9 below; only the background, at 10, needs a test of its own.
    if (fields.size() < kLeastFields) return std::nullopt;
    return Trader{.uid = Text(fields[0]),
                  .name = Text(fields[1]),
                  .skin = Text(fields[2]),
                  .level = integerIn(fields[3]),
                  .permissions = integerIn(fields[4]),
                  .prestige = integerIn(fields[5]),
                  .item = Text(fields[6]),
                  .busy = integerIn(fields[7]) != 0,
                  .id = integerIn(fields[8]),
                  .outfit = Text(fields[9]),
                  .bg = fields.size() > kLeastFields ? Text(fields[10]) : Text()};
}

/// The twelve pairs of "trexe_consent" start at value 2; the coins follow them.
constexpr std::size_t kFirstPair = 2;
// Two sides of six slots with two values each make 4 * 6 = 24 values, so the coins given stand at
// 26 and the coins got at 27.
constexpr std::size_t kCoinsGiven = kFirstPair + 4 * kSlots;

}  // namespace

std::string roomVersion() {
    return std::string("lobby_").append(lobby::mpv);
}

std::string roomId(std::string_view sector, bool plus) {
    return std::string(plus ? kPlusRoomPrefix : kRoomPrefix).append(sector).append("_").append(lobby::mpv);
}

std::optional<RoomName> readRoomId(std::string_view id) {
    for (const bool plus : {false, true}) {
        for (const std::string_view sector : kSectors) {
            // Comparing with freshly made ids, instead of taking the id apart, keeps this the
            // exact inverse of roomId: another sector, prefix or version suffix matches nothing.
            if (roomId(sector, plus) == id) return RoomName{std::string(sector), plus};
        }
    }
    return std::nullopt;
}

Text memberList(std::span<const Trader> traders) {
    Text list;
    for (const Trader& t : traders) {
        if (!list.empty()) list += kRecordSeparator;
        for (const std::string& field :
             {t.uid, t.name, t.skin, std::to_string(t.level), std::to_string(t.permissions), std::to_string(t.prestige),
              t.item, std::string(t.busy ? "1" : "0"), std::to_string(t.id), t.outfit}) {
            // Each of the ten fields is closed by a separator, so the background always has its
            // place: a trader without one ends in ";", which reads back as an empty eleventh
            // field.
            list.append(field) += kFieldSeparator;
        }
        list += t.bg;
    }
    return list;
}

std::vector<Trader> readMemberList(std::string_view list) {
    std::vector<Trader> traders;
    if (list.empty()) return traders;
    for (const std::string_view record : fieldsOf(list, kRecordSeparator)) {
        if (auto trader = readRecord(record)) traders.push_back(std::move(*trader));
    }
    return traders;
}

bool isRecordSafe(std::string_view text) {
    // A single "|" is refused too, although records are parted by two: a background "x|" before
    // "||" would be cut one character early and leave a "|" at the front of the next user id.
    return text.find_first_of(";|") == text.npos;
}

Message consent(const Consent& values) {
    Message message{"sysmsg", {Text(kConsentKind), values.partner}};
    for (const Slots* side : {&values.give, &values.get}) {
        // Empty slots are written as well, which keeps the second side and the coins at their
        // fixed positions.
        for (const Stack& stack : *side) message.values.insert(message.values.end(), {stack.item, stack.quantity});
    }
    message.values.insert(message.values.end(), {values.coinsGiven, values.coinsGot});
    return message;
}

std::optional<Consent> readConsent(const Message& message) {
    if (message.type != "sysmsg" || valueAt<Text>(message, 0) != kConsentKind) return std::nullopt;
    const auto partner = valueAt<Integer>(message, 1);
    const auto given = valueAt<Integer>(message, kCoinsGiven), got = valueAt<Integer>(message, kCoinsGiven + 1);
    if (!partner || !given || !got) return std::nullopt;
    Consent result{.partner = *partner, .coinsGiven = *given, .coinsGot = *got};
    std::size_t at = kFirstPair;
    for (Slots* side : {&result.give, &result.get}) {
        for (Stack& stack : *side) {
            // The position runs from 2 to 25 over both sides, the item before its quantity, so the
            // two reads must stay separate statements in this order.
            auto item = valueAt<Text>(message, at++);
            const auto quantity = valueAt<Integer>(message, at++);
            // One unreadable slot voids the whole request, so nobody gets to see half of an
            // exchange. An empty slot still needs its empty text and a quantity.
            if (!item || !quantity) return std::nullopt;
            stack = {std::move(*item), *quantity};
        }
    }
    return result;
}

bool isChatLength(std::string_view text) {
    // Units are neither bytes nor visible characters: an emoji beyond the basic plane counts as
    // two and reaches the minimum alone, while "a" does not.
    const std::size_t units = utf8::utf16Units(text);
    return units >= kLeastChatUnits && units <= kMostChatUnits;
}

std::optional<OfferUpdate> readOfferUpdate(const Message& message) {
    // The shape is tried first; the code after it takes the looser forms, in which the background
    // may be missing.
    if (auto offer = kOfferUpdate.read(message)) {
        auto& [seller, item, bg] = *offer;
        return OfferUpdate{seller, std::move(item), std::move(bg)};
    }
    const bool publicForm = message.type == "pubmsg", systemForm = message.type == "sysmsg";
    if ((!publicForm && !systemForm) || valueAt<Text>(message, 1) != kOfferUpdate.kind) return std::nullopt;
    std::optional<Integer> seller = valueAt<Integer>(message, 0);
    // Only the "sysmsg" form may give the seller as text, and all of it must be the number: "17"
    // is seller 17, while "17x" leaves the seller unset and the update is refused below.
    if (const auto asText = valueAt<Text>(message, 0); !seller && systemForm && asText) {
        Integer value = 0;
        const auto [end, error] = std::from_chars(asText->data(), asText->data() + asText->size(), value);
        if (error == std::errc{} && end == asText->data() + asText->size()) seller = value;
    }
    auto item = valueAt<Text>(message, 2);
    if (!seller || !item) return std::nullopt;
    return OfferUpdate{*seller, std::move(*item), valueAt<Text>(message, 3).value_or(Text())};
}

}  // namespace pomvale::protocol::marketplace
