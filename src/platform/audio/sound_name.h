#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pomvale {

/// The name of a built-in sound: a recipe in assets/sounds/. Write it as `"btnclick"_sound` wherever possible, since
/// a test checks that every such literal names a sound.
class SoundName {
public:
    explicit SoundName(std::string_view name) : name_(name) {}

    /// One of a numbered family: `"glassbreak1"_sound.variant(4)` is glassbreak4.
    SoundName variant(int number) const;

    const std::string& text() const { return name_; }
    bool operator==(const SoundName&) const = default;

private:
    std::string name_;
};

inline SoundName operator""_sound(const char* name, std::size_t length) {
    return SoundName({name, length});
}

}  // namespace pomvale
