// pomvale-bench: Google Benchmark's own options, and `--clients=N`, which sets how many clients the server's
// benchmarks start (each has a count of its own without it).

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>

namespace pomvale::server::test {
void registerServerBenchmarks(std::optional<int> clients);
}

namespace {

constexpr std::string_view kClientsOption = "--clients=";

/// Takes `--clients=N` out of the arguments.
std::optional<int> takeClients(int& argc, char** argv) {
    std::optional<int> clients;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(kClientsOption)) {
            argv[kept++] = argv[i];
            continue;
        }
        const std::string_view number = argument.substr(kClientsOption.size());
        int value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc() || end != number.data() + number.size() || value <= 0) {
            throw std::invalid_argument("--clients takes a positive whole number");
        }
        clients = value;
    }
    argc = kept;
    return clients;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        pomvale::server::test::registerServerBenchmarks(takeClients(argc, argv));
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
