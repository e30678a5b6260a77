#pragma once

#include <functional>
#include <vector>

#include "catalog/item_categories.h"
#include "marketplace/seller_panel.h"
#include "marketplace/traders.h"
#include "platform/audio/mixer.h"
#include "platform/display/clip.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::marketplace {

/// The face of an offer row: it rises under the pointer and sinks while pressed, as every button does.
class OfferRowFace : public ui::Pressable {
public:
    using Pressable::Pressable;

    /// Rings the row while the pointer is on it.
    Shape* ring = nullptr;

protected:
    void stateChanged() override;
};

/// One offer of the grid: the item, the seller's name and, while the seller trades, the busy mark. A press asks for
/// the offer.
class offer_listitem : public Node {
public:
    static constexpr Size kSize{102, 40};

    offer_listitem(Place place, TraderOffer offer, std::function<void(const TraderOffer&)> selected);

    void setBusy(bool busy) { ov.visible = busy; }
    /// The press no longer asks for the offer.
    void dealloc();
    const TraderOffer& dta() const { return dta_; }

private:
    TraderOffer dta_;

public:
    OfferRowFace bg{at("bg")};
    Flipbook gbg;
    /// Inside the row's picture cell, which is 32 units square, with room for the outlines of the art.
    figure::outfit_disp item_mc{bg.at("item_mc", -31, 0), 28};
    Text name_txt;
    Shape ring{bg.at("ring")};
    Node ov{at("ov")};
    Picture ov_bg{ov.at(""), "marketplace/busy"_art};
    Text ov_txt{ov.at("", 0, 0), theme::kSmallLabel, "In a trade"};
};

/// The centre of the trading screen. Frame 1: the other traders' offers in a grid that fills columns of four and
/// scrolls sideways towards a pointer near either edge. Frame 2: the player's own offer, its close button and the
/// seller panel.
class offers_w_1051 : public Node {
public:
    static constexpr Size kSize{450, 220};

    offers_w_1051(Place place, const catalog::ItemCategories& itemcats, Mixer& sounds, Random& random);

    /// Shows the second look, of the Plus rooms.
    void setPlus(bool plus) { bg.gotoAndStop(plus ? 2 : 1); }
    /// Rebuilds the grid from these offers, of the categories that `cats` enables, when it shows.
    void displayOffers(std::vector<TraderOffer> offers, const catalog::EnabledCats& cats);
    /// Shows the own offer in place of the grid.
    void setupMyOffer(const std::string& item);
    /// Back to the grid, empty until the next `displayOffers`.
    void showList();
    void traderFound(const std::string& name, const catalog::Outfit& outfit, const std::optional<std::string>& petName);
    void itemUpdate(int slot, const std::string& id, int quantity);
    void coinsUpdate(std::int64_t coins);
    void partnerDisconnected();
    void partnerLocked();
    void setBusyOf(std::int64_t mp_id, bool busy);
    void removeOffers();

    int currentFrame() const override { return frame_; }
    double offersWidth() const { return offers_width; }

    /// A row was pressed.
    std::function<void(const TraderOffer&)> selectedOffer;
    /// The own offer's close button.
    Action closeOffer;
    /// The counter-offer held a blacklisted item: the player is told, and the buyer turned away.
    std::function<void(const std::string& notice)> rejectPartner;

private:
    void scrollloop();

    const catalog::ItemCategories& itemcats_;
    Mixer& sounds_;
    int frame_ = 1;
    std::vector<offer_listitem*> offers;
    unsigned ci = 0;
    double offers_width = 0;
    Timer scrolling_;

public:
    Flipbook bg{at("bg"), {"marketplace/offers_board"_art, "marketplace/offers_board_plus"_art}};
    Node view{at("view")};
    Node cont{view.at("cont")};
    Text empty_txt{at("empty_txt", 0, 0), theme::kBody.colored(theme::kMuted), "No offers here yet"};
    // The own offer.
    Node mine{at("mine")};
    ui::Panel item_bg{mine.at("", -165, -18), {96, 96}, theme::kCellCard};
    figure::outfit_disp item_mc{mine.at("item_mc", -165, -18), 72};
    Text mine_txt{mine.at("", -165, -82), theme::kSmall, "Your offer"};
    ui::Button close_offer_btn{
        mine.at("close_offer_btn", -165, 62), "Withdraw", {.size = {90, 26}, .color = theme::kDanger}};
    trade_actions_1054 trade_actions;
};

}  // namespace pomvale::marketplace
