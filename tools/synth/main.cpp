// pomvale-synth renders sound recipes to WAV files. The build runs it; assets/README.md describes the recipes.

#include <iostream>

#include "synth/mastering.h"
#include "synth/parser.h"
#include "synth/performer.h"
#include "synth/room.h"
#include "synth/wav.h"

namespace pomvale::synth {
namespace {

constexpr std::string_view kUsage =
    "usage: pomvale-synth FOLDER FILE...   (writes FOLDER/NAME.wav for each sound in the recipe files)\n";

/// The members of a family are tuned evenly from `vary` octaves up to as many down.
double tuneOf(const Recipe& recipe, std::size_t member) {
    // A single sound keeps its written pitch, and the early return also avoids dividing 0 by 0
    // below.
    if (recipe.names.size() == 1) return 1;
    const double place = static_cast<double>(member) / static_cast<double>(recipe.names.size() - 1);
    // With a vary of 0.5 and three names, the factors are about 1.41, 1 and 0.71.
    return std::exp2(recipe.vary * (1 - 2 * place));
}

Stereo render(const Recipe& recipe, std::size_t member) try {
    // The dice start from the sound's own name, so members of a family roll differently and a
    // sound does not depend on what was rendered before it.
    Dice dice(recipe.names[member]);
    Stereo sound = perform(recipe.lines, tuneOf(recipe, member), dice);
    addRoom(sound, recipe.room);
    removeRumble(sound);
    // The loop is folded after the room is added, so that the echoes wrap around too. Loudness
    // comes after that, because folding changes the levels, and the tail is judged at the final
    // level. A loop is not trimmed, as that would change its length.
    if (recipe.loop) wrapLoop(sound, *recipe.loop);
    setLoudness(sound, recipe.level);
    if (!recipe.loop) trimTail(sound);
    return sound;
} catch (const std::runtime_error& error) {
    throw std::runtime_error(recipe.names[member] + ": " + error.what());
}

void renderAll(const RecipeBook& book, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Recipe& recipe : book.recipes) {
        for (std::size_t member = 0; member < recipe.names.size(); ++member)
            writeWav(folder / (recipe.names[member] + ".wav"), render(recipe, member));
    }
}

}  // namespace
}  // namespace pomvale::synth

int main(int argc, char** argv) try {
    using namespace pomvale::synth;
    if (argc < 3) {
        const bool asked = argc == 2 && std::string_view(argv[1]) == "--help";
        (asked ? std::cout : std::cerr) << kUsage;
        return asked ? 0 : 2;
    }
    RecipeBook book;
    // All files are read into one book before anything is rendered, so a mistake in the last file
    // stops the run before any sound is written.
    for (int i = 2; i < argc; ++i) readRecipes(argv[i], book);
    renderAll(book, argv[1]);
} catch (const std::exception& error) {
    std::cerr << "pomvale-synth: " << error.what() << '\n';
    return 1;
}
