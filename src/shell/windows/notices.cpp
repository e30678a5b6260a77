#include "shell/windows/notices.h"

#include "protocol/rooms/core.h"
#include "shell/game_root.h"
#include "shell/progress/award_popup.h"
#include "shell/progress/level_up_popup.h"
#include "ui/scroll_view.h"

namespace pomvale::shell {
namespace {

/// The server's word on an update. It waits, hidden, on the root.
class UpdateNotice : public ui::Window {
public:
    explicit UpdateNotice(Place place)
        : Window(std::move(place), {.title = "Update", .size = {320, 190}, .closeName = "closes"}) {
        visible = false;
        close.onClick({});
        close.onPress([this] { visible = false; });
    }

    void show(const std::string& first, const std::string& second) {
        if (first.empty() || second.empty()) return;
        updatedes.setMarkup(first + "<br>" + second);
        visible = true;
        toFront();
    }

private:
    ui::TextArea updatedes{at("updatedes", -146, -45), {296, 130}, theme::kBody.sized(14), true};
};

}  // namespace

void Notices::start() {
    auto& a_mc = root_.add<AwardPopup>("a_mc", {});
    root_.progress.awardShown.connect(a_mc, [this, &a_mc](const Achievement& award) {
        root_.sounds.play("success_sound"_sound);
        a_mc.showNewAchievement(award);
    });
    root_.progress.awardHidden.connect(a_mc, [this, &a_mc] {
        root_.sounds.play("wosh_sound"_sound);
        a_mc.hideNA_box();
    });

    root_.progress.levelReached.connect(root_, [this](int) {
        if (clvlup) return;
        clvlup = root_.open<levelup_mc>("clvlup");
        root_.sounds.play("levelup"_sound);
    });

    auto& uppop = root_.add<UpdateNotice>("uppop", kStageCentre);
    root_.core.on(uppop, protocol::core::kUpdateSend,
                  [&uppop](const std::string& first, const std::string& second) { uppop.show(first, second); });
}

}  // namespace pomvale::shell
