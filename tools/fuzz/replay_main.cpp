// Stands in for libFuzzer where the compiler has none. Given files or folders, it gives the fuzz target each file in
// them. With -max_total_time=SECONDS it then searches for that long: it changes the inputs it was given (or an empty
// one) at random, a few bytes at a time, and gives the target each change. -seed=N repeats a search. An input that
// crashes the target is written to crash-input first, so that it can be replayed.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "rules/random.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
/// The sanitizers' runtime has it, and calls it before it ends the process with its report; other builds lack it.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace {

constexpr std::size_t kLongestInput = 4096;
constexpr int kMostChangesAtOnce = 8;
constexpr const char* kCrashFile = "crash-input";

/// The input being tried, for the handlers that keep it when the target dies.
std::string current;

void keepCurrent() {
    const int file = ::open(kCrashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(file, current.data(), current.size());
    ::close(file);
}

void onFatalSignal(int signal) {
    keepCurrent();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void run(const std::string& input) {
    current = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

bool readInputs(const std::filesystem::path& path, std::vector<std::string>& inputs) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(path, error))
            if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
        files.push_back(path);
    }
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) {
            std::cerr << "cannot read " << file.string() << '\n';
            return false;
        }
        inputs.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    return true;
}

/// One small change: a byte set, bytes put in, taken out or repeated, or a piece of another input spliced in.
void change(std::string& input, const std::vector<std::string>& pool, pomvale::Random& random) {
    const auto at = [&](std::size_t size) { return random.below(size + 1); };
    switch (random.below(5)) {
        case 0:
            if (!input.empty()) input[random.below(input.size())] = static_cast<char>(random.below(256));
            break;
        case 1: input.insert(at(input.size()), 1 + random.below(4), static_cast<char>(random.below(256))); break;
        case 2:
            if (!input.empty()) {
                const std::size_t from = random.below(input.size());
                input.erase(from, 1 + random.below(input.size() - from));
            }
            break;
        case 3:
            if (!input.empty()) {
                const std::size_t from = random.below(input.size());
                const std::string piece = input.substr(from, 1 + random.below(16));
                input.insert(at(input.size()), piece);
            }
            break;
        default:
            if (const std::string& other = pool[random.below(pool.size())]; !other.empty()) {
                const std::size_t from = random.below(other.size());
                input.insert(at(input.size()), other.substr(from, 1 + random.below(64)));
            }
            break;
    }
    if (input.size() > kLongestInput) input.resize(kLongestInput);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 0;
    std::uint64_t seed = 1;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::cout << "usage: " << argv[0] << " [-max_total_time=SECONDS] [-seed=N] [FILE or FOLDER]...\n";
            return 0;
        }
        if (argument.starts_with("-max_total_time=")) {
            seconds = std::stod(std::string(argument.substr(16)));
        } else if (argument.starts_with("-seed=")) {
            seed = std::stoull(std::string(argument.substr(6)));
        } else if (!readInputs(argv[i], inputs)) {
            return 1;
        }
    }
    if (inputs.empty() && seconds <= 0) {
        std::cerr << "usage: " << argv[0] << " [-max_total_time=SECONDS] [-seed=N] [FILE or FOLDER]...\n";
        return 1;
    }

    for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, onFatalSignal);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(keepCurrent);

    for (const std::string& input : inputs) run(input);
    if (seconds <= 0) return 0;

    inputs.emplace_back();
    pomvale::Random random(seed);
    std::uint64_t tries = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::string input = inputs[random.below(inputs.size())];
        for (int n = 1 + static_cast<int>(random.below(kMostChangesAtOnce)); n > 0; --n) change(input, inputs, random);
        run(input);
        ++tries;
    }
    std::cout << "Done " << tries << " runs in " << seconds << " s\n";
}
