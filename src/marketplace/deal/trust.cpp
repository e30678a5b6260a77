/*
 * Runs both sides of giving a trust point. For the giver, a dialog asks the web service for the
 * points left, slides in only if there are some, and sends the point when the button is clicked.
 * For the receiver, a notice fades in with the giver's row and fades out on OK. The dialog is
 * reused from deal to deal, so its state is reset each time it is asked to open.
 */
#include "marketplace/deal/trust.h"

#include "platform/display/stage.h"
#include "protocol/web/service.h"
#include "protocol/web/trust_points.h"
#include "rules/numbers.h"
#include "rules/strings.h"
#include "shell/game_root.h"

namespace pomvale::marketplace::deal {
namespace {

using namespace protocol::trust;

constexpr Millis kSlideIn = 450ms, kSlideOut = 300ms;
constexpr Millis kHideAfterGiving = 480ms;
constexpr Millis kFadeIn = 350ms, kFadeOut = 250ms;
constexpr double kGivenPop = 1.25;

}  // namespace

TrustButton::TrustButton(Place place)
    : Button(std::move(place), "Give trust",
             {.size = {104, 28}, .color = theme::kGood, .icon = "marketplace/deal/trust"_art}) {}

void TrustButton::markGiven() {
    given_ = true;
    setLabel("Given!");
    setScale(kGivenPop);
    tween({{scaleX, 1}, {scaleY, 1}}, 400ms, {.ease = easeOutBack});
}

void TrustButton::reset() {
    given_ = false;
    setLabel("Give trust");
}

// Having given outranks the pointer state, so hovering over a used button doesn't change its
// frame.
int TrustButton::currentFrame() const {
    if (given_) return 4;
    return state() == State::Hover || state() == State::Pressed ? 2 : 1;
}

givetrust_w_1081::givetrust_w_1081(Place place, shell::GameRoot& root, TellPartner tell)
    : Node(std::move(place)), root_(root), tell_(std::move(tell)) {
    y = kHiddenY;
    give_btn.onClick([this] { give(); });
    close_btn.onClick([this] { hideGiveDialog(); });
}

void givetrust_w_1081::initGiveDialog(protocol::Integer mpid, const std::string& uid) {
    // One query at a time: a request made while another is pending is dropped, and the first keeps
    // its partner. Both the answer and the failure handler clear the flag, or the dialog could not
    // open again.
    if (busy_) return;
    given_ = false;
    c_mpid = mpid;
    c_uid = uid;
    busy_ = true;
    root_.client.web.get(
        *this, kMyStatsPath, {{kUidKey, root_.account.fbuid}, {kPartnerKey, uid}},
        [this](const std::string& answer) { pointsLoaded(answer); },
        // Without an answer there is nothing to offer, and the next deal may ask again.
        [this](const auto&) { busy_ = false; });
}

void givetrust_w_1081::pointsLoaded(const std::string& answer) {
    busy_ = false;
    const std::vector<std::string> fields = split(answer, std::string(1, kFieldSeparator));
    // An empty or unreadable first field counts as 0 points, and the dialog then stays hidden. The
    // partner's name comes from the third field and is left blank if the answer is shorter.
    c_points = toInt(parseLeadingInteger(fields.empty() ? "" : fields[0]).value_or(0));
    if (c_points <= 0) return;
    deal_txt.setText("Happy with " + (fields.size() > 2 ? fields[2] : std::string()) + "'s deal?");
    showLeft();
    give_btn.reset();
    showGiveDialog();
}

void givetrust_w_1081::showLeft() {
    left_txt.setText(std::to_string(c_points) + " left");
}

void givetrust_w_1081::showGiveDialog() {
    toFront();
    tween({{y, kShownY}}, kSlideIn);
}

void givetrust_w_1081::hideGiveDialog() {
    // Closing by hand after giving would otherwise leave the timer to fire later, when the dialog
    // may already be showing for another deal.
    hideTimer_.cancel();
    tween({{y, kHiddenY}}, kSlideOut);
}

void givetrust_w_1081::give() {
    // Only initGiveDialog clears this flag, so repeated clicks give one point per deal.
    if (given_) return;
    given_ = true;
    give_btn.markGiven();
    // The count drops before the service answers: 3 left shows 2 at once, and goes back to 3 if
    // the request fails.
    --c_points;
    showLeft();
    // Copied, because c_mpid may already belong to the next deal when the answer arrives.
    const protocol::Integer partner = c_mpid;
    // The partner hears of the point only once the web service has taken it; a refused point is the player's again.
    root_.client.web.get(
        *this, kGivePath, {{kRecipientKey, c_uid}, {protocol::web::kAccessTokenKey, root_.access_token}},
        [this, partner](const std::string&) {
            if (tell_) tell_(partner);
        },
        [this](const auto&) {
            ++c_points;
            showLeft();
        });
    // The 480 ms delay lets the button's 400 ms pop finish before the dialog slides away.
    hideTimer_ = after(kHideAfterGiving, [this] { hideGiveDialog(); });
}

trust_rec_w::trust_rec_w(Place place, shell::GameRoot& root)
    : Panel(std::move(place), {250, 168}, theme::kPanel, theme::kRadius), p_disp(at("p_disp", 0, 24), root, 200) {
    blocksPointer = true;
    ok_btn.onClick([this] { close(); });
}

void trust_rec_w::close() {
    // Disabled first, so that a second click during the fade cannot start another close.
    ok_btn.setEnabled(false);
    tween({{alpha, 0}}, kFadeOut, {.ease = linear, .done = [this] { remove(); }});
}

trust_rec_w& showTrustRec(Node& layer, shell::GameRoot& root, const std::optional<shell::ListedPlayer>& giver) {
    trust_rec_w& notice = layer.add<trust_rec_w>("trust_rec_w", layer.fromStage(kStageCentre), root);
    notice.alpha = 0;
    notice.tween({{notice.alpha, 1}}, kFadeIn, {.ease = linear});
    if (giver) notice.p_disp.setup(*giver);
    return notice;
}

}  // namespace pomvale::marketplace::deal
