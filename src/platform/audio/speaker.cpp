/*
 * Plays voices through SDL_mixer, whose device is opened on a background thread. Until open() has
 * settled the state, add() only queues voices; open() then starts the queue, or drops it if no
 * device opened. Both threads use state_ and voices_, so mutex_ guards them, except in the
 * destructor, which joins the thread first.
 */
#include "platform/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "platform/audio/sound_format.h"

namespace pomvale {
namespace {

constexpr int kBufferFrames = 512;  // 16 ms: a sound starts within the frame that asked for it.
/// Nobody hears the dummy device, so it need not wake as often.
constexpr int kDummyBufferFrames = 4096;
constexpr int kMostVoices = 48;
constexpr int kNoChannel = -1;

struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

bool openDevice(int bufferFrames = kBufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16LSB, kSoundChannels, bufferFrames, nullptr, 0) == 0) return true;
    // Undoes the initialisation, so that a second attempt starts audio afresh and heeds a changed
    // driver hint.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openDummyDevice() {
    // The override priority makes this win over a driver chosen in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDevice(kDummyBufferFrames);
}

Uint8 toByte(double level) {
    // Adding 0.5 rounds to the nearest step: level 0.5 gives 128. Not-a-number fails the
    // comparison and gives 0.
    return level > 0 ? static_cast<Uint8>(std::min(level, 1.0) * 255 + 0.5) : 0;
}

int freeChannel() {
    // SDL_mixer answers -1 when every channel is busy, which equals kNoChannel.
    return Mix_GroupAvailable(-1);
}

}  // namespace

struct Speaker::Voice {
    VoiceId id;
    int times;
    Levels levels;
    std::string_view samples;
    std::string file;
    /// Freeing a chunk also stops it.
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
    int channel = kNoChannel;

    void start() {
        // SDL's signature wants writable samples, but it only reads them.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<char*>(samples.data()));
        // A null sample pointer marks a voice that comes from a file. Raw samples are not copied,
        // while a decoded file has memory of its own.
        chunk.reset(bytes ? Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size())) : decodeFile());
        // A voice that gets no chunk or channel counts as not sounding, and the next add() sweeps
        // it out.
        if (!chunk || (channel = freeChannel()) == kNoChannel) return;
        applyLevels();
        // SDL_mixer counts the repeats after the first play: times 3 passes 2, and times 0 still
        // plays once.
        channel = Mix_PlayChannel(channel, chunk.get(), std::max(times, 1) - 1);
    }

    Mix_Chunk* decodeFile() {
        const std::string bytes = std::move(file);
        if (bytes.empty()) return nullptr;
        return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    }

    void applyLevels() const { Mix_SetPanning(channel, toByte(levels.left), toByte(levels.right)); }

    bool sounding() const {
        // A channel is reused once its sound ends, so the chunk is compared too; otherwise an old
        // voice would take a newer sound for its own.
        return channel != kNoChannel && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk.get();
    }
};

Speaker::Speaker()
    : opener_([this] {
          open();
          SDL_TLSCleanup();  // SDL frees what it keeps for a thread only in threads of its own.
      }) {}

Speaker::~Speaker() {
    opener_.join();
    // Chunks have to be freed while the mixer is still open, so this comes before Mix_CloseAudio.
    voices_.clear();
    if (state_ != State::Open) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

void Speaker::open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Or SDL would swallow Ctrl-C.
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Pomvale");
    // The slow part runs without the lock, so that callers can queue sounds meanwhile.
    const bool opened = openDevice() || openDummyDevice();

    const std::lock_guard lock(mutex_);
    state_ = opened ? State::Open : State::Unavailable;
    if (!opened) {
        voices_.clear();
        return;
    }
    Mix_AllocateChannels(kMostVoices);
    for (Voice& voice : voices_) voice.start();
}

void Speaker::playSamples(VoiceId id, std::string_view samples, int times, Levels levels) {
    add({.id = id, .times = times, .levels = levels, .samples = samples});
}

void Speaker::playFile(VoiceId id, std::string_view file, int times, Levels levels) {
    add({.id = id, .times = times, .levels = levels, .file = std::string(file)});
}

void Speaker::add(Voice voice) {
    const std::lock_guard lock(mutex_);
    if (state_ == State::Unavailable) return;
    if (state_ == State::Open) {
        std::erase_if(voices_, [](const Voice& old) { return !old.sounding(); });
        voice.start();
    }
    voices_.push_back(std::move(voice));
}

Speaker::Voice* Speaker::find(VoiceId id) {
    const auto found = std::ranges::find(voices_, id, &Voice::id);
    return found == voices_.end() ? nullptr : &*found;
}

void Speaker::setLevels(VoiceId id, Levels levels) {
    const std::lock_guard lock(mutex_);
    Voice* voice = find(id);
    if (!voice) return;
    voice->levels = levels;
    if (voice->sounding()) voice->applyLevels();
}

void Speaker::stop(VoiceId id) {
    const std::lock_guard lock(mutex_);
    // Destroying the voice frees its chunk and so silences it; one still queued is never started.
    std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; });
}

bool Speaker::playing(VoiceId id) {
    const std::lock_guard lock(mutex_);
    const Voice* voice = find(id);
    // While the device is opening, a queued voice already counts as playing.
    return voice && (state_ == State::Opening || voice->sounding());
}

}  // namespace pomvale
