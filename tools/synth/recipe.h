#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Recipes as plain data. assets/README.md describes the text they are read from. Times are in seconds.
namespace pomvale::synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// Values passed through at even intervals, on a logarithmic scale. Empty where there is none.
using Curve = std::vector<double>;

struct Modulation {
    double rate = 0;
    double depth = 0;
};

/// One oscillator with its envelope and filters.
struct Tone {
    Wave wave = Wave::Sine;
    Curve pitch = {1};  ///< Multiplies the note being played, which is 1 Hz where none is given.
    Curve lowpass;
    Curve highpass;
    Curve bandpass;
    double q = 0.8;
    std::optional<double> glide;  ///< How long the curves take; otherwise the whole tone.
    double attack = 0.002;
    std::optional<double> hold = 0;  ///< Empty: as long as the note.
    double decay = 0.2;
    Modulation fm;  ///< Its rate is a multiple of the pitch; its depth dies with the envelope.
    Modulation vibrato;
    Modulation tremolo;
    double drive = 0;
};

struct Note {
    int step = 0;
    int steps = 1;
    std::optional<double> hertz;  ///< Empty: the note of the line that plays this instrument.
    double gain = 1;
};

struct Line;
using Lines = std::vector<Line>;

/// A tone or an instrument, and when and how it is played.
struct Line {
    std::variant<Tone, const Lines*> source;
    std::vector<Note> notes;  ///< Empty: it plays once, with the note and length of its caller.
    int steps = 1;
    double step = 0.1;
    double at = 0;
    double gain = 1;
    double pan = 0;
    double tune = 1;
    int repeat = 1;
    int scatter = 1;
    double spread = 0;
    double detune = 0;
    double fade = 1;
};

/// A sound, or a family of sounds that differ in pitch and in their throws of the dice.
struct Recipe {
    std::vector<std::string> names;
    Lines lines;
    double room = 0.1;
    double level = 0;
    double vary = 0.15;
    std::optional<double> loop;
};

struct RecipeBook {
    std::map<std::string, Lines, std::less<>> instruments;
    std::vector<Recipe> recipes;
};

}  // namespace pomvale::synth
