/*
 * Shows either the grid of other players' offers (frame 1) or the player's own offer with its
 * seller panel (frame 2). displayOffers fills the grid and starts scrolling when it is too wide;
 * setupMyOffer and showList switch between the views. Calls meant for the other view are mostly
 * ignored, so showList has to run before the grid can be filled again. Presses and rejections
 * leave through callbacks that the owner sets.
 */
#include "marketplace/offers_window.h"

#include <algorithm>
#include <cmath>

#include "catalog/shop.h"

namespace pomvale::marketplace {
namespace {

constexpr std::string_view kJapanBackground = "japanbg";
constexpr Color kJapanName{0x323232};
/// The grid fills a column of four rows downwards, then the next column.
constexpr unsigned kRowsPerColumn = 4;
constexpr double kColumnPitch = 110, kRowPitch = 45;
// Puts the four rows evenly around the centre: -67.5, -22.5, 22.5 and 67.5.
constexpr double kFirstRowY = -67.5;
/// Where the grid rests, and how far the pointer must be from the centre to scroll it.
constexpr double kRestX = -165, kScrollEdge = 185, kScrollStep = 10;
/// The grid may scroll until its end stands this far right of the centre.
constexpr double kScrollEnd = 215;
/// From this width on the grid no longer fits.
constexpr double kFittingWidth = 350;
// Both the clip of the grid and the height range in which the pointer scrolls it.
constexpr Rect kView{-220, -104, 440, 208};

bool blacklisted(std::string_view item) {
    return std::ranges::find(catalog::tradeBlacklist(), item) != catalog::tradeBlacklist().end();
}

/// Under the pointer a row brightens a little.
constexpr double kHoverLight = 0.12;

}  // namespace

// Moves all parts of the face together. The ring shows under the pointer and while pressed, the
// brightening under the pointer only. A face without a ring is allowed.
void OfferRowFace::stateChanged() {
    for (Node* part : children()) part->y = faceOffset();
    if (ring) ring->visible = state() == State::Hover || state() == State::Pressed;
    colors = state() == State::Hover ? std::optional(ColorMatrix::offset(kHoverLight, kHoverLight, kHoverLight))
                                     : std::nullopt;
}

offer_listitem::offer_listitem(Place place, TraderOffer offer, std::function<void(const TraderOffer&)> selected)
    : Node(std::move(place)),
      dta_(std::move(offer)),
      gbg(bg.at("gbg"), {"marketplace/offer_row"_art, "marketplace/offer_row_japan"_art}),
      name_txt(bg.at("name_txt", 17, 0), theme::kSmall, dta_.seller_name, {.width = 60}) {
    bg.hitArea = Rect::centred(kSize);
    ring.drawing = Drawing{}.roundRect(Rect::centred(kSize).grown(1), theme::kSmallRadius + 1,
                                       {Color{}, theme::kAction, theme::kOutline + 0.5});
    ring.visible = false;
    bg.ring = &ring;
    // The row hands out its own dta_, as `offer` was moved from during construction.
    bg.onPress([this, selected = std::move(selected)] {
        if (selected) selected(dta_);
    });
    item_mc.setItem(dta_.item);
    // The picture lies on the button and must not catch the pointer meant for it.
    item_mc.pointerEnabled = false;
    if (dta_.bg == kJapanBackground) {
        gbg.gotoAndStop(2);
        name_txt.setColor(kJapanName);
    }
    setBusy(dta_.busy);
}

// Drops the press handler, so a row that is being taken away can no longer report a choice.
void offer_listitem::dealloc() {
    bg.onPress({});
}

offers_w_1051::offers_w_1051(Place place, const catalog::ItemCategories& itemcats, Mixer& sounds, Random& random)
    : Node(std::move(place)),
      itemcats_(itemcats),
      sounds_(sounds),
      trade_actions(mine.at("trade_actions", 58, 0), sounds, random) {
    view.clip = kView;
    cont.x = kRestX;
    mine.visible = false;
    close_offer_btn.onPress([this] {
        if (closeOffer) closeOffer();
    });
}

// Rebuilds the grid from scratch. The list is taken by value because blacklisted offers are erased
// from it before anything is counted.
void offers_w_1051::displayOffers(std::vector<TraderOffer> list, const catalog::EnabledCats& cats) {
    if (frame_ != 1) return;
    std::erase_if(list, [](const TraderOffer& offer) { return blacklisted(offer.item); });
    removeOffers();
    for (const TraderOffer& offer : list) {
        if (!itemcats_.isItemCat(offer.item, cats)) continue;
        // Offer 5, counted from 0, lands in column 1, row 1: x = 110, y = -67.5 + 45 = -22.5.
        // Since ci rises only for rows shown, the filter leaves no gaps.
        const Point at{std::floor(ci / kRowsPerColumn) * kColumnPitch, kFirstRowY + (ci % kRowsPerColumn) * kRowPitch};
        auto& row = cont.add<offer_listitem>("offer" + std::to_string(ci), at, offer, selectedOffer);
        offers.push_back(&row);
        ++ci;
    }
    // The width counts every offer that is not blacklisted, also those that the filter hides.
    offers_width = (std::floor(static_cast<double>(list.size()) / kRowsPerColumn) + 1) * kColumnPitch;
    empty_txt.visible = offers.empty();
    // 11 offers give (2 + 1) * 110 = 330 and the grid rests; 12 give 440 and it scrolls.
    if (offers_width > kFittingWidth) {
        // A running loop is kept, so a refresh of the list neither doubles it nor moves the grid
        // back to its start.
        if (!scrolling_.active()) scrolling_ = eachFrame([this] { scrollloop(); });
    } else {
        scrolling_.cancel();
        cont.x = kRestX;
    }
}

// `offers` holds plain pointers to the rows, so it is emptied together with them, and ci returns
// to 0 for the next fill.
void offers_w_1051::removeOffers() {
    for (offer_listitem* row : offers) {
        row->dealloc();
        row->remove();
    }
    offers.clear();
    ci = 0;
}

void offers_w_1051::scrollloop() {
    const Point at = pointer();
    if (at.y < kView.y || at.y > kView.bottom()) return;
    if (at.x > kScrollEdge) cont.x -= kScrollStep;
    if (at.x < -kScrollEdge) cont.x += kScrollStep;
    // At a width of 440 the grid moves between -225 and -165. The min keeps the bounds in order,
    // which std::clamp requires: after showList the width is 0, and the lower bound would be 215
    // without it.
    cont.x = std::clamp(cont.x, std::min(kScrollEnd - offers_width, kRestX), kRestX);
}

// Touches only rows now in the grid; an offer hidden by the filter has none.
void offers_w_1051::setBusyOf(std::int64_t mp_id, bool busy) {
    for (offer_listitem* row : offers)
        if (row->dta().mp_id == mp_id) row->setBusy(busy);
}

void offers_w_1051::setupMyOffer(const std::string& item) {
    if (frame_ != 1) return;
    removeOffers();
    scrolling_.cancel();
    // From here on displayOffers returns at once, so list updates cannot draw over the own offer.
    frame_ = 2;
    offers_width = 0;
    view.visible = empty_txt.visible = false;
    mine.visible = true;
    close_offer_btn.visible = true;
    item_mc.setItem(item);
    trade_actions.showWaiting();
}

void offers_w_1051::showList() {
    // Each entry to the grid starts its data over.
    frame_ = 1;
    removeOffers();
    offers_width = 0;
    cont.x = kRestX;
    view.visible = true;
    mine.visible = false;
    // Stands until displayOffers finds something to show.
    empty_txt.visible = true;
}

void offers_w_1051::traderFound(const std::string& name, const catalog::Outfit& outfit,
                                const std::optional<std::string>& petName) {
    sounds_.play("trader_found"_sound);
    trade_actions.showPartner(name, outfit, petName);
    // An offer that a buyer has taken up cannot be withdrawn.
    close_offer_btn.visible = false;
}

void offers_w_1051::itemUpdate(int slot, const std::string& id, int quantity) {
    // Tested before the view is looked at, so a blacklisted item is reported in either frame. An
    // empty id skips the test and goes on to the slot.
    if (!id.empty() && blacklisted(id)) {
        if (rejectPartner) rejectPartner("Your partner tried to offer a blacklisted item! Report if you want!");
        return;
    }
    // Without a partner on the panel there are no slots to fill, so a late update is dropped.
    if (frame_ != 2 || !trade_actions.partnerView()) return;
    trade_actions.showItem(slot, id, quantity);
}

void offers_w_1051::coinsUpdate(std::int64_t coins) {
    if (frame_ != 2 || !trade_actions.partnerView()) return;
    trade_actions.showCoins(coins);
}

// Undoes traderFound: the panel waits again, and the offer may be withdrawn.
void offers_w_1051::partnerDisconnected() {
    trade_actions.showWaiting();
    close_offer_btn.visible = true;
}

void offers_w_1051::partnerLocked() {
    sounds_.play("locksound"_sound);
    trade_actions.showLocked();
}

}  // namespace pomvale::marketplace
