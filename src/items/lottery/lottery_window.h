#pragma once

#include <map>

#include "items/lottery/pots.h"
#include "items/lottery/ticket_list.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

class Lottery;

/// The overlay of one pot on the pots page: its counts, the player's chance, what it pays, and the way to put a
/// ticket in.
class pot_ov_1367 : public Node {
public:
    pot_ov_1367(Place place, Http& http);

    /// After a put: all tickets in the pot, and the player's own.
    void updateCounts(int tickets, int mine);
    void show(const std::string& pot, const PotRecord& record, bool canPut, const std::string& rewardAddress);

    /// The pot on show.
    std::string cpot;
    std::function<void(const std::string& pot, const PotRecord& record)> counted;

    ui::Cover shade{at("shade")};
    ui::Panel plate{at("plate"), {452, 300}};
    Text pot_txt{at("pot_txt", 0, -124), theme::kWindowTitle, "", {.width = 300}};
    Flipbook wom{at("wom", -150, -84), {"lottery/weekly"_art, "lottery/monthly"_art}};
    Text wom_txt{at("wom_txt", -128, -84), theme::kSmall.left()};
    lotterywindisp_1368 reward_disp;
    Text tickets_label{at("", 110, -78), theme::kCaption, "Tickets in this pot"};
    Text tickets_txt{at("tickets_txt", 110, -58), theme::kCountHeading};
    Text mytickets_label{at("", 110, -30), theme::kCaption, "Your tickets"};
    Text mytickets_txt{at("mytickets_txt", 110, -10), theme::kCountHeading};
    Text chances_label{at("", 110, 18), theme::kCaption, "Your chance"};
    Text chances_txt{at("chances_txt", 110, 38), theme::kCountHeading.colored(theme::kGood)};
    ui::Button putticket_btn{at("putticket_btn", 0, 116), "Put a Ticket In", {.size = {170, 36}}};
    ui::Spinner putticket_ov{at("putticket_ov", 110, 116)};
    ui::CloseButton close_btn{at("close_btn", 206, -132)};
};

/// The lottery's contents: the tickets page (frame 1) and the pots page (frame 2). It hears the core room's answers
/// for as long as it exists, so the frame removes it when it closes.
class lotteryinner_1346 : public Node {
public:
    lotteryinner_1346(Place place, shell::GameRoot& root, Lottery& lottery);

    int currentFrame() const override { return page_; }

    /// Asks the core room for the tickets again.
    void loadTickets();
    /// Shows or hides the busy indicator; at most one is shown.
    void setBusy(bool busy);

    int freeticketcount = 0;
    std::map<std::string, PotRecord> potdata;

    // The tickets page.
    Text tickets_txt{at("tickets_txt", 0, -146), theme::kPanelHeading, "Your Tickets"};
    ticketlist_1347 ticketlist{at("ticketlist", 0, -18)};
    ui::Button pots_btn{at("pots_btn", -90, 168), "See the Pots", {.size = {150, 36}, .color = theme::kSecond}};
    ui::Spinner potsload{at("potsload", -190, 168)};
    ui::Button buyticket_btn{
        at("buyticket_btn", 90, 168), "Get Tickets", {.size = {150, 36}, .icon = "lottery/ticket_stack"_art}};

    // The pots page.
    Text weekly_txt{at("", -246, -152), theme::kHeading.left(), "Weekly pots"};
    Text wdraw_label{at("", 150, -152), theme::kBody.right().colored(theme::kMuted), "Next draw:"};
    Text wdraw_txt{at("wdraw_txt", 156, -152), theme::kBody.left().colored(theme::kInk)};
    Text monthly_txt{at("", -246, 2), theme::kHeading.left(), "Monthly pots"};
    Text mdraw_label{at("", 150, 2), theme::kBody.right().colored(theme::kMuted), "Next draw:"};
    Text mdraw_txt{at("mdraw_txt", 156, 2), theme::kBody.left().colored(theme::kInk)};
    pot_disp_1359 pot_aw{at("pot_aw", -172, -86), "aw"};
    pot_disp_1359 pot_bw{at("pot_bw", 0, -86), "bw"};
    pot_disp_1359 pot_cw{at("pot_cw", 172, -86), "cw"};
    pot_disp_1359 pot_am{at("pot_am", -172, 70), "am"};
    pot_disp_1359 pot_bm{at("pot_bm", 0, 70), "bm"};
    pot_disp_1359 pot_cm{at("pot_cm", 172, 70), "cm"};
    ui::Button back_btn{at("back_btn", 0, 176), "Back to Tickets", {.size = {150, 30}, .color = theme::kPaper}};
    pot_ov_1367 pot_ov;
    ui::CloseButton close_w{at("close_w", 266, -190)};

private:
    void showTicketsPage();
    void showPotsPage();
    void ticket_rec(const std::string& text);
    void loadPots();
    void pots_rec(const std::string& text);
    void displayPot(const std::string& pot, const PotRecord& record, bool store);
    void pot_select(pot_disp_1359& tile);
    pot_disp_1359* tileOf(std::string_view pot);
    void putTicket(const std::string& pot);
    void putTicketAnswered(const std::string& answer);

    shell::GameRoot& root;
    Lottery& lottery_;
    int page_ = 1;
    /// Whether this window shows the busy indicator.
    bool busy_ = false;
    std::array<pot_disp_1359*, 6> tiles_{&pot_aw, &pot_bw, &pot_cw, &pot_am, &pot_bm, &pot_cm};
    Scope requests_{scheduler()};
};

/// The lottery's frame: a backdrop over the stage and a board that pops in, with the contents on it.
class lottery_window : public Node {
public:
    static constexpr Size kBoardSize{584, 420};

    lottery_window(Place place, shell::GameRoot& root, Lottery& lottery);

    /// Takes the contents off the core room at once, then shrinks away.
    void close();

    ui::Cover bg{at("bg")};
    ui::Window board{at("board"), {.title = "Lottery", .size = kBoardSize, .color = theme::kAction, .closeName = ""}};
    Ref<lotteryinner_1346> inner;

private:
    bool closing_ = false;
};

}  // namespace pomvale::items
