/*
 * Replaces only a name's first digit with the number; a name without digits comes back unchanged.
 */
#include "platform/audio/sound_name.h"

namespace pomvale {

SoundName SoundName::variant(int number) const {
    std::string name = name_;
    if (const auto digit = name.find_first_of("0123456789"); digit != std::string::npos)
        name.replace(digit, 1, std::to_string(number));
    return SoundName(name);
}

}  // namespace pomvale
