/*
 * Turns calls on the record tables into session requests and their answers into parsed records.
 * Loading goes through askForRecords, where the JSON text of each record is parsed, while saving
 * and deleting just wait for a plain confirmation. Long key lists are split into batches that run
 * one after another and are joined again before the caller hears of them.
 */
#include "net/object_store.h"

#include <algorithm>

#include "net/session.h"

namespace pomvale::net {
namespace {

void askForRecords(Session& session, const Scope& scope, protocol::Request::Body request,
                   ObjectStore::OnRecords onLoaded, OnError onError) {
    const auto parse = [onLoaded = std::move(onLoaded)](protocol::Records& answer) {
        std::vector<Record> records;
        for (protocol::Record& record : answer.records) records.push_back({record.key, JSONParse(record.json)});
        if (onLoaded) onLoaded(records);
    };
    session.ask<protocol::Records>(scope, std::move(request), parse, std::move(onError));
}

// A null value stands for an empty list, so callers need no separate check before they read the
// first record.
Json firstOf(const std::vector<Record>& records) {
    return records.empty() ? Json() : records.front().fields;
}

}  // namespace

void ObjectStore::loadMyPlayerObject(const Scope& scope, OnRecord onLoaded, OnError onError) {
    const auto check = [onLoaded, onError](const std::vector<Record>& records) {
        // Taken for a new account, a record that cannot be read would be overwritten.
        if (firstOf(records).isObject()) return onLoaded(firstOf(records));
        // A null value ends up here too, since it is no object. So onLoaded can rely on getting an
        // object.
        if (onError) onError({"Damaged record", "Your account record cannot be read."});
    };
    askForRecords(session_, scope, protocol::LoadOwnRecord{}, check, onError);
}

// The record goes out whole as one JSON text. If the encoded request is over the session's size
// limit, nothing is sent and onError hears of it.
void ObjectStore::saveMyPlayerObject(const Scope& scope, const Json& record, Action onSaved, OnError onError) {
    session_.ask(scope, protocol::SaveOwnRecord{JSONEncode(record)}, std::move(onSaved), std::move(onError));
}

void ObjectStore::load(const Scope& scope, std::string_view table, std::string key, OnRecord onLoaded,
                       OnError onError) {
    // Loads a list of one key, so a key without a record reaches onLoaded as null.
    loadKeys(
        scope, table, {std::move(key)}, [onLoaded](const auto& records) { onLoaded(firstOf(records)); },
        std::move(onError));
}

void ObjectStore::loadKeys(const Scope& scope, std::string_view table, const std::vector<std::string>& keys,
                           OnRecords onLoaded, OnError onError) {
    // The server takes a bounded list, so a long one goes in batches, each asked for when the one before is in.
    const auto batchEnd = keys.begin() + std::min(keys.size(), protocol::kMaxListLength);
    // Were the limit 100, 250 keys would go as 100, 100 and 50: this call sends the first 100 and
    // leaves 150 to the next, which splits them again. An empty list skips this and still sends
    // one request.
    if (batchEnd != keys.end()) {
        // The wrapper captures the caller's onLoaded before replacing it. Table and keys are
        // copied because the arguments may be gone when the answer comes. The scope can stay a
        // reference, as the session drops answers once it has ended.
        onLoaded = [this, &scope, table = std::string(table), rest = std::vector(batchEnd, keys.end()), onLoaded,
                    onError](const std::vector<Record>& batch) {
            // Puts this batch ahead of the later ones, which keeps the order of the keys. If a
            // later batch fails, onError runs and the records loaded so far are dropped.
            const auto joinBatches = [batch, onLoaded](const std::vector<Record>& later) {
                std::vector<Record> all = batch;
                all.insert(all.end(), later.begin(), later.end());
                onLoaded(all);
            };
            loadKeys(scope, table, rest, joinBatches, onError);
        };
    }
    askForRecords(session_, scope, protocol::LoadRecords{std::string(table), {keys.begin(), batchEnd}},
                  std::move(onLoaded), std::move(onError));
}

// The limit must not be negative: the cast to an unsigned number would make -1 into 4294967295.
void ObjectStore::loadRange(const Scope& scope, std::string_view table, std::string_view index, int limit,
                            OnRecords onLoaded, OnError onError) {
    askForRecords(session_, scope,
                  protocol::LoadRange{std::string(table), std::string(index), static_cast<std::uint32_t>(limit)},
                  std::move(onLoaded), std::move(onError));
}

void ObjectStore::deleteKey(const Scope& scope, std::string_view table, std::string key, Action onDeleted,
                            OnError onError) {
    session_.ask(scope, protocol::DeleteRecord{std::string(table), std::move(key)}, std::move(onDeleted),
                 std::move(onError));
}

}  // namespace pomvale::net
