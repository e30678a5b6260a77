/*
 * Decodes each message of a connection, passes it to the `handle` overload for its type and
 * answers under the request's id. Most handlers hand a transaction to the store and answer in its
 * callback, which `whileOpen` drops once the session has ended. Work is counted on one backlog;
 * when that clears, a waiting `Sync` is answered and reading resumes. The id of a `JoinRoom`
 * becomes the channel for later messages to that seat.
 */
#include "server/session.h"

#include <nlohmann/json.hpp>

#include "protocol/rooms/troll.h"
#include "server/backend.h"
#include "server/rooms/room.h"
#include "server/rooms/troll_room.h"
#include "server/store/coin_challenges.h"
#include "server/store/marketplace_deals.h"
#include "server/store/object_store.h"
#include "server/store/records.h"
#include "server/store/super_slots.h"
#include "server/store/vault.h"
#include "server/store/wagers.h"

namespace pomvale::server {

using namespace protocol;

namespace {

// At this count reading stops, and it resumes only when the backlog is empty, not as soon as the
// count is below 32 again.
constexpr int kMaxUnfinished = 32;
constexpr std::size_t kMaxSeats = 16;

}  // namespace

Session::Session(Backend& backend, Socket& socket)
    : backend_(backend), socket_(&socket), peerAddress_(socket.peerAddress()) {
    backlog_->onCleared = [this] { onBacklogCleared(); };
}

void Session::onMessage(std::string_view bytes) {
    std::optional<Request> request = decodeRequest(bytes);
    if (!request) return end();
    backend_.loop.run(backlog_, [&] {
        try {
            // Catches what a handler throws directly. Refusals from inside a transaction come back
            // later, through `refuser`.
            std::visit([&](auto& body) { handle(request->id, body); }, request->body);
        } catch (const Refusal& refusal) {
            refuse(request->id, refusal);
        }
    });
    // By now the request itself is counted off, and only what it left pending remains. That work
    // has yet to clear the backlog, which is what turns reading on again.
    if (backlog_->unfinished >= kMaxUnfinished) holdRequests();
}

void Session::answer(Id id, Response::Body body) {
    if (socket_) socket_->send(encode(Response{id, std::move(body)}));
}

void Session::send(Id channel, const Message& message) {
    if (socket_) socket_->send(encodeResponse(channel, message));
}

// The socket is taken out first, so a repeated or nested call returns at once and nothing more is
// sent during the steps below.
void Session::end() {
    if (!socket_) return;
    std::exchange(socket_, nullptr)->close();
    // The callback uses `socket_` without a check, so it must not run from here on.
    backlog_->onCleared = nullptr;
    // Only a session that has logged in is listed as online. The loop below relies on `leave` to
    // take the seat out of `seats_`.
    if (player_) backend_.online.remove(player_->id);
    while (!seats_.empty()) backend_.rooms.leave(*seats_.begin()->second);
}

// The timer belongs to the session and is cancelled with it, so the task can use a bare `this`. A
// second call replaces the first delay.
void Session::endAfter(Millis delay) {
    if (socket_) ending_ = backend_.clock.after(delay, [this] { end(); });
}

// Only `onBacklogCleared` turns reading on again, so this is to be called while work is counted on
// the backlog, as it is inside a handler.
void Session::holdRequests() {
    if (socket_) socket_->setReading(false);
}

void Session::onBacklogCleared() {
    // Answered before reading resumes, so that the answer goes out ahead of those to requests read
    // afterwards.
    if (waitingSync_) answer(*std::exchange(waitingSync_, std::nullopt), Done{});
    socket_->setReading(true);
}

// Serves as the login check too: a handler that calls it is refused before login.
const Player& Session::player() const {
    if (!player_) throw Refusal("Not logged in", "You are not logged in.");
    return *player_;
}

template <class Callback>
auto Session::whileOpen(Callback callback) {
    // The weak pointer covers a session that is gone, and the socket check one that has ended but
    // is still held somewhere. Callbacks wrapped here can therefore capture a bare `this`.
    return [weak = weak_from_this(), callback = std::move(callback)](auto&&... result) mutable {
        if (const auto self = weak.lock(); self && self->socket_) callback(std::forward<decltype(result)>(result)...);
    };
}

void Session::refuse(Id id, const Refusal& refusal) {
    answer(id, Error{refusal.type, refusal.what()});
}

Store::Failed Session::refuser(Id id) {
    return whileOpen([this, id](const Refusal& refusal) { refuse(id, refusal); });
}

// `player()` is called before anything reaches the store, so a request without a login is refused
// at once. The work gets a copy of the player and need not touch the session.
template <class Work>
void Session::answerFromStore(Id id, Work work) {
    // Without a result the body is made from nothing, and so is `Done`.
    backend_.store.transact([work = std::move(work), player = player()](Transaction& tx) { return work(tx, player); },
                            whileOpen([this, id](auto... result) { answer(id, Response::Body{std::move(result)...}); }),
                            refuser(id));
}

// ---- Login

void Session::handle(Id id, Login& request) {
    if (player_) throw Refusal("Already logged in", "You are already logged in.");
    // Requests sent after the login stay unread until it is decided, and so find `player_` set if
    // it succeeded.
    holdRequests();
    const auto loggedIn = [this, id](const Player& player) {
        std::string token = backend_.online.add(player, *this);
        player_ = player;
        loggedInAt_ = backend_.clock.unixTime();
        answer(id, LoggedIn{player.userId(), std::move(token)});
    };
    backend_.logins.logIn(std::move(request), peerAddress_, whileOpen(loggedIn), refuser(id));
}

void Session::handle(Id, RecoverPassword&) {
    throw Refusal("No e-mail address is known, ask the server's operator",
                  "No e-mail address is known. The server's operator can set a new password.");
}

void Session::handle(Id id, Sync&) {
    // Not answered here, as earlier requests may be pending. With two of them the count is 3
    // during this handler and 2 after it, and the answer goes out when both are done.
    waitingSync_ = id;
    holdRequests();
}

// ---- Object store

void Session::handle(Id id, LoadOwnRecord&) {
    answerFromStore(id, [](Transaction& tx, const Player& player) {
        return Records{{{player.userId(), records::load(tx, player).json().dump()}}};
    });
}

void Session::handle(Id id, SaveOwnRecord& request) {
    answerFromStore(id, [json = std::move(request.json)](Transaction& tx, const Player& player) {
        records::saveOwn(tx, player, json);
    });
}

void Session::handle(Id id, LoadRecords& request) {
    answerFromStore(id, [request](Transaction& tx, const Player&) { return object_store::loadKeys(tx, request); });
}

void Session::handle(Id id, LoadRange& request) {
    if (request.table == troll::kTargetsTable && request.index == troll::kTargetsIndex) {
        // Kept in memory, and read after whatever was asked before, as if it were stored.
        backend_.store.transact([](Transaction&) {}, whileOpen([this, id, caller = player(), limit = request.limit] {
                                    answer(id, trollTargets(backend_, caller, limit));
                                }),
                                refuser(id));
        return;
    }
    answerFromStore(id, [request](Transaction& tx, const Player&) { return object_store::loadRange(tx, request); });
}

void Session::handle(Id id, DeleteRecord& request) {
    answerFromStore(id,
                    [request](Transaction& tx, const Player& player) { object_store::remove(tx, player, request); });
}

// ---- Vault

void Session::handle(Id id, RefreshVault&) {
    // Changes no balance: it only enters the vault among those the transaction has changed.
    answerFromStore(id, [](Transaction& tx, const Player& player) { tx.changedVaults.insert(player.id); });
}

void Session::handle(Id id, Debit& request) {
    // A racer's bet stays in their vault, set aside until the match has a winner.
    const MatchWagers::Stake* stake = request.reason == wagers::kBetReason ? backend_.wagers.of(player().id) : nullptr;
    // A debit with the bet's reason but another amount is not taken for the stake, and goes on to
    // the cases below.
    if (stake && request.amount == stake->bet) {
        return answerFromStore(id, [match = stake->match](Transaction& tx, const Player& player) {
            wagers::placeBet(tx, match, player.id);
        });
    }
    // A challenge's result moved its coins between the two players already.
    if (coin_challenges::isSettledReason(request.reason))
        return answerFromStore(id, [](Transaction&, const Player&) {});
    // A lost spin of the super slots gives up the bet that its ticket holds.
    if (request.reason == super_slots::kLossReason) {
        return answerFromStore(id, [bet = std::int64_t{request.amount}](Transaction& tx, const Player& player) {
            super_slots::settleLoss(tx, player.id, bet);
        });
    }
    answerFromStore(id, [request](Transaction& tx, const Player& player) {
        // Widened to 64 bits before the minus sign, so that the negation cannot wrap in a narrower
        // type: an amount of 250 becomes a change of -250 coins.
        vault::change(tx, player.id, {.coins = -std::int64_t{request.amount}}, request.reason);
    });
}

void Session::handle(Id id, Buy& request) {
    answerFromStore(id, [request](Transaction& tx, const Player& player) { vault::buy(tx, player.id, request.item); });
}

// ---- Rooms

void Session::handle(Id id, ListRooms& request) {
    // Called only for its login check, as the list does not depend on the player.
    player();
    answer(id, backend_.rooms.list(request.type, request.limit));
}

void Session::handle(Id id, JoinRoom& request) {
    // A refusal under this id would arrive on the channel of the seat that already has it, so the
    // session ends instead.
    if (seats_.contains(id)) return end();
    if (seats_.size() >= kMaxSeats) throw Refusal("Too many rooms", "You are in too many rooms.");
    // The seat is not taken until the store has answered. Further joins handled before then would
    // be checked against seats that do not yet include this one.
    holdRequests();
    // The record, the vault and the day's deals are read in one transaction, so that they belong
    // to the same moment.
    const auto load = [player = player(), joinData = request.joinData](Transaction& tx) {
        return Applicant{player, joinData, records::load(tx, player), vault::load(tx, player.id),
                         marketplace_deals::today(tx, player.id)};
    };
    const auto join = [this, id, request](const Applicant& applicant) {
        // This runs after `onMessage` has returned, outside its `try`, so a refusal by the room is
        // caught here.
        try {
            backend_.rooms.join(*this, id, request, applicant);
        } catch (const Refusal& refusal) {
            refuse(id, refusal);
        }
    };
    backend_.store.transact(load, whileOpen(join), refuser(id));
}

void Session::handle(Id channel, LeaveRoom&) {
    // A channel without a seat is passed over in silence, since the seat may have gone while the
    // message was on its way.
    if (const auto seat = seats_.find(channel); seat != seats_.end()) backend_.rooms.leave(*seat->second);
}

// Asks for no login itself: a seat comes from a `JoinRoom`, which does.
void Session::handle(Id channel, Message& message) {
    if (const auto seat = seats_.find(channel); seat != seats_.end()) backend_.rooms.deliver(*seat->second, message);
}

}  // namespace pomvale::server
