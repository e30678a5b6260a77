/*
 * Shows a friend request and sends the answer by the route open at that moment. The current frame
 * decides which feature's room carries a message. Accepting falls back to the core connection when
 * the player is in no shared room, while rejecting just closes the panel.
 */
#include "shell/social/friend_request.h"

#include "protocol/rooms/friends.h"
#include "shell/game_root.h"

namespace pomvale::shell {
namespace {

constexpr double kClearOfBack = 30;

}  // namespace

// The frame alone is not enough: the matching `sendOnRoom` must also be set, since
// `sendOnSharedRoom` calls it without another check.
bool isInSharedRoom(const GameRoot& root) {
    const Frame frame = root.frame();
    if (frame == Frame::kTrading) return static_cast<bool>(root.features.marketplace.sendOnRoom);
    return root.features.multiplayer.sendOnRoom &&
           (frame == Frame::kLobby || frame == Frame::kPrivateRoom || frame == Frame::kMatch);
}

void sendOnSharedRoom(const GameRoot& root, protocol::Message message) {
    if (!isInSharedRoom(root)) return;
    if (root.frame() == Frame::kTrading)
        root.features.marketplace.sendOnRoom(std::move(message));
    else
        root.features.multiplayer.sendOnRoom(std::move(message));
}

add_friend_panel::add_friend_panel(Place place, GameRoot& root, std::string userid)
    : Panel(std::move(place), {450, 44}), root_(root), userid_(std::move(userid)) {
    // Reads the member, because the parameter has been moved from by now.
    state.setText("User: " + userid_ + ", Wants to be friends with U");
    accept_btn.onClick([this] { add_myfriend(); });
    reject_btn.onClick([this] { remove(); });
    // Right of the centre, clear of the Back button that the room screens keep at the top left.
    moveTo({kStageCentre.x + kClearOfBack, -33.75});
    tween({{y, 27.8}}, 450ms);
}

void add_friend_panel::add_myfriend() {
    // Granted on accepting, whichever way the message goes. Later acceptances add nothing, since a
    // held award is ignored.
    root_.progress.addAchievement("friendsforever");
    const protocol::Message acceptance = protocol::friends::kAccept(protocol::userIdOf(userid_));
    // The panel outlasts the room that brought the request.
    if (isInSharedRoom(root_))
        sendOnSharedRoom(root_, acceptance);
    else
        root_.core.send(acceptance);
    // Comes last, after the final use of the panel's members.
    remove();
}

}  // namespace pomvale::shell
