/*
 * Converts outfits between the game's own JSON type and the protocol's document, leaving the
 * room's text format to the protocol code.
 */
#include "troll/outfit_json.h"

#include <nlohmann/json.hpp>

#include "protocol/rooms/troll.h"
#include "shell/account/stats.h"

namespace pomvale::troll {

std::string outfitJsonOf(const catalog::Outfit& outfit) {
    return protocol::troll::outfitJson(shell::outfitToJson(outfit).document());
}

catalog::Outfit outfitFromJsonText(std::string_view text) {
    const auto json = protocol::troll::readOutfitJson(text);
    // Text that the protocol cannot read gives a default outfit.
    return json ? shell::outfitFromJson(Json::fromDocument(*json)) : catalog::Outfit{};
}

}  // namespace pomvale::troll
