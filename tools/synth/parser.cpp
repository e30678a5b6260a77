/*
 * Reads recipe files line by line into a RecipeBook. A line starting with `sound` or `instrument`
 * opens a list of lines, and the lines after it are added to that list until the next one opens.
 * Each of those names a wave or an earlier instrument, then KEY=VALUE settings, then an optional
 * pattern after a colon. Helpers throw on the first bad word, and readRecipes puts the file and
 * row in front of the message.
 */
#include "synth/parser.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <span>
#include <stdexcept>

namespace pomvale::synth {
namespace {

using Text = std::string_view;
using Words = std::span<const Text>;

constexpr double kSoftHit = 0.45;

const std::map<Text, Wave> kWaves = {
    {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
    {"square", Wave::Square}, {"noise", Wave::Noise},
};

[[noreturn]] void fail(Text reason, Text word) {
    throw std::runtime_error(std::string(reason) + " '" + std::string(word) + "'");
}

// Empty pieces are dropped, so repeated spaces do no harm. The pieces are views into the text and
// are valid only as long as it is.
std::vector<Text> split(Text text, char separator) {
    std::vector<Text> pieces;
    while (!text.empty()) {
        const Text piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.push_back(piece);
        // The last piece has no separator behind it, so without the limit this would step past the
        // end of the text.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

template <class Number = double>
Number number(Text word) {
    Number value{};
    // The whole word must be used up: `12x` is refused, and so is `2.5` where an int is wanted.
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    if (error != std::errc{} || end != word.end()) fail("not a number:", word);
    return value;
}

double positive(Text word) {
    const double value = number(word);
    // Written as a negation so that NaN, which from_chars accepts, is refused as well.
    if (!(value > 0)) fail("must be above 0:", word);
    return value;
}

/// A number, or a note such as C4, F#5 or Bb2.
double hertz(Text word) {
    // The position of the letter in this string is its number of semitones above C: D is 2, F is
    // 5, B is 11. The word must not be empty, which split ensures for the callers here.
    const auto letter = Text("C D EF G A B").find(word.front());
    if (letter == Text::npos || word.size() < 2) return positive(word);
    const int accidental = (word[1] == '#') - (word[1] == 'b');
    const int octave = number<int>(word.substr(accidental ? 2 : 1));
    // Counts semitones from A4, which is 440 Hz. Bb2 has letter 11, accidental -1 and octave 2,
    // which gives -24 + 11 - 1 - 9 = -23 and about 116.5 Hz.
    const int fromA4 = 12 * (octave - 4) + static_cast<int>(letter) + accidental - 9;
    return 440 * std::exp2(fromA4 / 12.0);
}

Curve curve(Text word) {
    Curve points;
    // `C4>C5` becomes two points, about 261.6 and 523.3. Filter curves come through here too, so
    // they may also be written as notes.
    for (const Text point : split(word, '>')) points.push_back(hertz(point));
    if (points.empty()) fail("not a curve:", word);
    return points;
}

Modulation modulation(Text word) {
    const auto pair = split(word, ',');
    if (pair.size() != 2) fail("expected RATE,DEPTH:", word);
    return {number(pair[0]), number(pair[1])};
}

void readPattern(Words words, Line& line) {
    line.steps = 0;
    for (const Text word : words) {
        // A bar line takes up no step; it is there for the reader only.
        if (word == "|") continue;
        if (word == "-") {
            // The comparison adds 1 to each note that ends exactly where this step begins, so all
            // notes of a chord are held together. In `C4 - . -` the first dash lengthens the note
            // to two steps, and the second does nothing because a rest lies between.
            for (Note& note : line.notes) note.steps += note.step + note.steps == line.steps;
        } else if (word == "x" || word == "o") {
            // A hit has no pitch of its own and takes the one handed down when the line is played.
            line.notes.push_back({.step = line.steps, .gain = word == "x" ? 1 : kSoftHit});
        } else if (word != ".") {
            // The notes of a chord such as `C4+E4` share one step.
            for (const Text note : split(word, '+')) line.notes.push_back({.step = line.steps, .hertz = hertz(note)});
        }
        ++line.steps;
    }
}

/// Reads one file, a line at a time.
class Parser {
public:
    explicit Parser(RecipeBook& book) : book_(book) {}

    void read(Text text) {
        if (text.starts_with('#')) return;
        // A comment inside a line needs a space before its #, so that a note such as F#5 stays
        // whole.
        const auto words = split(text.substr(0, text.find(" #")), ' ');
        if (words.empty()) return;
        const Text first = words.front();
        const Words rest = Words(words).subspan(1);
        if (first == "tempo" && rest.size() == 1) {
            // A tempo of 120 makes a beat 0.5 seconds. It applies to the lines that follow, since
            // times are turned into seconds as they are read.
            beat_ = 60 / positive(rest[0]);
        } else if (first == "instrument" && rest.size() == 1) {
            // This has to come before the lookup below, which would create the entry.
            if (book_.instruments.contains(rest[0])) fail("second instrument named", rest[0]);
            lines_ = &book_.instruments[std::string(rest[0])];
        } else if (first == "sound") {
            // Growing the list may move earlier recipes, so lines_ must be pointed at the new one
            // each time.
            lines_ = &book_.recipes.emplace_back(recipe(rest)).lines;
        } else if (lines_) {
            lines_->push_back(line(first, rest));
        } else {
            fail("expected 'sound' or 'instrument' before", first);
        }
    }

private:
    static std::pair<Text, Text> setting(Text word) {
        const auto equals = word.find('=');
        if (equals == Text::npos) fail("expected KEY=VALUE:", word);
        return {word.substr(0, equals), word.substr(equals + 1)};
    }

    double seconds(Text word) const {
        // At a beat of 0.5 seconds, `1.5b` is 0.75 seconds; without the b the number is seconds
        // already.
        const double time = word.ends_with('b') ? beat_ * number(word.substr(0, word.size() - 1)) : number(word);
        if (!(time >= 0)) fail("not a time:", word);
        return time;
    }

    Recipe recipe(Words words) const {
        Recipe recipe;
        for (const Text word : words) {
            // A word without an equals sign is a name, and several names make a family.
            if (word.find('=') == Text::npos) {
                recipe.names.emplace_back(word);
                continue;
            }
            const auto [key, value] = setting(word);
            if (key == "room")
                recipe.room = number(value);
            else if (key == "level")
                recipe.level = number(value);
            else if (key == "vary")
                recipe.vary = number(value);
            else if (key == "loop")
                recipe.loop = seconds(value);
            else
                fail("unknown setting", key);
        }
        return recipe;
    }

    Line line(Text source, Words words) const {
        Line line;
        if (const auto wave = kWaves.find(source); wave != kWaves.end()) {
            line.source = Tone{.wave = wave->second};
        } else {
            const auto instrument = book_.instruments.find(source);
            if (instrument == book_.instruments.end()) fail("unknown wave or instrument", source);
            // The instrument being read is already in the book, so it would find itself. Others
            // are found only if they were opened earlier, and none can be reopened, so instruments
            // never form a circle and playing them always ends.
            if (&instrument->second == lines_) fail("an instrument cannot play itself:", source);
            // This is a pointer into the book, so an instrument's entry must stay in place for as
            // long as lines refer to it.
            line.source = &instrument->second;
        }
        // Null when the source is an instrument, and then tone settings such as pitch are refused
        // as unknown.
        Tone* tone = std::get_if<Tone>(&line.source);
        for (; !words.empty() && words.front() != ":"; words = words.subspan(1)) {
            const auto [key, value] = setting(words.front());
            if (!setPlacement(line, key, value) && !(tone && setTone(*tone, key, value))) fail("unknown setting", key);
        }
        if (!words.empty()) readPattern(words.subspan(1), line);
        return line;
    }

    // Returns false for a key it does not know, so that the caller can try the tone settings next
    // or report it.
    bool setPlacement(Line& line, Text key, Text value) const {
        if (key == "at")
            line.at = seconds(value);
        else if (key == "step")
            line.step = seconds(value);
        else if (key == "gain")
            line.gain = number(value);
        else if (key == "pan")
            line.pan = number(value);
        else if (key == "tune")
            line.tune = positive(value);
        else if (key == "repeat")
            line.repeat = number<int>(value);
        else if (key == "scatter")
            line.scatter = number<int>(value);
        else if (key == "spread")
            line.spread = seconds(value);
        else if (key == "detune")
            line.detune = number(value);
        else if (key == "fade")
            line.fade = positive(value);
        else
            return false;
        return true;
    }

    bool setTone(Tone& tone, Text key, Text value) const {
        if (key == "pitch")
            tone.pitch = curve(value);
        else if (key == "lowpass")
            tone.lowpass = curve(value);
        else if (key == "highpass")
            tone.highpass = curve(value);
        else if (key == "bandpass")
            tone.bandpass = curve(value);
        else if (key == "q")
            tone.q = positive(value);
        else if (key == "glide")
            tone.glide = seconds(value);
        else if (key == "attack")
            tone.attack = seconds(value);
        else if (key == "hold")
            tone.hold = value == "note" ? std::nullopt : std::optional(seconds(value));
        else if (key == "decay")
            tone.decay = seconds(value);
        else if (key == "fm")
            tone.fm = modulation(value);
        else if (key == "vibrato")
            tone.vibrato = modulation(value);
        else if (key == "tremolo")
            tone.tremolo = modulation(value);
        else if (key == "drive")
            tone.drive = number(value);
        else
            return false;
        return true;
    }

    RecipeBook& book_;
    // Null until the first `sound` or `instrument` of the file.
    Lines* lines_ = nullptr;
    // Without a tempo line, a beat is that of 120 per minute.
    double beat_ = 0.5;
};

}  // namespace

void readRecipes(const std::filesystem::path& file, RecipeBook& book) {
    std::ifstream in(file);
    if (!in) fail("cannot read", file.string());
    // A new parser per file means that the tempo and the open sound do not carry over, while the
    // book and its instruments do.
    Parser parser(book);
    std::string text;
    // Each row overwrites the text that the parsed words point into, so whatever the book keeps
    // must be a copy or a number.
    for (int row = 1; std::getline(in, text); ++row) {
        try {
            parser.read(text);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(file.string() + ":" + std::to_string(row) + ": " + error.what());
        }
    }
}

}  // namespace pomvale::synth
