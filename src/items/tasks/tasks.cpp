/*
 * Turns each call into one room request: a task name, sometimes with arguments joined on by
 * colons, and a set of named parameters. The answer comes back to the step for its outcome, which
 * may change the account record, refresh the wallet and call the caller's callback. The order of
 * these differs from task to task, so a callback can't assume that the wallet is up to date. Where
 * a task sets no step for an outcome, nothing runs here for it; a lost connection is still
 * reported by the service.
 */
#include "items/tasks/tasks.h"

#include <fmt/core.h>

#include "protocol/rooms/tasks.h"
#include "protocol/web/challenges.h"
#include "rules/numbers.h"
#include "rules/strings.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

using namespace protocol::tasks;
using protocol::Message;

protocol::RoomData request(std::string_view task, protocol::RoomData parameters = {}) {
    parameters.emplace(kTaskKey, std::string(task));
    return parameters;
}

/// A step that reads nothing of the answer.
Task::Step step(Action action) {
    return [action = std::move(action)](const Message&) { action(); };
}

// An index that holds no number gives 0, so callers can't tell a missing value from a real zero.
int numberAt(const Message& answer, std::size_t index) {
    return toInt(protocol::valueAt<protocol::Number>(answer, index).value_or(0));
}

// Reads index 1, the same place where the number tasks find their first value. The fallback stands
// in when there is no text there.
std::string firstText(const Message& answer, const std::string& fallback = "") {
    return protocol::valueAt<protocol::Text>(answer, 1).value_or(fallback);
}

}  // namespace

Tasks::Tasks(shell::GameRoot& root)
    : root_(root),
      service_(root.scheduler(), root.client.rooms, [&root](const std::string& text) { root.alert(text); }) {}

// The result takes no arguments, so it fits `unanswered` as it is and `fail` once wrapped in
// `step`. It captures `this`, so it must not outlive this object.
Action Tasks::refusal(std::string text, Outcome outcome) {
    return [this, text = std::move(text), outcome = std::move(outcome)] {
        root_.alert(text);
        outcome(false);
    };
}

void Tasks::unpackItem(std::string_view pack, Action unpacked, Action unanswered) {
    // Last link of the chain: the answer starts the vault refresh, that leads here, and the caller
    // hears of it after the wallet refresh has been asked for.
    const Action unpackRefreshDone = [this, unpacked] {
        root_.wallet.refresh();
        unpacked();
    };
    // The pack is open by now, also if the server is lost before the refresh.
    const Action unpackDone = [this, unpackRefreshDone] {
        root_.client.vault.refresh(root_, unpackRefreshDone, [=](const net::Error&) { unpackRefreshDone(); });
    };
    // The pack travels inside the task name, behind a colon. The room is one of a numbered set,
    // picked at random, instead of a room of its own.
    service_.ask({.joinData = request(fmt::format("{}:{}", kUnpack, pack)),
                  .roomId = fmt::format("{}{}", kRoomType, root_.random.below(kUnpackRooms)),
                  .done = step(unpackDone),
                  .unanswered = std::move(unanswered)});
}

void Tasks::claimHalloweenItems(std::string_view item1, std::string_view item2, std::function<void(int)> done,
                                Action failed) {
    // The two calls of `done` keep the order of item1 and item2 in the answer. The flag is set and
    // saved only on this path, so a refused claim leaves the record as it was.
    const auto given = [this, done](const Message& answer) {
        root_.wallet.refresh();
        done(numberAt(answer, 1));
        done(numberAt(answer, 2));
        root_.account.stats.value().items.summer23 = true;
        root_.account.save();
    };
    // One action serves both a refusal and a lost connection. The lambda drops the bool because
    // `failed` takes no argument.
    const Action refused = refusal("Could not give items.\nPlease refresh and retry!", [failed](bool) { failed(); });
    service_.ask({.joinData = request(kWelcomeSet, {{std::string(kFirstItemKey), std::string(item1)},
                                                    {std::string(kSecondItemKey), std::string(item2)}}),
                  .done = given,
                  .fail = step(refused),
                  .unanswered = refused});
}

void Tasks::sellItemsForTickets(std::span<const std::string> ids, std::function<void(int)> sold, Action failed) {
    const auto paid = [this, sold](const Message& answer) {
        sold(numberAt(answer, 1));
        root_.wallet.refresh();
    };
    // The ids travel as one text: two copies of "a" and one of "b" become "a;a;b". An id must
    // therefore not contain a semicolon.
    service_.ask({.joinData = request(kSellItems, {{std::string(kItemsKey), join(ids, ";")}}),
                  .done = paid,
                  .fail = step(failed),
                  .unanswered = failed});
}

void Tasks::requestCalendarDay(int day, std::function<void(bool, const std::string&)> dispatchDoor) {
    const std::string noItem = "Could not get item behind door! Please retry!";
    // All three endings reach dispatchDoor, so the caller always has one place to react. On a
    // failure the server's own reason wins over noItem, which is used only when the answer has no
    // text.
    service_.ask({.joinData = request(kCalendar, {{std::string(kDayKey), protocol::Integer{day}}}),
                  .done = [=](const Message& answer) { dispatchDoor(true, firstText(answer)); },
                  .fail = [=](const Message& answer) { dispatchDoor(false, firstText(answer, noItem)); },
                  .unanswered = [=] { dispatchDoor(false, "Could not open door. please retry!"); }});
}

void Tasks::exchangeItem(const std::string& given, const std::string& wanted, Outcome update) {
    // Success is reported from the wallet's refresh callback, not straight from the answer, so
    // `update(true)` waits for that refresh.
    service_.ask({.joinData = request("exchange", {{"itm", given}, {"exch", wanted}}),
                  .done = step([this, update] { root_.wallet.refresh([update] { update(true); }); }),
                  .fail = step(refusal("Unallowed items", update)),
                  .unanswered = refusal("Server Error", update)});
}

void Tasks::receiveSentItems(Action doneLoading) {
    const auto received = [this, doneLoading](const Message& answer) {
        shell::Stats& stats = root_.account.stats.value();
        stats.items.rec_items = false;
        root_.account.save();
        stats.news.push_back("got items: " + firstText(answer));
        doneLoading();
        root_.wallet.refresh();
    };
    // doneLoading is called for all three endings, so a caller that shows a loading state can
    // leave it even when nothing was received.
    service_.ask(
        {.joinData = request("recItems"), .done = received, .fail = step(doneLoading), .unanswered = doneLoading});
}

void Tasks::sendItemsTo(std::span<const std::string> ids, const std::string& receiver) {
    service_.ask({.joinData = request("sendItems", {{"items", join(ids, ";")}, {"receiver", receiver}})});
}

void Tasks::getWeeklyRare(Action giveFail) {
    service_.ask({.joinData = request("getWeeklyRare"), .unanswered = std::move(giveFail)});
}

void Tasks::getInviteToken(Action initFirstJoinStats) {
    // Only a "fail" or a missing answer runs initFirstJoinStats; a "done" changes nothing here.
    service_.ask(
        {.joinData = request("checkFirstJoin"), .fail = step(initFirstJoinStats), .unanswered = initFirstJoinStats});
}

void Tasks::giveGreenHair() {
    const Action given = [this] {
        root_.account.stats.value().items.iwd16 = true;
        root_.account.save();
        root_.wallet.refresh();
    };
    // The flag in the record is set only after the server has confirmed, so a failed request can
    // be made again.
    service_.ask({.joinData = request("greenhair"), .done = step(given)});
}

void Tasks::giveXMasSet() {
    service_.ask({.joinData = request("xmasset")});
}

void Tasks::claimEasterSet() {
    service_.ask({.joinData = request("easterset"), .done = step([this] { root_.wallet.refresh(); })});
}

void Tasks::redeemGC(const std::string& a, const std::string& b, const std::string& c, Outcome received) {
    const Action redeemed = [this, received] {
        received(true);
        root_.wallet.refresh();
    };
    // The second argument goes first: a = "1", b = "2", c = "3" gives "redeemgc:2:1:3". Keep this
    // order when touching the call, since all three are strings and the compiler won't notice a
    // swap.
    service_.ask({.joinData = request(fmt::format("redeemgc:{}:{}:{}", b, a, c)),
                  .done = step(redeemed),
                  .fail = step([received] { received(false); })});
}

void Tasks::giveItemByStamp(const std::string& a, const std::string& b) {
    const Action given = [this] {
        root_.alert("Item given!");
        root_.wallet.vaultRefreshed();
    };
    service_.ask({.joinData = request(fmt::format("giveitem:{}:{}", a, b)), .done = step(given)});
}

void Tasks::receiveChallengeReward(const std::string& reward, shell::WinningRun run, Outcome chalRewardState) {
    using namespace protocol::challenges;
    // The run's ticket and proof go along with the request, the ticket as decimal text. `run` is
    // taken by value, so its proof can be moved out without touching the caller's copy.
    const protocol::RoomData proven{{std::string(kRewardTicketKey), std::to_string(run.ticket)},
                                    {std::string(kRewardProofKey), std::move(run.proof)}};
    service_.ask({.joinData = request(std::string(kDailyRewardTask) + ":" + reward, proven),
                  .done = step([chalRewardState] { chalRewardState(true); }),
                  .fail = step(refusal("Item already received", chalRewardState)),
                  .unanswered = refusal("Reward Error", chalRewardState)});
}

}  // namespace pomvale::items
