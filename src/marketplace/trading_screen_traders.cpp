// The traders present, as the trading screen keeps them from the room's messages, and the way each message goes on to
// the screen's parts.

#include <algorithm>

#include "catalog/outfit_text.h"
#include "marketplace/trading_screen.h"
#include "protocol/rooms/marketplace.h"
#include "shell/game_root.h"
#include "shell/social/profile_picture.h"

namespace pomvale::marketplace {
namespace {

namespace wire = protocol::marketplace;
using protocol::Integer;
using protocol::Message;
using protocol::Text;

/// A joiner sees the others' levels and prestiges no higher than these; later arrivals show as sent.
constexpr int kLevelCap = 30, kPrestigeCap = 5;
constexpr std::string_view kTeamSkin = "pomvaleteam";
/// The two records that the online counter leaves out.
constexpr std::size_t kUncountedRecords = 2;

// Saturates at int's limits: a level sent as 5,000,000,000 is kept as 2,147,483,647 and doesn't
// wrap to an unrelated number.
int narrow(Integer value) {
    return static_cast<int>(std::clamp<Integer>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

// Returns the first match, or nothing for an unknown id. Look the position up again after any
// arrival or departure.
std::optional<std::size_t> TradingScreen::getIdByMPID(std::int64_t mpid) const {
    const auto found = std::ranges::find(traders_, mpid, &TraderRecord::mp_id);
    if (found == traders_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - traders_.begin());
}

// Null means that the trader isn't present, which callers must test. The pointer leads into
// traders_ and must not outlive a change to it.
const TraderRecord* TradingScreen::trader(std::int64_t mpid) const {
    const auto index = getIdByMPID(mpid);
    return index ? &traders_[*index] : nullptr;
}

TraderRecord* TradingScreen::traderOf(std::int64_t mpid) {
    const auto index = getIdByMPID(mpid);
    return index ? &traders_[*index] : nullptr;
}

void TradingScreen::showOnline() {
    // Records less two, as the room has always counted; never below nothing.
    const std::size_t online = traders_.size() > kUncountedRecords ? traders_.size() - kUncountedRecords : 0;
    // The floor matters because sizes are unsigned: with a single record the plain subtraction
    // would wrap, while here it shows 0. Six records show 4.
    online_txt.setText("ONLINE TRADERS " + std::to_string(online));
}

// Updates the traders first and passes the message to the parts last, so a part that looks up a
// trader while handling a join already finds the new record.
void TradingScreen::handleMarketMessages(const Message& message) {
    // The counter shows the count from before this message.
    showOnline();

    wire::kJoinSuccess.match(message, [this](Integer ownId, const Text& list) { joinSuccess(ownId, list); });
    wire::kJoin.match(message, [this](Integer id, const Text& uid, const Text& name, const Text& skin, Integer level,
                                      Integer permissions, Integer prestige, const Text& outfit) {
        // Drops the echo of the own arrival, which would otherwise add a record for this account.
        if (uid == root.account.fbuid) return;
        // Level and prestige are narrowed but not capped here, and the offer holds only its id
        // until an item is posted.
        traderJoined({.fb_uid = uid,
                      .fb_pic = shell::picByUid(root, uid),
                      .fb_name = name,
                      .skin = skin,
                      .level = narrow(level),
                      .mp_permissions = narrow(permissions),
                      .outfit = catalog::decodeOutfit(outfit),
                      .mp_id = id,
                      .prestige = narrow(prestige),
                      .offer = {.mp_id = id}});
        root.sounds.play("btnclick"_sound);
    });
    wire::kUserLeft.match(message, [this](Integer id) { userLeft(id); });
    wire::kHasPet.match(message, [this](Integer id, const Text& name) {
        if (TraderRecord* trader = traderOf(id)) trader->petName = name;
    });

    // Each part gets every message, including those already dealt with above, in the order of
    // parts_.
    for (TradingPart* part : parts_) part->handle(message);
}

// The single way in for records, used by the member list and by later arrivals, so that traders_
// and the visible list gain the same trader together.
void TradingScreen::traderJoined(const TraderRecord& record) {
    traders_.push_back(record);
    traders_list.addPlayer(rowOf(record));
    if (record.skin == kTeamSkin) root.progress.addAchievement("heyteam");
}

void TradingScreen::joinSuccess(std::int64_t ownId, const std::string& list) {
    // Taken before the members are read; handleMarketMessages passes the same message to the parts
    // only after this returns, so they find the own id and all records in place.
    myTraderID_ = ownId;
    for (const wire::Trader& member : wire::readMemberList(list)) {
        TraderRecord record{.fb_uid = member.uid,
                            .fb_pic = shell::picByUid(root, member.uid),
                            .fb_name = member.name,
                            .skin = member.skin,
                            .level = std::min(narrow(member.level), kLevelCap),
                            .mp_permissions = narrow(member.permissions),
                            .outfit = catalog::decodeOutfit(member.outfit),
                            .mp_id = member.id,
                            .prestige = std::min(narrow(member.prestige), kPrestigeCap),
                            .offer = {.item = member.item,
                                      .seller_name = member.name,
                                      .mp_id = member.id,
                                      .bg = member.bg,
                                      .busy = member.busy}};
        // For the own name the account's stats outrank the list: a stats level of 42 is shown as
        // 30, and the role is taken uncapped. Without stats the list's values stay.
        if (member.name == root.account.fbname && root.account.stats) {
            const auto& stats = *root.account.stats;
            record.level = std::min(stats.level, kLevelCap);
            record.mp_permissions = stats.role;
            record.prestige = std::min(stats.prestige, kPrestigeCap);
        }
        traderJoined(record);
    }
}

void TradingScreen::userLeft(std::int64_t id) {
    const auto index = getIdByMPID(id);
    // An unknown id ends here, so the parts hear only of departures that removed a record.
    if (!index) return;
    traders_list.removePlayer(id);
    traders_.erase(traders_.begin() + static_cast<std::ptrdiff_t>(*index));
    // The record is already erased, so a part can't look the leaver up and has just the id to go
    // by. The parts hear of the departure here before they get the message itself.
    for (TradingPart* part : parts_) part->traderLeft(id);
    // Repeats the count drawn at the start of the message, which still included the leaver.
    showOnline();
}

}  // namespace pomvale::marketplace
