#include "server/settings_file.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <charconv>

namespace pomvale::server {
namespace {

/// Takes the settings out of a file one by one, so that what is left over can be reported.
class Settings {
public:
    explicit Settings(const std::filesystem::path& file) : file_(file) {
        try {
            table_ = toml::parse_file(file.string());
        } catch (const toml::parse_error& error) {
            fail(fmt::format("line {}: {}", error.source().begin.line, error.description()));
        }
    }

    template <class T>
    std::optional<T> take(std::string_view key) {
        if (!table_.contains(key)) return std::nullopt;
        const std::optional<T> value = table_[key].value_exact<T>();
        if (!value) fail(fmt::format("{} has a value of the wrong type", key));
        table_.erase(key);
        return value;
    }

    template <class T>
    void read(std::string_view key, T& target) {
        target = take<T>(key).value_or(target);
    }

    /// A relative path starts from the file's own folder.
    void read(std::string_view key, std::filesystem::path& target) {
        if (const auto path = take<std::string>(key)) target = file_.parent_path() / *path;
    }

    void finish() const {
        if (!table_.empty()) fail(fmt::format("unknown setting {}", table_.cbegin()->first.str()));
    }

private:
    [[noreturn]] void fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("{}: {}", file_.string(), reason));
    }

    std::filesystem::path file_;
    toml::table table_;
};

}  // namespace

void readSettingsFile(const std::filesystem::path& file, Options& options) {
    constexpr std::int64_t kLongestDelayMs = 3'600'000;
    Settings settings(file);
    settings.read("data", options.dataDir);
    if (const auto address = settings.take<std::string>("listen")) setListenAddress(*address, options);
    settings.read("tls_cert", options.tlsCertificate);
    settings.read("tls_key", options.tlsKey);
    settings.read("allow_plaintext", options.allowPlaintext);
    settings.read("open_registration", options.openRegistration);
    if (const auto delay = settings.take<std::int64_t>("wrong_password_delay_ms")) {
        options.wrongPasswordDelay = std::chrono::milliseconds(std::clamp<std::int64_t>(*delay, 0, kLongestDelayMs));
    }
    settings.read("broadcast", options.broadcast);
    settings.read("game_id", options.gameId);
    settings.read("game_version", options.gameVersion);
    settings.read("score_salt", options.scoreSalt);
    if (const auto seed = settings.take<std::int64_t>("seed")) options.seed = static_cast<std::uint64_t>(*seed);
    settings.finish();
}

void setListenAddress(std::string_view address, Options& options) {
    const std::size_t colon = address.rfind(':');
    std::string_view host = address.substr(0, colon);
    const std::string_view port = colon == std::string_view::npos ? "" : address.substr(colon + 1);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), options.port);
    if (host.empty() || error != std::errc() || end != port.data() + port.size()) {
        throw std::runtime_error(fmt::format("{} is not HOST:PORT", address));
    }
    options.host = host;
}

}  // namespace pomvale::server
