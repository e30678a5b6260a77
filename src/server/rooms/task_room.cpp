#include "server/rooms/task_room.h"

#include <charconv>
#include <map>

#include "catalog/packs.h"
#include "catalog/rarities.h"
#include "protocol/rooms/tasks.h"
#include "protocol/web/challenges.h"
#include "server/backend.h"
#include "server/rooms/core_runs.h"
#include "server/rooms/member.h"
#include "server/rooms/room.h"
#include "server/store/calendar.h"
#include "server/store/daily_challenges.h"
#include "server/store/lottery.h"
#include "server/store/vault.h"

namespace pomvale::server {
namespace {

using namespace protocol::tasks;
using protocol::Message;
using protocol::Text;
using protocol::challenges::kRewardProofKey;
using protocol::challenges::kRewardTicketKey;

/// What a joiner asks for.
struct TaskRequest {
    AccountId account;
    Text name;
    /// What follows the name's ":".
    Text parameter;
    protocol::RoomData joinData;
    /// Fresh dice for the task.
    std::uint64_t seed;
};

TaskRequest requestOf(const Applicant& applicant, std::uint64_t seed) {
    const Text task = protocol::textOf(applicant.joinData, kTaskKey);
    const std::size_t colon = task.find(':');
    return {applicant.player.id, task.substr(0, colon), colon == Text::npos ? "" : task.substr(colon + 1),
            applicant.joinData, seed};
}

Message unpack(Transaction& tx, const TaskRequest& request) {
    const catalog::ItemPack* pack = catalog::itempacks(request.parameter);
    if (!pack) throw Refusal("That is no pack.");
    const std::string reason = "unpack " + request.parameter;
    vault::change(tx, request.account, {.item = pack->id, .count = -1}, reason);
    for (const std::string_view item : pack->items) {
        vault::change(tx, request.account, {.item = item, .count = 1}, reason);
    }
    return kStatus(Text(kDone));
}

/// Marks a reward as taken, and tells whether it had not been before.
bool takeOnce(Transaction& tx, AccountId account, std::string_view reward) {
    return tx.db.execute("INSERT OR IGNORE INTO rewards_taken (account, reward) VALUES (?, ?)", account, reward) == 1;
}

Message giveWelcomeSet(Transaction& tx, const TaskRequest& request) {
    const Text picks[] = {protocol::textOf(request.joinData, kFirstItemKey),
                          protocol::textOf(request.joinData, kSecondItemKey)};
    const auto offered = [](const Text& item) { return catalog::contains(catalog::welcomeSet(), item); };
    if (picks[0] == picks[1] || !offered(picks[0]) || !offered(picks[1])) throw Refusal("Those are not on offer.");
    if (!takeOnce(tx, request.account, kWelcomeSet)) return kWelcomeSetDone(kNothingToShow, kNothingToShow);
    for (const Text& item : picks) vault::change(tx, request.account, {.item = item, .count = 1}, "welcome set");
    return kWelcomeSetDone(kBothReceived, kNothingToShow);
}

/// The most copies that one sale may take.
constexpr std::int64_t kMaxCopiesSold = 1000;
constexpr std::string_view kSellableCategories[] = {"rares", "eventrares", "ultrarares"};

/// All or nothing: every copy must be owned and of a rare category, and each brings one lottery ticket.
Message sellItems(Transaction& tx, const TaskRequest& request) {
    std::map<Text, std::int64_t> copies;
    std::int64_t total = 0;
    const Text list = protocol::textOf(request.joinData, kItemsKey);
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const Text item = list.substr(start, end - start);
        start = end + 1;
        if (!catalog::contains(kSellableCategories, catalog::categoryOf(item))) throw Refusal("That cannot be sold.");
        if (++total > kMaxCopiesSold) throw Refusal("That is too much for one sale.");
        ++copies[item];
    }
    for (const auto& [item, count] : copies) {
        vault::change(tx, request.account, {.item = item, .count = -count}, "sold for tickets");
    }
    lottery::issue(tx, request.account, total, request.seed);
    return kSold(total);
}

Message openCalendarDoor(Transaction& tx, const TaskRequest& request) {
    const auto found = request.joinData.find(kDayKey);
    const auto* door = found == request.joinData.end() ? nullptr : std::get_if<protocol::Integer>(&found->second);
    if (!door) throw Refusal("There is no such door!");
    return kDoorOpened(calendar::open(tx, request.account, *door));
}

/// The ids of a reward claim: the challenge after "chalreward:", and the ticket of the run beside it.
std::int64_t idIn(const Text& text) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) throw Refusal("There is no such challenge.");
    return id;
}

/// Each runs as one transaction and returns its answer; a Refusal is answered by "fail". What a task gives follows
/// from the server's own tables, never from the word of the game.
constexpr std::pair<std::string_view, Message (*)(Transaction&, const TaskRequest&)> kTasks[] = {
    {kUnpack, unpack},
    {kWelcomeSet, giveWelcomeSet},
    {kSellItems, sellItems},
    {kCalendar, openCalendarDoor},
};

Message carryOut(Transaction& tx, const TaskRequest& request) {
    for (const auto& [name, task] : kTasks) {
        if (name == request.name) return task(tx, request);
    }
    throw Refusal("There is no such task.");
}

/// Carries out each joiner's task and answers that joiner alone, for several may share the room. It never puts a member
/// out: the game would take that for a lost connection.
class TaskRoom final : public Room {
public:
    using Room::Room;

private:
    void onJoin(Member& member, const Applicant& applicant) override {
        if (requestOf(applicant, 0).name == protocol::challenges::kDailyRewardTask)
            return payDailyReward(member, requestOf(applicant, 0));
        member.transact(
            [request = requestOf(applicant, backend().random())](Transaction& tx) { return carryOut(tx, request); },
            [&member](const Message& answer) { member.send(answer); },
            [&member, calendar = requestOf(applicant, 0).name == kCalendar](const Refusal& refusal) {
                // The calendar shows why a door stays shut.
                member.send(calendar ? kDoorRefused(refusal.what()) : kStatus(Text(kFail)));
            });
    }

    void onMessage(Member&, const Message&) override {}

    /// "chalreward:ID", after a daily challenge was won: the reward of today's challenge ID, once a day, and only for
    /// a run from one of the player's tickets whose proof replays to reaching that challenge's goal.
    void payDailyReward(Member& member, const TaskRequest& request) {
        const auto failed = [&member](const Refusal&) { member.send(kStatus(Text(kFail))); };
        const std::int64_t now = backend().clock.unixMillis().count();
        member.transact(
            [request, now](Transaction& tx) {
                const std::int64_t challenge = idIn(request.parameter);
                const std::int64_t ticket = idIn(protocol::textOf(request.joinData, kRewardTicketKey));
                const Text proof = protocol::textOf(request.joinData, kRewardProofKey);
                if (!run_tickets::prove(tx, request.account, ticket, proof, now))
                    throw Refusal("That run is not yours.");
                return std::pair{challenge, *run_tickets::proof(tx, request.account, ticket)};
            },
            [&member, failed](std::pair<std::int64_t, run_tickets::Proven> claim) {
                referee(
                    member, std::move(claim.second),
                    [challenge = claim.first, failed](Member& member, const run_tickets::Proven& proven,
                                                      std::optional<Replayed> run) {
                        if (!run || !run->dailyReached) return failed(Refusal("That run did not win it."));
                        member.transact(
                            [player = member.player(), challenge, proven, run = std::move(*run)](Transaction& tx) {
                                if (!daily_challenges::isOfToday(tx, challenge, run.start.daily) ||
                                    !mayPay(tx, player, proven, run) ||
                                    !run_tickets::payRound(tx, proven.ticket.id, 0, run_tickets::Earning::DailyReward))
                                    throw Refusal("That run cannot pay.");
                                return kRewardPaid(Text(daily_challenges::payReward(tx, player.id, challenge)));
                            },
                            [&member](const Message& answer) { member.send(answer); }, failed);
                    });
            },
            failed);
    }
};

}  // namespace

RoomType taskRoomType() {
    return {.name = kRoomType, .make = makeRoom<TaskRoom>, .idPrefixes = {kRoomType}};
}

}  // namespace pomvale::server
