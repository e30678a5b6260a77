/*
 * Overwrites server options key by key from a TOML file. SettingsReader drops a key from its table
 * once it is taken, so whatever is left at the end counts as unknown and fails the read. An absent
 * key leaves its option as it was, and out-of-range limits and delays are clamped instead of
 * refused. An exception can leave the options partly overwritten.
 */
#include "server/settings_file.h"

#include <fmt/core.h>

#include <charconv>

#include "server/settings_reader.h"

namespace pomvale::server {

void readSettingsFile(const std::filesystem::path& file, Options& options) {
    constexpr std::int64_t kLongestDelayMs = 3'600'000;
    SettingsReader settings(file);
    settings.read("data", options.dataDir);
    if (const auto address = settings.take<std::string>("listen")) setListenAddress(*address, options);
    settings.read("tls_cert", options.tlsCertificate);
    settings.read("tls_key", options.tlsKey);
    settings.read("allow_plaintext", options.allowPlaintext);
    settings.read("open_registration", options.openRegistration);
    // Clamped as a 64-bit number before it becomes a delay: -5 turns into 0, and 5000000 into
    // 3600000.
    if (const auto delay = settings.take<std::int64_t>("wrong_password_delay_ms")) {
        options.wrongPasswordDelay = std::chrono::milliseconds(std::clamp<std::int64_t>(*delay, 0, kLongestDelayMs));
    }
    constexpr std::int64_t kMostDays = 3650;
    if (const auto count = settings.take<std::int64_t>("new_accounts_per_address")) {
        options.newAccountsPerAddress = static_cast<int>(std::clamp<std::int64_t>(*count, 0, Options::kManyAccounts));
    }
    if (const auto days = settings.take<std::int64_t>("known_address_days")) {
        options.knownAddressFor = std::chrono::days(std::clamp<std::int64_t>(*days, 0, kMostDays));
    }
    settings.read("quick_market_games", options.quickMarketGames);
    constexpr std::int64_t kMostLevels = 1'000'000;
    constexpr std::int64_t kMostIoThreads = 64;
    // Both limits are ints, so the clamp has to come before the narrowing cast.
    for (const auto& [key, target] : {std::pair{"levels_per_day", &options.levelsPerDay},
                                      std::pair{"levels_per_account", &options.levelsPerAccount}}) {
        if (const auto count = settings.take<std::int64_t>(key)) {
            *target = static_cast<int>(std::clamp<std::int64_t>(*count, 0, kMostLevels));
        }
    }
    // A negative number cast straight to std::size_t would become a huge limit; here it becomes 0.
    if (const auto bytes = settings.take<std::int64_t>("max_buffered_request_bytes")) {
        options.maxBufferedRequestBytes = static_cast<std::size_t>(std::max<std::int64_t>(*bytes, 0));
    }
    // The floor is 1, not 0, so that an address can still have one connection.
    if (const auto count = settings.take<std::int64_t>("max_connections_per_address")) {
        options.maxConnectionsPerAddress = static_cast<std::size_t>(std::max<std::int64_t>(*count, 1));
    }
    if (const auto count = settings.take<std::int64_t>("io_threads")) {
        options.ioThreads = static_cast<std::size_t>(std::clamp<std::int64_t>(*count, 0, kMostIoThreads));
    }
    settings.read("broadcast", options.broadcast);
    settings.read("game_id", options.gameId);
    settings.read("game_version", options.gameVersion);
    settings.read("score_salt", options.scoreSalt);
    settings.read("challenge_salt", options.challengeSalt);
    settings.read("challenge_result_salt", options.challengeResultSalt);
    // TOML integers are signed, so a seed in the upper half of the unsigned range is written as a
    // negative number: -1 gives the largest seed.
    if (const auto seed = settings.take<std::int64_t>("seed")) options.seed = static_cast<std::uint64_t>(*seed);
    // Has to stay last: a setting that is not taken before this call is reported as unknown.
    settings.finish();
}

void setListenAddress(std::string_view address, Options& options) {
    // The last colon splits the address, since an IPv6 host has colons of its own: "[::1]:8080"
    // gives "[::1]" and "8080", and the brackets go below.
    const std::size_t colon = address.rfind(':');
    std::string_view host = address.substr(0, colon);
    const std::string_view port = colon == std::string_view::npos ? "" : address.substr(colon + 1);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    // Without a colon the port is empty, which from_chars reports as an error; comparing `end`
    // refuses trailing characters, as in "80x".
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), options.port);
    if (host.empty() || error != std::errc() || end != port.data() + port.size()) {
        throw std::runtime_error(fmt::format("{} is not HOST:PORT", address));
    }
    options.host = host;
}

}  // namespace pomvale::server
