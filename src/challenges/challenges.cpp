/*
 * Hooks into the root's level doors and joins the exchange with the web service to the windows and
 * runs that the player sees. At login the fetch replaces the inbox, then settles the challenges
 * that the player sent against wallet and news. Accepting, rejecting or reporting a challenge
 * takes it out of the local inbox at once, without waiting for an answer. Requests run under two
 * scopes: one for the login's fetch, which can be restarted, and one for the rest.
 */
#include "challenges/challenges.h"

#include "challenges/challenge_run.h"
#include "challenges/create_window.h"
#include "challenges/daily_run.h"
#include "challenges/daily_window.h"
#include "challenges/inbox_window.h"
#include "platform/io/encoding.h"
#include "rules/numbers.h"
#include "shell/game_root.h"
#include "shell/menu/main_menu.h"

namespace pomvale::challenges {
namespace {

using namespace protocol::challenges;

std::string numberOf(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

// The doors capture `this`, so the object must outlive every call made through them.
Challenges::Challenges(shell::GameRoot& root) : root_(root), scope_(root.scheduler()), fetchloader_(root.scheduler()) {
    shell::LevelDoors& doors = root.features.levels;
    doors.openCH = [this] { openCH(); };
    doors.openDCH = [this] { openDCH(); };
    doors.processPassive = [this] { processPassive(); };
    doors.countChallenges = [this] { return static_cast<int>(challenges.size()); };
    doors.openChallengeWindow = [this](int score, int boxjumps) { openChallengeWindow(score, boxjumps); };
}

Challenges::~Challenges() = default;

// The former window goes first, so that `create_challenge_w` refers to the one window that an
// answer from the service has to close. The new one starts transparent and a fifth too large, and
// settles to its real size while it fades in.
void Challenges::openChallengeWindow(int score, int boxjumps) {
    create_challenge_w.remove();
    auto& window = root_.open<create_challenge_window>("create_challenge_w", *this, score, boxjumps);
    window.alpha = 0;
    window.setScale(1.2);
    window.tween({{window.scaleX, 1}, {window.scaleY, 1}, {window.alpha, 1}}, 400ms);
    create_challenge_w = window;
}

void Challenges::openCH() {
    ch_window.remove();
    ch_window = root_.open<challenges_window>("ch_window", *this);
}

void Challenges::openDCH() {
    dc_w.remove();
    auto& window = root_.open<dailychallenges_window>("dc_w", *this);
    window.alpha = 0;
    window.tween({{window.alpha, 1}}, 200ms);
    dc_w = window;
}

void Challenges::closeDCH() {
    dc_w.remove();
}

// ---- Sending

void Challenges::sendChallenge(const std::string& cuid, int coins, int score, bool notify, ChallengeType ctype) {
    // The numbers become text once, so that the query and its digest carry the same characters.
    // The digest joins them in a fixed order with the salt last; a change to either side alone
    // would make the two disagree.
    const std::string notif = notify ? "1" : "0";
    const std::string target = numberOf(score);
    const std::string stake = numberOf(coins);
    root_.client.web.get(
        scope_, kSendPath,
        {{kOpponentKey, cuid},
         {kScoreKey, target},
         {kStakeKey, stake},
         {kNotifyKey, notif},
         {kTypeKey, numberOf(static_cast<std::int64_t>(ctype))},
         {kSignatureKey, md5(cuid + target + stake + notif + root_.settings.challengeSalt)}},
        [this](const std::string& answer) { chal_rec(answer); }, [this](const net::Error&) { chal_err(); });
}

// An answer that matches none of the known ones gets the retry message. The window closes whatever
// the answer was, since it has been on its waiting page from the moment of sending.
void Challenges::chal_rec(const std::string& answer) {
    root_.alert(answer == kOk        ? "Challenge sent!"
                : answer == kTooMany ? "You can only send 30 challenges per hour!"
                : answer == kNoAuth  ? "Your session timed out. Please reload Pomvale!"
                                     : "Unknown error, please retry!");
    create_challenge_w.remove();
}

void Challenges::chal_err() {
    create_challenge_w.remove();
    root_.alert("Error... Please try again!");
}

// ---- The inbox and its results

void Challenges::processPassive() {
    // Coins can only be credited through the core room, so the list waits for its join.
    if (root_.core.core_loaded()) return fetchChallenges();
    // The callback has to end its own subscription, but the handle exists only after `connect`
    // returns. So both share a pointer that is filled in afterwards. Without the cancel, each
    // later join would fetch and settle again.
    auto joined = std::make_shared<Life>();
    *joined = root_.core.joined.connect(scope_, [this, joined] {
        joined->cancel();
        fetchChallenges();
    });
}

void Challenges::fetchChallenges() {
    // Restarting the scope gives up a fetch still under way, so that two answers are not both
    // settled.
    fetchloader_.restart();
    root_.client.web.get(fetchloader_, kFetchPath, {{protocol::web::kAccessTokenKey, root_.access_token}},
                         [this](const std::string& answer) { fc_rec(answer); });
}

// An answer that is no list changes nothing: the inbox keeps what it had and no coins move.
void Challenges::fc_rec(const std::string& answer) {
    std::optional<ChallengeList> list = readChallengeList(answer);
    if (!list) return;
    // Must be counted before the assignment below replaces the inbox. Only growth counts: going
    // from 2 to 3 challenges notifies the menu, while 3 others in place of 3 do not.
    const bool more = list->received.size() > challenges.size();
    challenges = std::move(list->received);
    if (auto* menu = root_.screen<shell::MainMenu>(); menu && more) menu->showCNotif();
    settleSent(list->sent);
}

// The ids are cleared before the check for stats, so without stats the list of settled ids is
// empty and neither wallet nor news is touched.
void Challenges::settleSent(const std::string& sentPart) {
    processedCS.clear();
    auto& stats = root_.account.stats;
    if (!stats) return;
    bool told = false;
    // The balance is read once, before the loop, because `settle` keeps its own running balance.
    // With 30 coins and two lost stakes of 20, and no figures from the server, it takes 20 and
    // then 10.
    for (const Settlement& settlement : settle(sentPart, root_.wallet.coins())) {
        // Entries that are still open come back as well, with both amounts 0 and no news. Their
        // ids are noted here, but the steps below pass them by.
        processedCS.push_back(settlement.id);
        // A loss can come to 0 when no coins are left; the wallet is then left alone, but the news
        // still tells of it.
        if (settlement.taken > 0) root_.wallet.takeCoins(settlement.taken, "CH lost");
        if (settlement.won > 0) root_.wallet.addCoins(settlement.won, "CH won");
        if (!settlement.news.empty()) {
            stats->news.push_back(settlement.news);
            told = true;
        }
    }
    // The list hands out each result once, so the news must not wait for a later save.
    if (told) root_.account.save();
}

// An id that is not there is no error: `startChallenge` has already taken the challenge out by the
// time `updateChallenge` asks for the same.
void Challenges::eraseChallenge(std::int64_t id) {
    const auto found = std::ranges::find(challenges, id, &CoinChallenge::id);
    if (found != challenges.end()) challenges.erase(found);
}

void Challenges::deleteChallenge(std::int64_t id) {
    root_.client.web.get(scope_, kDeletePath,
                         {{protocol::web::kAccessTokenKey, root_.access_token}, {kIdKey, numberOf(id)}});
    eraseChallenge(id);
    updateBadge();
}

// Does nothing while another screen shows. Erasing a challenge does not refresh the badge by
// itself, so a caller that stays on the menu has to do it.
void Challenges::updateBadge() {
    if (auto* menu = root_.screen<shell::MainMenu>()) menu->showChallengeCount(static_cast<int>(challenges.size()));
}

void Challenges::updateChallenge(std::int64_t id, ChallengeState state, std::optional<std::int64_t> ticket,
                                 const std::string& proof) {
    const Form result = {{protocol::web::kAccessTokenKey, root_.access_token},
                         {kIdKey, numberOf(id)},
                         {kStateKey, numberOf(static_cast<std::int64_t>(state))},
                         {kPublishKey, publishChallengeResults ? "1" : "0"},
                         {kSignatureKey, md5(root_.access_token + root_.settings.challengeResultSalt)}};
    // Tests whether there is a ticket, not its value, so a ticket numbered 0 still counts. The
    // result fields travel in the query either way; only the ticket and the proof go into the
    // body.
    if (ticket) {
        root_.client.web.post(scope_, withQuery(kResultPath, result),
                              {{kTicketKey, numberOf(*ticket)}, {kProofKey, proof}});
    } else {
        root_.client.web.get(scope_, kResultPath, result);
    }
    eraseChallenge(id);
}

// Takes the challenge by value, because a caller may pass an element of `challenges`, which the
// erase below would destroy or overwrite before the run gets it.
void Challenges::startChallenge(CoinChallenge challenge) {
    // A run that is left before its end leaves the challenge open on the web service, but not in the inbox.
    eraseChallenge(challenge.id);
    ch_window.remove();
    root_.show<ChallengeRun>(shell::Frame::kRun, *this, std::move(challenge));
}

// ---- Daily challenges

void Challenges::startDailyChallenge(const DailyChallenge& record) {
    closeDCH();
    if (auto& stats = root_.account.stats) {
        // A reference, so the change lands in the player's own outfit. Skating and football runs
        // put on their shoes; other kinds take off "gskates" and leave the rest. For "nkick",
        // "gskates" become empty while "soccershoes" stay on.
        std::string& shoes = stats->outfit.shoes;
        if (record.type == "gskate")
            shoes = "gskates";
        else if (record.type == "football")
            shoes = "soccershoes";
        else if (shoes == "gskates")
            shoes.clear();
    }
    root_.show<DailyRun>(shell::Frame::kRun, record);
}

void Challenges::borrowItem(const std::string& id) {
    // Kept in a member because the debit answers later, and `borrow_debited` learns only whether
    // it succeeded.
    borrow_itm = id;
    root_.wallet.takeCoins(kBorrowPrice, "borrow " + id, scope_.guard([this](bool ok) { borrow_debited(ok); }));
}

void Challenges::borrow_debited(bool ok) {
    if (!ok) return root_.alert("Could not borrow");
    auto& stats = root_.account.stats;
    if (!stats) return;
    // The loan is stored as its end in whole Unix seconds: at 1000.6 the time rounds to 1001 and
    // the item is lent until 4601.
    const double now = std::chrono::duration<double>(root_.scheduler().unixTime()).count();
    stats->items.borrows.push_back({borrow_itm, std::round(now) + kBorrowSeconds});
    root_.account.save();
    // The window may have been closed while the debit was under way. If it is open, it has to look
    // again, now that the item is there.
    if (dc_w) dc_w->recheck();
    root_.alert("Item available for 1h!");
}

}  // namespace pomvale::challenges
