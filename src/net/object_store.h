#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/error.h"
#include "platform/core/scope.h"
#include "platform/io/json.h"

namespace pomvale::net {

class Session;

struct Record {
    std::string key;
    /// An object; null when the key has no record.
    Json fields;
};

/// The backend's tables of JSON records (protocol/names.h names them). A player may read many and write only their
/// own.
class ObjectStore {
public:
    using OnRecord = std::function<void(const Json&)>;
    using OnRecords = std::function<void(const std::vector<Record>&)>;

    explicit ObjectStore(Session& session) : session_(session) {}

    /// The player's own object: an empty one for a new account.
    void loadMyPlayerObject(const Scope& scope, OnRecord onLoaded, OnError onError = {});
    void saveMyPlayerObject(const Scope& scope, const Json& record, Action onSaved = {}, OnError onError = {});

    /// Answers null when the key has no record.
    void load(const Scope& scope, std::string_view table, std::string key, OnRecord onLoaded, OnError onError = {});
    /// One entry for each key, in order. There may be any number of keys.
    void loadKeys(const Scope& scope, std::string_view table, const std::vector<std::string>& keys, OnRecords onLoaded,
                  OnError onError = {});
    /// The first `limit` entries of an index.
    void loadRange(const Scope& scope, std::string_view table, std::string_view index, int limit, OnRecords onLoaded,
                   OnError onError = {});
    void deleteKey(const Scope& scope, std::string_view table, std::string key, Action onDeleted = {},
                   OnError onError = {});

private:
    Session& session_;
};

}  // namespace pomvale::net
