// Bank accounts, and the banking and item-bank machines of the market room. The room knows only who stands at which
// machine and has given the PIN there; every balance and item is checked in the transaction that moves it.

#include <cmath>
#include <limits>
#include <variant>

#include "protocol/rooms/market_bank.h"
#include "server/backend.h"
#include "server/rooms/market_room_actions.h"
#include "server/store/bank.h"
#include "server/store/transfers.h"
#include "server/store/vault.h"

namespace pomvale::server::market {
namespace {

using namespace protocol::market;
using namespace protocol::market::bank;
using protocol::Integer;
using protocol::Message;
using protocol::Text;

/// Whole TC and the hundredths that are not zero: "12.5", "3", "0.01".
std::string tradeCashText(std::int64_t cents) {
    // Expects zero or more, since a negative amount would leave a negative remainder below.
    std::string text = std::to_string(cents / server::bank::kCents);
    const std::int64_t part = cents % server::bank::kCents;
    if (part == 0) return text;
    // A part that ends in 0 is cut to one digit, and one below 10 gets a leading 0. So 1250 has
    // part 50 and gives "12.5", 1234 gives "12.34", and 1 gives "0.01".
    text += part % 10 == 0 ? "." + std::to_string(part / 10) : (part < 10 ? ".0" : ".") + std::to_string(part);
    return text;
}

constexpr std::string_view kWrongPin = "Wrong PIN.";
/// A player who has no account is told where to open one.
constexpr std::string_view kNoAccountYet = "You have no bank account yet. The bank assistant opens one.";

/// A refused login or withdrawal: its message stands between the first and the second ":".
Text refusalText(std::string_view message) {
    // "Wrong PIN." becomes "error:Wrong PIN.:". A message that itself held a ":" would be cut off
    // there, so refusal texts must do without it.
    return "error:" + std::string(message) + ":";
}

/// The fields of a "valid:" answer hold no ":".
std::string fieldSafe(std::string text) {
    // The sign is dropped, not escaped: "A:b" is sent as "Ab".
    std::erase(text, ':');
    return text;
}

Text joinedItems(const std::vector<std::string>& items) {
    Text list;
    for (const std::string& item : items) list += (list.empty() ? "" : ";") + item;
    return list;
}

// Both kinds of machine count alike, so a PIN given at either opens money and item operations
// there. The object is tested for null before its type is read.
bool atBankMachine(const Visitor& visitor) {
    return visitor.activity == Activity::AtMachine && visitor.object &&
           (visitor.object->type == ObjectType::Banking || visitor.object->type == ObjectType::ItemsStorage);
}

/// The visitor, if it still stands at the machine at which the request was made.
Visitor* stillAt(MarketRoom& room, int id, const RoomObject* machine) {
    // The visitor is looked up by id again, because it may have left the room while the store was
    // working. The machine is compared by pointer, so a visitor that has gone to another one
    // counts as gone too, and the caller then drops the answer without a word.
    Visitor* visitor = room.visitor(id);
    return visitor && visitor->object == machine && atBankMachine(*visitor) ? visitor : nullptr;
}

std::optional<int> machineNumber(Integer number) {
    // The protocol's integer may be wider than int, so the range is checked before narrowing;
    // otherwise a huge number could wrap round to that of a real machine.
    if (number < 0 || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

void stepUp(MarketRoom& room, Member& member, Visitor& visitor, ObjectType type, Integer number) {
    const auto machineId = machineNumber(number);
    // A visitor who is busy, a bad number and a machine out of reach get no answer. Only an
    // occupied machine is worth an alert.
    if (visitor.activity != Activity::Free || !machineId) return;
    const RoomObject* machine = room.within(visitor, type, *machineId);
    if (!machine) return;
    if (room.userOf(*machine)) {
        member.send(kAlert(Text("Somebody is using that machine.")));
        return;
    }
    // These two fields are what atBankMachine and stillAt go by, so both must be set for any later
    // request at the machine to be accepted.
    visitor.activity = Activity::AtMachine;
    visitor.object = machine;
    room.toAll(type == ObjectType::Banking ? kAtBanking(visitor.id(), machine->number)
                                           : kAtItemBank(visitor.id(), machine->number));
}

void goBanking(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    // Only the machine's number is used. The other two numbers of the message are ignored, as the
    // room judges by itself whether the visitor is within reach.
    kGoBanking.match(
        message, [&](Integer number, Integer, Integer) { stepUp(room, member, visitor, ObjectType::Banking, number); });
}

void goItemBank(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    kGoItemBank.match(message, [&](Integer number, Integer, Integer) {
        stepUp(room, member, visitor, ObjectType::ItemsStorage, number);
    });
}

void leaveBanking(MarketRoom& room, Member&, Visitor& visitor, const Message&) {
    // The check keeps this message from ending some other activity, such as one at an object that
    // is no bank machine.
    if (atBankMachine(visitor)) room.standUp(visitor);
}

void askAssistant(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    kAskAssistant.match(message, [&](Integer number, Integer, Integer) {
        const auto assistant = machineNumber(number);
        // Asking does not occupy the assistant: the visitor's activity stays as it is, so several
        // players may be served at once.
        if (visitor.activity == Activity::Free && assistant && room.within(visitor, ObjectType::Assistant, *assistant))
            member.send(kShowOptions());
    });
}

// ---- The account options

void hasAccount(MarketRoom&, Member& member, Visitor&, const Message&) {
    // Three answers share one message: "yes", the fixed text for no account, or the reason of a
    // refusal.
    member.transact([account = member.player().id](Transaction& tx) { return bank::hasAccount(tx, account); },
                    [&member](bool has) { member.send(kAccountAnswer(Text(has ? "yes" : kNoAccount))); },
                    [&member](const Refusal& refusal) { member.send(kAccountAnswer(Text(refusal.what()))); });
}

/// Opens the account or changes its PIN; the PIN reaches the store's hash and nothing else.
void setPin(Member& member, Text pin, bool change) {
    // The name is needed only for opening, and the start of the visit only for a change of PIN.
    // The work returns true just to have a result to hand to the success callback.
    member.transact(
        [account = member.player().id, name = member.player().name, pin = std::move(pin), change,
         visitBegan = member.loggedInAt()](Transaction& tx) {
            change ? bank::changePin(tx, account, pin, visitBegan) : bank::open(tx, account, name, pin);
            return true;
        },
        [&member](bool) { member.send(kPinAnswer(Text(kPinDone))); },
        [&member](const Refusal& refusal) { member.send(kPinAnswer(Text(refusal.what()))); });
}

void createPin(MarketRoom&, Member& member, Visitor&, const Message& message) {
    kCreatePin.match(message, [&](const Text& pin) { setPin(member, pin, false); });
}

void changePin(MarketRoom&, Member& member, Visitor&, const Message& message) {
    kChangePin.match(message, [&](const Text& pin) { setPin(member, pin, true); });
}

void requestBankCard(MarketRoom&, Member& member, Visitor&, const Message&) {
    // Needs neither a machine nor a login, unlike the operations further down, and so reports a
    // refusal as an alert instead of a bank answer.
    member.transact(
        [account = member.player().id](Transaction& tx) {
            bank::handOutCard(tx, account);
            return true;
        },
        [&member](bool) { member.send(kReceivedItem()); },
        [&member](const Refusal& refusal) { member.send(kAlert(Text(refusal.what()))); });
}

// ---- At a machine

void login(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    kLogin.match(message, [&](const Text& pin) {
        if (!atBankMachine(visitor)) return member.send(kLogged(refusalText("Please step up to a machine.")));
        // The work yields either a statement or the text of a refusal. The account is looked for
        // before the PIN is compared, so that a player without one is told where to open it and
        // not that the PIN was wrong.
        member.transact(
            [account = member.player().id, pin](Transaction& tx) -> std::variant<bank::Statement, std::string_view> {
                if (!bank::hasAccount(tx, account)) return kNoAccountYet;
                if (!bank::pinMatches(tx, account, pin)) return kWrongPin;
                if (std::optional<bank::Statement> statement = bank::statement(tx, account)) return *statement;
                return kNoAccountYet;
            },
            [&room, &member, id = visitor.id(),
             machine = visitor.object](const std::variant<bank::Statement, std::string_view>& outcome) {
                // A correct PIN counts only for a visitor still at the machine where it was typed;
                // one who has walked off is neither logged in nor answered.
                Visitor* at = stillAt(room, id, machine);
                if (!at) return;
                const auto* statement = std::get_if<bank::Statement>(&outcome);
                if (!statement) return member.send(kLogged(refusalText(std::get<std::string_view>(outcome))));
                at->bank.loggedIn = true;
                // The banked items go out ahead of the answer that reports the login. That answer
                // joins name, balance, interest and item limit with ":", so a player "Ann" with
                // 1250 hundredths is sent as "Ann:12.5:" and then the other two.
                member.send(kLoggedItems(joinedItems(statement->items)));
                member.send(kLogged(std::string(kValid) + fieldSafe(statement->name) + ":" +
                                    tradeCashText(statement->balance) + ":" + std::string(kInterest) + ":" +
                                    std::to_string(kMaxBankedItems)));
            },
            [&member](const Refusal& refusal) { member.send(kLogged(refusalText(refusal.what()))); });
    });
}

/// Every step after the login needs it; one without it is answered with a refusal.
bool loggedIn(Member& member, const Visitor& visitor) {
    // Sends the refusal itself, so a caller has only to return when this is false. Being at a
    // machine is tested along with the flag, so a login is of no use away from one.
    if (atBankMachine(visitor) && visitor.bank.loggedIn) return true;
    member.send(kFailed(Text("Please enter your PIN at a machine first.")));
    return false;
}

/// Runs a bank operation in one transaction, and tells its outcome and the new balance.
template <class Work>
void operate(MarketRoom& room, Member& member, Work work) {
    // The work returns the sentence shown to the player on success. The balance is read by a
    // transaction of its own afterwards, and so includes what the work has moved. Unlike the
    // login, the outcome is told even to a player who has left the machine, because the operation
    // has been carried out by then.
    member.transact(
        [account = member.player().id, work = std::move(work)](Transaction& tx) { return work(tx, account); },
        [&room, &member](const Text& done) {
            member.send(kDone(done));
            room.sendTradeCash(member);
        },
        [&member](const Refusal& refusal) { member.send(kFailed(Text(refusal.what()))); });
}

// First half of a withdrawal: it checks the request and offers ways to pay it out, but moves
// nothing. The money is moved by takePayout, once the player has chosen.
void withdraw(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    kWithdraw.match(message, [&](const Text& digits, const Text& pin) {
        // Tested here instead of with loggedIn, because this request has an answer message of its
        // own for refusals.
        if (!atBankMachine(visitor) || !visitor.bank.loggedIn)
            return member.send(kWithdrawAnswer(refusalText("Please enter your PIN at a machine first.")));
        // Dropped before any check, so that a request that fails leaves no earlier offer to be
        // taken.
        visitor.bank.offered.clear();
        const auto amount = readDigits(digits);
        if (!amount || *amount < 1 || *amount > kLargestAmount)
            return member.send(kWithdrawAnswer(refusalText("Please enter an amount from 1 to 9999.")));
        const auto payouts = bank::payoutsFor(*amount);
        if (!payouts) return member.send(kWithdrawAnswer(refusalText("Notes come in multiples of 5 TC.")));
        // The PIN is asked for again with every withdrawal, though the visitor is logged in. An
        // empty text from the work means that nothing stands in the way.
        member.transact(
            [account = member.player().id, pin, cents = *amount * bank::kCents](Transaction& tx) {
                if (!bank::pinMatches(tx, account, pin)) return Text("Wrong PIN.");
                if (bank::spendable(tx, account) < cents) return Text("You don't have enough tradecash!");
                return Text();
            },
            [&room, &member, id = visitor.id(), machine = visitor.object, options = *payouts](const Text& refused) {
                Visitor* at = stillAt(room, id, machine);
                if (!at) return;
                if (!refused.empty()) return member.send(kWithdrawAnswer(refusalText(refused)));
                // Kept with the visitor, because the choice comes back as text and takePayout
                // compares it with these.
                at->bank.offered.assign(options.begin(), options.end());
                Text answer(kValid);
                for (std::size_t i = 0; i < options.size(); ++i) answer += (i ? ":" : "") + options[i].text();
                member.send(kWithdrawAnswer(answer));
            },
            [&member](const Refusal& refusal) { member.send(kWithdrawAnswer(refusalText(refusal.what()))); });
    });
}

void takePayout(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    kTakePayout.match(message, [&](const Text& chosen) {
        if (!loggedIn(member, visitor)) return;
        // The text is compared with the offers kept here and never parsed, so only a payout that
        // withdraw worked out can be taken.
        const auto offer =
            std::ranges::find_if(visitor.bank.offered, [&](const auto& p) { return p.text() == chosen; });
        if (offer == visitor.bank.offered.end()) return member.send(kFailed(Text("Please choose one of the options.")));
        // Copied first: the iterator points into the list that is cleared next and would dangle.
        const bank::Payout payout = *offer;
        // An offer is taken once: a repeat finds none.
        visitor.bank.offered.clear();
        operate(room, member, [payout](Transaction& tx, AccountId account) {
            bank::payOut(tx, account, payout);
            return "You withdrew " + std::to_string(payout.worth()) + " TC.";
        });
    });
}

// Takes no amount from the message; the store returns how much was deposited, and that sum goes
// into the answer.
void depositNotes(MarketRoom& room, Member& member, Visitor& visitor, const Message&) {
    if (!loggedIn(member, visitor)) return;
    operate(room, member, [](Transaction& tx, AccountId account) {
        return "You deposited " + tradeCashText(bank::depositNotes(tx, account)) + " TC.";
    });
}

void requestWithdrawItem(MarketRoom&, Member& member, Visitor& visitor, const Message&) {
    if (!loggedIn(member, visitor)) return;
    member.transact(
        [account = member.player().id](Transaction& tx) {
            // Read afresh, not remembered from the login, since items may have been moved in the
            // meantime. A missing account gives an empty list and no refusal.
            const auto statement = bank::statement(tx, account);
            return statement ? joinedItems(statement->items) : Text();
        },
        [&member](const Text& items) { member.send(kItemsToWithdraw(items)); },
        [&member](const Refusal& refusal) { member.send(kFailed(Text(refusal.what()))); });
}

/// Remembers the picked item if the store has it where it is to come from.
void pick(MarketRoom& room, Member& member, Visitor& visitor, const Text& item, bool fromBank) {
    if (!loggedIn(member, visitor)) return;
    member.transact(
        [account = member.player().id, item, fromBank](Transaction& tx) {
            if (fromBank) return bank::bankedCount(tx, account, item) > 0;
            // Copies held for some other deal are still counted in the vault but cannot be given
            // away. With 3 owned and 2 held, one is left and the pick succeeds; with all 3 held it
            // fails.
            return vault::count(tx, account, item) - transfers::held(tx, account, transfers::Asset::item(item)) > 0;
        },
        [&room, &member, id = visitor.id(), machine = visitor.object, item, fromBank](bool there) {
            // A pick is remembered only at the machine where it was made. Withdrawals and deposits
            // have a field each, so picking for one leaves the pick for the other alone.
            Visitor* at = stillAt(room, id, machine);
            if (!at) return;
            if (!there)
                return member.send(kFailed(
                    Text(fromBank ? "The bank keeps no such item for you." : "You don't own that item anymore!")));
            (fromBank ? at->bank.withdrawing : at->bank.depositing) = item;
            member.send(fromBank ? kWithdrawing(item) : kDepositing(item));
        },
        [&member](const Refusal& refusal) { member.send(kFailed(Text(refusal.what()))); });
}

void selectWithdraw(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    kSelectWithdraw.match(message, [&](const Text& item) { pick(room, member, visitor, item, true); });
}

void selectDeposit(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    kSelectDeposit.match(message, [&](const Text& item) { pick(room, member, visitor, item, false); });
}

void requestDepositItem(MarketRoom&, Member& member, Visitor& visitor, const Message&) {
    // Only asks the player to choose; the choice arrives with selectDeposit.
    if (loggedIn(member, visitor)) member.send(kPickDeposit());
}

/// Moves copies of the picked item; the amount and the item must be those just picked.
void moveItem(MarketRoom& room, Member& member, Visitor& visitor, const Text& digits, const Text& item, bool out) {
    if (!loggedIn(member, visitor)) return;
    std::string& picked = out ? visitor.bank.withdrawing : visitor.bank.depositing;
    // The test for an empty pick comes first, or a message with an empty item would match a
    // visitor who has picked nothing.
    if (picked.empty() || picked != item) return member.send(kFailed(Text("Please pick the item first.")));
    const auto count = readDigits(digits);
    // A bad amount leaves the pick in place, so the player can enter another without choosing the
    // item again.
    if (!count || *count < 1 || *count > kLargestAmount)
        return member.send(kFailed(Text("Please enter an amount from 1 to 9999.")));
    // Cleared before the store is asked, so that a repeated message moves nothing twice. After a
    // refusal too, the item has to be picked again.
    picked.clear();
    // The pick only showed that at least one copy was there at that time; the count asked for here
    // first meets the stock in this transaction.
    operate(room, member, [item, count = *count, out](Transaction& tx, AccountId account) {
        out ? bank::withdrawItem(tx, account, item, count) : bank::depositItem(tx, account, item, count);
        return Text(out ? "Your items have been withdrawn." : "Your items have been deposited.");
    });
}

void withdrawItems(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    kWithdrawItems.match(
        message, [&](const Text& digits, const Text& item) { moveItem(room, member, visitor, digits, item, true); });
}

void depositItems(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    kDepositItems.match(
        message, [&](const Text& digits, const Text& item) { moveItem(room, member, visitor, digits, item, false); });
}

}  // namespace

void MarketRoom::sendTradeCash(Member& member) const {
    // Shared by the bank, the auction and the race table. It sends what can be spent, not the
    // whole balance, converted from hundredths: 1250 goes out as 12.5. A refusal is passed over in
    // silence, as nobody waits for this answer.
    member.transact([account = member.player().id](Transaction& tx) { return bank::spendable(tx, account); },
                    [&member](std::int64_t cents) {
                        member.send(kTradeCash(static_cast<double>(cents) / static_cast<double>(bank::kCents)));
                    },
                    [](const Refusal&) {});
}

// Pairs each message type with the handler that reads it. A new handler has to be entered here as
// well.
std::vector<MarketAction> bankActions() {
    return {
        {kGoBanking.type, goBanking},
        {kGoItemBank.type, goItemBank},
        {kLeaveBanking.type, leaveBanking},
        {kAskAssistant.type, askAssistant},
        {kHasAccount.type, hasAccount},
        {kCreatePin.type, createPin},
        {kChangePin.type, changePin},
        {kRequestBankCard.type, requestBankCard},
        {kLogin.type, login},
        {kWithdraw.type, withdraw},
        {kTakePayout.type, takePayout},
        {kDepositNotes.type, depositNotes},
        {kRequestWithdrawItem.type, requestWithdrawItem},
        {kSelectWithdraw.type, selectWithdraw},
        {kSelectDeposit.type, selectDeposit},
        {kRequestDepositItem.type, requestDepositItem},
        {kWithdrawItems.type, withdrawItems},
        {kDepositItems.type, depositItems},
    };
}

}  // namespace pomvale::server::market
