#include "shell/windows/notices.h"

#include "protocol/rooms/core.h"
#include "shell/game_root.h"
#include "shell/progress/award_popup.h"
#include "shell/progress/level_up_popup.h"
#include "shell/windows/update_notice.h"

namespace pomvale::shell {

void Notices::start() {
    auto& a_mc = root_.add<AwardPopup>("a_mc", {});
    root_.progress.awardShown.connect(a_mc, [this, &a_mc](const Achievement& award) {
        root_.sounds.play("success_sound"_sound);
        a_mc.showNewAchievement(award, root_.progress.ingame);
    });
    root_.progress.awardHidden.connect(a_mc, [this, &a_mc] {
        root_.sounds.play("wosh_sound"_sound);
        a_mc.hideNA_box();
    });

    root_.progress.levelReached.connect(root_, [this](int) {
        if (clvlup) return;
        clvlup = root_.open<levelup_mc>("clvlup");
        // One that is still open when the player runs again waits for the next results, or it would hide the way.
        clvlup->eachFrame([this] { clvlup->visible = root_.frame() != Frame::kRun || !root_.progress.ingame; });
        root_.sounds.play("levelup"_sound);
    });

    auto& uppop = root_.add<UpdateNotice>("uppop", kStageCentre);
    root_.core.on(uppop, protocol::core::kUpdateSend,
                  [&uppop](const std::string& first, const std::string& second) { uppop.show(first, second); });
}

}  // namespace pomvale::shell
