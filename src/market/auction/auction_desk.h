#pragma once

#include "market/auction/auction_stand.h"
#include "market/auction/bidding_window.h"
#include "market/room_machine.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::market {

class MarketScreen;

/// The auction of the room: the stand shows the room's auctions and the auctioneer's words, and the bidding window,
/// which opens at a press on the stand wherever the player is, sends the player's bids.
class AuctionDesk : public RoomMachine {
public:
    AuctionDesk(MarketScreen& screen, shell::GameRoot& root);

    void handle(const protocol::Message& message) override;
    void build(RoomView& room) override;
    /// The stand opens the bidding window at once; the room is asked only when it was closed.
    bool pressed(const catalog::market::RoomObject& object) override;
    void updateBalance(double balance) override;

    BiddingWindow biddingwindow{at("biddingwindow", 300, 450 + 60)};

private:
    /// False when the window is open already: then nothing is asked of the room.
    bool openBidding();
    void closeBiddingWindow();
    std::string bidderName(protocol::Integer id);

    MarketScreen& screen_;
    shell::GameRoot& root_;
    Ref<AuctionStand> bidspot_;
    /// The standing bid, which a new one must beat.
    long long bid_amount = 0;
    bool inbidding = false;
    /// The own bid stands.
    bool bidIsPlaced = false;
};

}  // namespace pomvale::market
