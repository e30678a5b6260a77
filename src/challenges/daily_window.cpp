/*
 * Runs the daily challenges window: a first page of cards and a second page for the chosen one.
 * showList fetches the list, list_rec fills the cards from it, and select hands the pressed card's
 * record to a new subw_1194. That page asks the wallet whether the required item is owned and sets
 * its DailyOptions and start button to match; recheck asks again without rebuilding the page.
 * Borrowing and starting go through Challenges, buying through the wallet.
 */
#include "challenges/daily_window.h"

#include <fmt/core.h>

#include "catalog/shop.h"
#include "challenges/challenges.h"
#include "platform/display/canvas.h"
#include "protocol/web/challenges.h"
#include "shell/game_root.h"

namespace pomvale::challenges {
namespace {

// Looked up by a record's type. A type that is not listed still gets its card, with the raw type
// as title and no goal text. The numbers here are only words: the run takes its targets from the
// sim rules, so the two have to be changed together.
constexpr DailyKind kKinds[] = {
    {"gskate", "Golden Skates", "Run 1000 on golden skates."},
    {"nkick", "Ninja Kick", "Kick 10 boxes before the wall of saws."},
    {"coincollect", "Coin Collector", "Run 1000 and miss no coin."},
    {"football", "Football", "Dribble the ball to 500."},
};

// Smaller y is higher up: from kRestY at 22 the chosen card climbs 87.
constexpr double kChosenCardY = -65;

// A price of 0 stands for an item the shop does not list; showMissing then keeps the buy button
// hidden.
int buyPrice() {
    const catalog::ShopItem* row = catalog::findShopItem(kBuyableItem);
    return row ? row->price : 0;
}

/// The items that a challenge can ask for.
constexpr std::pair<std::string_view, std::string_view> kRequiredTitles[] = {
    {"gskates", "Golden Skates"}, {"ninjakick", "Ninja Kick"}, {"soccershoes", "Soccer Shoes"}};

// "gskates" becomes "Golden Skates", while an id without a title comes back unchanged.
std::string itemTitle(const std::string& id) {
    for (const auto& [item, title] : kRequiredTitles) {
        if (item == id) return std::string(title);
    }
    return id;
}

}  // namespace

// The result points into the constant table, so it may be kept. It is null for an unknown type,
// which callers must check.
const DailyKind* findDailyKind(std::string_view type) {
    for (const DailyKind& kind : kKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

// A card stays hidden until show() gives it a record, so a short list leaves no blank cards.
DailyCard::DailyCard(Place place) : Pressable(std::move(place)) {
    hitArea = Rect::centred(kSize);
    visible = false;
}

void DailyCard::show(DailyChallenge record) {
    chaldata_ = std::move(record);
    const DailyKind* kind = findDailyKind(chaldata_.type);
    cchal.art = Art::find("challenges/" + chaldata_.type);
    title_txt.setText(kind ? std::string(kind->title) : chaldata_.type);
    goal_txt.setText(kind ? std::string(kind->goal) : "");
    visible = true;
}

void DailyCard::paint(Canvas& canvas) const {
    using namespace theme;
    // Hover and press look alike: a white face and a coloured outline one unit thicker.
    const bool lit = state() == State::Hover || state() == State::Pressed;
    const Rect box = Rect::centred(kSize);
    Drawing drawing;
    // Drawn first and 3 lower, so that only its bottom edge shows beneath the card.
    drawing.roundRect(box.moved(0, 3), kRadius, {kPaperShade, kPaperShade, 0});
    drawing.roundRect(box, kRadius, {lit ? kWhite : kPaper, lit ? kAction : kInk, lit ? kOutline + 1 : kOutline});
    // The disc sits behind the picture and shares its centre, (0, -38); move both together.
    drawing.circle({0, -38}, 46, {kCell, kCell, 0});
    canvas.draw(drawing);
}

std::string DailyOptions::borrowLabel() {
    return fmt::format("Borrow 1h: {}", kBorrowPrice);
}

// Read once, when the button is built; a later change of price does not reach the label.
std::string DailyOptions::buyLabel() {
    return fmt::format("Buy: {}", buyPrice());
}

DailyOptions::DailyOptions(Place place) : Node(std::move(place)) {}

void DailyOptions::showNothingNeeded() {
    frame_ = 1;
    label_.clear();
    item_disp.visible = false;
    item_txt.setText("No item needed.");
    borrow_btn.visible = buy_btn.visible = false;
}

// For "gskates" the label becomes "gskates_got".
void DailyOptions::showOwned(const std::string& item) {
    frame_ = 2;
    label_ = item + "_got";
    item_disp.visible = true;
    item_disp.setItem(item);
    item_txt.setText(itemTitle(item) + ": ready!");
    borrow_btn.visible = buy_btn.visible = false;
}

void DailyOptions::showMissing(const std::string& item) {
    frame_ = 3;
    label_ = item + "_none";
    item_disp.visible = true;
    item_disp.setItem(item);
    item_txt.setText("Needs " + itemTitle(item));
    borrow_btn.visible = true;
    // Only one item can be bought from here, and only while the shop has a price for it; other
    // items can just be borrowed.
    buy_btn.visible = item == kBuyableItem && buyPrice() > 0;
}

subw_1194::subw_1194(Place place, shell::GameRoot& root, Challenges& challenges, DailyChallenge record)
    : Node(std::move(place)), root_(root), challenges_(challenges), record_(std::move(record)) {
    const DailyKind* kind = findDailyKind(record_.type);
    goal_txt.setText(kind ? std::string(kind->goal) : "");
    opts.borrow_btn.onClick([this] {
        // Checked before the button is hidden, so a player short of coins can try again later.
        if (root_.wallet.coins() < kBorrowPrice) return root_.alert("You dont have enough coins!");
        // Hidden before the request, so a second click can't borrow twice. If the item is still
        // missing at the next recheck, showMissing brings the button back.
        opts.borrow_btn.visible = false;
        challenges_.borrowItem(record_.required);
    });
    opts.buy_btn.onClick([this] {
        opts.buy_btn.visible = false;
        root_.wallet.buyItem(std::string(kBuyableItem), buyPrice());
    });
    start_btn.onClick([this] { challenges_.startDailyChallenge(record_); });
    setScale(0.9);
    alpha = 0;
    tween({{scaleX, 1}, {scaleY, 1}, {alpha, 1}}, 250ms);
    setup(true);
}

void subw_1194::recheck() {
    setup(false);
}

// Shared by the constructor and recheck. Only the first call hides the start button: a recheck can
// reveal it once the item is owned but never takes it away.
void subw_1194::setup(bool entering) {
    if (entering) start_btn.visible = false;
    if (!record_.required.empty()) {
        const bool owned = root_.wallet.hasItem(record_.required);
        if (owned)
            opts.showOwned(record_.required);
        else
            opts.showMissing(record_.required);
        if (owned) start_btn.visible = true;
    } else {
        opts.showNothingNeeded();
        start_btn.visible = true;
    }
    reward_disp.setItem(record_.reward);
    reward_name_txt.setText(record_.reward_name);
}

dailychallenges_window::dailychallenges_window(Place place, shell::GameRoot& root, Challenges& challenges)
    : Window(std::move(place), {.title = "Daily challenges", .size = {520, 330}, .closeName = "close_btn"}),
      root_(root),
      challenges_(challenges) {
    close.onClick([this] { challenges_.closeDCH(); });
    back_btn.onClick([this] { showList(); });
    for (DailyCard* card : cards) card->onClick([this, card] { select(*card); });
    showList();
}

void dailychallenges_window::showList() {
    page_ = 1;
    subw.remove();
    back_btn.visible = false;
    nochal.visible = false;
    for (DailyCard* card : cards) {
        // Back can be pressed during the 200 ms in which the chosen card rises. Its tweens must
        // stop before y and alpha are put back, or they would carry on from there.
        card->stopTween(card->y);
        card->stopTween(card->alpha);
        card->visible = false;
        card->alpha = 1;
        card->y = DailyCard::kRestY;
        card->setEnabled(true);
    }
    loaddisp.visible = true;
    const std::string& address = root_.settings.dailyChallenges;
    // Drops the answer to an earlier request, so going back and forth quickly can't fill the cards
    // from two lists.
    listloader_.restart();
    root_.client.http.fetch(
        listloader_, {.url = address.empty() ? root_.client.web.url(protocol::challenges::kDailyListPath) : address},
        [this](const HttpResponse& response) {
            // Another successful status, such as 204, counts as an error too, since only a 200 is
            // taken to carry the list.
            if (response.ok() && response.status == 200) return list_rec(response.body);
            root_.alert("Error loading challenges.\nPlease retry!");
        });
}

void dailychallenges_window::list_rec(const std::string& text) {
    loaddisp.visible = false;
    const auto list = readDailyList(text);
    // An unreadable list is kept apart from an empty one: only the empty one shows the "No
    // challenges today" text.
    if (!list) return;
    nochal.visible = list->empty();
    // Bounded by both sizes: a list of five fills the three cards, a list of one leaves two
    // hidden.
    for (std::size_t index = 0; index < cards.size() && index < list->size(); ++index)
        cards[index]->show((*list)[index]);
}

void dailychallenges_window::select(DailyCard& card) {
    for (DailyCard* each : cards) {
        if (each != &card) each->visible = false;
    }
    // The chosen card rises and gives way to its details.
    card.setEnabled(false);
    // Once faded, the card is hidden and its alpha and press are restored, ready for its next
    // showing. Its y stays raised until showList resets it.
    card.tween({{card.y, kChosenCardY}, {card.alpha, 0}}, 200ms, {.done = [&card] {
                   card.visible = false;
                   card.alpha = 1;
                   card.setEnabled(true);
               }});
    chaldata = card.chaldata();
    page_ = 2;
    back_btn.visible = true;
    subw.remove();
    // The page gets its own copy of the record, so it does not depend on the card it came from.
    subw = add<subw_1194>("subw", {0, -6}, root_, challenges_, chaldata);
}

// Does nothing on the first page, where there is no subw.
void dailychallenges_window::recheck() {
    if (subw) subw->recheck();
}

}  // namespace pomvale::challenges
