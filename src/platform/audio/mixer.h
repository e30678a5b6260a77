#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound_name.h"

namespace pomvale {

class Speaker;

/// How one sound is played.
struct Playback {
    double volume = 1;  ///< May exceed 1; the product with the global volume is held to 1.
    double pan = 0;     ///< From -1 (left) to 1 (right).
    int times = 1;      ///< How often it plays in a row.
};

struct PlayedSound {
    std::string name;  ///< Empty for a downloaded sound.
    Playback playback;
};

/// A handle to a sound that was started. Dropping it leaves the sound playing. Once the sound has ended or its mixer
/// has gone, and when default-made, it is a silent channel on which nothing has an effect.
class SoundChannel {
public:
    SoundChannel() = default;

    void stop();
    void setVolume(double volume);
    void setPan(double pan);
    double volume() const;
    bool playing() const;

private:
    friend class Mixer;
    struct Voice;
    explicit SoundChannel(std::weak_ptr<Voice> voice) : voice_(std::move(voice)) {}

    std::weak_ptr<Voice> voice_;
};

/// Plays the sounds of one game.
class Mixer {
public:
    enum class Output {
        /// The audio device, opened in the background. One mixer in a process may use it.
        Device,
        /// No device: sounds are only listed. A repeated sound plays until it is stopped; any other ends at once.
        Silent,
    };

    explicit Mixer(Output output = Output::Silent);
    ~Mixer();

    /// An unknown name is reported as a fault.
    SoundChannel play(const SoundName& name, Playback playback = {});
    /// Plays the content of a WAV, MP3, Ogg or FLAC file. Anything else stays silent.
    SoundChannel playDownloaded(std::string_view file, Playback playback = {});

    /// Stops the music channel and puts this sound on it.
    SoundChannel playMusic(const SoundName& name, Playback playback = {});
    SoundChannel musicChannel() const { return music_; }

    /// Scales every sound, also those that are playing.
    void setGlobalVolume(double volume);
    double globalVolume() const { return globalVolume_; }

    /// The latest sounds of a silent mixer, oldest first.
    const std::vector<PlayedSound>& played() const { return played_; }
    int timesPlayed(const SoundName& name) const;
    void forgetPlayed() { played_.clear(); }

private:
    friend class SoundChannel;
    using Voice = SoundChannel::Voice;

    std::shared_ptr<Voice> addVoice(std::string_view name, Playback playback);

    std::unique_ptr<Speaker> speaker_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<PlayedSound> played_;
    SoundChannel music_;
    double globalVolume_ = 1;
    unsigned long lastVoiceId_ = 0;
};

}  // namespace pomvale
