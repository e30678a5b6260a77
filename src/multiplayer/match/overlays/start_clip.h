#pragma once

#include "protocol/rooms/match.h"
#include "run/hud/countdown.h"
#include "ui/panel.h"

namespace pomvale::multiplayer {

/// Whether an expected player has come. Frame 1 expected, 2 present, 3 gone.
class PresenceMark : public Clip {
public:
    explicit PresenceMark(Place place);

private:
    void showFrame(int frame) override;

    ui::Spinner spinner_{at("spinner"), 7};
    Shape disc_{at("disc")};
    Picture sign_{at("sign"), {}, {11, 11}};
    Text word_{at("word", -16, 0), theme::kCaption.right()};
};

/// How the waiting ended. Its frame is the `PreGameStatus` plus one.
class WaitingStatus : public Clip {
public:
    explicit WaitingStatus(Place place);

private:
    void showFrame(int frame) override;

    Text txt{at("txt"), theme::kHeading};
};

/// The list of the players that a match waits for, and after it the countdown of every round. The labels "count3",
/// "count2", "count1" and "go" each play one beat and rest: the room keeps the time.
class start_mp_mc_1009 : public Clip {
public:
    static constexpr std::size_t kSlots = 3;

    start_mp_mc_1009(Place place, Mixer& mixer);

    void showRival(std::size_t slot, const std::string& name, protocol::match::Presence presence);
    void showStatus(protocol::match::PreGameStatus status);
    bool waiting() const { return currentFrame() == 1; }

private:
    struct Slot {
        Slot(Node& list, int number);

        ui::Panel card;
        Text name;
        PresenceMark there;
    };

    void showFrame(int frame) override;

    /// It has no name, so its children stand directly under the clip in a path.
    ui::Panel list_{at(""), {280, 170}};
    Text heading_{list_.at("heading", 0, -64), theme::kHeading, "Your rivals"};
    std::array<Slot, kSlots> slots_{{{list_, 1}, {list_, 2}, {list_, 3}}};
    Text waiting_txt{list_.at("waiting_txt", 0, 64), theme::kBody.colored(theme::kMuted), "Waiting for players..."};
    WaitingStatus wstatus_mc{list_.at("wstatus_mc", 0, 64)};
    run::CountdownNumber number_{at("number")};
};

}  // namespace pomvale::multiplayer
