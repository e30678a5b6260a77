/*
 * Reads and writes the troll room's box, outfits and target rows. Each reader returns nothing for
 * input that fails its checks, so callers get either a usable value or none.
 */
#include "protocol/rooms/troll.h"

#include <nlohmann/json.hpp>

namespace pomvale::protocol::troll {

std::optional<BoxDrop> readBox(const Message& message) {
    const auto values = kBox.read(message);
    if (!values) return std::nullopt;
    const auto [x, y] = *values;
    // Both bounds are inclusive: 10,000,000 passes, 10,000,001 does not.
    const auto within = [](Integer value) { return value >= -kMaxBoxCoordinate && value <= kMaxBoxCoordinate; };
    if (!within(x) || !within(y)) return std::nullopt;
    return BoxDrop{x, y};
}

Text outfitJson(const nlohmann::json& outfit) {
    return outfit.dump();
}

std::optional<nlohmann::json> readOutfitJson(std::string_view text) {
    // Tested before parsing, so an overlong text costs no parse.
    if (text.size() > kMaxOutfitJsonBytes) return std::nullopt;
    // With exceptions off, bad JSON gives a discarded value, which is no object.
    nlohmann::json outfit = nlohmann::json::parse(text, nullptr, false);
    if (!outfit.is_object()) return std::nullopt;
    return outfit;
}

// `dump` throws if a string is not valid UTF-8.
Text targetJson(const TrollTarget& target) {
    return nlohmann::json{{"uid", target.uid}, {"names", target.names}, {"online", target.online}}.dump();
}

std::optional<TrollTarget> readTarget(std::string_view json) {
    const nlohmann::json row = nlohmann::json::parse(json, nullptr, false);
    if (!row.is_object()) return std::nullopt;
    const auto uid = row.find("uid"), names = row.find("names"), online = row.find("online");
    // The end tests must precede the dereferences.
    if (uid == row.end() || !uid->is_string() || names == row.end() || !names->is_string()) return std::nullopt;
    return TrollTarget{uid->get<Text>(), names->get<Text>(),
                       online != row.end() && online->is_boolean() && online->get<bool>()};
}

}  // namespace pomvale::protocol::troll
