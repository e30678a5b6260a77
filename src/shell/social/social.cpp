/*
 * Opens the windows and pages about other players and carries out an admin's ban. An info window
 * comes in two steps: getpinfo() sends the question, and the handler set in the constructor opens
 * the window when the answer arrives. A ban runs as a chain of deletion, suspension and a delayed
 * reload of the top 10, with scoreBanning held until the deletion has been answered.
 */
#include "shell/social/social.h"

#include "protocol/rooms/core.h"
#include "protocol/web/admin.h"
#include "shell/game_root.h"
#include "shell/social/friend_request.h"
#include "shell/social/friends_page.h"
#include "shell/social/player_info.h"
#include "shell/social/snapshot_window.h"
#include "shell/social/top_ten.h"

namespace pomvale::shell {
namespace {

constexpr Millis kReloadAfterBan = 3s;

}  // namespace

Social::Social(GameRoot& root) : root_(root), scope_(root.scheduler()) {
    root.core.on(scope_, protocol::core::kSetPlayerInfo,
                 [this](const auto& outfit, const auto& name, const auto& level, const auto& inventory) {
                     root_.open<playerinf>("playerinf").setup(outfit, name, level, inventory);
                 });
}

void Social::openTop10() {
    top10_window = root_.open<top10_w>("top10_window");
    top10_window->init(top10_w::Tab::Score);
}

void Social::friends_down() {
    if (!root_.core.friend_backs) return root_.alert("waiting for callback!");
    root_.show<FriendsPage>(Frame::kFriends);
}

void Social::openSnapScreen() {
    // The window reads the account's stats as it is built, so a guest gets none.
    if (!root_.account.isGuest()) root_.open<snapscreen>("snapscr");
}

void Social::getpinfo(const std::string& name) {
    root_.core.send(protocol::core::kGetPlayerInfo(protocol::userIdOf(name)));
}

void Social::showFriendRequest(const std::string& userid) {
    // Drops the entries whose panel has closed, so that the same player can ask again; while a
    // panel is open, a repeated request is ignored.
    std::erase_if(requestPanels_, [](const auto& entry) { return !entry.second; });
    if (!requestPanels_.contains(userid))
        requestPanels_[userid] = root_.open<add_friend_panel>("add_friend_panel", userid);
}

int Social::getLocalRankByScore(double score) const {
    // Relies on the highest score coming first. Among 300, 200 and 100, a score of 250 first beats
    // index 1 and takes place 2. A tie does not count as beaten, so 200 takes place 3.
    const auto beaten = std::ranges::find_if(friendsHighscores, [&](const FriendScore& one) { return one.h < score; });
    return static_cast<int>(beaten - friendsHighscores.begin()) + (beaten != friendsHighscores.end());
}

void Social::banForHackedScore(const std::string& key) {
    // A second ban is ignored until the running deletion has succeeded or failed.
    if (std::exchange(scoreBanning, true)) return;
    // The handler keeps its own copy of the key, because the caller passes one that lives in a
    // row, and a row can be given another record meanwhile.
    root_.client.store.deleteKey(
        scope_, protocol::kPlayerObjects, key, [this, key] { scoreHackDeleted(key); },
        [this](const net::Error& error) {
            scoreBanning = false;
            root_.alert(error.message);
        });
}

void Social::scoreHackDeleted(std::string_view key) {
    // "fb123" gives 123; a key without the prefix is sent whole.
    const std::string uid(networkIdOf(key).value_or(key));
    root_.client.web.get(scope_, protocol::admin::kSuspendPath,
                         {{protocol::admin::kUserIdKey, uid}, {protocol::web::kAccessTokenKey, root_.access_token}});
    scoreBanning = false;
    // Another ban within the three seconds starts the wait anew, so the list reloads once, after
    // the last.
    afterbanrefresh.cancel();
    afterbanrefresh = scope_.after(kReloadAfterBan, [this] {
        // The window may have been closed by now. Without a tab, init() keeps the one on show.
        if (top10_window) top10_window->init();
    });
}

std::optional<std::string_view> networkIdOf(std::string_view key) {
    constexpr std::string_view kPrefix = "fb";
    // The result is a view into `key` and must not outlive it. A bare "fb" gives an empty id, not
    // nullopt.
    return key.starts_with(kPrefix) ? std::optional(key.substr(kPrefix.size())) : std::nullopt;
}

}  // namespace pomvale::shell
