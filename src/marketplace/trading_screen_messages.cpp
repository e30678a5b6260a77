// Every message of the marketplace room, as the trading screen takes it.

#include <algorithm>

#include "catalog/name_colours.h"
#include "catalog/outfit_text.h"
#include "catalog/shop.h"
#include "marketplace/marketplace.h"
#include "marketplace/trading_screen.h"
#include "protocol/rooms/marketplace.h"
#include "shell/chat/name_color.h"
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

// Clamps before the cast, so a value outside int's range saturates instead of wrapping:
// 3,000,000,000 becomes 2,147,483,647.
int narrow(Integer value) {
    return static_cast<int>(std::clamp<Integer>(value, INT32_MIN, INT32_MAX));
}

bool blacklisted(std::string_view item) {
    return std::ranges::find(catalog::tradeBlacklist(), item) != catalog::tradeBlacklist().end();
}

// Tests the prefix only, and with case: empty text, a relative path or a scheme in capitals is
// refused.
bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

// Linear search over the marketplace ids; an empty result means that nobody with this id is
// listed. The position holds only until traders_ changes next, since the erase in userLeft moves
// every later record down by one.
std::optional<std::size_t> TradingScreen::getIdByMPID(std::int64_t mpid) const {
    const auto found = std::ranges::find(traders_, mpid, &TraderRecord::mp_id);
    if (found == traders_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - traders_.begin());
}

// For handlers that change a record in place. The pointer leads into traders_, so use it at once
// and don't keep it across traderJoined or userLeft, which add and erase records.
TraderRecord* TradingScreen::traderOf(std::int64_t mpid) {
    const auto index = getIdByMPID(mpid);
    return index ? &traders_[*index] : nullptr;
}

// Takes a position in traders_, not a marketplace id, and at() throws when the position is out of
// range. A colour that can't be parsed becomes kDanger before the paling, so the fallback is paled
// as well.
Color TradingScreen::getTraderColorById(std::size_t index) const {
    // The names stand on the chat's night panel: a dark skin colour is paled to be read there.
    return shell::paledForNight(
        Color::parse(catalog::nameColourOrRed(traders_.at(index).skin)).value_or(theme::kDanger));
}

void TradingScreen::showOnline() {
    // Records less two, as the room has always counted; never below nothing.
    const std::size_t online = traders_.size() > kUncountedRecords ? traders_.size() - kUncountedRecords : 0;
    // Sizes are unsigned: without the test above, one record less two would wrap to a huge number.
    // With it, one or two records show 0 and five show 3.
    online_txt.setText("ONLINE TRADERS " + std::to_string(online));
}

// Offers the message to one matcher after another, with no early exit. messages.emit stands last
// so that its listeners find the records and trade flags as the handlers above have left them.
void TradingScreen::handleMarketMessages(const Message& message) {
    // The counter shows the count from before this message.
    showOnline();

    wire::kJoinSuccess.match(message, [this](Integer ownId, const Text& list) { joinSuccess(ownId, list); });
    wire::kJoin.match(message, [this](Integer id, const Text& uid, const Text& name, const Text& skin, Integer level,
                                      Integer permissions, Integer prestige, const Text& outfit) {
        // The own arrival adds no record here; joinSuccess deals with an entry under the own name.
        if (uid == root.account.fbuid) return;
        // The offer starts with nothing but the id. With no item and no seller name,
        // updateOffersList passes over it until offerUpdate has filled in both.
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
        // Heard for later arrivals only, because joinSuccess calls traderJoined directly for those
        // already present.
        root.sounds.play("btnclick"_sound);
    });
    wire::kUserLeft.match(message, [this](Integer id) { userLeft(id); });
    wire::kChat.match(message, [this](Integer id, const Text& text) { publicChat(id, text); });
    wire::kPrivateChat.match(
        message, [this](Integer id, const Text& text, Integer addressee) { privateChat(id, text, addressee); });
    if (const auto offer = wire::readOfferUpdate(message); offer && offer->seller != myTraderID_)
        offerUpdate(offer->seller, offer->item, offer->bg);
    wire::kOfferClose.match(message, [this](Integer id) {
        TraderRecord* trader = traderOf(id);
        if (id == myTraderID_ || !trader) return;
        // Clearing the item is enough to withdraw the offer: updateOffersList skips records
        // without one, and the next offerUpdate writes the whole offer anew.
        trader->offer.item.clear();
        updateOffersList();
    });
    wire::kTradeBusy.match(message, [this](Integer id, protocol::Flag busy) {
        TraderRecord* trader = traderOf(id);
        if (id == myTraderID_ || !trader) return;
        // The flag goes into the record, so that the next rebuild of the list keeps it, and
        // straight to the list shown, which needs no rebuild for it.
        trader->offer.busy = busy;
        offers_w.setBusyOf(id, busy);
    });

    wire::kTrust.match(message, [this](Integer giver) {
        if (trader(giver) && deal.showTrustRec) deal.showTrustRec(giver);
    });
    wire::kPartnerFound.match(message, [this](Integer buyer) { partnerFound(buyer); });
    wire::kTradeOk.match(message, [this](Integer seller, const Text& item) { tradeOk(seller, item); });
    // Lowers the flag that selectedOffer raised; while it is up, choosing another offer does
    // nothing.
    wire::kTradeGtfo.match(message, [this](Integer) { isTrading_ = false; });
    wire::kCloseTrade.match(message, [this](Integer) { offerIsClosed(); });
    wire::kTradeReject.match(message, [this](Integer) { tradeRejected(); });
    wire::kTradeLocked.match(message, [this](Integer) { tradeLocked(); });
    wire::kTradeUnlocked.match(message, [this](Integer) { tradeUnLocked(); });
    wire::kTradeLeave.match(message, [this](Integer) { tradePartnerDisonnected(); });
    wire::kTradeItemUpdate.match(message, [this](Integer, Integer slot, const Text& item, Integer quantity) {
        // Slots count from 1 up to and including kSlots. The test comes before narrowing, on the
        // value as it was sent.
        if (slot < 1 || slot > trade_actions_1054::kSlots) return;
        offers_w.itemUpdate(narrow(slot), item, narrow(quantity));
    });
    wire::kTradeCoinsUpdate.match(message, [this](Integer, Integer coins) { offers_w.coinsUpdate(coins); });
    wire::kDoingTrade.match(message, [this](Integer) { doingTradeStarted(); });
    wire::kTradeSuccess.match(message, [this](Integer, Integer partner) { tradeSuccess(partner); });
    wire::kTradeFail.match(message, [this](Integer, Integer code) { tradeFail(code); });

    wire::kHasPet.match(message, [this](Integer id, const Text& name) {
        if (TraderRecord* trader = traderOf(id)) trader->petName = name;
    });
    wire::kPlayAudio.match(message, [this](const Text& address) { playAudio(address); });
    wire::kStopAudio.match(message, [this] { modSoundChannel.stop(); });
    wire::kSuspense.match(message, [this] { mp_.suspend(); });
    wire::kAlert.match(message, [this](const Text& text) { root.alert(text); });
    wire::kWrite.match(message, [this](const Text& markup) { writeChat(markup); });
    wire::kGiveItem.match(message, [this](const Text& item) {
        if (root.features.items.showItemReceived) root.features.items.showItemReceived(item);
    });
    if (const auto consent = wire::readConsent(message)) consentAsked(*consent);

    messages.emit(message);
}

// Keeps the records and the visible list in step, as userLeft does for departures. Both the member
// list and single arrivals come through here, so a team member who was already present earns the
// award too.
void TradingScreen::traderJoined(const TraderRecord& record) {
    traders_.push_back(record);
    traders_list.addPlayer(rowOf(record));
    if (record.skin == kTeamSkin) root.progress.addAchievement("heyteam");
}

void TradingScreen::joinSuccess(std::int64_t ownId, const std::string& list) {
    // Set before anything else, because updateOffersList and the offer handlers tell the own
    // record from the others by this id.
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
        // The own entry is recognised by name, and the account's stats replace the level, role and
        // prestige that the list gave. Without stats the list's values stand. The caps hold for
        // level and prestige here too, but not for the role.
        if (member.name == root.account.fbname && root.account.stats) {
            const auto& stats = *root.account.stats;
            record.level = std::min(stats.level, kLevelCap);
            record.mp_permissions = stats.role;
            record.prestige = std::min(stats.prestige, kPrestigeCap);
        }
        traderJoined(record);
    }
    // Once after the loop, so a long member list causes a single rebuild of the offers.
    updateOffersList();
}

void TradingScreen::userLeft(std::int64_t id) {
    const auto index = getIdByMPID(id);
    if (!index) return;
    traders_list.removePlayer(id);
    traders_.erase(traders_.begin() + static_cast<std::ptrdiff_t>(*index));
    // Only the current partner's departure touches the trade. A seller goes through
    // tradePartnerDisonnected, which forgets the partner but leaves the offer standing for the
    // next buyer.
    if (id == tradeStatus_.partner_mpid) {
        const bool consenting = deal.consentShown && deal.consentShown();
        if (tradeStatus_.iOffer || consenting)
            tradePartnerDisonnected();
        else
            offerIsClosed();
    }
    // Both displays are drawn after the erase: the leaver's offer drops out, and the counter,
    // already shown once for this message with the old count, is corrected.
    updateOffersList();
    showOnline();
}

void TradingScreen::offerUpdate(std::int64_t seller, const std::string& item, const std::string& bg) {
    TraderRecord* trader = traderOf(seller);
    // An unknown seller or a blacklisted item changes nothing, so an earlier offer by the same
    // trader stays listed.
    if (!trader || blacklisted(item)) return;
    // Replaces the whole offer, so a busy flag left from the previous one is lowered.
    trader->offer = {.item = item, .seller_name = trader->fb_name, .mp_id = seller, .bg = bg, .busy = false};
    updateOffersList();
}

void TradingScreen::playAudio(const std::string& address) {
    if (!isWebAddress(address)) return;
    // The music stops when the request is made, not when the download arrives.
    root.sounds.musicChannel().stop();
    root.client.http.fetch(*this, {.url = address}, [this](const HttpResponse& answer) {
        if (!answer.ok()) return;
        // The earlier clip plays on while the new one downloads and gives way only to a successful
        // answer.
        modSoundChannel.stop();
        modSoundChannel = root.sounds.playDownloaded(answer.body);
    });
}

void TradingScreen::consentAsked(const wire::Consent& consent) {
    const TraderRecord* partner = trader(consent.partner);
    if (!partner || !deal.openConsentWindow) return;
    ConsentTerms terms{.coinsGiven = consent.coinsGiven, .coinsGot = consent.coinsGot};
    for (const auto& [item, quantity] : consent.give) {
        // An empty slot is skipped together with its quantity, which keeps the two lists parallel:
        // slots ("", 0) and ("hat", 2) give one item, "hat", and one quantity, 2, both at index 0.
        if (item.empty()) continue;
        terms.giveItems.push_back(item);
        terms.giveQuantities.push_back(narrow(quantity));
    }
    for (const auto& [item, quantity] : consent.get) {
        if (item.empty()) continue;
        terms.getItems.push_back(item);
        terms.getQuantities.push_back(narrow(quantity));
    }
    deal.openConsentWindow(*partner, terms);
}

}  // namespace pomvale::marketplace
