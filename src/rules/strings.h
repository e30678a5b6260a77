#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Helpers for the game's texts, which are all UTF-8.
namespace pomvale {

/// Every field between separators, empty ones too. An empty text is one empty field.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(std::span<const std::string> fields, std::string_view separator);
std::string_view trimmed(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Lowers the letters A to Z only.
std::string lowerCase(std::string_view text);

}  // namespace pomvale
