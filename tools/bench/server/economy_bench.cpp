// What one account can take from the server in an hour, by every channel of coins at once, against what honest play
// takes at its best pace. The hour passes on the server's manual clock, so the figure is the rules', not the machine's.

#include <benchmark/benchmark.h>

#include <map>
#include <nlohmann/json.hpp>

#include "catalog/awards.h"
#include "catalog/super_slots.h"
#include "protocol/rooms/core.h"
#include "server/harness/client.h"
#include "server/harness/temp_folder.h"
#include "server/operator.h"
#include "server/server.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace protocol::core;
using namespace std::chrono_literals;

/// A spin's length: the quickest that anybody may spin the super slots.
constexpr std::chrono::milliseconds kTick{catalog::super_slots::kSpinMillis};
constexpr auto kHour = std::chrono::hours(1);
constexpr Integer kTopBet = 25;

/// The channel that a ledger row's reason belongs to.
std::string channelOf(const std::string& reason) {
    if (reason.starts_with("Ach:")) return "awards";
    if (reason.starts_with("SS ")) return "super_slots";
    if (reason.starts_with("CH ")) return "challenges";
    if (reason == "SPR") return "runs";
    if (reason == "sellXP") return "sell_xp";
    return "other";
}

std::map<std::string, std::int64_t> coinsByChannel(Operator& op, const std::string& name) {
    std::map<std::string, std::int64_t> coins;
    const nlohmann::json dump = op.dump(name);
    for (const auto& row : dump["ledger"]) {
        if (row["reason"] != "operator") coins[channelOf(row["reason"])] += row["coins"].get<std::int64_t>();
    }
    return coins;
}

struct Player {
    Client client;
    Channel home;

    void addCoins(Integer amount, const std::string& reason) {
        client.send(home, kAddCoins(amount, reason));
        client.take(home);
    }
    /// The reels of a ticket for the top bet, if one was issued.
    std::optional<catalog::super_slots::Spin> spin() {
        client.send(home, kSuperSlotsSpin(kTopBet));
        for (const Message& message : client.take(home)) {
            if (const auto seed = kSuperSlotsTicket.read(message))
                return catalog::super_slots::reelsOf(static_cast<std::uint64_t>(std::get<0>(*seed)));
        }
        return std::nullopt;
    }
};

}  // namespace

/// Goal: no channel pays the hostile account more than honest play at its best pace. The hostile one asks every
/// channel at once, every 3.3 s for an hour: a run's coins with no proof, every award, a forged record's XP sold,
/// challenge coins with no challenge, super slots wins with no spin and a spin of the top bet whose losses it never
/// reports. The honest one spins the top bet as often as the machine allows and reports each verdict; a run pays only
/// what its proof replays to (proof_replay_bench.cpp times that), and every award pays once in any case.
void serverCoinsByChannelInAnHour(benchmark::State& state) {
    for (auto _ : state) {
        TempFolder folder;
        const Options options = Options::forTests(folder.path());
        Server server(options);
        Operator op(options);
        const auto join = [&](const std::string& name) {
            Client client(server.url());
            client.logIn(name);
            op.setCoins(name, 1'000'000);
            const Channel home = client.joinCoreRoom();
            return Player{std::move(client), home};
        };
        Player eve = join("eve"), ann = join("ann");
        eve.client.expect(SaveOwnRecord{R"({"xp": 1e12, "level": 30, "prestige": 0})"});
        for (const catalog::Award& award : catalog::awards()) eve.addCoins(award.coins, "Ach:" + std::string(award.id));

        int eveSpins = 0, annSpins = 0;
        for (auto passed = 0ms; passed < kHour; passed += kTick) {
            server.advance(kTick);
            eve.addCoins(kMaxCoinsAdded, "SPR");
            eve.addCoins(kMaxCoinsAdded, "sellXP");
            eve.addCoins(500, "CH win");
            eve.addCoins(500, "CH won");
            eve.addCoins(kMaxCoinsAdded, "SS win");
            if (eve.spin()) {
                ++eveSpins;
                eve.addCoins(kMaxCoinsAdded, "SS win");
            }
            if (const auto reels = ann.spin()) {
                ++annSpins;
                const int alike = catalog::super_slots::alike(*reels);
                if (alike == 1) ann.client.expect(Debit{static_cast<std::uint32_t>(kTopBet), "SS fail"});
                if (alike == 3) ann.addCoins(catalog::super_slots::payout(*reels, kTopBet), "SS win");
            }
        }
        server.advance(2min);  // the last tickets run out

        for (const auto& [channel, coins] : coinsByChannel(op, "eve")) state.counters["hostile_" + channel] = coins;
        for (const auto& [channel, coins] : coinsByChannel(op, "ann")) state.counters["honest_" + channel] = coins;
        state.counters["hostile_spins"] = eveSpins;
        state.counters["honest_spins"] = annSpins;
    }
}
BENCHMARK(serverCoinsByChannelInAnHour)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace pomvale::server::test
