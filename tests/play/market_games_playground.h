#pragma once

#include <ctime>
#include <filesystem>
#include "play/meeting_place.h"
#include "protocol/rooms/market_bank.h"

#include "server/store/accounts.h"
#include "server/store/bank.h"
#include "server/store/database.h"
#include "server/store/vault.h"

namespace pomvale::test {

/// Players of the market room's games, each with a bank account that holds trade cash.
class MarketGamesPlay : public MeetingPlace {
protected:
    /// An account with `tradeCash` whole TC, opened straight in the store.
    void openAccount(const std::string& name, std::int64_t tradeCash) {
        backend.setCoins(name, 200);
        inStore([&](server::Transaction& tx) {
            const server::AccountId account = server::accounts::find(tx, name)->id;
            server::vault::change(tx, account, {.coins = -protocol::market::bank::kCreationFee},
                                  protocol::market::bank::kCreationFeeReason);
            server::bank::open(tx, account, name, "1234");
            server::vault::change(tx, account, {.tradeCash = tradeCash * server::bank::kCents}, "Deposit");
        });
    }
    /// Whole TC in the account, what the games hold included.
    double tradeCashOf(const std::string& name) {
        std::int64_t hundredths = 0;
        inStore([&](server::Transaction& tx) {
            hundredths = server::vault::tradeCash(tx, server::accounts::find(tx, name)->id);
        });
        return static_cast<double>(hundredths) / server::bank::kCents;
    }
    /// Straight on the database, as the operator's commands are, beside the running server.
    void inStore(const std::function<void(server::Transaction&)>& work) {
        if (!database_) database_.emplace(std::filesystem::path(backend.folder()) / "server", false);
        server::Transaction tx{*database_, std::time(nullptr)};
        database_->transact([&] { work(tx); });
    }
    Seat& inRoom(const std::string& name, const std::string& button) { return inListedRoom(name, button); }
    /// Walks to a point of the floor, given as the feet's, in steps that stay in view.
    void walkTo(Seat& seat, Point feet) {
        const Rect inView{20, 60, 340, 320};
        const Point centre{300, 210};
        for (int step = 0; step < 6; ++step) {
            const Point goal = seat.get("room").toStage(feet);
            Point at = goal;
            for (double share = 1; !inView.contains(at) && share > 0; share -= 0.05)
                at = centre + (goal - centre) * share;
            seat.hover(at);
            seat.frames(1);
            seat.click(at);
            backend.play(5s);
            if (at == goal) return;
        }
    }
    /// Presses a room object, once the pointer has rested on it: at its middle, or at a point given in room units
    /// from its position.
    void press(Seat& seat, const std::string& object, std::optional<Point> offset = {}) {
        const std::string path = "room.band." + object;
        const Node& clip = seat.get(path);
        const Point at =
            offset ? seat.get("room").toStage({clip.x + offset->x, clip.y + offset->y}) : seat.centreOf(path);
        seat.hover(at);
        seat.frames(1);
        seat.click(at);
    }

private:
    std::optional<server::Database> database_;
};

}  // namespace pomvale::test
