#pragma once

#include <string>

#include "figure/figure.h"
#include "figure/item_picture.h"
#include "market/avatar.h"

// The auction stand: the auctioneer beside his desk, the easel with the item on sale, and the board above that tells
// the standing bid and its bidder, or the time until the next auction. The room runs the auctions; the stand shows.
namespace pomvale::market {

/// What the auctioneer does: away, walking off, walking on, showing the item; the room may name others.
enum class AuctioneerLabel { Gone, Leave, Enter, Show };

class AuctionStand : public Node {
public:
    explicit AuctionStand(Place place, Random& random);

    /// Waits for the next auction, counting down the seconds; the auctioneer walks off first when `leaving`.
    void await(long long seconds, bool leaving = false);
    void startAuction();
    void endAuction(long long seconds);
    void newItem(const std::string& item);
    /// A bid stands: its amount and bidder.
    void update(const std::string& bidder, long long amount);
    void sold();
    /// The auctioneer speaks, and plays the named animation if any; the bubble goes 3 s after the last word.
    void say(const std::string& text, const std::string& label = "");
    void play(std::string_view label);
    void hideBubble();

    /// The last two characters of "00" followed by the text: "7" is "07", "123" is "23".
    static std::string doubleDigit(const std::string& text);
    /// The auctioneer is there to be seen.
    bool present() const { return biddude.visible; }

    figure::Figure biddude{at("biddude")};
    Node bidscreen{at("bidscreen", -12, -104)};
    Shape screen_bg{bidscreen.at("screen_bg")};
    Text value_txt{bidscreen.at("value_txt", 0, -4), theme::kTagLabel.colored(theme::kCoin), ""};
    Text bidder_txt{bidscreen.at("bidder_txt", 0, 10), theme::kTinyPrint.colored(theme::kWhite), "",
                    TextBox{.width = 84}};
    figure::outfit_disp item_disp{at("item_disp", 35, -55), 28};
    SpeechBubble bubble{at("bubble", -44, -60)};

private:
    void tickAwait();

    long long await_secs = 0;
    Millis await_start{};
    Timer await_timer, hide_to, walk_;
};

}  // namespace pomvale::market
