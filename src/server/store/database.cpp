/*
 * Opens the server's SQLite file, brings its schema up to date and runs statements on it. `Rows`
 * borrows a prepared statement from the database's idle pool, or prepares one, and its destructor
 * puts it back for the next use of the same SQL. Errors pass through `check`, which turns SQLite's
 * result codes into exceptions. The constructor's steps depend on their order: the file must exist
 * before it is opened, and the settings must be made before the transaction that migrates.
 */
#include "server/store/database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>
#include <utility>

#include "server/store/migrations.h"

namespace pomvale::server {
namespace {

constexpr const char* kFileName = "server.sqlite";
/// How long to wait while another process, such as an operator's command, writes.
constexpr int kBusyTimeoutMs = 10'000;
constexpr std::chrono::milliseconds kBusyRetryEvery{5};

/// The file holds password hashes, so only its owner may read it. SQLite gives its side files the same rights.
void createPrivately(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // O_EXCL leaves an existing file and its rights alone. Failure is not reported here: the open
    // that follows does not create files, so it fails if there is still none.
    const int descriptor = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) ::close(descriptor);
}

/// SQLite binds a null pointer, which an empty view may hold, as NULL.
const char* pointerTo(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

}  // namespace

Rows::Rows(Database& database, Sql sql) : database_(database), sql_(sql.text) {
    // Taking the statement out of the pool lets the same SQL run twice at once, as in nested
    // loops: the inner one finds no idle statement and prepares its own.
    if (auto idle = database.idle_.extract(sql_)) {
        statement_ = idle.mapped();
    } else {
        database.check(sqlite3_prepare_v3(database.handle_, sql_, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr));
    }
}

// The source is left without a statement, so only one of the two gives it back. The count of bound
// values stays behind, as `query` binds them all before it hands the rows out.
Rows::Rows(Rows&& other) noexcept
    : database_(other.database_), sql_(other.sql_), statement_(std::exchange(other.statement_, nullptr)) {}

Rows::~Rows() {
    if (!statement_) return;
    // Resetting ends the read, which would otherwise stay open in the pool. The result is ignored
    // because it only repeats an error that `next` has thrown.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    database_.idle_.emplace(sql_, statement_);
}

// Callers must stop at the first false: another step would run the statement again from its start.
bool Rows::next() {
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) database_.check(result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double Rows::number(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string Rows::text(int column) const {
    // The pointer lasts only until the next step, so the bytes are copied out. The length comes
    // from SQLite, which keeps any zero bytes inside a BLOB.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
}

void Rows::bindInteger(std::int64_t value) {
    database_.check(sqlite3_bind_int64(statement_, ++bound_, value));
}

void Rows::bind(double value) {
    database_.check(sqlite3_bind_double(statement_, ++bound_, value));
}

void Rows::bind(std::string_view value) {
    database_.check(
        sqlite3_bind_text64(statement_, ++bound_, pointerTo(value), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::bind(Blob value) {
    database_.check(
        sqlite3_bind_blob64(statement_, ++bound_, pointerTo(value.bytes), value.bytes.size(), SQLITE_TRANSIENT));
}

void Rows::bind(std::nullopt_t) {
    database_.check(sqlite3_bind_null(statement_, ++bound_));
}

Database::Database(const std::filesystem::path& dataDir, bool waitForDisk) {
    const std::filesystem::path file = dataDir / kFileName;
    try {
        createPrivately(file);
        check(sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr));
        sqlite3_busy_timeout(handle_, kBusyTimeoutMs);
        runScript(waitForDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        switchToWal();
        // SQLite ignores foreign_keys inside a transaction, so this cannot move into a migration.
        runScript("PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY");
        // One transaction covers all migrations, so a failing one leaves the old schema. It takes
        // the write lock at its start: a second process starting now waits, then sees them as
        // applied.
        transact([this] { migrate(); });
    } catch (const std::exception& error) {
        close();
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
    }
}

Database::~Database() {
    close();
}

void Database::close() {
    // SQLite refuses to close a connection with unfinalised statements, so every `Rows` must be
    // gone before its database.
    for (const auto& [sql, statement] : idle_) sqlite3_finalize(statement);
    sqlite3_close(handle_);
}

// The schema's version is the set of migrations that have run.
void Database::migrate() {
    runScript("CREATE TABLE IF NOT EXISTS schema_version (migration TEXT PRIMARY KEY) STRICT");
    std::set<std::string> applied;
    for (Rows rows = query("SELECT migration FROM schema_version"); rows.next();) applied.insert(rows.text(0));
    for (const Migration& migration : migrations()) {
        // Erasing known names leaves the unknown ones: a file with a, b and c, opened by a program
        // that knows a and b, leaves c and is refused below.
        if (applied.erase(std::string(migration.name)) > 0) continue;
        runScript(migration.script);
        execute("INSERT INTO schema_version VALUES (?)", migration.name);
    }
    if (!applied.empty()) throw std::runtime_error("it was written by a newer version of Pomvale");
}

// A new file becomes a WAL file once, which needs it to itself: SQLite turns that down at once, without the busy
// wait that it gives a write, while another process opens it too.
void Database::switchToWal() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    for (;;) {
        const int result = sqlite3_exec(handle_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        // The low byte is the primary code, so an extended one such as 261 (SQLITE_BUSY_RECOVERY)
        // counts as busy too. After the deadline `check` throws the last error.
        if ((result & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= giveUp) return check(result);
        std::this_thread::sleep_for(kBusyRetryEvery);
    }
}

// Unlike `execute`, which prepares a single statement, this runs several separated by semicolons.
void Database::runScript(const char* script) {
    check(sqlite3_exec(handle_, script, nullptr, nullptr, nullptr));
}

void Database::rollBack() noexcept {
    // The result is ignored: SQLite may have rolled back by itself after the error, and the caller
    // rethrows the first exception.
    sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::int64_t Database::lastInsertedId() const {
    return sqlite3_last_insert_rowid(handle_);
}

int Database::changedRows() const {
    // Only INSERT, UPDATE and DELETE set this count; after another statement it is still that of
    // an earlier one.
    return sqlite3_changes(handle_);
}

void Database::check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(handle_));
}

}  // namespace pomvale::server
