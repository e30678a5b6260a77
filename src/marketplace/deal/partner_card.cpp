/*
 * Fills the partner card in two steps: loading stores the partner, returns the card to its waiting
 * state and asks the web service for statistics, and the answer then fills in the texts and
 * picture.
 */
#include "marketplace/deal/partner_card.h"

#include "protocol/web/trust_points.h"
#include "rules/strings.h"
#include "shell/game_root.h"

namespace pomvale::marketplace::deal {

about_trader_disp_1543::about_trader_disp_1543(Place place, shell::GameRoot& root)
    : Panel(std::move(place), {128, 150}, theme::kCard, theme::kSmallRadius),
      fb_pic(at("fb_pic", 0, -30), root.client.http, 44),
      root_(root) {}

void about_trader_disp_1543::loadTrader(const DealPartner& partner) {
    using namespace protocol::trust;
    pdata_ = partner;
    filled_ = false;
    loading.visible = true;
    // Blanked at once, so that the previous partner's figures don't stand beside the spinner.
    for (Text* line : {&name_txt, &trust_txt, &reports_txt}) line->setText("");
    root_.client.web.get(*this, kStatsPath, {{kUidKey, partner.fb_uid}},
                         [this](const std::string& answer) { statsLoaded(answer); });
}

void about_trader_disp_1543::statsLoaded(const std::string& answer) {
    const std::vector<std::string> fields = split(answer, std::string(1, protocol::trust::kFieldSeparator));
    // Both trust and reports are needed; an answer with fewer than two fields leaves the card
    // waiting.
    if (fields.size() < 2) return;
    filled_ = true;
    loading.visible = false;
    name_txt.setText(pdata_.fb_name);
    fb_pic.load(pdata_.fb_pic.empty() ? shell::picByUid(root_, pdata_.fb_uid) : pdata_.fb_pic);
    trust_txt.setText("Trust: " + fields[0]);
    reports_txt.setText("Reports: " + fields[1]);
}

}  // namespace pomvale::marketplace::deal
