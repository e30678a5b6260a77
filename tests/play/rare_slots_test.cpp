/*
 * Plays the rare slots window from the daily ticket grant through the choice of six items to the
 * spins and their prizes. Most tests go through the menu's door and the real server, with
 * openSlots, chooseSix and spin doing the clicks and the waiting, while the welcome texts are
 * checked on windows opened directly with a made-up state. Six items must be saved, by clicks or
 * in the record beforehand, before the spinner can be used. Two tests depend on exact timing: a
 * result that arrives after the window closed, and one that arrives while the reels still turn.
 */
#include "protocol/rooms/rare_slots.h"
#include "items/rare_slots/rare_slot_window.h"
#include "play/items_playground.h"

namespace pomvale::test {
namespace {

using shell::ItemDoors;

class RareSlotsTest : public ItemsPlayground {
protected:
    void openSlots(Seat& seat) {
        open(seat, &ItemDoors::openRareSlots);
        backend.play(2s);
        // The greeting is closed only when it is there, so the helper also serves a second visit
        // on the same day.
        if (seat.shows("rs_w.hi.close_btn")) seat.click("rs_w.hi.close_btn");
    }
    /// Chooses the first two rares and the first four event items, and saves them.
    void chooseSix(Seat& seat) {
        for (const char* cell :
             {"raresel.itm0", "raresel.itm4", "eventsel.itm0", "eventsel.itm1", "eventsel.itm2", "eventsel.itm3"}) {
            seat.click(std::string("rs_w.") + cell);
        }
        seat.click("rs_w.save_btn");
        backend.play(2s);
    }
    /// Spins once and waits for the reels to stop; returns the three stops.
    std::vector<std::string> spin(Seat& seat) {
        seat.click("rs_w.wrapper.spin_btn");
        // The reels need this time to come to rest; read earlier, getMiddle could name an item
        // that is just passing.
        backend.play(3s);
        std::vector<std::string> stops;
        for (const char* reel : {"rs_w.slot0", "rs_w.slot1", "rs_w.slot2"}) {
            auto& slot = dynamic_cast<items::rs_slot&>(seat.get(reel));
            stops.push_back(slot.getMiddle().item());
        }
        return stops;
    }
    std::string ticketsShown(Seat& seat) { return seat.text("rs_w.wrapper.tickets_txt"); }
};

TEST_F(RareSlotsTest, AFirstVisitGrantsTicketsAndASpinStopsOnTheChosenItems) {
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openRareSlots);
    backend.play(2s);
    EXPECT_EQ(ann.text("rs_w.hi.welcome_txt"), "Nice to see you, ann");
    EXPECT_EQ(ann.text("rs_w.hi.day_txt"), "Your first visit:");
    EXPECT_EQ(ann.text("rs_w.hi.ticketsdisp.txt"), "+5 tickets");
    ann.click("rs_w.hi.close_btn");
    EXPECT_TRUE(ann.shows("rs_w.raresel")) << "nothing was chosen before";

    ann.click("rs_w.raresel.itm0");
    ann.click("rs_w.raresel.itm1");
    // Two rares fill the quota, so the remaining cells are dimmed.
    EXPECT_EQ(ann.text("rs_w.raresel.tosel"), "(0 from here)");
    EXPECT_EQ(ann.get("rs_w.raresel.itm2").alpha, 0.5);
    // The click on the dimmed itm2 must have no effect. The next one takes itm1 back, which makes
    // room for itm4, so the saved rares are itm0 and itm4.
    ann.click("rs_w.raresel.itm2");
    ann.click("rs_w.raresel.itm1");
    ann.click("rs_w.raresel.itm4");
    for (const char* cell : {"itm0", "itm1", "itm2", "itm3"}) ann.click(std::string("rs_w.eventsel.") + cell);
    ann.click("rs_w.save_btn");
    backend.play(2s);
    const std::vector<std::string> chosen{"stash", "afro", "rose", "heart", "bunny", "bluebunny"};
    EXPECT_EQ(record()["rs_sel"], Json::array({"stash", "afro", "rose", "heart", "bunny", "bluebunny"}));
    EXPECT_EQ(ticketsShown(ann), "You have 5 tickets");
    std::set<std::string> resting;
    for (const char* reel : {"rs_w.slot0", "rs_w.slot1", "rs_w.slot2"}) {
        resting.insert(dynamic_cast<items::rs_slot&>(ann.get(reel)).getMiddle().item());
    }
    EXPECT_EQ(resting.size(), 3u) << "before the first spin the reels show three different items";

    const std::vector<std::string> stops = spin(ann);
    for (const std::string& stop : stops) EXPECT_THAT(chosen, testing::Contains(stop));
    // Three alike make all three comparisons true and sum to 3, and three different stops sum to
    // 0, so a sum of 1 means exactly one pair. A pair returns the ticket: 5 - 1 + 1 = 5.
    const bool pair = (stops[0] == stops[1]) + (stops[1] == stops[2]) + (stops[0] == stops[2]) == 1;
    EXPECT_EQ(ticketsShown(ann), pair ? "You have 5 tickets" : "You have 4 tickets");
}

TEST_F(RareSlotsTest, VisitsOnFollowingDaysClimbTheLadderAndThreeAlikeGiveTheItem) {
    // Four visits on four days, each in a fresh game. The choice is made on the first one and must
    // come back from the server on the later ones.
    for (int day = 0; day < 4; ++day) {
        Seat& ann = join("ann");
        openSlots(ann);
        if (day == 0) chooseSix(ann);
        kill(ann);
        backend.leap(std::chrono::days(1));
    }
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openRareSlots);
    backend.play(2s);
    EXPECT_EQ(ann.text("rs_w.hi.day_txt"), "This is your 5th day in row");
    EXPECT_EQ(ann.get("rs_w.d5").currentFrame(), 2);
    EXPECT_EQ(ann.get("rs_w.d6").currentFrame(), 1);
    ann.click("rs_w.hi.close_btn");
    // No spin was made on the earlier visits, so these are the grants of five days added up.
    EXPECT_EQ(ticketsShown(ann), "You have 80 tickets") << "the saved choice opens the spinner at once";

    int jackpots = 0;
    // The loop ends at the first three alike. The cap of 150 turns a jackpot that never comes into
    // a failed count below instead of an endless run.
    for (int spins = 0; spins < 150 && jackpots == 0; ++spins) {
        const std::vector<std::string> stops = spin(ann);
        if (stops[0] == stops[1] && stops[1] == stops[2]) {
            ++jackpots;
            // An ordinary prize must be owned exactly once. The mysteryitem is itself worth 1 in
            // this sum, so no copy may be owned under that name.
            EXPECT_EQ(copiesOf(stops[0]) + (stops[0] == "mysteryitem" ? 1 : 0), 1) << stops[0];
            EXPECT_TRUE(ann.shows("rs_w.gz"));
        }
    }
    EXPECT_EQ(jackpots, 1);
}

TEST_F(RareSlotsTest, ClosingLeavesTheRoomSoALateResultReachesNoWindow) {
    backend.set("ann", "rs_sel", Json::array({"stash", "afro", "rose", "heart", "bunny", "bluebunny"}));
    Seat& ann = join("ann");
    openSlots(ann);
    backend.play(2s);
    // The window is closed before the result of this spin is awaited, so the result belongs to a
    // window that no longer exists.
    clickUnanswered(ann, "rs_w.wrapper.spin_btn");
    ann.click("rs_w.close_btn");
    backend.play(1s);
    openSlots(ann);
    backend.play(2s);
    // The spin was paid, and a pair would have given its ticket back.
    EXPECT_THAT(ticketsShown(ann), testing::AnyOf("You have 4 tickets", "You have 5 tickets"));
    auto& reel = dynamic_cast<items::rs_slot&>(ann.get("rs_w.slot0"));
    // Items stand 50 apart, so 300 is a resting place, six items along. A late result acting on
    // the new window would have moved the reel further.
    EXPECT_EQ(reel.pos, 300) << "only the opening's turn moved the reel";
}

TEST_F(RareSlotsTest, AResultDuringTheOpeningTurnStopsEachReelOnItsItem) {
    backend.set("ann", "rs_sel", Json::array({"stash", "afro", "rose", "heart", "bunny", "bluebunny"}));
    Seat& ann = join("ann");
    // Dispatched by hand, so that the 1200 ms below are counted from the opening itself.
    ann.game().scheduler.dispatch(ann.root().features.items.openRareSlots);
    // The button comes alive a second after the spinner opens, while the reels still make their opening turn.
    backend.play(1200ms);
    auto& slots = dynamic_cast<items::rareslots_w&>(ann.get("rs_w"));
    // Without a reel in motion here the test would pass without touching the case it is about.
    ASSERT_GT(std::fmod(slots.slots[2]->pos, 50), 0) << "the last reel is still between two items";
    ann.click("rs_w.wrapper.spin_btn");
    backend.play(4s);
    ASSERT_EQ(slots.currentspin.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(slots.slots[i]->getMiddle().item(), slots.currentspin[i]) << "reel " << i;
        // No remainder means that the reel rests squarely on an item and not between two.
        EXPECT_EQ(std::fmod(slots.slots[i]->pos, 50), 0);
    }
}

TEST_F(RareSlotsTest, TheWelcomeTellsTheStreakOrTheWaitForTheNextGrant) {
    Seat& ann = join("ann");
    // The wait is in seconds and is rounded down: 3600 still reads as 60 minutes, 3601 as 1 hours,
    // and 59 as 0 minutes. A streak of 21 takes the plain th ending.
    const struct {
        items::RareSlotState state;
        std::string welcome, line;
    } cases[] = {
        {{.streak = 2, .plus = 10}, "Nice to see you, ann", "This is your 2nd day in row"},
        {{.streak = 3, .plus = 15}, "Nice to see you, ann", "This is your 3rd day in row"},
        {{.streak = 21, .plus = 50}, "Nice to see you, ann", "This is your 21th day in row"},
        {{.streak = 1, .plus = 5}, "Nice to see you, ann", "It's been a while"},
        {{.plus = 0, .promise = 15, .daylast = 3600}, "Hey, ann", "Come again in 60 minutes and get"},
        {{.plus = 0, .promise = 15, .daylast = 3601}, "Hey, ann", "Come again in 1 hours and get"},
        {{.plus = 0, .promise = 15, .daylast = 59}, "Hey, ann", "Come again in 0 minutes and get"},
    };
    for (const auto& [state, welcome, line] : cases) {
        auto& window = ann.root().open<items::rareslots_w>("rs_w", state, [](std::string) {});
        backend.play(2s);
        EXPECT_EQ(ann.text("rs_w.hi.welcome_txt"), welcome);
        EXPECT_EQ(ann.text(state.plus == 0 ? "rs_w.hi.moredisp.again" : "rs_w.hi.day_txt"), line);
        EXPECT_EQ(ann.shows("rs_w.hi.ticketsdisp"), state.plus != 0);
        window.remove();
        // Gives the removed window time to go before the next case opens one under the same name.
        backend.play(100ms);
    }
}

TEST_F(RareSlotsTest, AServerLostBeforeTheGreetingLetsTheButtonWorkAgain) {
    Seat& ann = join("ann");
    backend.stop();
    backend.play(1s);
    // Clears the notice about the lost connection, so that the next alert read is the one from the
    // failed opening.
    ann.takeAlert();
    open(ann, &ItemDoors::openRareSlots);
    EXPECT_EQ(ann.takeAlert(), "Could not open.\nPlease retry");
    EXPECT_TRUE(ann.get("rareslots_btn").pointerEnabled);
    EXPECT_FALSE(ann.shows("rareslots_loadgr"));
}

}  // namespace
}  // namespace pomvale::test
