// Face-to-face trade in the market room.

#include "server/rooms/market_trade.h"

#include <algorithm>
#include <limits>
#include <set>

#include "catalog/items.h"
#include "catalog/pickable.h"
#include "server/backend.h"
#include "server/rooms/market_room.h"
#include "server/store/transfers.h"
#include "server/store/vault.h"

namespace pomvale::server::market {
namespace {

using namespace protocol::market::trade;
using protocol::Integer;
using protocol::Message;
using protocol::Text;

/// A little beyond the game's own reach, for positions cut to whole units.
constexpr double kReachSlack = 4;
/// Ten stacks of the longest ids the vault holds fit well within this.
constexpr std::size_t kLongestStacksText = 2048;
constexpr std::string_view kLedgerReason = "Face-to-face trade";

Integer tradeIdOf(int side) {
    return side == 0 ? kAsker : kAccepter;
}

std::optional<int> memberIdOf(Integer value) {
    if (value < 1 || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

MapPoint feetOf(const Visitor& visitor) {
    const MapPoint at = visitor.position();
    return {at.x, at.y + catalog::market::kFeetHeight};
}

/// At most ten stacks of one to a hundred, each of a distinct item that the player could have chosen to put up.
bool isValidOffer(const Stacks& stacks) {
    if (stacks.size() > kMaxStacks) return false;
    std::set<std::string_view> items;
    return std::ranges::all_of(stacks, [&](const Stack& stack) {
        return stack.quantity >= 1 && stack.quantity <= kMaxQuantity && catalog::kindOf(stack.item) &&
               catalog::isPickable(stack.item) && items.insert(stack.item).second;
    });
}

/// Whether the account can spend every stack: what it owns less what is held for other deals.
bool canSpend(Transaction& tx, AccountId account, const Stacks& stacks) {
    return std::ranges::all_of(stacks, [&](const Stack& stack) {
        const std::int64_t free =
            vault::count(tx, account, stack.item) - transfers::held(tx, account, transfers::Asset::item(stack.item));
        return free >= stack.quantity;
    });
}

}  // namespace

/// A trade between two members: side 0 asked, side 1 accepted.
struct TradeDesk::Trade {
    enum class Step { Open, Consent, Executing, Done };

    struct Side {
        int member = 0;
        AccountId account = 0;
        bool present = true;
        Stacks stacks;
        bool locked = false;
        bool consented = false;
        /// Offers sent and offers whose check has come back; a lock waits for the checks.
        std::uint64_t sent = 0, checkedUpTo = 0;
        bool lockWanted = false;
    };

    std::array<Side, 2> sides;
    Step step = Step::Open;
    std::string subject;
    Timer consentEnds;
    Timer shake, free;
    bool closed = false;
};

TradeDesk::~TradeDesk() = default;

std::optional<int> TradeDesk::partnerOf(int member) const {
    const auto [trade, side] = sideOf(member);
    if (!trade || trade->step == Trade::Step::Done) return std::nullopt;
    return trade->sides[1 - side].member;
}

std::pair<TradeDesk::Trade*, int> TradeDesk::sideOf(int member) const {
    const auto found = trades_.find(member);
    if (found == trades_.end()) return {nullptr, 0};
    return {found->second.get(), found->second->sides[0].member == member ? 0 : 1};
}

void TradeDesk::send(int member, const Message& message) const {
    if (Member* to = room_.memberWithId(member)) to->send(message);
}

void TradeDesk::toBoth(const Trade& trade, const Message& message) const {
    for (const auto& side : trade.sides) {
        if (side.present) send(side.member, message);
    }
}

bool TradeDesk::handle(Visitor& sender, const Message& message) {
    const int id = sender.id();
    if (kRequest.match(message, [&](Integer asked) { request(sender, asked); })) return true;
    if (kCancel.read(message)) {
        cancel(id);
        return true;
    }
    if (kAccept.match(message, [&](Integer x, Integer y) { accept(sender, x, y); })) return true;

    const auto [trade, side] = sideOf(id);
    const auto tradeMessage = kUpdateItems.read(message) || kLock.read(message) || kUnlock.read(message) ||
                              kDecline.read(message) || kConsent.read(message);
    if (!tradeMessage) return false;
    // Trade steps come only from a side of a live trade; anybody else is not heard.
    if (!trade) return true;
    const TradePtr shared = trades_.at(id);
    kUpdateItems.match(message, [&](const Text& text) { update(*trade, side, text); });
    if (kLock.read(message)) lock(*trade, side);
    if (kUnlock.read(message)) unlock(*trade, side);
    if (kDecline.read(message) && trade->step == Trade::Step::Consent) endConsent(*trade);
    if (kConsent.read(message)) consent(shared, side);
    return true;
}

void TradeDesk::request(Visitor& asker, Integer askedValue) {
    const int id = asker.id();
    // A refusal would close the asker's trade on its screen, so one who is trading hears nothing.
    if (trades_.contains(id)) return;
    const auto refuse = [&] { send(id, kCancelled()); };
    const auto askedId = memberIdOf(askedValue);
    Visitor* asked = askedId ? room_.visitor(*askedId) : nullptr;
    if (!asked || asked == &asker || asker.activity != Activity::Free || asked->activity != Activity::Free) {
        refuse();
        return;
    }
    const auto& map = room_.map();
    if (map.inChillout(feetOf(asker)) || map.inChillout(feetOf(*asked)) ||
        !catalog::market::isReachable(map, feetOf(asker), feetOf(*asked), kAskReach + kReachSlack)) {
        refuse();
        return;
    }
    // The asked answers one request at a time, and not while it is asking somebody itself.
    const bool askedIsBusy = requests_.contains(*askedId) || std::ranges::any_of(requests_, [&](const auto& entry) {
                                 return entry.second == *askedId && entry.first != id;
                             });
    if (askedIsBusy) {
        refuse();
        return;
    }
    // A new request takes the place of one that still waits.
    if (const auto earlier = requests_.find(id); earlier != requests_.end() && earlier->second != *askedId)
        send(earlier->second, kCancelled());
    requests_[id] = *askedId;
    send(id, kRequestSent());
    send(*askedId, kRequested(id));
}

void TradeDesk::cancel(int member) {
    if (const auto [trade, side] = sideOf(member); trade) {
        // Once both have consented the trade runs to its end.
        if (trade->step != Trade::Step::Executing && trade->step != Trade::Step::Done) cancelTrade(*trade);
        return;
    }
    if (const auto asking = requests_.find(member); asking != requests_.end()) {
        const int asked = asking->second;
        requests_.erase(asking);
        send(member, kCancelled());
        send(asked, kCancelled());
        return;
    }
    const auto askedBy = std::ranges::find_if(requests_, [&](const auto& entry) { return entry.second == member; });
    if (askedBy == requests_.end()) return;  // the game echoes a cancel that it was told of
    const int asker = askedBy->first;
    requests_.erase(askedBy);
    send(asker, kCancelled());
    send(member, kCancelled());
}

void TradeDesk::accept(Visitor& accepter, Integer x, Integer y) {
    const int id = accepter.id();
    const auto asking = std::ranges::find_if(requests_, [&](const auto& entry) { return entry.second == id; });
    if (asking == requests_.end() || trades_.contains(id)) return;
    const int askerId = asking->first;
    requests_.erase(asking);
    Visitor* asker = room_.visitor(askerId);
    if (!asker || asker->activity != Activity::Free || accepter.activity != Activity::Free) {
        send(askerId, kCancelled());
        send(id, kCancelled());
        return;
    }
    // Requests that either of the two still has with others end here.
    for (auto entry = requests_.begin(); entry != requests_.end();) {
        const auto [from, to] = *entry;
        if (from != id && from != askerId && to != id && to != askerId) {
            ++entry;
            continue;
        }
        entry = requests_.erase(entry);
        for (const int other : {from, to}) {
            if (other != id && other != askerId) send(other, kCancelled());
        }
    }
    // The accepter stays where it says it stands only if that is on its part of the walk area.
    room_.moveTo(accepter, {static_cast<double>(x), static_cast<double>(y)});
    asker->record.posX = accepter.record.posX;
    asker->record.posY = accepter.record.posY;
    accepter.activity = asker->activity = Activity::Trading;

    auto trade = std::make_shared<Trade>();
    const auto accountOf = [&](int member) { return room_.memberWithId(member)->player().id; };
    trade->sides[0] = {.member = askerId, .account = accountOf(askerId)};
    trade->sides[1] = {.member = id, .account = accountOf(id)};
    trade->subject =
        room_.id() + ":" + std::to_string(++nextDeal_) + ":" + std::to_string(room_.backend().clock.unixTime());
    trades_[askerId] = trade;
    trades_[id] = trade;
    room_.toAll(kEstablished(id, askerId, accepter.record.posX, accepter.record.posY));
}

void TradeDesk::update(Trade& trade, int side, const Text& text) {
    if (trade.step != Trade::Step::Open && trade.step != Trade::Step::Consent) return;
    Stacks stacks = text.size() > kLongestStacksText ? Stacks{} : decodeStacks(text);
    if (text.size() > kLongestStacksText || !isValidOffer(stacks)) {
        send(trade.sides[side].member, kFailed(Text(kInvalidItems)));
        cancelTrade(trade);
        return;
    }
    // A changed offer is no longer the one that was locked.
    if (trade.step == Trade::Step::Consent) endConsent(trade);
    if (trade.sides[side].locked) unlock(trade, side);

    Trade::Side& own = trade.sides[side];
    const std::uint64_t serial = ++own.sent;
    const TradePtr shared = trades_.at(own.member);
    room_.backend().store.transact(
        [account = own.account, stacks](Transaction& tx) { return canSpend(tx, account, stacks); },
        [this, weak = std::weak_ptr<Trade>(shared), side, serial, stacks](bool owned) {
            if (const TradePtr alive = weak.lock()) checked(alive, side, serial, stacks, owned);
        },
        [this, weak = std::weak_ptr<Trade>(shared), side, serial, stacks](const Refusal&) {
            if (const TradePtr alive = weak.lock()) checked(alive, side, serial, stacks, false);
        });
}

void TradeDesk::checked(const TradePtr& trade, int side, std::uint64_t serial, const Stacks& stacks, bool owned) {
    if (trade->closed || trade->step == Trade::Step::Executing || trade->step == Trade::Step::Done) return;
    Trade::Side& own = trade->sides[side];
    own.checkedUpTo = serial;
    if (!owned) {
        send(own.member, kFailed(Text(kInvalidItems)));
        cancelTrade(*trade);
        return;
    }
    own.stacks = stacks;
    toBoth(*trade, kItemsOf(tradeIdOf(side), encodeStacks(stacks)));
    if (own.checkedUpTo == own.sent && std::exchange(own.lockWanted, false)) lock(*trade, side);
}

void TradeDesk::lock(Trade& trade, int side) {
    Trade::Side& own = trade.sides[side];
    if (trade.step != Trade::Step::Open || own.locked) return;
    if (own.checkedUpTo != own.sent) {
        own.lockWanted = true;  // the lock is of the offer as the player last sent it
        return;
    }
    own.locked = true;
    toBoth(trade, kLocked(tradeIdOf(side)));
    const auto& [asker, accepter] = trade.sides;
    if (!asker.locked || !accepter.locked || asker.stacks.empty() || accepter.stacks.empty()) return;
    trade.step = Trade::Step::Consent;
    toBoth(trade, kAskConsent());
    trade.consentEnds = room_.later(std::chrono::seconds(kConsentSeconds), [this, &trade] { endConsent(trade); });
}

void TradeDesk::unlock(Trade& trade, int side) {
    Trade::Side& own = trade.sides[side];
    own.lockWanted = false;
    if (trade.step == Trade::Step::Consent) {
        endConsent(trade);
        return;
    }
    if (trade.step != Trade::Step::Open || !own.locked) return;
    own.locked = false;
    toBoth(trade, kUnlocked(tradeIdOf(side)));
}

void TradeDesk::endConsent(Trade& trade) {
    if (trade.step != Trade::Step::Consent) return;
    trade.step = Trade::Step::Open;
    trade.consentEnds.cancel();
    toBoth(trade, kNoConsent());
    for (int side = 0; side < 2; ++side) {
        trade.sides[side].locked = trade.sides[side].consented = false;
        toBoth(trade, kUnlocked(tradeIdOf(side)));
    }
}

void TradeDesk::consent(const TradePtr& trade, int side) {
    if (trade->step != Trade::Step::Consent) return;
    trade->sides[side].consented = true;
    if (!trade->sides[0].consented || !trade->sides[1].consented) return;
    trade->step = Trade::Step::Executing;
    trade->consentEnds.cancel();
    std::vector<transfers::Move> moves;
    for (int from = 0; from < 2; ++from) {
        for (const Stack& stack : trade->sides[from].stacks)
            moves.push_back({.from = trade->sides[from].account,
                             .to = trade->sides[1 - from].account,
                             .asset = transfers::Asset::item(stack.item),
                             .amount = stack.quantity});
    }
    // The vaults decide here, whatever the checks of the offers found: an item held for another deal, deposited or
    // sold since then makes the whole trade fail.
    room_.backend().store.transact(
        [moves, subject = trade->subject](Transaction& tx) {
            transfers::move(tx, transfers::openDeal(tx, "trade", subject), moves, kLedgerReason);
            return true;
        },
        [this, weak = std::weak_ptr<Trade>(trade)](bool) {
            if (const TradePtr alive = weak.lock()) executed(alive, true);
        },
        [this, weak = std::weak_ptr<Trade>(trade)](const Refusal&) {
            if (const TradePtr alive = weak.lock()) executed(alive, false);
        });
}

void TradeDesk::executed(const TradePtr& trade, bool committed) {
    const bool bothHere = trade->sides[0].present && trade->sides[1].present;
    if (!committed) {
        toBoth(*trade, kFailed(Text(kTradeFailed)));
        if (!bothHere) {
            cancelTrade(*trade);
            return;
        }
        trade->step = Trade::Step::Open;
        for (int side = 0; side < 2; ++side) {
            trade->sides[side].locked = trade->sides[side].consented = false;
            toBoth(*trade, kUnlocked(tradeIdOf(side)));
        }
        return;
    }
    trade->step = Trade::Step::Done;
    for (const Message& step : {kExecute(), kTakeItems(kAsker), kTakeItems(kAccepter), kSwitch(), kGiveItems(kAsker),
                                kGiveItems(kAccepter), kSucceeded()})
        toBoth(*trade, step);
    for (auto& side : trade->sides) {
        if (Visitor* visitor = room_.visitor(side.member); visitor && side.present) visitor->activity = Activity::Busy;
    }
    const Trade& done = *trade;
    trade->shake = room_.later(std::chrono::milliseconds(kShakeDelayMs),
                               [this, &done] { room_.toAll(kShake(done.sides[0].member, done.sides[1].member)); });
    trade->free = room_.later(std::chrono::milliseconds(kBusyAfterMs), [this, &done] { close(done); });
}

void TradeDesk::cancelTrade(const Trade& trade) {
    toBoth(trade, kCancelled());
    close(trade);
}

void TradeDesk::close(const Trade& trade) {
    // Erasing the trade may destroy it, so what is needed is copied first.
    const auto sides = trade.sides;
    const TradePtr keep = trades_.at(sides[0].member);
    keep->closed = true;
    for (const auto& side : sides) {
        trades_.erase(side.member);
        if (Visitor* visitor = room_.visitor(side.member); visitor && side.present) visitor->activity = Activity::Free;
    }
}

void TradeDesk::left(int member) {
    if (const auto asking = requests_.find(member); asking != requests_.end()) {
        send(asking->second, kCancelled());
        requests_.erase(asking);
    }
    for (auto entry = requests_.begin(); entry != requests_.end();) {
        if (entry->second != member) {
            ++entry;
            continue;
        }
        send(entry->first, kCancelled());
        entry = requests_.erase(entry);
    }
    const auto [trade, side] = sideOf(member);
    if (!trade) return;
    trade->sides[side].present = false;
    switch (trade->step) {
        // The transaction under way decides, and the other side hears how it went.
        case Trade::Step::Executing: break;
        // A committed trade stands; the timers free the other side.
        case Trade::Step::Done: break;
        default: cancelTrade(*trade);
    }
}

}  // namespace pomvale::server::market
