/*
 * Reads a JSON object from disk into a map when the store is made, and writes the whole map back
 * on `flush`. Changes in between touch only the map.
 */
#include "platform/io/local_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pomvale {
namespace {

constexpr qint64 kMaxFileBytes = 1 << 20;

}  // namespace

LocalStore::LocalStore(const std::string& folder, const std::string& name) {
    if (folder.empty()) return;
    file_ = folder + "/" + name + ".json";
    QFile file(QString::fromStdString(file_));
    // A missing or unreadable file leaves the store empty and is not set aside.
    if (!file.open(QIODevice::ReadOnly)) return;

    const Json stored = JSONParse(file.read(kMaxFileBytes).toStdString());
    for (auto& [key, value] : stored.members()) data_[key] = std::move(value);
    if (!stored.isObject()) {
        const QString aside = file.fileName() + ".corrupt";
        // `QFile::rename` does not overwrite, so an earlier copy has to go first.
        QFile::remove(aside);
        file.rename(aside);
    }
}

Json LocalStore::get(const std::string& key) const {
    const auto found = data_.find(key);
    return found == data_.end() ? Json() : found->second;
}

bool LocalStore::flush() const {
    if (file_.empty()) return true;
    QSaveFile file(QString::fromStdString(file_));
    QFileInfo(file.fileName()).dir().mkpath(".");
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QByteArray::fromStdString(JSONEncode(Json::object({data_.begin(), data_.end()}))));
    // The old file is replaced only here, and a failed write also shows up here.
    return file.commit();
}

}  // namespace pomvale
