#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/outfit.h"

// The forms in which an outfit travels, for game and server alike. Each names the slots by `slotName`.
namespace pomvale::catalog {

/// "hat=fez&glasses=&...", all six slots in their order: how market rooms carry an outfit.
std::string encodeOutfit(const Outfit& outfit);
/// Reads the form of `encodeOutfit`. What names no slot is skipped.
Outfit decodeOutfit(std::string_view text);

/// {"back": "", "glasses": "", "hat": "fez", ...}: records, match profiles and private rooms.
nlohmann::json jsonOf(const Outfit& outfit);
/// A slot that is missing or holds no text is empty.
Outfit outfitOfJson(const nlohmann::json& json);

/// `{hat:"fez",glasses:"",...}` with bare keys: what the player-info answer carries.
std::string encodeInfoOutfit(const Outfit& outfit);
/// Also takes the keys quoted, and any spaces between. Nothing for a text that is no object.
std::optional<Outfit> decodeInfoOutfit(std::string_view text);

}  // namespace pomvale::catalog
