/*
 * Runs the lottery window: a page of the player's tickets, a page of pots, and an overlay for
 * putting a ticket into a pot. Tickets and pots are requested through the core room and answered
 * in ticket_rec and pots_rec, while a ticket is put through the web service. The counts in that
 * answer pass through the overlay to the pot's tile and into potdata, from which the overlay is
 * next filled. The outer window animates the board and drops the contents first when it closes.
 */
#include "items/lottery/lottery_window.h"

#include <cmath>

#include <fmt/format.h>

#include "items/lottery/draw_times.h"
#include "items/lottery/lottery.h"
#include "protocol/rooms/lottery.h"
#include "protocol/web/lottery.h"
#include "rules/strings.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

using namespace protocol::lottery;

constexpr Millis kTicketsDelay = 50ms;
constexpr double kBackdropAlpha = 0.6;
constexpr double kBoardOvershoot = 1.04;
constexpr Size kRewardSize{216, 144};

int numberOf(const Json& value) {
    // Clamped before the cast, as a double outside the range of int must not be converted.
    // Negative numbers and values that are not numbers become 0.
    return value.isNumber() ? static_cast<int>(std::clamp(value.number(), 0.0, 1e9)) : 0;
}

PotRecord potRecordOf(const Json& json) {
    return {.n = json["n"].text(), .tip = numberOf(json["tip"]), .mtip = numberOf(json["mtip"])};
}

/// A ticket's number as text, whether it came as a number or as text.
std::string numberText(const Json& value) {
    // The limit of 1e15 fits long long and is still exact in a double, so whole ticket numbers
    // print without a fraction or exponent.
    if (value.isNumber()) return fmt::format("{}", static_cast<long long>(std::clamp(value.number(), -1e15, 1e15)));
    return value.text();
}

}  // namespace

pot_ov_1367::pot_ov_1367(Place place, Http& http)
    : Node(std::move(place)), reward_disp(at("reward_disp", -104, 10), http, kRewardSize) {
    putticket_ov.visible = false;
    close_btn.onPress([this] { visible = false; });
}

void pot_ov_1367::show(const std::string& pot, const PotRecord& record, bool canPut, const std::string& address) {
    // Remembered for the put button and for updateCounts, which both act on the pot shown last.
    cpot = pot;
    // A record without a name falls back on the pot's key.
    pot_txt.setText(record.n.empty() ? pot : record.n);
    tickets_txt.setNumber(record.tip);
    mytickets_txt.setNumber(record.mtip);
    chances_txt.setText(chanceText(record.tip, record.mtip));
    wom.gotoAndStop(isMonthly(pot) ? 2 : 1);
    wom_txt.setText(isMonthly(pot) ? "Drawn on the 1st of each month" : "Drawn every Saturday");
    putticket_btn.visible = canPut;
    putticket_ov.visible = false;
    reward_disp.load(address);
    visible = true;
    alpha = 0;
    tween({{alpha, 1}}, 250ms, {.ease = easeInQuart});
}

void pot_ov_1367::updateCounts(int tickets, int mine) {
    tickets_txt.setNumber(tickets);
    mytickets_txt.setNumber(mine);
    chances_txt.setText(
        mine > 0 ? fmt::format("1:{}", static_cast<long long>(std::floor(static_cast<double>(tickets) / mine + 0.5)))
                 : "0");
    // This record carries no name, so the listener must merge the counts and not replace the whole
    // record.
    if (counted) counted(cpot, {.tip = tickets, .mtip = mine});
}

lotteryinner_1346::lotteryinner_1346(Place place, shell::GameRoot& root, Lottery& lottery)
    : Node(std::move(place)), pot_ov(at("pot_ov"), root.client.http), root(root), lottery_(lottery) {
    pot_ov.toFront();
    // Raised after the overlay, so that the close button stays above it.
    close_w.toFront();
    pot_ov.counted = [this](const std::string& pot, const PotRecord& record) {
        displayPot(pot, record, true);
        // The constructor's parameter hides the member of the same name and is not captured, hence
        // the explicit this.
        this->root.sounds.play("lottery_drop"_sound);
    };
    pot_ov.putticket_btn.onPress([this] {
        pot_ov.putticket_ov.visible = true;
        putTicket(pot_ov.cpot);
    });
    // Without the core room the lottery can only be closed.
    ticketlist.loadgr.visible = root.core.core_loaded();
    if (root.core.core_loaded()) {
        root.core.on(*this, kHereIsYourTicket, [this](const std::string& text) { ticket_rec(text); });
        root.core.on(*this, kHerePots, [this](const std::string& text) { pots_rec(text); });
    }
    buyticket_btn.onPress([this] { lottery_.openSellItemsW(); });
    pots_btn.onPress([this] { loadPots(); });
    back_btn.onPress([this] { showTicketsPage(); });
    for (pot_disp_1359* tile : tiles_) tile->bg.onPress([this, tile] { pot_select(*tile); });
    showTicketsPage();
}

// Also undoes what loadPots did to the pots button, which is left disabled after a successful
// load.
void lotteryinner_1346::showTicketsPage() {
    page_ = 1;
    for (Node* part : std::initializer_list<Node*>{&tickets_txt, &ticketlist, &pots_btn, &buyticket_btn})
        part->visible = true;
    for (Node* part : std::initializer_list<Node*>{&weekly_txt, &wdraw_label, &wdraw_txt, &monthly_txt, &mdraw_label,
                                                   &mdraw_txt, &back_btn, &pot_ov})
        part->visible = false;
    for (pot_disp_1359* tile : tiles_) tile->visible = false;
    pots_btn.setEnabled(true);
    pots_btn.alpha = 1;
    potsload.visible = false;
    // putTicket uses the same scope for its web request, so the restart concerns a put still under
    // way as well as an earlier delayed load.
    requests_.restart();
    requests_.after(kTicketsDelay, [this] { loadTickets(); });
}

void lotteryinner_1346::showPotsPage() {
    page_ = 2;
    for (Node* part : std::initializer_list<Node*>{&tickets_txt, &ticketlist, &pots_btn, &buyticket_btn, &potsload})
        part->visible = false;
    for (Node* part : std::initializer_list<Node*>{&weekly_txt, &wdraw_label, &wdraw_txt, &monthly_txt, &mdraw_label,
                                                   &mdraw_txt, &back_btn})
        part->visible = true;
    for (pot_disp_1359* tile : tiles_) tile->visible = true;
    pot_ov.visible = false;
    const LocalTime now = localTime(std::chrono::duration<double>(scheduler().unixTime()).count());
    wdraw_txt.setText(weeklyDrawText(now));
    mdraw_txt.setText(monthlyDrawText(now));
}

void lotteryinner_1346::setBusy(bool busy) {
    // Only changes reach the root, so its indicator is shown once and removed once however often
    // this is called with the same value.
    if (busy == busy_) return;
    busy_ = busy;
    busy ? root.loading_show() : root.loading_remove();
}

void lotteryinner_1346::loadTickets() {
    if (!root.core.core_loaded()) return;
    // Busy only if the message went out, since it is the answer that clears the flag.
    if (root.core.send(kGetMyTickets(), "")) setBusy(true);
}

// Expects JSON objects separated by semicolons, and skips pieces that do not parse as objects. Two
// tickets, one with an empty pot, read "Your Tickets (2) Free: 1". An empty answer goes on as an
// empty list.
void lotteryinner_1346::ticket_rec(const std::string& text) {
    setBusy(false);
    std::vector<Ticket> tickets;
    std::string bare;
    for (const char letter : text) {
        if (!std::isspace(static_cast<unsigned char>(letter))) bare += letter;
    }
    if (!bare.empty()) {
        for (const std::string& piece : split(bare, ";")) {
            const Json record = JSONParse(piece);
            if (!record.isObject()) continue;
            tickets.push_back({numberText(record["num"]), record["pot"].text()});
        }
        const auto free = std::ranges::count_if(tickets, [](const Ticket& ticket) { return ticket.pot.empty(); });
        tickets_txt.setText(fmt::format("Your Tickets ({}) Free: {}", tickets.size(), free));
    }
    // The count decides in pot_select whether the put button shows. The list is moved away here,
    // so the text above has to be made first.
    freeticketcount = ticketlist.dispTickets(std::move(tickets));
}

void lotteryinner_1346::loadPots() {
    if (!root.core.core_loaded()) return;
    pots_btn.setEnabled(false);
    pots_btn.alpha = 0.8;
    potsload.visible = true;
    if (root.core.send(kGetPots(), "")) setBusy(true);
}

void lotteryinner_1346::pots_rec(const std::string& text) {
    setBusy(false);
    const Json pots = JSONParse(text);
    if (!pots.isObject() || pots.members().empty()) {
        // Gives the button back, so that the player can try again.
        pots_btn.setEnabled(true);
        pots_btn.alpha = 1;
        potsload.visible = false;
        return root.alert("Error - retry please");
    }
    potdata.clear();
    for (const auto& [pot, record] : pots.members()) potdata[pot] = potRecordOf(record);
    showPotsPage();
    // Passes false because potdata already holds these records and is being walked through.
    for (const auto& [pot, record] : potdata) displayPot(pot, record, false);
}

// Tiles are matched by name: the pot "x" belongs to the tile "pot_x". A pot without a tile gives
// null, and displayPot then ignores it.
pot_disp_1359* lotteryinner_1346::tileOf(std::string_view pot) {
    for (pot_disp_1359* tile : tiles_) {
        if (tile->name() == "pot_" + std::string(pot)) return tile;
    }
    return nullptr;
}

void lotteryinner_1346::displayPot(const std::string& pot, const PotRecord& record, bool store) {
    pot_disp_1359* tile = tileOf(pot);
    if (!tile) return;
    PotRecord shown = record;
    if (store) {
        // Only the counts are copied, so the name from the pots answer survives an update that has
        // none.
        PotRecord& kept = potdata[pot];
        kept.tip = record.tip;
        kept.mtip = record.mtip;
        shown = kept;
    }
    tile->display(shown);
    tile->pot = pot;
}

void lotteryinner_1346::pot_select(pot_disp_1359& tile) {
    const auto record = potdata.find(tile.pot);
    // A tile that no record was displayed on has no pot yet and does not react.
    if (tile.pot.empty() || record == potdata.end()) return;
    root.sounds.play("lottery_showpot"_sound);
    pot_ov.toFront();
    close_w.toFront();
    pot_ov.show(
        tile.pot, record->second, freeticketcount > 0,
        root.client.web.url(std::string(kRewardPathStart) + pathSegment(tile.pot) + std::string(kRewardPathEnd)));
}

void lotteryinner_1346::putTicket(const std::string& pot) {
    const Form query{{protocol::web::kAccessTokenKey, root.access_token}, {kPotKey, pot}};
    // On an error only the waiting cover goes; the put button stays for another try.
    root.client.web.get(
        requests_, kPutTicketPath, query, [this](const std::string& answer) { putTicketAnswered(answer); },
        [this](const net::Error&) { pot_ov.putticket_ov.visible = false; });
}

void lotteryinner_1346::putTicketAnswered(const std::string& answer) {
    pot_ov.putticket_ov.visible = false;
    // A refusal hides the put button until show sets it again. Any other answer must be an object
    // with the new counts, or it is ignored.
    if (answer == kNotPut) {
        pot_ov.putticket_btn.visible = false;
        return;
    }
    const Json counts = JSONParse(answer);
    if (counts.isObject()) pot_ov.updateCounts(numberOf(counts["tip"]), numberOf(counts["mtip"]));
}

lottery_window::lottery_window(Place place, shell::GameRoot& root, Lottery& lottery) : Node(std::move(place)) {
    inner = board.add<lotteryinner_1346>("inner", {}, root, lottery);
    visible = false;
    // The window stays hidden until this runs, so the board is not seen at full size before it
    // grows from 0 to 1.04 and settles at 1.
    afterEvent([this] {
        visible = true;
        bg.alpha = inner->alpha = 0;
        board.setScale(0);
        bg.tween({{bg.alpha, kBackdropAlpha}}, 200ms, {.ease = linear});
        board.tween({{board.scaleX, kBoardOvershoot}, {board.scaleY, kBoardOvershoot}}, 100ms,
                    {.ease = linear, .done = [this] {
                         board.tween({{board.scaleX, 1}, {board.scaleY, 1}}, 200ms, {.ease = linear});
                     }});
        inner->tween({{inner->alpha, 1}}, 300ms, {.delay = 50ms});
    });
    inner->close_w.onPress([this] { close(); });
}

void lottery_window::close() {
    // A second call during the closing animation would start it again.
    if (closing_) return;
    closing_ = true;
    if (inner) {
        // What the contents asked for is dropped with them, and so is their busy indicator.
        inner->visible = false;
        // Has to come before the removal, while the contents can still take back the root's
        // indicator.
        inner->setBusy(false);
        inner.remove();
    }
    bg.tween({{bg.alpha, 0}}, 80ms, {.ease = linear});
    // The window removes itself only when the board has shrunk away.
    board.tween({{board.scaleX, 0}, {board.scaleY, 0}}, 80ms, {.ease = linear, .done = [this] { remove(); }});
}

}  // namespace pomvale::items
