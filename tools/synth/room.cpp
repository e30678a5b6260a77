/*
 * Mixes both channels to mono without the bass, smears the result through a chain of diffusers and
 * feeds it to eight delay loops, whose echoes are added back onto the dry sound. Each frame reads
 * all the loops before it writes to them, since what returns to one depends on the sum of them
 * all.
 */
#include "synth/room.h"

#include <array>

namespace pomvale::synth {
namespace {

// Lengths in samples; primes, so that the echoes never line up.
constexpr std::array kDiffuserLengths = {113, 167, 277};
constexpr std::array kWallDistances = {601, 733, 887, 1031, 1201, 1373, 1549, 1741};
constexpr std::size_t kWalls = kWallDistances.size();
constexpr double kDiffusion = 0.6;
constexpr double kLowestHertz = 250;  // Bass stays dry, or it turns to mud.
constexpr double kWallCutoffHertz = 5500;

class Delay {
public:
    explicit Delay(int frames) : line_(frames) {}

    // The oldest value, which the next write() replaces, so read first.
    double read() const { return line_[position_]; }
    void write(double value) {
        line_[position_] = value;
        if (++position_ == line_.size()) position_ = 0;
    }
    // Scatters a sound in time but keeps the loudness of each pitch, because the same factor feeds
    // back and, negated, forward.
    double diffuse(double in) {
        const double delayed = read(), fed = in + kDiffusion * delayed;
        write(fed);
        return delayed - kDiffusion * fed;
    }

private:
    std::vector<double> line_;
    std::size_t position_ = 0;
};

struct Wall {
    Delay delay;
    double reflection;
    OnePole damping{kWallCutoffHertz};
    double echo = 0;
};

}  // namespace

// A feedback delay network: each wall's echo is shared out among all the walls.
void addRoom(Stereo& sound, double amount) {
    if (amount <= 0) return;
    const double ringTime = 0.3 + 2.5 * amount;
    std::vector<Delay> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
    std::vector<Wall> walls;
    // Each trip costs its share of 60 dB, so that short and long delays die away together over
    // ringTime.
    for (const int distance : kWallDistances)
        walls.push_back({Delay(distance), fromDecibels(-60.0 * distance / (ringTime * kSampleRate))});
    OnePole bassCut(kLowestHertz);

    sound.resize(sound.size() + toFrames(ringTime));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        double in = bassCut.highpass((sound.left[i] + sound.right[i]) / 2);
        for (Delay& diffuser : diffusers) in = diffuser.diffuse(in);

        std::array<double, 2> sides{};
        for (std::size_t w = 0; w < kWalls; ++w) {
            walls[w].echo = walls[w].damping.lowpass(walls[w].delay.read()) * walls[w].reflection;
            sides[w % 2] += walls[w].echo;
        }
        // Keeps the energy of the echoes while sharing them: a lone echo of 1 returns as 0.75 to
        // its own wall and -0.25 to the seven others, whose squares add up to 1. Only reflection
        // and damping make it decay.
        const double shared = (sides[0] + sides[1]) * 2 / kWalls;
        for (Wall& wall : walls) wall.delay.write(in + wall.echo - shared);
        sound.left[i] += static_cast<float>(sides[0] * amount / 2);
        sound.right[i] += static_cast<float>(sides[1] * amount / 2);
    }
}

}  // namespace pomvale::synth
