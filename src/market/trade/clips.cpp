#include "market/trade/clips.h"

namespace pomvale::market::trade {
namespace {

/// How far the bubble leans out from over the avatar, and where its tail ends: just above the head.
constexpr double kLean = 30;
constexpr double kTailTip = 26;
/// The panel's lower edge, in the bubble's units.
constexpr double kPanelBottom = 11;

}  // namespace

void requestbubble_1376::face(int side) {
    facing_ = side < 0 ? -1 : 1;
    x = kLean * facing_;
    // From under the panel, on the side nearer the avatar, down to the head.
    const double base = -kLean * 0.55 * facing_;
    const Point tip{-kLean * facing_, kTailTip};
    const Point near{base - 7 * facing_, kPanelBottom - 1.5}, far{base + 7 * facing_, kPanelBottom - 1.5};
    const Point points[] = {near, far, tip};
    tail.drawing = Drawing()
                       .polygon(points, {theme::kWhite, {}, 0})
                       .line(near, tip, theme::kInk, 1.5)
                       .line(far, tip, theme::kInk, 1.5);
}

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
