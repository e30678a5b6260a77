#include "market/trade/clips.h"

namespace pomvale::market::trade {

void deal_w_739::showFrame(int frame) {
    frame_ = frame;
    static constexpr const char* kTitles[] = {"Do the trade?", "Consent given", "Trading...", "Trade done!"};
    static constexpr const char* kBodies[] = {
        "Both offers are locked. Accept to swap the items as they are shown.",
        "Waiting for your partner to accept...",
        "The items are changing hands.",
        "Enjoy your new items!",
    };
    const int index = std::clamp(frame, 1, 4) - 1;
    title_txt.setText(kTitles[index]);
    body_txt.setText(kBodies[index]);
    accept_btn.visible = decline_btn.visible = frame == 1;
    timeout_txt.visible = frame <= 2;
}

}  // namespace pomvale::market::trade
