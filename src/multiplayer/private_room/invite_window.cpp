/*
 * Puts together the link that carries the room's name and copies it to the clipboard on request,
 * with a brief confirmation that fades.
 */
#include "multiplayer/private_room/invite_window.h"

#include "protocol/rooms/private_room.h"
#include "protocol/web/service.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

constexpr Millis kConfirmationStays = 1500ms;
constexpr Millis kConfirmationFades = 500ms;

std::string canvasPageOf(const shell::GameRoot& root) {
    // A page from the settings wins; without one, the link leads to the invite path on the game's
    // own server.
    if (!root.settings.canvasPage.empty()) return root.settings.canvasPage;
    return root.environment.endpoint.server + std::string(protocol::web::kInvitePath);
}

}  // namespace

Invite_pr_mc::Invite_pr_mc(Place place, shell::GameRoot& root, const std::string& roomid)
    : Window(std::move(place),
             {.title = "Invite friends", .size = {370, 204}, .closeName = "close_btn", .cover = true}) {
    url_txt.setText(canvasPageOf(root) + "?join_room=" + roomid);
    ctc_ok.visible = false;
    close.onPress([this] { remove(); });
    copy_btn.onPress([this] {
        stage().desktop().copyToClipboard(url_txt.text());
        ctc_ok.visible = true;
        // An earlier fade may have left alpha below 1, so a repeated press has to restore it.
        ctc_ok.alpha = 1;
        ctc_ok.tween({{ctc_ok.alpha, 0}}, kConfirmationFades, {.ease = linear, .delay = kConfirmationStays});
    });
}

}  // namespace pomvale::multiplayer
