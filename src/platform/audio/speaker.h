#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace pomvale {

/// The audio device behind a Mixer. Opening it can take a second, so that happens on a thread of its own, and sounds
/// asked for meanwhile start once it is open. Without a device it plays on through the dummy driver.
class Speaker {
public:
    using VoiceId = unsigned long;
    /// The gain of each side; it is held between 0 and 1.
    struct Levels {
        double left = 1;
        double right = 1;
    };

    Speaker();
    ~Speaker();

    /// Plays samples in the format of sound_format.h where they lie: they must outlive the speaker.
    void playSamples(VoiceId id, std::string_view samples, int times, Levels levels);
    /// Decodes a sound file and plays it.
    void playFile(VoiceId id, std::string_view file, int times, Levels levels);

    void setLevels(VoiceId id, Levels levels);
    void stop(VoiceId id);
    bool playing(VoiceId id);

private:
    struct Voice;
    enum class State { Opening, Open, Unavailable };

    void open();
    void add(Voice voice);
    Voice* find(VoiceId id);

    std::mutex mutex_;
    State state_ = State::Opening;
    std::vector<Voice> voices_;
    std::thread opener_;
};

}  // namespace pomvale
