#pragma once

#include <optional>

#include "protocol/message.h"
#include "shell/players/player_row.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::marketplace::deal {

/// The button that gives the point. Frame 1 rests, 2 is under the pointer, 4 has given.
class TrustButton : public ui::Button {
public:
    explicit TrustButton(Place place);

    void markGiven();
    /// Ready for the next deal.
    void reset();
    bool given() const { return given_; }
    int currentFrame() const override;

private:
    bool given_ = false;
};

/// After a deal, the offer to give the partner one of the player's trust points. It hangs from the top of the trading
/// screen: y 0 shows it, and above the stage it waits for the next deal.
class givetrust_w_1081 : public Node {
public:
    /// Sends the partner the news of a point given.
    using TellPartner = std::function<void(protocol::Integer partner)>;

    givetrust_w_1081(Place place, shell::GameRoot& root, TellPartner tell = {});

    void setTellPartner(TellPartner tell) { tell_ = std::move(tell); }
    /// Asks how many points the player has left, and slides in when there are any.
    void initGiveDialog(protocol::Integer mpid, const std::string& uid);
    void showGiveDialog();
    void hideGiveDialog();

    bool busy() const { return busy_; }
    bool given() const { return given_; }
    int points() const { return c_points; }

    static constexpr double kShownY = 0, kHiddenY = -55;

    ui::Panel bg{at("bg", 0, 26), {392, 46}, theme::kPanel, theme::kSmallRadius};
    Picture icon{at("icon", -172, 26), "marketplace/deal/trust"_art, {28, 28}};
    Text deal_txt{at("deal_txt", -148, 18), theme::kStatText.left(), "", {.width = 196}};
    Text left_txt{at("left_txt", -148, 36), theme::kCaption.left(), ""};
    TrustButton give_btn{at("give_btn", 106, 26)};
    ui::CloseButton close_btn{at("close_btn", 174, 26)};

private:
    void pointsLoaded(const std::string& answer);
    void give();
    void showLeft();

    shell::GameRoot& root_;
    TellPartner tell_;
    bool busy_ = false;
    bool given_ = false;
    protocol::Integer c_mpid = 0;
    std::string c_uid;
    int c_points = 0;
    Timer hideTimer_;
};

/// Tells the player that a partner gave them a trust point, with the giver's row. OK fades it away.
class trust_rec_w : public ui::Panel {
public:
    trust_rec_w(Place place, shell::GameRoot& root);

    /// Fades it out, then takes it away.
    void close();

    Picture icon{at("icon", 0, -52), "marketplace/deal/trust"_art, {40, 40}};
    Text title_txt{at("title_txt", 0, -20), theme::kHeading, "Trust point!"};
    Text body_txt{at("body_txt", 0, 0), theme::kSmall, "This trader was happy with your deal:"};
    shell::listplayer_mc p_disp;
    ui::Button ok_btn{at("ok_btn", 0, 58), "OK", {.size = {80, 28}}};
};

/// Opens a trust notice on `layer`, filled with the giver's row when the giver is still listed.
trust_rec_w& showTrustRec(Node& layer, shell::GameRoot& root, const std::optional<shell::ListedPlayer>& giver);

}  // namespace pomvale::marketplace::deal
