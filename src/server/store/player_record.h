#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "catalog/outfit.h"

namespace pomvale::server {

/// A player's stored record, for reading. A game may have saved anything, so a key that is missing or of the wrong
/// type reads as empty, zero or false. Copies are cheap.
class PlayerRecord {
public:
    PlayerRecord();
    explicit PlayerRecord(nlohmann::json object);

    std::string text(std::string_view key) const;
    double number(std::string_view key, double fallback = 0) const;
    /// The number without its fraction, held to 32 bits.
    int integer(std::string_view key, int fallback = 0) const;
    /// The item worn in a slot of the outfit; empty unless it is an item of the catalogue.
    std::string worn(std::string_view slot) const;
    /// All that is `worn`.
    catalog::Outfit outfit() const;
    bool hasAchievement(std::string_view id) const;
    int achievementCount() const;

    /// `mp_permissions`: below 0 is barred from multiplayer, 1 is an admin, 2 a moderator. Only the operator sets it.
    int permission() const { return integer("mp_permissions"); }
    /// May delete and suspend other accounts.
    bool isAdmin() const;
    bool banned() const;
    bool suspended() const;

    const nlohmann::json& json() const { return *object_; }

private:
    const nlohmann::json& at(std::string_view key) const;

    std::shared_ptr<const nlohmann::json> object_;
};

}  // namespace pomvale::server
