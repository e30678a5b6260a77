#pragma once

#include <array>

#include "protocol/shape.h"

/// The pet service: a hidden room of one's own, where the dog's needs are kept. The dog is the item "doge" when it is
/// out and "dogcage" when it sits in its travel cage.
namespace pomvale::protocol::pet {

inline constexpr std::string_view kRoomType = "petservice";
inline constexpr std::string_view kFreeDog = "doge";
inline constexpr std::string_view kCagedDog = "dogcage";

/// A name has this many characters, and neither ";" nor control characters.
inline constexpr std::size_t kShortestName = 2;
inline constexpr std::size_t kLongestName = 10;
/// The field separator of the room's "stats" text, which no name may hold.
inline constexpr std::string_view kRefusedInName = ";";
/// Counts characters, not bytes; a text that is not UTF-8 is no name.
bool isPetName(std::string_view name);

inline constexpr Integer kFullBowl = 86'400;
inline constexpr Integer kHungerFed = -20;
/// All that "happy" takes: a hop of the greeting, brushing, a rage, eating, and the cage put down gently or hard.
inline constexpr std::array<Integer, 6> kMoodSteps{1, 2, -2, 10, 20, -20};
/// The two steps of leaving the cage, which count only while the dog is in it.
inline constexpr Integer kLandedGently = 20;
inline constexpr Integer kLandedHard = -20;

// To the room.
inline constexpr Shape<Text> kGiveBirth{"givebirth"};  ///< the name of a new dog
inline constexpr Shape<Text> kRename{"rename"};
inline constexpr std::string_view kWater = "water";
inline constexpr Shape<Text, Integer> kFill{"fill"};  ///< `kWater`, `kFullBowl`
inline constexpr Shape<Integer> kHunger{"hunger"};    ///< `kHungerFed`
inline constexpr Shape<Integer> kHappy{"happy"};      ///< one of `kMoodSteps`
inline constexpr Shape<> kFree{"free"};
inline constexpr Shape<> kPack{"pack"};

// From the room.
inline constexpr Shape<> kWelcome{"welcome"};
inline constexpr Shape<Text> kStats{"stats"};  ///< a `Needs` record
inline constexpr Shape<> kNotNew{"notnew"};    ///< the caged dog has its name already
inline constexpr Shape<> kBorn{"born"};
inline constexpr Shape<> kFreeError{"freeerror"};
inline constexpr Shape<> kUpdateVault{"updatevault"};
inline constexpr Shape<> kDisconnect{"disconnect"};

/// What the dog needs, as "stats" carries it.
struct Needs {
    Text name;
    Integer ageSeconds = 0;
    /// 0 to 100; 50 is neither glad nor sad.
    Integer mood = 50;
    /// 0 to 100; at 0 the dog is not hungry.
    Integer hunger = 25;
    /// Since the last visit; 0 while the dog is caged.
    Integer absenceSeconds = 0;
    /// Left in the bowl, 0 to `kFullBowl`.
    Integer waterSeconds = kFullBowl;

    bool operator==(const Needs&) const = default;
};

/// Nine fields joined by ";": name, kind, age, mood, hunger, a spare, absence, water and a spare.
Text statsText(const Needs& needs);
/// Reads what `statsText` wrote; a field that does not begin with digits is 0.
Needs needsOf(std::string_view stats);

}  // namespace pomvale::protocol::pet
