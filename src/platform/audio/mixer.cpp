/*
 * Starts sounds and hands out weak handles to them. The mixer owns its voices through voices_, and
 * a SoundChannel only watches one, so a handle goes quiet once its voice is dropped. Volume and
 * pan stay in the voice and are turned into left and right gains for the speaker. Without a
 * speaker, the same calls list what was played instead.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

#include "platform/audio/sound_format.h"
#include "platform/audio/speaker.h"
#include "platform/core/assets.h"
#include "platform/core/faults.h"

namespace pomvale {
namespace {

constexpr std::size_t kMostPlayedKept = 2048;

}  // namespace

struct SoundChannel::Voice {
    Mixer& mixer;
    Speaker::VoiceId id;
    Playback playback;

    // Panning only lowers the far side: volume 0.8 and pan 0.5 at global volume 1 give 0.4 left
    // and 0.8 right.
    Speaker::Levels levels() const {
        const double volume = playback.volume * mixer.globalVolume_;
        return {volume * std::min(1.0, 1 - playback.pan), volume * std::min(1.0, 1 + playback.pan)};
    }
    void applyLevels() const {
        if (mixer.speaker_) mixer.speaker_->setLevels(id, levels());
    }
    bool playing() const { return mixer.speaker_ ? mixer.speaker_->playing(id) : playback.times > 1; }
};

void SoundChannel::stop() {
    const auto voice = voice_.lock();
    if (!voice) return;
    if (voice->mixer.speaker_) voice->mixer.speaker_->stop(voice->id);
    // The local pointer keeps the voice alive through the erase; after the return, other handles
    // to it find nothing to lock.
    std::erase(voice->mixer.voices_, voice);
}

void SoundChannel::setVolume(double volume) {
    if (const auto voice = voice_.lock()) {
        voice->playback.volume = volume;
        voice->applyLevels();
    }
}

void SoundChannel::setPan(double pan) {
    if (const auto voice = voice_.lock()) {
        voice->playback.pan = pan;
        voice->applyLevels();
    }
}

// An ended voice stays in the list until the next sound is added, so a successful lock alone does
// not mean that it plays.
double SoundChannel::volume() const {
    const auto voice = voice_.lock();
    return voice && voice->playing() ? voice->playback.volume : 0;
}

bool SoundChannel::playing() const {
    const auto voice = voice_.lock();
    return voice && voice->playing();
}

Mixer::Mixer(Output output) : speaker_(output == Output::Device ? std::make_unique<Speaker>() : nullptr) {}

Mixer::~Mixer() = default;

SoundChannel Mixer::play(const SoundName& name, Playback playback) {
    const auto wav = findAsset("sounds/" + name.text() + ".wav");
    if (!wav) {
        reportFault("unknown sound: " + name.text());
        return {};
    }
    const auto voice = addVoice(name.text(), playback);
    if (speaker_) speaker_->playSamples(voice->id, wav->substr(kWavHeaderSize), playback.times, voice->levels());
    return SoundChannel(voice);
}

SoundChannel Mixer::playDownloaded(std::string_view file, Playback playback) {
    const auto voice = addVoice({}, playback);
    if (speaker_) speaker_->playFile(voice->id, file, playback.times, voice->levels());
    return SoundChannel(voice);
}

SoundChannel Mixer::playMusic(const SoundName& name, Playback playback) {
    music_.stop();
    // An unknown name yields an empty channel, so the old music is stopped either way.
    return music_ = play(name, playback);
}

void Mixer::setGlobalVolume(double volume) {
    globalVolume_ = volume;
    for (const auto& voice : voices_) voice->applyLevels();
}

int Mixer::timesPlayed(const SoundName& name) const {
    return static_cast<int>(std::ranges::count(played_, name.text(), &PlayedSound::name));
}

std::shared_ptr<Mixer::Voice> Mixer::addVoice(std::string_view name, Playback playback) {
    if (!speaker_) {
        // Dropping 1024 entries at once keeps the costly erase at the front rare.
        if (played_.size() == kMostPlayedKept) played_.erase(played_.begin(), played_.begin() + kMostPlayedKept / 2);
        played_.push_back({std::string(name), playback});
    }
    // This must come before the new voice is added: the speaker does not know its id yet, so it
    // would count as ended.
    std::erase_if(voices_, [](const auto& voice) { return !voice->playing(); });
    return voices_.emplace_back(std::make_shared<Voice>(Voice{*this, ++lastVoiceId_, playback}));
}

}  // namespace pomvale
