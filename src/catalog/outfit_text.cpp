/*
 * Writes and reads an outfit in three text forms: pairs for market rooms, JSON, and an object with
 * bare keys for player info. Writers walk kSlots, so all six slots appear even when empty. The
 * info reader turns its text into proper JSON and then shares outfitOfJson with the JSON form.
 */
#include "catalog/outfit_text.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace pomvale::catalog {
namespace {

constexpr char kPairSeparator = '&';
constexpr char kValueSeparator = '=';
/// Reading a document recurses, so its depth has to be bounded.
constexpr int kMaxDepth = 64;

std::optional<nlohmann::json> parsed(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Returning false only drops the value at hand while the parser reads on, so the flag is
        // what makes the whole document fail.
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    nlohmann::json document = nlohmann::json::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return document;
}

}  // namespace

std::string encodeOutfit(const Outfit& outfit) {
    std::string text;
    for (const Slot slot : kSlots) {
        if (!text.empty()) text += kPairSeparator;
        text.append(slotName(slot)).append(1, kValueSeparator).append(outfit[slot]);
    }
    return text;
}

Outfit decodeOutfit(std::string_view text) {
    const auto takeUpTo = [](std::string_view& rest, char separator) {
        const std::string_view field = rest.substr(0, rest.find(separator));
        // The last field has no separator after it: for "back=" the sum is 6 but only 5 characters
        // remain, hence the minimum.
        rest.remove_prefix(std::min(field.size() + 1, rest.size()));
        return field;
    };
    Outfit outfit;
    while (!text.empty()) {
        std::string_view pair = takeUpTo(text, kPairSeparator);
        // The condition runs first and cuts the name off, so for "hat=fez" the pair is down to
        // "fez" when the value is taken. If a slot comes twice, the later value stays.
        if (const auto slot = slotNamed(takeUpTo(pair, kValueSeparator)))
            outfit[*slot] = takeUpTo(pair, kValueSeparator);
    }
    return outfit;
}

nlohmann::json jsonOf(const Outfit& outfit) {
    nlohmann::json json = nlohmann::json::object();
    for (const Slot slot : kSlots) json[std::string(slotName(slot))] = outfit[slot];
    return json;
}

Outfit outfitOfJson(const nlohmann::json& json) {
    Outfit outfit;
    if (!json.is_object()) return outfit;
    for (const Slot slot : kSlots) {
        const auto value = json.find(slotName(slot));
        // Reading a number or null as a string would throw, so such a slot keeps its empty value.
        if (value != json.end() && value->is_string()) outfit[slot] = value->get<std::string>();
    }
    return outfit;
}

std::string encodeInfoOutfit(const Outfit& outfit) {
    std::string text;
    for (const Slot slot : kSlots) {
        text.append(text.empty() ? "{" : ",").append(slotName(slot)).append(":\"").append(outfit[slot]) += '"';
    }
    return text + "}";
}

std::optional<Outfit> decodeInfoOutfit(std::string_view text) {
    std::string json(text);
    // With whitespace gone, a bare key sits directly between its opener and the colon, as the
    // search below expects.
    std::erase_if(json, [](unsigned char character) { return std::isspace(character); });
    for (const Slot slot : kSlots) {
        // Only a key is quoted: an item's id may hold a slot's name, as "rogerthat" holds "hat".
        const std::string key(slotName(slot));
        for (char opener : {'{', ','}) {
            const std::size_t found = json.find(opener + key + ':');
            // Turns {hat:"fez",back:""} into {"hat":"fez","back":""}. Keys already quoted do not
            // match and stay as they are.
            if (found != std::string::npos) json.replace(found + 1, key.size(), '"' + key + '"');
        }
    }
    const auto outfit = parsed(json);
    if (!outfit || !outfit->is_object()) return std::nullopt;
    return outfitOfJson(*outfit);
}

}  // namespace pomvale::catalog
