#pragma once

#include <fmt/core.h>
#include <toml++/toml.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace pomvale::server {

/// Takes the settings out of a file one by one, so that what is left over can be reported.
class SettingsReader {
public:
    explicit SettingsReader(const std::filesystem::path& file) : file_(file) {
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

    [[noreturn]] void fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("{}: {}", file_.string(), reason));
    }

private:
    std::filesystem::path file_;
    toml::table table_;
};

}  // namespace pomvale::server
