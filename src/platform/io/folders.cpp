/*
 * Finds the user's data and config folders, and lets one process hold a folder through a lock on
 * its host.lock file. The same file carries the holder's line of text, which the others read
 * without the lock.
 */
#include "platform/io/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <tuple>

namespace pomvale {
namespace {

std::string xdgFolder(const char* variable, const char* underHome) {
    // The XDG rules have a relative path ignored.
    if (const char* base = std::getenv(variable); base && base[0] == '/') return std::string(base) + "/pomvale";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + underHome + "/pomvale";
}

[[noreturn]] void fail(const std::string& what) {
    // Reads errno, so call it straight after the system call that failed.
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

std::string defaultDataFolder() {
    return xdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string defaultConfigFolder() {
    return xdgFolder("XDG_CONFIG_HOME", "/.config");
}

FolderLock::FolderLock(const std::string& folder) {
    std::error_code problem;
    std::filesystem::create_directories(folder, problem);
    if (problem) throw std::system_error(problem, folder);
    // With O_CLOEXEC a program started from here does not inherit the descriptor, which would keep
    // the lock alive after this process ends.
    file_ = ::open((folder + "/host.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file_ < 0) fail(folder);
    take();
}

FolderLock::~FolderLock() {
    // Emptied before the close gives up the lock, so a new holder's line cannot be wiped.
    if (held_) std::ignore = ::ftruncate(file_, 0);
    ::close(file_);
}

bool FolderLock::take() {
    if (held_ || ::flock(file_, LOCK_EX | LOCK_NB) != 0) return held_;
    // Whatever a holder that crashed has published is no longer true.
    std::ignore = ::ftruncate(file_, 0);
    return held_ = true;
}

void FolderLock::publish(const std::string& line) {
    const std::string text = line + '\n';
    // Writing "ab" over "abcdef" leaves "ab", a newline and "def"; published stops at the first
    // newline.
    if (::pwrite(file_, text.data(), text.size(), 0) < 0) fail("host.lock");
}

std::string FolderLock::published() const {
    std::array<char, 512> buffer;
    const ssize_t count = ::pread(file_, buffer.data(), buffer.size(), 0);
    const std::string_view text(buffer.data(), count > 0 ? count : 0);
    // A failed read, or no newline within the buffer, counts as nothing published.
    const std::size_t end = text.find('\n');
    return std::string(end == std::string_view::npos ? "" : text.substr(0, end));
}

}  // namespace pomvale
