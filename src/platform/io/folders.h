#pragma once

#include <string>

namespace pomvale {

/// $XDG_DATA_HOME/pomvale, or ~/.local/share/pomvale.
std::string defaultDataFolder();
/// $XDG_CONFIG_HOME/pomvale, or ~/.config/pomvale.
std::string defaultConfigFolder();

/// Lets one program at a time host a data folder, and tell the others a line of text, such as where to find it.
/// The system drops the lock when its holder ends, however that happens.
class FolderLock {
public:
    /// Makes the folder if need be, and tries to take it. Throws std::system_error when it cannot be written to.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool held() const { return held_; }
    /// Tries again. True when the lock is now held.
    bool take();

    /// For the holder.
    void publish(const std::string& line);
    /// What the holder has published; empty until it has.
    std::string published() const;

private:
    int file_ = -1;
    bool held_ = false;
};

}  // namespace pomvale
