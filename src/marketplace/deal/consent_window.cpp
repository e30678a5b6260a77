/*
 * Shows both halves of a deal and takes one answer from the player. Server slots are first packed
 * into stacks without gaps, then init fills the two sides and the partner card and connects the
 * buttons. Either answer goes to the owner's callback and replaces the buttons with the waiting
 * note, whose visibility is also what answered() reads.
 */
#include "marketplace/deal/consent_window.h"

namespace pomvale::marketplace::deal {
namespace {

constexpr Size kSideSize{140, 176};
constexpr double kOpeningScale = 0.88;
constexpr Millis kOpen = 500ms;

}  // namespace

Stacks packed(const protocol::marketplace::Slots& slots) {
    Stacks filled;
    for (const protocol::marketplace::Stack& stack : slots) {
        // An empty item id marks an unused slot. Slots holding A, nothing, B become the two stacks
        // A, B.
        if (!stack.item.empty()) filled.push_back(stack);
    }
    return filled;
}

ConsentSide::ConsentSide(Place place, std::string title)
    : Panel(std::move(place), kSideSize, theme::kCard, theme::kSmallRadius),
      caption(at("caption", 0, -74), theme::kSmall, std::move(title)),
      coins(at("coins", 0, 58)) {}

void ConsentSide::show(const Stacks& stacks, protocol::Integer amount) {
    // Clearing comes first because a shorter list would otherwise leave earlier items in the last
    // cells.
    for (ItemSlot& cell : items) cell.showItem("");
    // Stacks beyond the number of cells are not drawn. The quantity is clamped before it is
    // narrowed to int, so a quantity of 0 shows as 1.
    for (std::size_t i = 0; i < std::min(stacks.size(), items.size()); ++i)
        items[i].showItem(stacks[i].item, static_cast<int>(std::clamp<protocol::Integer>(
                                              stacks[i].quantity, 1, protocol::marketplace::kMostQuantity)));
    coins_txt.setText(std::to_string(amount));
}

trade_consent_w::trade_consent_w(Place place, shell::GameRoot& root, Answers answers)
    : Window(std::move(place), {.title = "Agree to the deal?", .size = {460, 300}, .closeName = ""}),
      partner_disp(at("partner_disp", 0, -12), root),
      answers_(std::move(answers)) {
    blocksPointer = true;
    setScale(kOpeningScale);
    alpha = 0;
    tween({{scaleX, 1}, {scaleY, 1}, {alpha, 1}}, kOpen);
    // The note starts hidden, so answered() is false until a button is pressed.
    waitingforpartn.visible = false;
}

void trade_consent_w::init(const DealPartner& partner, const Stacks& give, const Stacks& get,
                           protocol::Integer coinsGiven, protocol::Integer coinsGot) {
    give_disp.show(give, coinsGiven);
    get_disp.show(get, coinsGot);
    partner_disp.loadTrader(partner);
    // The buttons do nothing before init, so the player cannot answer a deal that is not yet
    // filled in.
    ok_btn.onClick([this] { ok_click(); });
    no_btn.onClick([this] { no_click(); });
}

void trade_consent_w::ok_click() {
    if (answers_.consent) answers_.consent();
    // Both buttons go, so the player cannot answer twice or change from one answer to the other.
    ok_btn.visible = no_btn.visible = false;
    waitingforpartn.visible = true;
}

void trade_consent_w::no_click() {
    if (answers_.refuse) answers_.refuse();
    ok_btn.visible = no_btn.visible = false;
    waitingforpartn.visible = true;
}

}  // namespace pomvale::marketplace::deal
