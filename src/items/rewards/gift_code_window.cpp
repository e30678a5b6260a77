/*
 * Handles a typed gift code in two separate ways. A look-up over the web, held by check_, only
 * previews the item's class, while pressing OK sends the code through root.core and locks the
 * window by means of is_busy. The lock ends when itemReceived or itemFail is called, or after the
 * longest wait. A received item plays over the entry and then gives way to it again.
 */
#include "items/rewards/gift_code_window.h"

#include "protocol/rooms/items.h"
#include "protocol/utf8.h"
#include "protocol/web/gift_codes.h"
#include "rules/strings.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

using namespace protocol::core;

constexpr double kEntranceDrop = 80;
constexpr Millis kCheckDelay = 1s;
constexpr Millis kLongestWait = 10s;
constexpr Millis kPrizeShown = 3s;

}  // namespace

giftcode_w::giftcode_w(Place place, shell::GameRoot& root)
    : Window(std::move(place), {.title = "Gift Code", .size = {324, 240}, .closeName = "close_btn", .cover = true}),
      root(root) {
    // The window starts 80 below its place, and the tween brings it back up to it.
    y += kEntranceDrop;
    tween({{y, y - kEntranceDrop}}, 200ms);

    link_btn.linkTo(root.settings.communityChat);
    redeem_disp.validgc.visible = false;
    redeem_disp.code_txt.onChange([this] { upd_code(); });
    redeem_disp.code_txt.onEnter([this] { ok_click(); });
    redeem_disp.ok_btn.onClick([this] { ok_click(); });
    redeem_disp.code_txt.focus();
    // Brings the OK button, the spinner in the same spot and the close button into agreement from
    // the start.
    setBusy(false);
}

void giftcode_w::upd_code() {
    redeem_disp.validgc.visible = false;
    // Drops the pending delay or request for the earlier text, so that a late answer cannot mark
    // the new one as valid.
    check_.restart();
    if (protocol::utf8::codePoints(redeem_disp.code_txt.text()) == kGiftCodeLength)
        check_.after(kCheckDelay, [this] { checkGC(); });
}

void giftcode_w::checkGC() {
    namespace gift_codes = protocol::gift_codes;
    const Form query{{protocol::web::kAccessTokenKey, root.access_token},
                     {gift_codes::kCodeKey, redeem_disp.code_txt.text()}};
    root.client.web.get(check_, gift_codes::kCheckPath, query, [this](const std::string& answer) {
        // Any other answer is passed over, and the badge stays hidden.
        if (!answer.starts_with(gift_codes::kValidAnswer)) return;
        redeem_disp.class_txt.setText(split(answer, ":")[1]);
        popIn(redeem_disp.validgc, 0.8, 200ms);
    });
}

void giftcode_w::ok_click() {
    // Enter still leads here when the OK button is hidden, during a wait or while the prize is
    // showing.
    if (is_busy.active() || !redeem_disp.form.visible) return;
    const std::string& code = redeem_disp.code_txt.text();
    if (code.empty()) return root.alert("Empty Giftcode!");
    if (!root.core.send(kCheckGiftCode(code))) return;
    // The preview must not pop up once the code itself has been sent.
    check_.restart();
    setBusy(true);
}

void giftcode_w::setBusy(bool busy) {
    redeem_disp.ok_btn.visible = !busy;
    redeem_disp.loading_disp.visible = busy;
    close.setEnabled(!busy);
    // Cancelled in both directions, so an old limit can never end a later wait.
    is_busy.cancel();
    if (!busy) return;
    is_busy = after(kLongestWait, [this] {
        itemFail();
        root.alert("The server has not answered.\nPlease retry soon!");
    });
}

void giftcode_w::itemReceived(const std::string& item) {
    setBusy(false);
    redeem_disp.code_txt.setText("");
    // Hides the badge and drops the look-up of the code just used.
    upd_code();
    redeem_disp.gotoAndPlay(2);
    redeem_disp.inner.reveal(root, item);
    // A return left over from an earlier prize would cut this one short.
    backToEntry_.cancel();
    backToEntry_ = after(kPrizeShown, [this] { redeem_disp.gotoAndStop(1); });
}

void giftcode_w::itemFail() {
    setBusy(false);
    redeem_disp.validgc.visible = false;
    // The code is left in the box for another try.
    redeem_disp.gotoAndStop(1);
}

}  // namespace pomvale::items
