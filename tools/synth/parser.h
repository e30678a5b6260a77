#pragma once

#include <filesystem>

#include "synth/recipe.h"

namespace pomvale::synth {

/// Adds a file's instruments and recipes to the book. Throws an error that names the file and line of a mistake.
void readRecipes(const std::filesystem::path& file, RecipeBook& book);

}  // namespace pomvale::synth
