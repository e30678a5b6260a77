/*
 * Runs a horse race table in rounds: bets are taken until enough players have joined, a countdown
 * runs, the race is drawn, shown and settled, and the next round opens. Stakes are holds in the
 * store under a deal named after the room and the round, with the horse written into the hold's
 * reason, so the bets can be rebuilt after a restart. The order of finish is drawn and saved
 * before anybody sees the race, and the steps sent to the screens only act it out. Settling
 * therefore needs nothing but the saved order and the holds.
 */
#include "server/rooms/market_race.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "server/backend.h"
#include "server/rooms/market_room.h"
#include "server/rooms/market_room_actions.h"
#include "server/store/bank.h"
#include "server/store/transfers.h"

namespace pomvale::server::market {
namespace {

using namespace protocol::market;
using protocol::Integer;
using protocol::Message;
using protocol::Number;

using transfers::Asset;

constexpr std::string_view kDealKind = "horserace";
/// The reason of a stake's hold, and so of its ledger row when it is lost; the horse follows.
constexpr std::string_view kStakeReason = "Horse race stake on horse ";
constexpr std::string_view kWinReason = "Horse race win";
/// The results wait for the last step to have played on the slowest screen.
constexpr Millis kSecond{1000};
constexpr Millis kResultsSlack{100};
constexpr Millis kResetAfter{5000};

/// One bettor's stake as its hold keeps it.
struct Stake {
    transfers::HoldId hold = 0;
    AccountId account = 0;
    Hundredths amount = 0;
    int horse = -1;
};

/// The horse of a stake's hold; -1 for a reason that names none.
int horseOf(std::string_view reason) {
    // What follows the prefix must be a whole number in range and nothing else. "Horse race stake
    // on horse 2" gives 2, while a trailing letter or a number of kHorses or more gives -1.
    if (!reason.starts_with(kStakeReason)) return -1;
    reason.remove_prefix(kStakeReason.size());
    int horse = -1;
    const auto [end, error] = std::from_chars(reason.data(), reason.data() + reason.size(), horse);
    return error == std::errc{} && end == reason.data() + reason.size() && horse >= 0 && horse < kHorses ? horse : -1;
}

/// The stakes of the round that are still held: those not yet paid.
std::vector<Stake> stakesOf(Transaction& tx, std::string_view round) {
    const std::optional<transfers::DealId> deal = transfers::findDeal(tx, kDealKind, round);
    // No deal means that nobody has bet in this round, which is an empty list and not an error.
    if (!deal) return {};
    std::vector<Stake> stakes;
    for (const transfers::Hold& hold : transfers::heldFor(tx, *deal)) {
        if (hold.asset == Asset::tradeCash())
            stakes.push_back({hold.id, hold.account, hold.amount, horseOf(hold.reason)});
    }
    return stakes;
}

// Indexed by the value of Phase and written into the saved state, so the order here must follow
// that of the enum.
constexpr std::array<std::string_view, 5> kPhaseNames{"betting", "countdown", "preparing", "running", "closing"};

// What the settling transaction hands to the room: the pots by horse, each bettor's own result,
// and the balances once everything has been paid.
struct Outcome {
    std::array<Hundredths, kHorses> pots{};
    std::map<AccountId, std::array<Hundredths, 3>> byAccount;  ///< horse, stake, payout
    std::map<AccountId, Hundredths> spendable;
};

}  // namespace

DrawnRace drawRace(const std::function<int(int, int)>& roll) {
    DrawnRace race{};
    std::iota(race.order.begin(), race.order.end(), 0);
    // Shuffles from the end: each place swaps with one at or before it, so with an even roll every
    // order is equally likely. Both bounds of the roll are included. The result lists horses by
    // place, the winner first.
    for (int i = kHorses - 1; i > 0; --i) std::swap(race.order[i], race.order[roll(0, i)]);

    // The step in which each place's horse reaches the lap, one after another and before the last two steps.
    std::array<int, kHorses> home{};
    home[0] = roll(kRaceSteps - 11, kRaceSteps - 8);
    // Each horse comes in at least one step after the one before, so there are no ties. With four
    // horses the last is at most 6 steps behind the first, and so home by step kRaceSteps - 2 at
    // the latest.
    for (int place = 1; place < kHorses; ++place) home[place] = home[place - 1] + roll(1, 2);

    // Indexed by horse, whereas home is indexed by place; race.order translates between the two.
    std::array<std::array<int, kRaceSteps>, kHorses> progress{};
    for (int place = 0; place < kHorses; ++place) {
        const int horse = race.order[place];
        std::vector<int> strides(home[place]);
        // Uneven strides make the horses seem to gain and fall back. They are only weights:
        // dividing by their total brings the horse to exactly the drawn distance, whatever their
        // sum.
        for (int& stride : strides) stride = roll(5, 15);
        const double total = std::accumulate(strides.begin(), strides.end(), 0.0);
        // Short of the line until its own step, so that the horses cross it in the drawn order.
        const int before = roll(kRaceLine - 60, kRaceLine);
        double sum = 0;
        for (int step = 0; step < kRaceSteps; ++step) {
            if (step < home[place]) {
                sum += strides[step];
                // With strides 5, 15 and 10 and a distance of 300, the total is 30 and the horse
                // is shown at 50, 200 and 300. In the step after that it is put on the lap and
                // stays there.
                progress[horse][step] = static_cast<int>(std::floor(before * sum / total));
            } else {
                progress[horse][step] = kRaceLap;
            }
        }
    }
    // Steps are parted by ";" and the horses within a step by ":", in order of their number and
    // not of their place. Two steps may read "10:12:9:11;20:25:18:22".
    for (int step = 0; step < kRaceSteps; ++step) {
        if (step) race.steps += ';';
        for (int horse = 0; horse < kHorses; ++horse) {
            if (horse) race.steps += ':';
            race.steps += std::to_string(progress[horse][step]);
        }
    }
    return race;
}

// The whole pot goes to the backers of the winner in proportion to their stakes. Bets of 100, 100
// and 101, the first two on the winner, make a pot of 301 with 200 backed: each backer gets 150
// after rounding down, and the hundredth left goes to the first, which gives 151, 150 and 0. Both
// lists must be of the same length.
std::vector<Hundredths> payouts(const std::vector<Hundredths>& bets, const std::vector<int>& horses, int winner) {
    Hundredths pot = 0, backed = 0;
    for (std::size_t i = 0; i < bets.size(); ++i) {
        pot += bets[i];
        if (horses[i] == winner) backed += bets[i];
    }
    std::vector<Hundredths> paid(bets.size(), 0);
    // With no backer, all get their stakes back. An empty round also ends here, so the sharing
    // below never divides by zero or looks for a winner that does not exist.
    if (backed == 0) {
        for (std::size_t i = 0; i < bets.size(); ++i) paid[i] = bets[i];
        return paid;
    }
    Hundredths given = 0;
    for (std::size_t i = 0; i < bets.size(); ++i) {
        if (horses[i] != winner) continue;
        // Worked out in long double, because the product of pot and bet could overflow an integer
        // although the share itself fits.
        paid[i] = static_cast<Hundredths>(std::floor(static_cast<long double>(pot) * bets[i] / backed));
        given += paid[i];
    }
    // What the floors left over goes a hundredth at a time to the backers, so that the whole pot is paid.
    for (std::size_t i = 0; given < pot; i = (i + 1) % bets.size()) {
        if (horses[i] != winner) continue;
        ++paid[i];
        ++given;
    }
    return paid;
}

RaceTable::RaceTable(MarketRoom& room, const nlohmann::json& saved, RaceTimings timings)
    : room_(room), timings_(timings) {
    if (saved.is_object()) {
        // The round number has to survive a restart, since it names the deal under which the
        // stakes are held. Null leaves the defaults, and an unknown phase counts as betting.
        round_ = saved.value("round", std::int64_t{1});
        const std::string phase = saved.value("phase", std::string(kPhaseNames[0]));
        const auto named = std::ranges::find(kPhaseNames, phase);
        phase_ = named == kPhaseNames.end() ? Phase::Betting : static_cast<Phase>(named - kPhaseNames.begin());
        const auto order = saved.find("order");
        // The entries are clamped to valid horses, as the first of them is used as the winner.
        if (order != saved.end() && order->is_array() && order->size() == kHorses)
            for (int i = 0; i < kHorses; ++i) order_[i] = std::clamp(order->at(i).get<int>(), 0, kHorses - 1);
    }

    if (phase_ == Phase::Preparing || phase_ == Phase::Running || phase_ == Phase::Closing) {
        // The race was drawn before the restart: it is paid as drawn, though nobody is left to watch it.
        settle(false);
        return;
    }
    // A countdown cut short by the restart is not resumed: the table goes back to betting, and the
    // full countdown starts again once the stakes are loaded, if there are enough.
    phase_ = Phase::Betting;
    room_.backend().store.transact([deal = deal()](Transaction& tx) { return stakesOf(tx, deal); },
                                   [this](std::vector<Stake> stakes) {
                                       for (const Stake& stake : stakes) {
                                           // A hold that names no horse is not listed as a bet.
                                           if (stake.horse >= 0) bets_[stake.account] = {stake.horse, stake.amount};
                                       }
                                       startCountdownIfFull();
                                   });
}

nlohmann::json RaceTable::saved() const {
    return {{"round", round_}, {"phase", kPhaseNames[static_cast<std::size_t>(phase_)]}, {"order", order_}};
}

std::string RaceTable::deal() const {
    return "race:" + room_.id() + "#" + std::to_string(round_);
}

// Counts accepted bets only; a stake still on its way to the store is in pending_ and not yet in
// the pot.
Message RaceTable::stats() const {
    Hundredths pot = 0;
    for (const auto& [account, bet] : bets_) pot += bet.stake;
    return kRaceStats(static_cast<Integer>(bets_.size()), toWire(pot));
}

void RaceTable::open(Member& member) {
    member.send(kRaceTableOpen());
    member.send(stats());
    room_.sendTradeCash(member);
}

void RaceTable::bet(Member& member, Integer horse, Number stake) {
    const AccountId account = member.player().id;
    const std::optional<Hundredths> amount = fromWire(stake);
    // Bets are taken during the countdown as well, so a round may end up with more than
    // kRaceBettors players.
    const bool open = phase_ == Phase::Betting || phase_ == Phase::Countdown;
    // One bet per account and round. pending_ covers the time until the store answers, when bets_
    // does not know of the stake yet; without it, a quick second click would hold a second stake.
    if (!open || horse < 0 || horse >= kHorses || !amount || *amount <= 0 || bets_.contains(account) ||
        pending_.contains(account)) {
        member.send(kRaceReset());
        return;
    }
    pending_.insert(account);
    const int memberId = member.id();
    // The horse is put into the reason of the hold, from which horseOf reads it back for settling
    // and after a restart.
    room_.backend().store.transact(
        [round = deal(), account, amount = *amount,
         reason = std::string(kStakeReason) + std::to_string(horse)](Transaction& tx) {
            const std::optional<transfers::DealId> found = transfers::findDeal(tx, kDealKind, round);
            const transfers::DealId deal = found ? *found : transfers::openDeal(tx, kDealKind, round);
            transfers::hold(tx, deal, account, Asset::tradeCash(), amount, reason);
            return bank::spendable(tx, account);
        },
        [this, account, memberId, bet = Bet{static_cast<int>(horse), *amount}](Hundredths left) {
            // Stakes reach the store before the race's settling does, so an accepted stake is always in the race
            // it was placed for.
            pending_.erase(account);
            // The player may have left in the meantime. The bet is entered all the same, since its
            // stake is already held.
            Member* member = room_.memberWithId(memberId);
            bets_[account] = bet;
            if (member) {
                member->send(kBetAccepted());
                member->send(kTradeCash(toWire(left)));
            }
            room_.toAll(stats());
            startCountdownIfFull();
        },
        [this, account, memberId](const Refusal&) {
            // Taken out again so that the player can try once more in this round.
            pending_.erase(account);
            if (Member* member = room_.memberWithId(memberId)) member->send(kRaceReset());
        });
}

void RaceTable::startCountdownIfFull() {
    // Called after each accepted bet; the test of the phase keeps bets made during the countdown
    // from starting it over.
    if (phase_ != Phase::Betting || std::ssize(bets_) < kRaceBettors) return;
    phase_ = Phase::Countdown;
    countdownEnds_ = room_.backend().clock.now() + kSecond * timings_.countdownSeconds;
    tick(timings_.countdownSeconds);
}

void RaceTable::tick(int secondsLeft) {
    if (secondsLeft == 0) {
        prepare();
        return;
    }
    room_.toAll(kRaceCountdown(secondsLeft));
    // Reckoned back from the fixed end and not from now, so that late ticks do not add up. With 10
    // seconds left, the tick for 9 is due 9 seconds before the end; one already overdue runs with
    // no delay.
    const Millis nextAt = countdownEnds_ - kSecond * (secondsLeft - 1);
    timer_ = room_.later(std::max(Millis{0}, nextAt - room_.backend().clock.now()),
                         [this, secondsLeft] { tick(secondsLeft - 1); });
}

void RaceTable::prepare() {
    // Closes the betting: bet accepts stakes only while betting or counting down.
    phase_ = Phase::Preparing;
    DrawnRace race = drawRace([this](int lowest, int highest) { return room_.dice(lowest, highest); });
    order_ = race.order;
    steps_ = std::move(race.steps);
    // Saved once the order is drawn and before the room is told, so that a restart from here on
    // pays this very race instead of drawing another. The steps are not saved, as a race is not
    // shown twice.
    room_.keepState();
    room_.toAll(kRacePreparing());
    timer_ = room_.later(timings_.preparing, [this] { run(); });
}

void RaceTable::run() {
    phase_ = Phase::Running;
    std::string order;
    // The places as horse numbers, the winner first, such as "2,0,3,1".
    for (const int horse : order_) order += (order.empty() ? "" : ",") + std::to_string(horse);
    watchers_.clear();
    // Remembers who was there at the start. A member who joins during the race has not seen it and
    // is sent no results.
    for (const auto& member : room_.members()) watchers_.insert(member->id());
    room_.toAll(kRaceRun(order, steps_));
    room_.keepState();
    // The starter's time plus the time of all steps, with a little slack, so that results do not
    // give the race away.
    timer_ = room_.later(Millis{kRaceStarterMillis + kRaceStepMillis * kRaceSteps} + kResultsSlack,
                         [this] { settle(true); });
}

void RaceTable::settle(bool tell) {
    phase_ = Phase::Closing;
    // The holds still open are the stakes not yet paid: settling twice finds none the second time.
    room_.backend().store.transact(
        [round = deal(), winner = order_[0]](Transaction& tx) {
            const std::vector<Stake> stakes = stakesOf(tx, round);
            std::vector<Hundredths> amounts;
            std::vector<int> horses;
            // Both lists follow the order of stakes, so the same index means the same bettor in
            // all of them and in paid.
            for (const Stake& stake : stakes) amounts.push_back(stake.amount), horses.push_back(stake.horse);
            const std::vector<Hundredths> paid = payouts(amounts, horses, winner);
            Outcome outcome;
            // Every stake is freed, then the losers' go to the winners: a hold cannot be given in parts.
            std::vector<std::pair<AccountId, Hundredths>> lost, won;
            for (std::size_t i = 0; i < stakes.size(); ++i) {
                const Stake& stake = stakes[i];
                if (stake.horse >= 0) outcome.pots[stake.horse] += stake.amount;
                outcome.byAccount[stake.account] = {stake.horse, stake.amount, paid[i]};
                transfers::release(tx, stake.hold);
                // Only the difference between stake and payout has to change hands, since the
                // stake itself is released to its owner.
                if (paid[i] < stake.amount) lost.emplace_back(stake.account, stake.amount - paid[i]);
                if (paid[i] > stake.amount) won.emplace_back(stake.account, paid[i] - stake.amount);
            }
            std::vector<transfers::Move> moves;
            std::size_t next = 0;
            // Walks both lists side by side and lets each loser pay winners until its debt is
            // gone. If A loses 300 while B is due 100 and C 200, this makes two moves, A to B for
            // 100 and A to C for 200. The debts and gains add up to the same, as payouts gives out
            // the whole pot.
            for (auto [from, owed] : lost) {
                while (owed > 0 && next < won.size()) {
                    const Hundredths part = std::min(owed, won[next].second);
                    moves.push_back({from, won[next].first, Asset::tradeCash(), part});
                    owed -= part;
                    if ((won[next].second -= part) == 0) ++next;
                }
            }
            // Nothing moves when no horse was bet against another, or when all were refunded. A
            // move comes from a stake, and a stake from the deal, so the deal is there to be
            // found.
            if (!moves.empty()) {
                transfers::move(tx, *transfers::findDeal(tx, kDealKind, round), moves, kWinReason);
            }
            // Read last, so that the balances include the released stakes and the winnings.
            for (const auto& [account, result] : outcome.byAccount)
                outcome.spendable[account] = bank::spendable(tx, account);
            return outcome;
        },
        [this, tell](Outcome outcome) {
            if (tell) {
                for (const auto& member : room_.members()) {
                    const auto result = outcome.byAccount.find(member->player().id);
                    if (!watchers_.contains(member->id()) || result == outcome.byAccount.end()) continue;
                    const auto& [horse, stake, payout] = result->second;
                    member->send(kRaceResults(toWire(outcome.pots[0]), toWire(outcome.pots[1]), toWire(outcome.pots[2]),
                                              toWire(outcome.pots[3]), horse, toWire(stake), toWire(payout)));
                    member->send(kTradeCash(toWire(outcome.spendable[member->player().id])));
                }
            }
            // After a restart no results are on a screen, so the next round opens without a pause.
            timer_ = room_.later(tell ? kResetAfter : Millis{0}, [this] { nextRound(); });
        });
}

void RaceTable::nextRound() {
    // Changes the name of the deal, so that new stakes are kept apart from those of the finished
    // race. It comes before keepState, or a restart would load the old round again.
    ++round_;
    phase_ = Phase::Betting;
    bets_.clear();
    watchers_.clear();
    steps_.clear();
    room_.keepState();
    room_.toAll(kRaceReset());
    room_.toAll(stats());
}

namespace {

RaceTable* tableFor(MarketRoom& room, const Visitor& visitor) {
    // Null if the room has no race table or the visitor is not near one, and the request is then
    // ignored.
    return room.race() && room.nearest(visitor, ObjectType::RaceTable) ? room.race() : nullptr;
}

void playRaceTable(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    kPlayRaceTable.match(message, [&] {
        if (RaceTable* table = tableFor(room, visitor)) table->open(member);
    });
}

void placeRaceBet(MarketRoom& room, Member& member, Visitor&, const Message& message) {
    // A bet may be placed from the window wherever its player has walked since.
    kPlaceRaceBet.match(message, [&](Integer horse, Number stake) {
        if (room.race()) room.race()->bet(member, horse, stake);
    });
}

}  // namespace

std::vector<MarketAction> raceActions() {
    return {{kPlayRaceTable.type, playRaceTable}, {kPlaceRaceBet.type, placeRaceBet}};
}

}  // namespace pomvale::server::market
