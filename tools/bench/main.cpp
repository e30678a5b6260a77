// pomvale-bench: Google Benchmark's own options, `--clients=N`, which sets how many clients the server's benchmarks
// start (each has a count of its own without it), and `--rooms=N`, the number of market rooms that run their games.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace pomvale::server::test {
void registerServerBenchmarks(std::optional<int> clients, std::optional<int> rooms);
}

namespace {

constexpr std::string_view kClientsOption = "--clients=";
constexpr std::string_view kRoomsOption = "--rooms=";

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
        pomvale::server::test::registerServerBenchmarks(clients, takeCount(argc, argv, kRoomsOption));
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
