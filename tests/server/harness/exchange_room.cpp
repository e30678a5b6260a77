/*
 * Turns text messages into calls on the store's transfers and sends the outcome back as text. Each
 * handler parses its message and hands a piece of work to answer, which runs it through the
 * sender's transact. The work returns the success text, and a Refusal thrown by a lookup here or
 * by the store becomes the answer instead. A hold's number goes out in its answer and comes back
 * in a later settle or release.
 */
#include "server/harness/exchange_room.h"

#include "server/rooms/room.h"
#include "server/store/accounts.h"
#include "server/store/transfers.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using transfers::Asset;

// Throwing a Refusal ends the work at once, and its text is what the sender gets as answer.
AccountId accountOf(Transaction& tx, const std::string& name) {
    const auto player = accounts::find(tx, name);
    if (!player) throw Refusal("No such player");
    return player->id;
}

// "coins" is reserved: an item of that name could not be addressed.
Asset assetNamed(const std::string& name) {
    return name == "coins" ? Asset::coins() : Asset::item(name);
}

// Keeps empty parts: "a," gives "a" and "", and an empty text gives one empty part. Without a
// further separator, end is clamped to the size, so the next start lies past it and ends the loop.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0, end; start <= text.size(); start = end + 1) {
        end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
    }
    return parts;
}

/// Lets any member move anyone's coins and items: the store's checks are what is shown here.
class Exchange final : public Room {
public:
    using Room::Room;

private:
    void onMessage(Member& sender, const Message& message) override {
        kMoves.match(message, [&](const Text& spec) {
            // The spec is copied into the work, which thus holds no reference into the message.
            answer(sender, [spec](Transaction& tx) {
                std::vector<transfers::Move> moves;
                for (const std::string& move : split(spec, ',')) {
                    // "ann>bob:fez:1" splits into "ann" and "bob:fez:1", and the latter into
                    // "bob", "fez" and "1". A missing part makes at throw std::out_of_range.
                    const auto ends = split(move, '>');
                    const auto rest = split(ends.at(1), ':');
                    moves.push_back({accountOf(tx, ends.at(0)), accountOf(tx, rest.at(0)), assetNamed(rest.at(1)),
                                     std::stoll(rest.at(2))});
                }
                // The moves are collected first and passed in one call, so the store judges them
                // together as one deal.
                transfers::move(tx, transfers::openDeal(tx, "swap", spec), moves, "swap");
                return std::string("ok");
            });
        });
        kHold.match(message, [&](const Text& deal, const Text& asset, Integer amount) {
            answer(sender, [deal, asset, amount, name = sender.player().name](Transaction& tx) {
                const auto id = transfers::findDeal(tx, "offer", deal).value_or(transfers::openDeal(tx, "offer", deal));
                return "hold " +
                       std::to_string(transfers::hold(tx, id, accountOf(tx, name), assetNamed(asset), amount, "offer"));
            });
        });
        kSettle.match(message, [&](Integer hold, const Text& to) {
            answer(sender, [hold, to](Transaction& tx) {
                // An empty name becomes nullopt before any lookup; accountOf would refuse it as an
                // unknown player.
                transfers::settle(tx, hold, to.empty() ? std::nullopt : std::optional(accountOf(tx, to)));
                return std::string("ok");
            });
        });
        kRelease.match(message, [&](Integer hold) {
            answer(sender, [hold](Transaction& tx) {
                transfers::release(tx, hold);
                return std::string("ok");
            });
        });
    }

    // Success and refusal both go out as kAnswer, so a test tells them apart by the text. Both
    // callbacks refer to the sender, who must still exist when they run.
    template <class Work>
    void answer(Member& sender, Work work) {
        sender.transact(
            std::move(work), [&sender](const std::string& text) { sender.send(kAnswer(text)); },
            [&sender](const Refusal& refusal) { sender.send(kAnswer(refusal.what())); });
    }
};

}  // namespace

RoomType exchangeRoomType() {
    return {.name = kExchangeRoomType, .make = makeRoom<Exchange>};
}

}  // namespace pomvale::server::test
