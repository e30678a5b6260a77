#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/sim/solo/spawner.h"

// The text in which a level is saved and published: rows of "x:y:kind" joined by ";", with every character replaced by
// a letter. "a" to "j" are the digits, "k" is ":", "l" is ";" and "m" is "-".
namespace pomvale::sim {

using LevelText = std::string;

LevelText getParsedLevel(std::span<const LevelRow> rows);
/// Reads any text. Other characters are skipped, and a number that is missing is not-a-number.
std::vector<LevelRow> parseLevel(std::string_view text);

}  // namespace pomvale::sim
