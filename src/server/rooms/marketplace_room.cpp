/*
 * Keeps one `Trader` for each member from join to leave, and turns the member's messages into
 * offers, chat lines and trust notices. A message goes to the trade steps first, and only what
 * they do not claim is tried here. Questions to the store are answered in callbacks, which look
 * the traders up again by id because a member may have left meanwhile. The seller's state, shared
 * with the trade steps, decides whether an offer may be changed. The room type at the end gives
 * its rooms one common news watcher.
 */
#include "server/rooms/marketplace_room.h"

#include <algorithm>
#include <limits>

#include "catalog/items.h"
#include "catalog/outfit_text.h"
#include "protocol/permission.h"
#include "protocol/rooms/lobby.h"
#include "server/backend.h"
#include "server/rooms/admission.h"
#include "server/rooms/marketplace_items.h"
#include "server/rooms/room_directory.h"
#include "server/rooms/staff_commands.h"
#include "server/store/pets.h"
#include "server/store/transfers.h"
#include "server/store/trust_points.h"
#include "server/store/vault.h"

namespace pomvale::server {
namespace marketplace {
namespace {

using namespace protocol::marketplace;
using protocol::Integer;
using protocol::Message;
using protocol::Text;

/// Far below the game's own throttle of five seconds, so that a slow network costs no honest line.
constexpr Millis kLeastChatGap{200};

// Runs while the room is being constructed, so an id that cannot be read refuses before there is a
// room.
bool isPlusRoom(const RoomSetup& setup) {
    const auto name = readRoomId(setup.id);
    if (!name) throw Refusal("Room not found", "Room not found");
    return name->plus;
}

// Unfit text becomes empty instead of refusing the join: a bad stored value costs the member only
// that detail.
Text recordSafe(Text text) {
    return isRecordSafe(text) ? text : Text{};
}

/// A stored id of the given kind, or "" for anything else that a game may have saved there.
Text ofKind(const Text& id, catalog::ItemKind kind) {
    return catalog::kindOf(id) == kind ? recordSafe(id) : Text{};
}

// Each slot is checked on its own before encoding, so one unfit id empties its slot and leaves the
// rest of the outfit.
Text outfitOf(const PlayerRecord& stored) {
    catalog::Outfit outfit = stored.outfit();
    for (const catalog::Slot slot : catalog::kSlots) outfit[slot] = recordSafe(outfit[slot]);
    return catalog::encodeOutfit(outfit);
}

/// A staff member's `say`, as a line of the chat.
Message staffLine(const std::string& text) {
    return kWrite("<font color='#FFCB2E'>Admin MSG: " + text + "</font>");
}

// Letters are compared as unsigned bytes. As signed ones, the bytes of UTF-8 letters beyond ASCII
// would be negative and count as control characters.
bool isChatText(std::string_view text) {
    return isChatLength(text) && std::ranges::none_of(text, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace

// Does not stop at the first match: an account with seats in several marketplaces hears the
// message in each.
bool tellTrader(const RoomDirectory& rooms, AccountId account, const Message& message) {
    bool told = false;
    rooms.eachOfType(kRoomType, [&](const Room& room) {
        for (const auto& member : room.members()) {
            if (member->player().id != account) continue;
            member->send(message);
            told = true;
        }
    });
    return told;
}

MarketplaceRoom::MarketplaceRoom(const RoomSetup& setup, std::shared_ptr<ItemNews> news)
    : Room(setup), plus_(isPlusRoom(setup)), news_(std::move(news)) {}

Trader* MarketplaceRoom::trader(Integer id) {
    // The range is checked before the cast, since a number too large for an int would be cut down
    // to some other id: 4294967297 would become 1.
    if (id < 1 || id > std::numeric_limits<int>::max()) return nullptr;
    const auto found = traders_.find(static_cast<int>(id));
    return found == traders_.end() ? nullptr : &found->second;
}

// A member who has left is passed over silently, so callers need not check for that first.
void MarketplaceRoom::send(int member, const Message& message) const {
    if (Member* to = memberWithId(member)) to->send(message);
}

// The order decides which reason is heard. The pass lifts the crowding and daily limits, but not
// the capacity, which holds for everybody.
void MarketplaceRoom::admit(const Applicant& applicant) {
    refuseIfBanned(applicant);
    const bool hasPass = applicant.owns(kTradingPass);
    if (plus_ && !hasPass) throw Refusal("Pass needed", std::string(kNeedPassPlus));
    if (members().size() >= kCapacity) throw Refusal("Room full", std::string(kRoomFullText));
    if (!hasPass && members().size() >= kPassMembers) throw Refusal("Pass needed", std::string(kNeedPassCrowded));
    if (!hasPass && applicant.marketplaceDeals >= kDealsPerDay)
        throw Refusal("Pass needed", std::string(kNeedPassDeals));
    // Two seats of one login would list one trader twice.
    if (memberNamed(applicant.player.name))
        throw Refusal("Already joined", std::string(protocol::lobby::kAlreadyInLobby));
}

void MarketplaceRoom::onJoin(Member& member, const Applicant& applicant) {
    const PlayerRecord& stored = applicant.record;
    // The first member starts the watch, or shares the one that another marketplace already holds;
    // later joins get the same hold again.
    watchingNews_ = news_->watch(backend());
    // Who the member is comes from the login; what the game put in the join data is not read.
    Trader& joiner = traders_[member.id()] = Trader{
        .record = {.uid = member.player().userId(),
                   .name = member.player().name,
                   .skin = ofKind(stored.text("skin"), catalog::ItemKind::Skin),
                   .level = stored.integer("level", 1),
                   .permissions = stored.permission(),
                   .prestige = stored.integer("prestige"),
                   .id = member.id(),
                   .outfit = outfitOf(stored),
                   .bg = ofKind(stored.text("bg"), catalog::ItemKind::Background)},
        .account = member.player().id,
        .hasPass = applicant.owns(kTradingPass),
        .dealsToday = applicant.marketplaceDeals,
        .day = utcDay(backend().clock.unixTime()),
    };

    // The joiner is already in `traders_`, so the list sent here includes its own entry.
    std::vector<protocol::marketplace::Trader> listed;
    for (const auto& [id, trader] : traders_) listed.push_back(trader.record);
    member.send(kJoinSuccess(member.id(), memberList(listed)));
    const auto& r = joiner.record;
    broadcast(kJoin(r.id, r.uid, r.name, r.skin, r.level, r.permissions, r.prestige, r.outfit), &member);
    // Pets are told in messages of their own. The joiner's is not known yet: the store is asked
    // for it below, and everybody hears it once it is found.
    for (const auto& [id, trader] : traders_) {
        if (trader.pet) member.send(kHasPet(id, *trader.pet));
    }
    member.transact([account = joiner.account](Transaction& tx) { return pets::nameOf(tx, account); },
                    [this, id = member.id()](const std::optional<std::string>& pet) {
                        Trader* owner = trader(id);
                        // No pet, or an owner who left before the answer, ends it here. A refusal
                        // by the store is ignored too, so the join stands either way.
                        if (!owner || !pet) return;
                        owner->pet = *pet;
                        broadcast(kHasPet(id, *pet));
                    },
                    [](const Refusal&) {});
}

void MarketplaceRoom::onMessage(Member& sender, const Message& message) {
    Trader* own = trader(sender.id());
    // A trade message counts as handled even when its step was not allowed, so it is never tried
    // as an offer or a chat line.
    if (!own || handleTrade(*own, message)) return;
    kPostOffer.match(message, [&](const Text& item) { postOffer(*own, item); });
    if (kCloseOffer.read(message)) closeOffer(*own);
    kSendChat.match(message, [&](const Text& text) { publicChat(*own, text); });
    kSendPrivateChat.match(message, [&](Integer to, const Text& text) { privateChat(*own, to, text); });
    kSendTrust.match(message, [&](Integer to) { announceTrust(*own, to); });
    kAdminCommand.match(message, [&](const Text& command) {
        // Uses the permissions read from the stored record at the join. A command from anybody
        // else is dropped without an answer.
        if (protocol::permission::isStaff(own->record.permissions)) runStaffCommand(sender, command, staffLine);
    });
}

void MarketplaceRoom::onLeave(Member& member) {
    // Must come before the erase, because ending a trade looks up the seller's entry in
    // `traders_`.
    leaveTrades(member.id());
    if (traders_.erase(member.id())) broadcast(kUserLeft(member.id()));
    // Gives up only this room's hold; looking goes on while another marketplace has one.
    if (traders_.empty()) watchingNews_.reset();
}

void MarketplaceRoom::postOffer(Trader& seller, const Text& item) {
    // An offer in a trade stays what the buyer answered; a buyer trades one thing at a time.
    if (seller.offer != SellerState::None && seller.offer != SellerState::Posted) return;
    if (buying_.contains(seller.id()) || !isTradeable(item)) return;
    if (seller.atDealLimit(backend().clock.unixTime())) return send(seller.id(), kAlert(Text(kMaxDealsText)));
    // The number marks this request. If two posts follow each other quickly as 1 and 2, the answer
    // for 1 finds the counter at 2 and is dropped, whichever answer comes first.
    const std::uint64_t post = ++seller.posts;
    backend().store.transact(
        [account = seller.account, item](Transaction& tx) { return freeToGive(tx, account, item) >= 1; },
        [this, id = seller.id(), post, item](bool owned) { posted(id, post, item, owned); }, [](const Refusal&) {});
}

void MarketplaceRoom::posted(int sellerId, std::uint64_t post, const Text& item, bool owned) {
    Trader* seller = trader(sellerId);
    if (!seller || !owned || post != seller->posts) return;
    // The state is checked again because a buyer may have taken the old offer while the store was
    // asked. Replacing the item now would list something other than what is being traded.
    if (seller->offer != SellerState::None && seller->offer != SellerState::Posted) return;
    seller->offer = SellerState::Posted;
    seller->record.item = item;
    seller->record.busy = false;
    broadcast(kOfferUpdate(sellerId, item, seller->record.bg));
}

void MarketplaceRoom::closeOffer(Trader& seller) {
    ++seller.posts;  // a post still being checked does not come back
    // `tradeOf` also finds a trade in which this member buys. That one is left alone; only a trade
    // over the member's own offer ends here. The local pointer keeps the trade alive past
    // `removeTrade`.
    if (const auto trade = tradeOf(seller.id()); trade && trade->seller == seller.id()) {
        // The store is already deciding, so the offer stays until `executed` drops it.
        if (trade->executing) return;
        // Both sides have been asked for consent by now, so both hear a failure; `failAfterAccept`
        // also drops the offer.
        if (seller.offer == SellerState::Consenting) return failAfterAccept(*trade, kFailCancelled);
        // The seller closed the offer as a buyer took it: each hears that the other has gone.
        send(trade->buyer, kCloseTrade(seller.id()));
        send(seller.id(), kTradeLeave(trade->buyer));
        removeTrade(*trade);
    }
    if (seller.offer != SellerState::None) dropOffer(seller);
}

// Clears the listing only. A trade over the offer is not touched, so callers that have one must
// remove it themselves.
void MarketplaceRoom::dropOffer(Trader& seller) {
    seller.offer = SellerState::None;
    seller.record.item.clear();
    seller.record.busy = false;
    broadcast(kOfferClose(seller.id()));
}

void MarketplaceRoom::publicChat(Trader& sender, const Text& text) {
    const Millis now = backend().clock.now();
    if (!isChatText(text) || !protocol::lobby::mayWrite(sender.record.permissions, text) || now < sender.chatOpensAt)
        return;
    // Public and private lines share this gate, and only an accepted line moves it. After a line
    // at 1000 ms it opens at 1200; a line at 1150 is dropped without lengthening the wait.
    sender.chatOpensAt = now + kLeastChatGap;
    broadcast(kChat(sender.id(), text));
}

// Works only between the two sides of a running trade, and not while the store decides on it. The
// sender gets its own line back as well.
void MarketplaceRoom::privateChat(Trader& sender, Integer addressee, const Text& text) {
    const auto trade = tradeOf(sender.id());
    if (!trade || trade->executing) return;
    const int partner = trade->seller == sender.id() ? trade->buyer : trade->seller;
    const Millis now = backend().clock.now();
    if (addressee != partner || !isChatText(text) || !protocol::lobby::mayWrite(sender.record.permissions, text) ||
        now < sender.chatOpensAt)
        return;
    sender.chatOpensAt = now + kLeastChatGap;
    const Message line = kPrivateChat(sender.id(), text, partner);
    send(sender.id(), line);
    send(partner, line);
}

void MarketplaceRoom::announceTrust(Trader& giver, Integer recipientId) {
    const Trader* recipient = trader(recipientId);
    if (!recipient || recipient == &giver) return;
    // Only a point that the web service has recorded is told, once.
    backend().store.transact([from = giver.account, to = recipient->account](
                                 Transaction& tx) { return trust_points::takeUntold(tx, from, to); },
                             [this, from = giver.id(), to = recipient->id()](bool given) {
                                 // Either one may have left while the store was asked, so both are
                                 // looked up again by id.
                                 if (given && trader(from) && trader(to)) send(to, kTrust(from));
                             },
                             [](const Refusal&) {});
}

}  // namespace marketplace

RoomType marketplaceRoomType() {
    // Static because the views in `residentIds` point into these strings and must outlive this
    // call.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        for (const bool plus : {false, true}) {
            for (const std::string_view sector : protocol::marketplace::kSectors)
                all.push_back(protocol::marketplace::roomId(sector, plus));
        }
        return all;
    }();
    std::vector<std::string_view> residentIds(ids.begin(), ids.end());
    // One for the server's marketplaces together.
    auto news = std::make_shared<marketplace::ItemNews>();
    // The sectors of the room list stand open all the time, so that it can show how many trade in each.
    return {.name = protocol::marketplace::kRoomType,
            .make = [news](const RoomSetup& setup) -> std::unique_ptr<Room> {
                // The factory keeps `news`, so every room it makes shares the same watcher and its
                // single beat.
                return std::make_unique<marketplace::MarketplaceRoom>(setup, news);
            },
            .idPrefixes = {protocol::marketplace::kRoomPrefix, protocol::marketplace::kPlusRoomPrefix},
            .carriesFriendRequests = true,
            .resident = true,
            .residentIds = residentIds};
}

}  // namespace pomvale::server
