/*
 * Provides two windows: a panel of cards that leads on to other features, and an exchange of
 * invite codes through the core room. The two open functions at the end are the entry points, and
 * the panel uses one of them itself to reach the invite window. A card removes the panel before it
 * opens what it stands for.
 */
#include "shell/windows/events_panel.h"

#include "platform/core/calendar.h"
#include "protocol/rooms/core.h"
#include "shell/game_root.h"
#include "shell/menu/choice_card.h"
#include "ui/input.h"
#include "ui/window.h"

namespace pomvale::shell {
namespace {

namespace core = protocol::core;

constexpr int kDecember = 12;
constexpr double kCardPitch = 134;

// Goes by the player's local time, so the month may change at different moments for different
// players.
bool isDecember(const GameRoot& root) {
    return localTime(std::chrono::duration<double>(root.scheduler().unixTime()).count()).month == kDecember;
}

class events_panel : public ui::Window {
public:
    events_panel(Place place, GameRoot& root)
        : Window(std::move(place),
                 {.title = "Events", .size = {isDecember(root) ? 420.0 : 286.0, 228}, .cover = true}) {
        close.onPress([this] { remove(); });
        invite_btn.onPress([this, &root] {
            // After the removal the handler uses only `root`, never a member of the panel. The
            // other cards keep the same order.
            remove();
            openinvite(root);
        });
        // The feature may be unset, and then the card is disabled, since its handler calls the
        // function without a check.
        lottery_btn.setEnabled(root.features.items.openLottery != nullptr);
        lottery_btn.onPress([this, &root] {
            remove();
            root.features.items.openLottery();
        });
        // The calendar's doors open in December.
        calendar_btn.visible = isDecember(root);
        if (calendar_btn.visible) {
            // Makes room for the third card: the first two move from -67 and 67 to -134 and 0, and
            // with the calendar at 134 all three lie 134 apart. The window is 420 wide then
            // instead of 286.
            invite_btn.x -= kCardPitch / 2;
            lottery_btn.x -= kCardPitch / 2;
        }
        calendar_btn.setEnabled(root.features.items.openCalendar != nullptr);
        calendar_btn.onPress([this, &root] {
            remove();
            root.features.items.openCalendar();
        });
    }

private:
    ChoiceCard invite_btn{at("invite_btn", -67, 20), "menu/invite"_art, theme::kSecond, "Invite",
                          "Swap codes to become friends"};
    ChoiceCard lottery_btn{at("lottery_btn", 67, 20), "menu/lottery"_art, theme::kAction, "Lottery",
                           "Buy a ticket and win the pot"};
    ChoiceCard calendar_btn{at("calendar_btn", 134, 20), "menu/calendar"_art, theme::kDanger, "Advent Calendar",
                            "A door to open every day"};
};

class inviter : public ui::Window {
public:
    inviter(Place place, GameRoot& root)
        : Window(std::move(place), {.title = "Invite a Friend", .size = {320, 214}, .cover = true}), core_(root.core) {
        close.onPress([this] { remove(); });
        usecode.onPress([this] { usemycode(); });
        // Registered before the request goes out, so that the answer finds its handler. It fills
        // in the code and hides the spinner.
        core_.on(*this, core::kHereCode, [this](const std::string& code) {
            mycode.setText(code);
            waiting.visible = false;
        });
        // After the window is on the root, so that the alert of a lost core room lies on top of it.
        afterEvent([this] { waiting.visible = core_.send(core::kGetMyInviteCode()); });
    }

private:
    // Sends the field as it stands and leaves the window open, so that another code can be
    // entered.
    void usemycode() { core_.send(core::kUseInviteCode(yourcode.text())); }

    CoreRoom& core_;
    Picture icon{at("", -118, -14), "menu/invite"_art, {52, 52}};
    Text mine{at("", -80, -46), theme::kBody.left(), "Give your code to a friend:"};
    ui::Panel plate{at("", 32, -12), {224, 40}, theme::kCellCard, theme::kSmallRadius};
    // This text and the spinner take their place from `plate`, which must therefore be declared
    // before them.
    Text mycode{at("mycode", plate.position()), theme::kGreeting, "", {.width = 210}};
    ui::Spinner waiting{at("waiting", plate.position())};
    Text theirs{at("", -144, 42), theme::kBody.left(), "Got a friend's code? Enter it here:"};
    ui::Input yourcode{at("yourcode", -52, 74), {.size = {184, 30}, .hint = "Invite code"}};
    ui::Button usecode{at("usecode", 96, 74), "Use Code"};
};

}  // namespace

void openevents(GameRoot& root) {
    root.open<events_panel>("events_ins");
}

void openinvite(GameRoot& root) {
    root.open<inviter>("inviteins");
}

}  // namespace pomvale::shell
