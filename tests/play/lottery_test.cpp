/*
 * Plays the lottery through its windows by clicking clip paths, and checks what the player reads
 * against what the backend stores. The fixture's helpers follow the way of a ticket, and each
 * needs the window left open before it: the lottery, then a sale of items for tickets, then a pot,
 * then a ticket put into it. Answers show up once some backend time is played. The last test needs
 * no backend and checks the next-draw texts for fixed local times.
 */
#include "items/lottery/draw_times.h"
#include "play/items_playground.h"

namespace pomvale::test {
namespace {

class LotteryTest : public ItemsPlayground {
protected:
    static constexpr std::string_view kInner = "lottery_w.board.inner";

    static std::string inner(std::string_view part) { return std::string(kInner) + "." + std::string(part); }

    void openLottery(Seat& seat) {
        seat.click("events_btn");
        seat.click("events_ins.lottery_btn");
        backend.play(1s);
    }
    /// Puts the items into the sell window through its picker.
    void pick(Seat& seat, std::initializer_list<std::string> items) {
        // The picker is opened anew for each name, and a name given twice adds a second copy:
        // {"afro", "afro"} ends as two tickets.
        for (const std::string& item : items) {
            seat.click("sellitems_w.additem_btn");
            backend.play(500ms);
            seat.click("sellitems_w.citemlist.cont." + item);
        }
    }
    void addAnother(Seat& seat, std::string_view cell) {
        // The add button belongs to the window, not to a cell, so the pointer has to rest on the
        // cell first to say which item grows.
        seat.hover(seat.centreOf("sellitems_w." + std::string(cell)));
        seat.click("sellitems_w.add_btn");
    }
    /// Sells the items for tickets from the lottery, and closes the sell window.
    void sellFromLottery(Seat& seat, std::initializer_list<std::string> items) {
        seat.click(inner("buyticket_btn"));
        pick(seat, items);
        seat.click("sellitems_w.sell_btn");
        // The sale must be answered before the close click, because the window stays open while a
        // sale is under way.
        backend.play(1s);
        seat.click("sellitems_w.close_btn");
        backend.play(500ms);
    }
    void openPot(Seat& seat, std::string_view pot) {
        seat.click(inner("pots_btn"));
        backend.play(500ms);
        seat.click(inner("pot_" + std::string(pot) + ".bg"));
        backend.play(500ms);
    }
    void putTicket(Seat& seat) {
        seat.click(inner("pot_ov.putticket_btn"));
        backend.play(500ms);
    }
};

TEST_F(LotteryTest, SellingRaresGivesOneTicketACopyAndLeavesTheRest) {
    own({"afro", "afro", "flaminhead", "fez", "neonpack", "tradecash5"});
    Seat& ann = join("ann");
    openLottery(ann);
    EXPECT_TRUE(ann.shows(inner("ticketlist.notickets")));
    ann.click(inner("buyticket_btn"));
    EXPECT_FALSE(ann.shows("sellitems_w.sell_btn")) << "nothing to sell yet";

    ann.click("sellitems_w.additem_btn");
    backend.play(500ms);
    EXPECT_TRUE(ann.shows("sellitems_w.citemlist.cont.afro"));
    for (const char* kept : {"fez", "neonpack", "tradecash5"}) {
        EXPECT_FALSE(ann.find(std::string("sellitems_w.citemlist.cont.") + kept)) << "only rares are offered";
    }
    ann.click("sellitems_w.citemlist.close_btn");
    // Two afros and one flaminhead are owned. The second press on itm0 and the press on itm1 ask
    // for more than that and change nothing: itm0 stays at 2, and itm1 at one, which shows as an
    // empty amount. That makes 2 + 1 = 3 tickets.
    pick(ann, {"afro", "flaminhead"});
    addAnother(ann, "itm0");
    addAnother(ann, "itm0");
    addAnother(ann, "itm1");
    EXPECT_EQ(ann.text("sellitems_w.itm0.item_disp.amount_txt"), "2");
    EXPECT_EQ(ann.text("sellitems_w.itm1.item_disp.amount_txt"), "");

    // No time is played until after the close click, so the second frame and the ignored close are
    // seen while the sale waits for its answer.
    clickUnanswered(ann, "sellitems_w.sell_btn");
    EXPECT_EQ(ann.get("sellitems_w").currentFrame(), 2);
    ann.click("sellitems_w.close_btn");
    EXPECT_TRUE(ann.shows("sellitems_w")) << "a sale under way keeps the window";
    backend.play(1s);
    EXPECT_EQ(ann.text("sellitems_w.rec_txt"), "You received 3 new tickets");
    EXPECT_EQ(backend.dump("ann")["items"], (Json::object({{"fez", 1}, {"neonpack", 1}, {"tradecash5", 1}})));
    EXPECT_EQ(ann.text(inner("tickets_txt")), "Your Tickets (3) Free: 3") << "the open lottery loads the new tickets";
    EXPECT_TRUE(ann.shows(inner("ticketlist.bg.cont.ticket2")));
    ann.click("sellitems_w.close_btn");
    EXPECT_FALSE(ann.shows("sellitems_w"));
}

TEST_F(LotteryTest, ASeventhKindStaysOutOfTheSale) {
    own({"afro", "anon", "stash", "wizard", "vikings", "goggles", "bow"});
    Seat& ann = join("ann");
    openLottery(ann);
    ann.click(inner("buyticket_btn"));
    // Six kinds fill the sale. The bow is picked last, so it is the one kept: 6 tickets, and 1 bow
    // still owned.
    pick(ann, {"afro", "anon", "stash", "wizard", "vikings", "goggles", "bow"});
    ann.click("sellitems_w.sell_btn");
    backend.play(1s);
    EXPECT_EQ(ann.text("sellitems_w.rec_txt"), "You received 6 new tickets");
    EXPECT_EQ(copiesOf("bow"), 1);
}

TEST_F(LotteryTest, TicketsPutIntoAPotShowInItsCountsAndChances) {
    own({"afro", "afro"});
    Seat& ann = join("ann");
    openLottery(ann);
    sellFromLottery(ann, {"afro", "afro"});
    openPot(ann, "bw");
    EXPECT_EQ(ann.text(inner("pot_ov.pot_txt")), "Weekly Prize");
    EXPECT_EQ(ann.text(inner("pot_ov.chances_txt")), "0");
    EXPECT_FALSE(ann.shows(inner("pot_bw.yourtickets_disp")));

    putTicket(ann);
    EXPECT_EQ(ann.text(inner("pot_ov.tickets_txt")), "1");
    EXPECT_EQ(ann.text(inner("pot_ov.chances_txt")), "1:1");
    EXPECT_EQ(ann.text(inner("pot_bw.potinfo.tickets_txt")), "1 tickets in this pot");
    EXPECT_EQ(ann.get(inner("pot_bw.yourtickets_disp")).currentFrame(), 2);
    putTicket(ann);
    putTicket(ann);
    EXPECT_FALSE(ann.shows(inner("pot_ov.putticket_btn"))) << "no free ticket was left";
    EXPECT_FALSE(ann.shows(inner("pot_ov.putticket_ov")));
    EXPECT_EQ(ann.text(inner("pot_ov.tickets_txt")), "2");

    ann.click(inner("pot_ov.close_btn"));
    ann.click(inner("back_btn"));
    backend.play(500ms);
    // The total still counts tickets that lie in a pot: putting both in lowers the free ones from
    // 2 to 0 but leaves 2 in all.
    EXPECT_EQ(ann.text(inner("tickets_txt")), "Your Tickets (2) Free: 0");
    EXPECT_EQ(ann.get(inner("ticketlist.bg.cont.ticket0")).currentFrame(), 2);
}

TEST_F(LotteryTest, ADrawPaysOneWinnerOnceAndTellsThemAtTheNextLogin) {
    own({"afro"});
    backend.give("bob", "bunny");
    Seat& ann = join("ann");
    openLottery(ann);
    sellFromLottery(ann, {"afro"});
    openPot(ann, "aw");
    putTicket(ann);
    kill(ann);
    Seat& bob = join("bob");
    openLottery(bob);
    sellFromLottery(bob, {"bunny"});
    openPot(bob, "aw");
    putTicket(bob);
    EXPECT_EQ(bob.text(inner("pot_ov.chances_txt")), "1:2");
    // Neither player is connected when the draw falls due, so the news has to wait for a login.
    kill(bob);

    // The clock starts on a Tuesday evening; the pot is drawn on Saturday at 13:00, at the first request after that.
    backend.leap(std::chrono::days(4));
    Seat& first = join("ann");
    backend.play(1s);
    const bool annWon = copiesOf("dogcage") == 1;
    // The draw may pick either player, so the winner is read from the stored prizes. The two
    // answers must differ, which rules out no winner as well as two.
    EXPECT_NE(annWon, backend.dump("bob")["items"]["dogcage"].integer() == 1) << "one winner";
    const std::string winner = annWon ? "ann" : "bob";
    const std::string news = "You won the lottery!\nThe pot \"Dog Cage\" gave you: dogcage";
    EXPECT_EQ(first.takeAlert(), annWon ? news : "");
    kill(first);
    // If bob won, this is his first login since the draw; if ann won, she has had her news
    // already.
    if (!annWon) {
        Seat& told = join(winner);
        backend.play(1s);
        EXPECT_EQ(told.takeAlert(), news);
        kill(told);
    }
    Seat& later = join(winner);
    backend.play(1s);
    EXPECT_EQ(later.takeAlert(), "") << "a win is told once";
}

TEST_F(LotteryTest, AClosedLotteryKeepsNoBusyIndicatorAndHearsNothing) {
    own({"afro"});
    Seat& ann = join("ann");
    for (int opening = 0; opening < 3; ++opening) {
        openLottery(ann);
        clickUnanswered(ann, inner("pots_btn"));
        ann.click("lottery_w.board.inner.close_w");
        // The window was closed before the pots click got its answer. The time played here lets a
        // late answer come in, which must not bring back the window or the loading clip.
        backend.play(1s);
        EXPECT_FALSE(ann.find("lottery_w"));
        EXPECT_FALSE(ann.find("the_loading"));
    }
}

TEST(LotteryDrawTimes, TellTheNextDrawInThePlayersOwnTime) {
    const auto at = [](int month, int day, int weekday, int hour, int offsetMinutes) {
        return LocalTime{.year = 2026,
                         .month = month,
                         .day = day,
                         .weekday = weekday,
                         .hour = hour,
                         .minute = 0,
                         .utcOffsetMinutes = offsetMinutes};
    };
    // The expected hour is 13:00 UTC plus the offset: 120 minutes give 15:00, -300 give 8:00, and
    // 720 run past midnight to Sunday at 1:00. At the exact hour the draw still counts as today's,
    // an hour later the text names next Saturday's. From 9 December the next monthly draw is 1
    // January, written 1.1.
    const struct {
        LocalTime now;
        std::string weekly, monthly;
    } cases[] = {
        {at(6, 8, 1, 10, 120), "Sa 15:00", "1.7 15:00"}, {at(6, 13, 6, 14, 60), "today 14:00", "1.7 14:00"},
        {at(6, 13, 6, 15, 60), "Sa 14:00", "1.7 14:00"}, {at(12, 1, 2, 9, 0), "Sa 13:00", "today 13:00"},
        {at(12, 9, 3, 9, -300), "Sa 8:00", "1.1 8:00"},  {at(3, 9, 1, 9, 330), "Sa 18:30", "1.4 18:30"},
        {at(3, 9, 1, 9, 720), "Su 1:00", "1.4 1:00"},
    };
    for (const auto& [now, weekly, monthly] : cases) {
        EXPECT_EQ(items::weeklyDrawText(now), weekly) << now.utcOffsetMinutes;
        EXPECT_EQ(items::monthlyDrawText(now), monthly) << now.utcOffsetMinutes;
    }
}

}  // namespace
}  // namespace pomvale::test
