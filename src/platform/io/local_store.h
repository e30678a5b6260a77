#pragma once

#include <map>
#include <string>

#include "platform/io/json.h"

namespace pomvale {

/// A named key-value store on this device, kept as NAME.json in the data folder. Changes reach the disk with `flush`.
/// A file that cannot be understood is set aside as NAME.json.corrupt, and the store starts empty.
class LocalStore {
public:
    /// With an empty `folder` the store lives in memory only.
    LocalStore(const std::string& folder, const std::string& name);

    /// null when the key is absent.
    Json get(const std::string& key) const;
    void set(const std::string& key, Json value) { data_[key] = std::move(value); }
    void remove(const std::string& key) { data_.erase(key); }

    /// Replaces the file in one step. False when it could not be written; the old one then stands.
    bool flush() const;

private:
    std::string file_;
    std::map<std::string, Json> data_;
};

}  // namespace pomvale
