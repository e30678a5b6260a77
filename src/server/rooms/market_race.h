#pragma once

#include <array>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "protocol/rooms/market_games.h"
#include "server/rooms/member.h"
#include "server/rooms/trade_cash.h"
#include "server/runtime/clock.h"

namespace pomvale::server::market {

class MarketRoom;
struct Visitor;

/// How long the table waits where the game leaves it to the room. The game's pace is the default.
struct RaceTimings {
    /// The seconds of the countdown that the fourth bet starts.
    int countdownSeconds = protocol::market::kRaceCountdownSeconds;
    /// From the drawn race to the start.
    Millis preparing{2000};
};

/// The horse-race table of a market room. Bettors stake TC on one of four horses; at four bettors a countdown starts,
/// the room draws the race, and when the horses are home the backers of the winner share the pot by stake, in one
/// transaction, whether they are still in the room or not. Each stake is a hold on the bettor's TC under the round's
/// deal, so the store, not this object, knows who bet: a round broken off by a restart is settled from its holds.
class RaceTable {
public:
    /// `saved` is what `saved()` last returned, or null.
    RaceTable(MarketRoom& room, const nlohmann::json& saved, RaceTimings timings = {});

    /// "prt": the table opens for the member.
    void open(Member& member);
    /// "pbet": one stake a player a round, while the round takes bets.
    void bet(Member& member, protocol::Integer horse, protocol::Number stake);

    nlohmann::json saved() const;

private:
    enum class Phase { Betting, Countdown, Preparing, Running, Closing };
    struct Bet {
        int horse = 0;
        Hundredths stake = 0;
    };

    std::string deal() const;
    protocol::Message stats() const;
    void tick(int secondsLeft);
    void prepare();
    void run();
    void settle(bool tell);
    void nextRound();
    void startCountdownIfFull();

    MarketRoom& room_;
    RaceTimings timings_;
    std::int64_t round_ = 1;
    Phase phase_ = Phase::Betting;
    std::map<AccountId, Bet> bets_;
    /// Bets on their way through the store, one a player.
    std::set<AccountId> pending_;
    std::array<int, protocol::market::kHorses> order_{};
    std::string steps_;
    /// The members who were shown this race, and so are told its outcome.
    std::set<std::int64_t> watchers_;
    /// When the countdown reaches nought. Each second is counted from it, so that late ticks do not add up.
    Millis countdownEnds_{0};
    Timer timer_;
};

/// Who wins and how the race is run: an order of the four horses and the steps that play it, each step the four
/// progresses in thousandths; never falling, crossing the line in that order, ending with two rows of a whole lap.
struct DrawnRace {
    std::array<int, protocol::market::kHorses> order;
    std::string steps;
};
DrawnRace drawRace(const std::function<int(int, int)>& roll);

/// What each of the bets gets back: with backers of the winner they share the pot by stake, every hundredth of it
/// paid; with none, every stake comes back.
std::vector<Hundredths> payouts(const std::vector<Hundredths>& stakes, const std::vector<int>& horses, int winner);

}  // namespace pomvale::server::market
