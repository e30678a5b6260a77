/*
 * Reads a player's saved JSON without failing on its shape. Each getter looks its key up through
 * `at`, which yields a shared null where the key is missing, and tests the type before it
 * converts, so both cases end in the same fallback. The parsed object never changes after
 * construction, which lets copies share it.
 */
#include "server/store/player_record.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "catalog/items.h"
#include "protocol/permission.h"

namespace pomvale::server {
namespace {

using Json = nlohmann::json;

const Json& memberOf(const Json& object, std::string_view key) {
    // Static because callers get a reference that must outlive the call. `find` on a value that is
    // not an object gives `end()`, so an `outfit` saved as a number also lands here.
    static const Json missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

std::string textIn(const Json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

PlayerRecord::PlayerRecord() : PlayerRecord(Json::object()) {}

PlayerRecord::PlayerRecord(Json object) : object_(std::make_shared<const Json>(std::move(object))) {}

const Json& PlayerRecord::at(std::string_view key) const {
    return memberOf(*object_, key);
}

std::string PlayerRecord::text(std::string_view key) const {
    return textIn(at(key));
}

double PlayerRecord::number(std::string_view key, double fallback) const {
    return at(key).is_number() ? at(key).get<double>() : fallback;
}

int PlayerRecord::integer(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double before the cast, since casting a double outside int's range is
    // undefined: 3e9 gives 2147483647, and 2.9 gives 2.
    return static_cast<int>(std::clamp<double>(number(key, fallback), Limits::min(), Limits::max()));
}

std::string PlayerRecord::worn(std::string_view slot) const {
    const std::string item = textIn(memberOf(at("outfit"), slot));
    return catalog::kindOf(item) ? item : std::string();
}

catalog::Outfit PlayerRecord::outfit() const {
    catalog::Outfit outfit;
    for (const catalog::Slot slot : catalog::kSlots) outfit[slot] = worn(catalog::slotName(slot));
    return outfit;
}

bool PlayerRecord::hasAchievement(std::string_view id) const {
    const Json& list = at("achievements");
    return list.is_array() &&
           std::any_of(list.begin(), list.end(), [&](const Json& entry) { return textIn(entry) == id; });
}

int PlayerRecord::achievementCount() const {
    const Json& list = at("achievements");
    return list.is_array() ? static_cast<int>(list.size()) : 0;
}

bool PlayerRecord::isAdmin() const {
    return permission() == protocol::permission::kAdmin;
}

bool PlayerRecord::banned() const {
    // The JSON value true counts; the number 1 or the text "true" does not.
    return at("banned") == true;
}

bool PlayerRecord::suspended() const {
    return at("suspended") == true;
}

}  // namespace pomvale::server
