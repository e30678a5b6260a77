#pragma once

#include "protocol/message.h"
#include "shell/social/profile_picture.h"
#include "ui/panel.h"

namespace pomvale::marketplace::deal {

/// The trader on the other side of a deal, as the cards of a deal need them.
struct DealPartner {
    protocol::Integer mp_id = 0;
    std::string fb_uid;
    std::string fb_name;
    /// The picture's address; without one, the social network's picture of the user id.
    std::string fb_pic;
};

/// Who the player is about to deal with: picture, name, and the trust and reports that others gave. Frame 1 waits
/// for the web service's answer, frame 2 shows it; an answer that does not come leaves frame 1.
class about_trader_disp_1543 : public ui::Panel {
public:
    about_trader_disp_1543(Place place, shell::GameRoot& root);

    void loadTrader(const DealPartner& partner);
    int currentFrame() const override { return filled_ ? 2 : 1; }
    const DealPartner& pdata() const { return pdata_; }

    Text caption{at("caption", 0, -62), theme::kCaption, "Your partner"};
    shell::profile_pic_811 fb_pic;
    ui::Spinner loading{at("loading", 0, 28), 10};
    Text name_txt{at("name_txt", 0, 8), theme::kBody, "", {.width = 120}};
    Text trust_txt{at("trust_txt", 0, 30), theme::kSmall.colored(theme::kGood), ""};
    Text reports_txt{at("reports_txt", 0, 48), theme::kSmall.colored(theme::kDanger), ""};

private:
    void statsLoaded(const std::string& answer);

    shell::GameRoot& root_;
    DealPartner pdata_;
    bool filled_ = false;
};

}  // namespace pomvale::marketplace::deal
