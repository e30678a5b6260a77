/*
 * Lets a player spin reels over six items of their choice. Joining makes the store's visit for the
 * day and greets the player with its result. A spin is checked by choiceOf and rolled here, then
 * handed to the store, which accepts or refuses it; the game hears the outcome after that.
 */
#include "server/rooms/rare_slot_room.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "catalog/prize_pool.h"
#include "catalog/rarities.h"
#include "protocol/rooms/rare_slots.h"
#include "server/rooms/room.h"
#include "server/store/rare_slots.h"

namespace pomvale::server {
namespace {

using namespace protocol::rare_slots;
using protocol::Message;
using protocol::Text;

using Choice = std::array<std::string, kChosen>;

/// The six ids of a spin, if they are two different rares and then four different event items.
std::optional<Choice> choiceOf(std::string_view text) {
    Choice choice;
    std::size_t taken = 0;
    // The bound includes the end of the text, so a separator at the very end yields one more,
    // empty piece. Six ids followed by a separator thus reach a seventh piece and are turned away
    // before it is written past the array. An empty text gives one piece, which is too few.
    for (std::size_t start = 0; start <= text.size(); ++taken) {
        const std::size_t end = std::min(text.find(kSeparator, start), text.size());
        if (taken == kChosen) return std::nullopt;
        choice[taken] = text.substr(start, end - start);
        start = end + 1;
    }
    if (taken != kChosen) return std::nullopt;
    for (std::size_t i = 0; i < kChosen; ++i) {
        const catalog::IdList from = i < kRaresChosen ? catalog::rares() : catalog::eventRares();
        if (!catalog::contains(from, choice[i])) return std::nullopt;
        // Compared with all the earlier choices, so an id that is in both lists cannot be chosen
        // twice either.
        for (std::size_t j = 0; j < i; ++j) {
            if (choice[j] == choice[i]) return std::nullopt;
        }
    }
    return choice;
}

Text helloOf(const rare_slots::Visit& visit) {
    return nlohmann::json{{kTicketsKey, visit.tickets},
                          {kStreakKey, visit.streak},
                          {kPlusKey, visit.plus},
                          {kPromiseKey, visit.promise},
                          {kDayLastKey, visit.secondsLeft}}
        .dump();
}

/// One visit to the rare slots. It grants the day's tickets as it greets, and pays for each spin out of the store.
class RareSlotRoom final : public Room {
public:
    using Room::Room;

private:
    void onJoin(Member& member, const Applicant&) override {
        member.transact(
            [account = member.player().id](Transaction& tx) { return rare_slots::visit(tx, account); },
            [&member](const rare_slots::Visit& visit) { member.send(kHello(helloOf(visit))); },
            [&member](const Refusal& refusal) { member.send(kHello(std::string(kHelloError) + refusal.what())); });
    }

    void onMessage(Member& sender, const Message& message) override {
        kSpin.match(message, [&](const Text& ids) { spin(sender, ids); });
    }

    void spin(Member& member, const Text& ids) {
        const std::optional<Choice> choice = choiceOf(ids);
        if (!choice) return member.send(kError("Choose 2 rare items and 4 event items."));
        std::array<std::string, kReels> stops;
        // Each reel rolls an index from 0 to 5 on its own, so one item may stop on several reels.
        for (std::string& stop : stops) stop = (*choice)[roll(0, static_cast<int>(kChosen) - 1)];
        const catalog::IdList pool = catalog::prizePool();
        // The pool must not be empty, since roll needs a highest value no lower than its lowest.
        const Text prize(pool[roll(0, static_cast<int>(pool.size()) - 1)]);
        // Stops and prize are copied into the work, which may outlast this call. If the store
        // refuses, the game gets the reason and nothing of the roll.
        member.transact([account = member.player().id, stops,
                         prize](Transaction& tx) { return rare_slots::spin(tx, account, stops, prize); },
                        [&member](const rare_slots::Spin& spun) {
                            member.send(kResult(spun.stops[0], spun.stops[1], spun.stops[2], spun.ticketsLeft));
                        },
                        [&member](const Refusal& refusal) { member.send(kError(refusal.what())); });
    }
};

}  // namespace

RoomType rareSlotRoomType() {
    return {.name = kRoomType, .make = makeRoom<RareSlotRoom>, .idPrefixes = {kRoomType}};
}

}  // namespace pomvale::server
