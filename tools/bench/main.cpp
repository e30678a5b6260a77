// pomvale-bench: Google Benchmark's own options, `--clients=N`, which sets how many clients the server's benchmarks
// start (each has a count of its own without it), `--rooms=N`, the number of market rooms that run their games, and
// `--io-threads=N`, the I/O threads of the measured server (4 without it), which then runs on N + 1 cores.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace pomvale::server::test {
void registerServerBenchmarks(std::optional<int> clients, std::optional<int> rooms, std::optional<int> ioThreads);
}

namespace {

constexpr std::string_view kClientsOption = "--clients=";
constexpr std::string_view kRoomsOption = "--rooms=";
constexpr std::string_view kIoThreadsOption = "--io-threads=";

/// Takes `--clients=N` or another option of a positive count out of the arguments.
std::optional<int> takeCount(int& argc, char** argv, std::string_view option) {
    std::optional<int> count;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(option)) {
            argv[kept++] = argv[i];
            continue;
        }
        const std::string_view number = argument.substr(option.size());
        int value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc() || end != number.data() + number.size() || value <= 0) {
            throw std::invalid_argument(std::string(option.substr(0, option.size() - 1)) +
                                        " takes a positive whole number");
        }
        count = value;
    }
    argc = kept;
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::optional<int> clients = takeCount(argc, argv, kClientsOption);
        const std::optional<int> rooms = takeCount(argc, argv, kRoomsOption);
        pomvale::server::test::registerServerBenchmarks(clients, rooms, takeCount(argc, argv, kIoThreadsOption));
    } catch (const std::invalid_argument& wrong) {
        std::cerr << wrong.what() << "\n";
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
