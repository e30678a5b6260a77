/*
 * Lets the player page through the kinds of chest and redeem a code for the one on show. Turning a
 * page asks the server for that kind's contents, which come in through showContents. Redeeming
 * joins the text boxes into one code and starts redeeming_, which blocks a second request until an
 * outcome, an alert or the time limit ends the wait. Both requests share one spinner, so the
 * contents must not switch it off while a code is on its way.
 */
#include "items/rewards/code_chest_window.h"

#include <fmt/core.h>

#include "catalog/chests.h"
#include "protocol/rooms/core.h"
#include "protocol/rooms/items.h"
#include "protocol/utf8.h"
#include "rules/strings.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

using namespace protocol::core;

// Follows the order of catalog::chests(), as do the frames of bg; another kind needs an entry in
// both.
constexpr std::string_view kCaptions[] = {"Rare - Type", "Epic - Type", "Mythical - Type"};
constexpr double kCellPitch = 42;
constexpr std::size_t kCodeParts = 3;
// Whole-number division: the parts cover the full code only if its length is a multiple of three.
constexpr std::size_t kPartLength = kChestCodeLength / kCodeParts;
constexpr double kPartPitch = 98;
constexpr Millis kLongestWait = 10s;

}  // namespace

rcode::rcode(Place place, shell::GameRoot& root)
    : Window(std::move(place), {.title = "Code Chest", .size = {364, 360}, .closeName = "closes", .cover = true}),
      root(root) {
    for (std::size_t i = 0; i < catalog::kChestItems; ++i) {
        const Point where{(i - (catalog::kChestItems - 1) / 2.0) * kCellPitch, 36};
        cells_.emplace_back(add<ItemCell>(fmt::format("item{}", i + 1), where, kCellPitch));
    }
    for (std::size_t i = 0; i < kCodeParts; ++i) {
        // Centres the row on 0: three parts stand at -98, 0 and 98.
        const Point where{(i - (kCodeParts - 1) / 2.0) * kPartPitch, 92};
        auto& part = add<ui::Input>(fmt::format("code{}", i + 1), where, ui::InputLook{{86, 32}, "XXXX"});
        part.onChange([this, i] { codeTyped(i); });
        part.onEnter([this] { redeemCode(); });
        parts_.emplace_back(part);
    }
    parts_.front()->focus();
    // The cells and inputs were added after this member was built and would otherwise lie over the
    // prize.
    gots.toFront();
    // Draws the first kind without asking for its contents; only turn sends that request.
    showKind(0);

    close.onPress([this] { remove(); });
    leftsd.onPress([this] { turn(-1); });
    rightsd.onPress([this] { turn(1); });
    redeem.onPress([this] { redeemCode(); });
    okk.onPress([this] { gots.visible = false; });
    root.core.on(*this, kChestOutcome, [this](const auto& status, const auto& item) { showOutcome(status, item); });
    root.core.on(*this, kAlert, [this](const std::string&) { answered(); });
}

void rcode::showContents(const std::string& ids) {
    std::vector<std::string> items = split(ids, ";");
    // Fewer ids leave empty cells and surplus ones are dropped, so the loop can index both lists.
    items.resize(cells_.size());
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->item_disp.setItem(items[i]);
    loading.visible = redeeming_.active();
}

void rcode::showKind(std::size_t index) {
    pos = index;
    bg.gotoAndStop(static_cast<int>(pos) + 1);
    popIn(bg, 0.6, 350ms);
    rares.setText(std::string(kCaptions[pos]));
    leftsd.setEnabled(pos > 0);
    rightsd.setEnabled(pos + 1 < catalog::chests().size());
}

void rcode::turn(int step) {
    // A step of -1 wraps as an unsigned number and still gives pos - 1. At 0 it would not, which
    // is why showKind disables the left arrow there.
    showKind(pos + step);
    loading.visible = root.core.send(kOpenChest(std::string(catalog::chests()[pos].kind)));
}

/// What does not fit a part runs on into the next, so a whole code can be typed or pasted at once.
void rcode::codeTyped(std::size_t part) {
    const std::string text = parts_[part]->text();
    // The last part has nowhere to pass text on to and keeps whatever it is given.
    if (part + 1 == kCodeParts || protocol::utf8::codePoints(text) <= kPartLength) return;
    const std::string kept(protocol::utf8::firstCodePoints(text, kPartLength));
    parts_[part]->setText(kept);
    // Replaces what the next part held. The cut is at the byte length of the kept code points, so
    // no character is split. With parts of four, "ABCDEFGHIJ" ends up as "ABCD", "EFGH" and "IJ".
    parts_[part + 1]->setText(text.substr(kept.size()));
    parts_[part + 1]->focus();
    codeTyped(part + 1);
}

void rcode::redeemCode() {
    // Enter in a box also leads here, even while a prize covers the button.
    if (redeeming_.active() || gots.visible) return;
    loading.visible = true;
    std::string code;
    for (const Ref<ui::Input>& part : parts_) code += part->text();
    if (root.core.send(kRedeemChest(std::string(catalog::chests()[pos].kind), code))) {
        // The running timer is also the mark of a pending request. If it runs out, the entry is
        // freed without a message.
        redeeming_ = after(kLongestWait, [this] { answered(); });
    }
}

void rcode::showOutcome(const std::string& status, const std::string& item) {
    answered();
    if (status == kNoSuchChestCode) root.alert("This Giftcode Does not exist");
    if (status == kForgedChestRequest) root.alert("You Hacking Or Something?");
    // After any other status the typed code stays, so that it can be corrected.
    if (status != kChestOpened) return;
    // A code opens one chest only: the boxes are cleared for the next.
    for (const Ref<ui::Input>& part : parts_) part->setText("");
    parts_.front()->focus();
    gots.reveal(root, item);
}

void rcode::answered() {
    redeeming_.cancel();
    loading.visible = false;
}

}  // namespace pomvale::items
