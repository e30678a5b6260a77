#include "shell/account/account_record.h"

#include <cmath>

#include "net/object_store.h"
#include "platform/core/calendar.h"
#include "protocol/names.h"

namespace pomvale::shell {
namespace {

double dayOf(double unixSeconds) {
    constexpr double kSecondsPerDay = 86400;
    return std::floor(unixSeconds / kSecondsPerDay);
}

}  // namespace

AccountRecord::AccountRecord(Scheduler& scheduler, net::ObjectStore& store, Alert alert)
    : scope_(scheduler), store_(store), alert_(std::move(alert)) {}

void AccountRecord::save() {
    if (stats) store_.saveMyPlayerObject(scope_, stats->toJson());
}

double AccountRecord::getUnixTimestamp() const {
    return static_cast<double>(std::chrono::floor<std::chrono::seconds>(scope_.scheduler().unixTime()).count());
}

void AccountRecord::accountLoaded(const Json& stored) {
    stats = Stats::fromJson(stored);
    first_join = !stored.has("fbname");
    initStats();
}

void AccountRecord::initStats() {
    const double now = getUnixTimestamp();
    if (dayOf(stats->last_played) != dayOf(now)) stats->market.deals_today = 0;
    stats->last_played = now;
    totals = stats->run.progress_stats.all_meters > 0 ? stats->run.progress_stats : LifetimeTotals{};
    if (stats->fbname != fbname) {
        stats->fbname = fbname;
        save();
    }
    firstjoin = stats->skin.empty();
}

void AccountRecord::newHighscore(double score, double jumps) {
    if (!stats) return;
    stats->run.highscore = score;
    stats->run.highscore_jumps = jumps;
    stats->run.hs_ts = timestampToDate(getUnixTimestamp());
    save();
    highscoreSet.emit(score);
}

void AccountRecord::banPlayer(const std::string& reason) {
    if (stats) {
        stats->banned = true;
        stats->ban_reason = reason;
        stats->ban_date = getUnixTimestamp();
        save();
        store_.deleteKey(scope_, protocol::kPublicStats, "fb" + fbuid);
    }
    banned.emit();
    alert_("ban reason: " + reason);
}

}  // namespace pomvale::shell
