#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace pomvale::server {

/// The text of a statement. It must be a constant, so outside input can reach SQL only as a bound value.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// Bytes to bind as a BLOB rather than as text.
struct Blob {
    std::string_view bytes;
};

class Database;

/// A running statement: `while (rows.next()) use(rows.text(0));`
class Rows {
public:
    Rows(Rows&& other) noexcept;
    ~Rows();

    bool next();
    std::int64_t integer(int column) const;
    double number(int column) const;
    /// Also the bytes of a BLOB. Empty for NULL.
    std::string text(int column) const;

private:
    friend class Database;
    Rows(Database& database, Sql sql);

    void bind(std::integral auto value) { bindInteger(static_cast<std::int64_t>(value)); }
    void bind(double value);
    void bind(std::string_view value);
    void bind(Blob value);
    void bind(std::nullopt_t);
    template <class T>
    void bind(const std::optional<T>& value) {
        value ? bind(*value) : bind(std::nullopt);
    }
    void bindInteger(std::int64_t value);

    Database& database_;
    const char* sql_;
    sqlite3_stmt* statement_;
    int bound_ = 0;
};

/// The SQLite file, opened and brought up to the current schema. For one thread at a time. A failure is thrown as
/// std::runtime_error.
class Database {
public:
    Database(const std::filesystem::path& dataDir, bool waitForDisk);
    Database(const Database&) = delete;
    ~Database();

    /// Binds `values` to the statement's "?" in order.
    template <class... Values>
    [[nodiscard]] Rows query(Sql sql, const Values&... values) {
        Rows rows(*this, sql);
        (rows.bind(values), ...);
        return rows;
    }

    /// Runs a statement to its end and tells how many rows it changed.
    template <class... Values>
    int execute(Sql sql, const Values&... values) {
        for (Rows rows = query(sql, values...); rows.next();) {
        }
        return changedRows();
    }

    /// The first column of the first row, if there is one.
    template <class... Values>
    std::optional<std::int64_t> integer(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? std::optional(rows.integer(0)) : std::nullopt;
    }
    template <class... Values>
    std::optional<std::string> text(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
    }

    std::int64_t lastInsertedId() const;

    /// Runs `work` in a transaction that is committed unless it throws.
    void transact(const std::invocable auto& work) {
        execute("BEGIN IMMEDIATE");
        try {
            work();
            execute("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    friend class Rows;

    void close();
    void migrate();
    void switchToWal();
    void runScript(const char* script);
    void rollBack() noexcept;
    int changedRows() const;
    void check(int result) const;

    sqlite3* handle_ = nullptr;
    /// Prepared statements that are not running, by the address of their text.
    std::unordered_multimap<const char*, sqlite3_stmt*> idle_;
};

}  // namespace pomvale::server
