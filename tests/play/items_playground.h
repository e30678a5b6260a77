#pragma once

#include <map>

#include "play/playground.h"

namespace pomvale::test {

/// For tests in which ann spends, wears and opens things.
class ItemsPlayground : public Playground {
protected:
    using Door = Action shell::ItemDoors::*;

    void own(std::initializer_list<std::string> items) {
        for (const std::string& item : items) backend.give("ann", item);
    }
    /// Opens a window as the menu does, and waits until it has come in.
    void open(Seat& seat, Door door) {
        seat.game().scheduler.dispatch(seat.root().features.items.*door);
        backend.play(1s);
    }
    /// A click whose requests are still on their way when this returns.
    static void clickUnanswered(Seat& seat, std::string_view path) {
        const Point where = seat.centreOf(path);
        seat.game().stage.feedPress(where);
        seat.game().stage.feedRelease(where);
    }
    void doubleClick(Seat& seat, Point where) {
        for (int click = 0; click < 2; ++click) {
            seat.game().stage.feedPress(where);
            seat.game().stage.feedRelease(where);
        }
        backend.play(1s);
    }

    /// The vault adds up to its ledger: the coins, and the count of every item.
    void expectLedgerAddsUp(const std::string& name) {
        SCOPED_TRACE(name + "'s ledger");
        const Json dump = backend.dump(name);
        std::int64_t coins = 0;
        std::map<std::string, std::int64_t> booked, held;
        for (const Json& row : dump["ledger"].elements()) {
            coins += row["coins"].integer();
            if (!row["item"].text().empty()) booked[row["item"].text()] += row["count"].integer();
        }
        for (const auto& [item, count] : dump["items"].members()) held[item] = count.integer();
        const auto none = [](const auto& entry) { return entry.second == 0; };
        std::erase_if(booked, none);
        std::erase_if(held, none);
        EXPECT_EQ(coins, dump["coins"].integer());
        EXPECT_EQ(booked, held);
    }

    Json record() { return backend.dump("ann")["record"]; }
    int coins() { return backend.dump("ann")["coins"].integer(); }
    int copiesOf(const std::string& item) { return backend.dump("ann")["items"][item].integer(); }
};

}  // namespace pomvale::test
