#pragma once

#include <span>

#include "items/tasks/task_service.h"
#include "shell/doors/item_doors.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

/// Everything that the task service can be asked for. Each task brings the vault and the record up to date by itself,
/// and then tells its caller, whose callbacks should be wrapped in the asking window's `guard`.
class Tasks {
public:
    using Outcome = std::function<void(bool succeeded)>;

    explicit Tasks(shell::GameRoot& root);

    /// A refusal calls neither callback.
    void unpackItem(std::string_view pack, Action unpacked, Action unanswered);
    /// `done` is called twice, with the two values of the answer.
    void claimHalloweenItems(std::string_view item1, std::string_view item2, std::function<void(int)> done,
                             Action failed);

    /// `ids` has one entry for each copy. A lost connection counts as a failure.
    void sellItemsForTickets(std::span<const std::string> ids, std::function<void(int tickets)> sold, Action failed);
    /// The text is the item's id, or the reason why there is none.
    void requestCalendarDay(int day, std::function<void(bool opened, const std::string& text)> dispatchDoor);

    // The server answers the rest with "fail" for now.
    void exchangeItem(const std::string& given, const std::string& wanted, Outcome update);
    void receiveSentItems(Action doneLoading);
    void sendItemsTo(std::span<const std::string> ids, const std::string& receiver);
    void getWeeklyRare(Action giveFail);
    void getInviteToken(Action initFirstJoinStats);
    void giveGreenHair();
    void giveXMasSet();
    void claimEasterSet();
    void redeemGC(const std::string& a, const std::string& b, const std::string& c, Outcome received);
    void giveItemByStamp(const std::string& a, const std::string& b);
    void receiveChallengeReward(const std::string& reward, shell::WinningRun run, Outcome chalRewardState);

private:
    /// A step that shows `text` and then reports the failure.
    Action refusal(std::string text, Outcome outcome);

    shell::GameRoot& root_;
    TaskService service_;
};

}  // namespace pomvale::items
