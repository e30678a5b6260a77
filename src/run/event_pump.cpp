/*
 * Empties the rules' event list in order, sending sounds to the mixer and the rest to listeners.
 */
#include "run/event_pump.h"

#include <utility>

#include "platform/audio/mixer.h"

namespace pomvale::run {

void pumpEvents(std::vector<sim::Event>& events, Mixer& mixer, Signal<const sim::Event&>& happened) {
    // Events added meanwhile land in the emptied list, not in the one being walked.
    for (const sim::Event& event : std::exchange(events, {})) {
        if (const auto* sound = std::get_if<sim::event::Sound>(&event)) {
            mixer.play(SoundName(sound->name), {.volume = sound->volume});
        } else {
            happened.emit(event);
        }
    }
}

}  // namespace pomvale::run
