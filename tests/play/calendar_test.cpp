/*
 * Opens the calendar window as a player would and compares its doors with the items the server
 * holds. The clock is leapt from November into December first, because the button is not offered
 * before then. The second test stops the server before a door is clicked and checks that the
 * window recovers.
 */
#include "play/items_playground.h"

namespace pomvale::test {
namespace {

class CalendarTest : public ItemsPlayground {
protected:
    // The second of play lets the window finish loading before a test looks at its doors.
    void openCalendar(Seat& seat) {
        seat.click("events_btn");
        seat.click("events_ins.calendar_btn");
        backend.play(1s);
    }
};

TEST_F(CalendarTest, OpensTodaysDoorOnceAndOnlyInDecember) {
    Seat& november = join("ann");
    november.click("events_btn");
    EXPECT_FALSE(november.shows("events_ins.calendar_btn"));
    kill(november);

    // From the middle of November to the evening of the 3rd of December.
    backend.leap(std::chrono::days(19));
    Seat& ann = join("ann");
    openCalendar(ann);
    EXPECT_TRUE(ann.shows("calendar_w.d24"));
    EXPECT_FALSE(ann.shows("calendar_w.loading"));

    ann.click("calendar_w.d4");
    backend.play(1s);
    EXPECT_EQ(ann.get("calendar_w.d4").currentFrame(), 1) << "tomorrow's door only shakes";
    // The server's record is checked as well, since a door that merely looks shut could still have
    // paid out.
    EXPECT_EQ(backend.dump("ann")["items"], Json::object());

    clickUnanswered(ann, "calendar_w.d3");
    // Frame 2 is the door waiting for its answer, and frame 11 the door opened. While it waits,
    // the other doors take no clicks.
    EXPECT_EQ(ann.get("calendar_w.d3").currentFrame(), 2);
    EXPECT_FALSE(ann.get("calendar_w.d1").pointerEnabled) << "one door at a time";
    backend.play(2s);
    EXPECT_EQ(ann.get("calendar_w.d3").currentFrame(), 11);
    EXPECT_TRUE(ann.get("calendar_w.d1").pointerEnabled);
    const auto won = backend.dump("ann")["items"].members();
    ASSERT_EQ(won.size(), 1u);
    // The test does not fix which item the door gives, so it reads the name from the server and
    // follows that item from here on.
    const std::string item = won[0].first;
    EXPECT_EQ(won[0].second.integer(), 1);

    ann.click("calendar_w.d3");
    backend.play(1s);
    ann.click("calendar_w.close_btn");
    backend.play(500ms);
    EXPECT_FALSE(ann.find("calendar_w"));
    EXPECT_TRUE(ann.root().wallet.hasItem(item));

    // A reopened window must draw the doors from the server's record: the 3rd open, the 2nd still
    // shut.
    openCalendar(ann);
    EXPECT_EQ(ann.get("calendar_w.d3").currentFrame(), 11);
    EXPECT_EQ(ann.get("calendar_w.d2").currentFrame(), 1);
    EXPECT_EQ(backend.dump("ann")["items"][item].integer(), 1) << "a door opens once a year";
}

TEST_F(CalendarTest, ALostServerShutsTheDoorAgain) {
    backend.leap(std::chrono::days(19));
    Seat& ann = join("ann");
    openCalendar(ann);
    backend.stop();
    backend.play(1s);
    ann.takeAlert();
    ann.click("calendar_w.d2");
    backend.play(1s);
    EXPECT_EQ(ann.takeAlert(), "Could not open door. please retry!");
    EXPECT_THAT(ann.takeAlert(), testing::StartsWith("Connection failed!")) << "beneath, the first to show";
    // Door, neighbours and close button return to their normal state, so the player can try again
    // or leave.
    EXPECT_EQ(ann.get("calendar_w.d2").currentFrame(), 1);
    EXPECT_EQ(ann.get("calendar_w.d5").alpha, 1);
    EXPECT_EQ(ann.get("calendar_w.close_btn").alpha, 1);
}

}  // namespace
}  // namespace pomvale::test
