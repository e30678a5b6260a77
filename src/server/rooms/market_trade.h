#pragma once

#include <map>
#include <memory>

#include "protocol/rooms/market_trade.h"
#include "server/runtime/clock.h"
#include "server/store/transaction.h"

namespace pomvale::server::market {

class MarketRoom;
struct Visitor;

/// The face-to-face trades of one market room: the requests that wait for an answer and the trades under way. Each
/// trade message is taken only from a side of a live trade, in the step it belongs to; everything else is dropped.
/// The items move in one transaction once both sides have consented, checked again against the vaults there.
class TradeDesk {
public:
    explicit TradeDesk(MarketRoom& room) : room_(room) {}
    ~TradeDesk();

    /// Handles a trade message of the member; false if the message is not one of the trade's.
    bool handle(Visitor& sender, const protocol::Message& message);
    /// Ends what the member had under way, telling the other side.
    void left(int member);
    /// The partner of a member in a trade, for the chat that the two keep to themselves.
    std::optional<int> partnerOf(int member) const;

private:
    struct Trade;
    using TradePtr = std::shared_ptr<Trade>;

    void request(Visitor& asker, protocol::Integer asked);
    void cancel(int member);
    void accept(Visitor& accepter, protocol::Integer x, protocol::Integer y);
    void update(Trade& trade, int side, const protocol::Text& text);
    void checked(const TradePtr& trade, int side, std::uint64_t serial, const protocol::market::trade::Stacks& stacks,
                 bool owned);
    void lock(Trade& trade, int side);
    void unlock(Trade& trade, int side);
    void endConsent(Trade& trade);
    void consent(const TradePtr& trade, int side);
    void executed(const TradePtr& trade, bool committed);

    void toBoth(const Trade& trade, const protocol::Message& message) const;
    void send(int member, const protocol::Message& message) const;
    /// Closes the trade without a word, and frees both sides.
    void close(const Trade& trade);
    void cancelTrade(const Trade& trade);
    /// The trade the member is a side of, and which side; null for none.
    std::pair<Trade*, int> sideOf(int member) const;

    MarketRoom& room_;
    /// Asker to asked, while the asked has not answered.
    std::map<int, int> requests_;
    /// Both sides of each trade point to it.
    std::map<int, TradePtr> trades_;
    std::uint64_t nextDeal_ = 0;
};

}  // namespace pomvale::server::market
