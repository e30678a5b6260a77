/*
 * Holds fixed families of sound names, so that a rule can hand a whole one to `World::playOneOf`,
 * which picks a name and plays it. The views point at string literals, so a picked name never
 * dangles.
 */
#pragma once

#include <array>
#include <string_view>

// The families of sounds from which the rules pick one.
namespace pomvale::sim::sounds {

// `Count` must match the names listed: one too many fails to compile, but one too few compiles and
// leaves a blank name to be picked.
template <std::size_t Count>
using Family = std::array<std::string_view, Count>;

inline constexpr Family<6> kGlassBreak{"glassbreak1", "glassbreak2", "glassbreak3",
                                       "glassbreak4", "glassbreak5", "glassbreak6"};
inline constexpr Family<3> kWoodBreak{"wood_break1", "wood_break2", "wood_break3"};
inline constexpr Family<3> kWoodImpact{"wood_impact1", "wood_impact2", "wood_impact3"};
inline constexpr Family<3> kFreeze{"freeze1", "freeze2", "freeze3"};
inline constexpr Family<4> kIceBreak{"icebreak1sound", "icebreak2sound", "icebreak3sound", "icebreak4sound"};
inline constexpr Family<2> kCrack{"crack1", "crack2"};
inline constexpr Family<7> kTouch{"touch1", "touch2", "touch3", "touch4", "touch5", "touch6", "touch7"};
inline constexpr Family<6> kHit{"hit1", "hit2", "hit3", "hit4", "hit5", "hit6"};
inline constexpr Family<2> kBark{"bark1", "bark2"};
/// These rise with the combo.
inline constexpr Family<5> kCombo{"combo1", "combo2", "combo3", "combo4", "combo5"};

}  // namespace pomvale::sim::sounds
