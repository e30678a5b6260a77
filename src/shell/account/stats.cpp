/*
 * Turns the player's stored JSON object into typed fields and back. Both directions walk the same
 * key list, and the type of each field picks the `read` or `written` overload, so a key added to
 * the list is handled both ways. The object stays in the record as it was loaded, and saving
 * starts from its members, which is how keys outside the list survive.
 */
#include "shell/account/stats.h"

#include <nlohmann/json.hpp>

#include "catalog/outfit_text.h"

namespace pomvale::shell {
namespace {

/// Whether a record that lacks the key gets it with the next save, or only once it has a value.
enum class Stored { kAlways, kOnceSet };

/// The one list of keys, for reading and writing.
template <class AnyStats, class Visit>
void forEachKey(AnyStats& stats, Visit visit) {
    using enum Stored;
    // The same list serves a mutable record when reading and a const one when writing, which is
    // why the record's type is a template parameter.
    visit("fbname", stats.fbname, kAlways);
    visit("locale", stats.locale, kAlways);
    visit("last_played", stats.last_played, kAlways);
    visit("level", stats.level, kAlways);
    visit("xp", stats.xp, kAlways);
    visit("prestige", stats.prestige, kAlways);
    visit("achievements", stats.achievements, kAlways);
    visit("skin", stats.skin, kAlways);
    visit("bg", stats.bg, kOnceSet);
    visit("outfit", stats.outfit, kAlways);
    visit("news", stats.news, kAlways);
    // Here the key and the field differ in name, so a search for one does not find the other.
    visit("mp_permissions", stats.role, kAlways);
    visit("banned", stats.banned, kOnceSet);
    visit("ban_reason", stats.ban_reason, kOnceSet);
    visit("ban_date", stats.ban_date, kOnceSet);

    auto& run = stats.run;
    visit("highscore", run.highscore, kAlways);
    visit("highscore_jumps", run.highscore_jumps, kOnceSet);
    visit("hs_ts", run.hs_ts, kOnceSet);
    visit("combo_highscore", run.combo_highscore, kAlways);
    visit("cs_ts", run.cs_ts, kOnceSet);
    visit("fbbest", run.fbbest, kOnceSet);
    visit("rounds", run.rounds, kAlways);
    visit("progress_stats", run.progress_stats, kAlways);

    visit("mp_won", stats.multiplayer.mp_won, kAlways);
    visit("mp_lost", stats.multiplayer.mp_lost, kAlways);

    auto& items = stats.items;
    visit("borrows", items.borrows, kOnceSet);
    visit("scchips", items.scchips, kOnceSet);
    visit("sccs", items.sccs, kOnceSet);
    visit("rs_sel", items.rs_sel, kOnceSet);
    visit("summer23", items.summer23, kOnceSet);
    visit("iwd16", items.iwd16, kOnceSet);
    visit("rec_items", items.rec_items, kOnceSet);

    visit("deals_today", stats.market.deals_today, kAlways);
}

void read(const Json& json, std::string& text) {
    text = json.text();
}

// The field's present value is passed as the fallback, so a value of the wrong type leaves the
// default from the struct in place.
void read(const Json& json, double& number) {
    number = json.number(number);
}

void read(const Json& json, int& number) {
    number = json.integer(number);
}

void read(const Json& json, bool& flag) {
    flag = json.flag();
}

void read(const Json& json, std::vector<std::string>& texts) {
    texts = json.texts();
}

void read(const Json& json, catalog::Outfit& outfit) {
    outfit = outfitFromJson(json);
}

// The array has no names in it, only metres, jumps and kicks in this order, which has to match the
// order in `written`.
void read(const Json& json, LifetimeTotals& totals) {
    totals = {json.at(0).number(), json.at(1).number(), json.at(2).number()};
}

void read(const Json& json, std::vector<Borrow>& borrows) {
    for (const Json& pair : json.elements()) {
        // Each loan is stored as a pair of id and expiry. An entry that does not begin with a text
        // is skipped and the rest are still read.
        if (pair.at(0).isText()) borrows.push_back({pair.at(0).text(), pair.at(1).number()});
    }
}

// Serves the plain numbers, texts and flags. For the types below, the overloads that are not
// templates win.
template <class Plain>
Json written(const Plain& value) {
    return value;
}

Json written(const std::vector<std::string>& texts) {
    return Json::array({texts.begin(), texts.end()});
}

Json written(const catalog::Outfit& outfit) {
    return outfitToJson(outfit);
}

Json written(const LifetimeTotals& totals) {
    return Json::array({totals.all_meters, totals.all_jumps, totals.all_ninjakicks});
}

Json written(const std::vector<Borrow>& borrows) {
    std::vector<Json> pairs;
    for (const Borrow& borrow : borrows) pairs.push_back(Json::array({borrow.id, borrow.expiry}));
    return Json::array(pairs);
}

// An array is judged by its first element, anything else by its flag. The result matters only for
// a `kOnceSet` key that the loaded object lacks.
bool isSet(const Json& value) {
    return value.isArray() ? !value.at(0).isNull() : value.flag();
}

}  // namespace

Stats Stats::fromJson(const Json& stored) {
    Stats stats{.loaded = stored};
    forEachKey(stats, [&](const char* key, auto& field, Stored) {
        // A stored 0 or "" gives way to the default as well, which makes level 0 level 1.
        if (const Json value = stored[key]) read(value, field);
    });
    return stats;
}

Json Stats::toJson() const {
    // A known key that was loaded is appended a second time below, so this relies on the later
    // member winning in `Json::object`.
    std::vector<Json::Member> members = loaded.members();
    // This key has no field and is not in the list, so it gets its empty array here.
    if (!loaded["challenges"]) members.emplace_back("challenges", Json::array());
    forEachKey(*this, [&](const char* key, const auto& field, Stored when) {
        const Json value = written(field);
        // With `scchips` at 0 and no such key loaded, nothing is written. Once the key has been
        // loaded, say as 5, a drop to 0 is written too, as otherwise the 5 copied from `loaded`
        // would stay.
        if (when == Stored::kAlways || isSet(value) || loaded.has(key)) members.emplace_back(key, value);
    });
    return Json::object(members);
}

catalog::Outfit outfitFromJson(const Json& json) {
    return catalog::outfitOfJson(json.document());
}

Json outfitToJson(const catalog::Outfit& outfit) {
    return Json::fromDocument(catalog::jsonOf(outfit));
}

}  // namespace pomvale::shell
