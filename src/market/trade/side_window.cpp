/*
 * Shows one side of a trade and turns clicks into calls on the host. An edit of the own offer is
 * worked out on a copy of the stacks and handed to the host, which brings the result back through
 * updateItems(); that redraws the pictures and places the buttons below them. Lock and unlock
 * clicks only disable a button and tell the host, while the state itself changes in lock() and
 * unlock(). init() has to run before mine(), because it clears the ownership. In the hand-over the
 * picture container slides out, is refilled from the other side and slides back.
 */
#include "market/trade/side_window.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace pomvale::market::trade {
namespace {

constexpr std::size_t kColumn = 5;
constexpr double kPitch = 55;
constexpr double kPictureSize = 40;
constexpr double kInset = 40;
/// The first column of pictures stands on the inner half of the window, and the second beyond it.
constexpr double kFirstColumn = 27;
constexpr double kTop = 44;
constexpr double kWindowTop = 30;
constexpr double kWindowHeight = 372;
constexpr double kButtonGap = 6;
constexpr Millis kHandOver = 200ms;
/// How far beyond the taken place the partner's pictures appear.
constexpr double kSwitchOvershoot = 100;

}  // namespace

tradeside_w_639::tradeside_w_639(Place place, SideWindowHost host)
    : Node(std::move(place)),
      bg(at("bg", 0, kWindowHeight / 2), {kWidth, kWindowHeight},
         [this](SoundName sound) {
             // bg is built before host_, and setHost() may replace the host later, so host_ is
             // looked up at the moment of the sound.
             if (host_.play) host_.play(sound);
         }),
      title_txt(at("title_txt", 0, 18), theme::kStatText),
      nothing(at("nothing", 0, kWindowHeight / 2 - 20), theme::kCaption, "Nothing offered yet"),
      host_(std::move(host)) {
    blocksPointer = true;
    add_btn.onClick([this] {
        if (!host_.pickItem) return;
        host_.pickItem([this](const std::optional<std::string>& id) {
            if (id) updateItem(*id, +1);
        });
    });
    lock_btn.onClick([this] { lock_click(); });
    unlock_btn.onClick([this] { unlock_click(); });
    itemoptions.add_btn.onClick([this] {
        if (selected_item) updateItem(*selected_item, +1);
    });
    itemoptions.remove_btn.onClick([this] {
        if (selected_item) updateItem(*selected_item, -1);
    });
    bg.onOver([this] { itemoptions.visible = false; });
    init(1, "");
}

// The left window centres on 65 + 4 = 69 and so spans 4 to 134; the right one mirrors this at the
// far edge.
double tradeside_w_639::homeX() const {
    return mypos > 0 ? kWidth / 2 + 4 : kStageWidth - kWidth / 2 - 4;
}

double tradeside_w_639::awayX() const {
    return mypos > 0 ? -kWidth : kStageWidth + kWidth;
}

void tradeside_w_639::init(int position, const std::string& title) {
    mypos = position >= 0 ? 1 : -1;
    itemlist_.clear();
    title_txt.setText(title);
    y = kWindowTop;
    itemcont.x = kFirstColumn * mypos;
    itemcont.y = kTop;
    // The padlock drops over the first column, toward the middle of the stage, clear of the room's leave button above
    // the outer corner of the left window.
    bg.padlock.x = kFirstColumn * mypos;
    // Runs after mypos is set, since the layout mirrors by it. With the flags of an earlier trade
    // still standing it can show buttons and start the flash; the lines below hide the one and
    // stop the other.
    updateItems({});
    unlock_btn.visible = add_btn.visible = lock_btn.visible = itemoptions.visible = false;
    for (ui::Button* button : {&lock_btn, &add_btn}) button->setEnabled(true);
    unlock_btn.setEnabled(true);
    locked_ = ismine_ = false;
    selected_item.reset();
    buttonTimer_.cancel();
    bg.gotoAndStop(tradewnbg_640::kRest);
}

void tradeside_w_639::mine() {
    ismine_ = true;
    add_btn.visible = true;
    placeButtons(itemlist_.size());
}

// Adding needs a vault count that covers the new quantity: with 2 owned and 2 offered, 2 < 3 ends
// the call. itemlist_ is not touched here; it changes when the host calls updateItems().
void tradeside_w_639::updateItem(const std::string& id, int change) {
    if (locked_ || !ismine_) return;
    Stacks next = itemlist_;
    const auto found = std::ranges::find(next, id, &Stack::item);
    const int owned = host_.vaultCount ? host_.vaultCount(id) : 0;
    if (found != next.end()) {
        if (owned < found->quantity + change) return;
        if (change > 0 && found->quantity >= protocol::market::trade::kMaxQuantity) return;
        found->quantity += change;
        if (found->quantity <= 0) next.erase(found);
    } else {
        if (change <= 0 || owned < 1 || next.size() >= protocol::market::trade::kMaxStacks) return;
        next.push_back({1, id});
    }
    if (host_.updateTradeItems) host_.updateTradeItems(next);
}

void tradeside_w_639::updateItems(Stacks stacks) {
    itemlist_ = std::move(stacks);
    dispItems(itemlist_);
    // A flash on a locked window would replace the locked frame and take the padlock away.
    if (!locked_) bg.gotoAndPlay(tradewnbg_640::kFlash);
    nothing.visible = itemlist_.empty();
}

void tradeside_w_639::dispItems(const Stacks& stacks) {
    for (auto& picture : item_mcs) picture.remove();
    item_mcs.clear();
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        const Stack& stack = stacks[i];
        // Fills downward, then away from the middle of the stage: in the left window stack 6 gets
        // column 1, row 1, so x is -55 and y is 55 + 20 = 75.
        const double column = static_cast<double>(i / kColumn), row = static_cast<double>(i % kColumn);
        auto& picture = itemcont.add<figure::outfit_disp>("item_" + std::to_string(i),
                                                          {-kPitch * column * mypos, kPitch * row + kPictureSize / 2},
                                                          kPictureSize, stack.item);
        picture.setAmount(static_cast<int>(std::clamp<protocol::Integer>(stack.quantity, 1, 1000)));
        // The handler outlives the list, which may be a temporary, so it keeps its own copy of the
        // id.
        const std::string id = stack.item;
        const double at = picture.y;
        picture.onOver([this, id, at] { item_over(id, at); });
        item_mcs.emplace_back(picture);
    }
    placeButtons(stacks.size());
}

// With two stacks the add button stands at 44 + 110 + 6 + 13 = 173 and the lock button at 205. A
// full offer hides the add button and the lock button moves up into its place. An empty offer
// shows no lock button.
void tradeside_w_639::placeButtons(std::size_t shown) {
    const double rows = static_cast<double>(std::min(shown, kColumn));
    const double below = itemcont.y + kPitch * rows + kButtonGap + 13;
    add_btn.moveTo({0, below});
    unlock_btn.moveTo({0, below});
    const bool roomForMore = shown < protocol::market::trade::kMaxStacks;
    add_btn.visible = ismine_ && !locked_ && roomForMore;
    lock_btn.moveTo({0, roomForMore ? below + 32 : below});
    lock_btn.visible = ismine_ && !locked_ && shown > 0;
}

void tradeside_w_639::item_over(const std::string& id, double atY) {
    if (!ismine_ || locked_) return;
    selected_item = id;
    itemoptions.moveTo({itemcont.x + (kPictureSize / 2 + 14) * mypos, itemcont.y + atY});
    itemoptions.visible = true;
    itemoptions.toFront();
}

void tradeside_w_639::consented() {
    unlock_btn.visible = false;
    // While locked, the waiting timer is the one that would bring the unlock button back. While
    // unlocked it is enableLock(), which still has to run.
    if (locked_) buttonTimer_.cancel();
}

void tradeside_w_639::lock_click() {
    lock_btn.setEnabled(false);
    add_btn.setEnabled(false);
    if (host_.lockTrade) host_.lockTrade();
}

void tradeside_w_639::unlock_click() {
    unlock_btn.setEnabled(false);
    if (host_.unlockTrade) host_.unlockTrade();
}

void tradeside_w_639::lock() {
    locked_ = true;
    bg.gotoAndPlay(tradewnbg_640::kLock);
    add_btn.visible = lock_btn.visible = false;
    // Only the own window gets buttons back, and only after the delay; until then neither lock nor
    // unlock can be pressed.
    if (ismine_) buttonTimer_ = after(kButtonDelay, [this] { enableUnlock(); });
}

void tradeside_w_639::unlock() {
    locked_ = false;
    bg.gotoAndPlay(tradewnbg_640::kUnlock);
    unlock_btn.visible = false;
    if (ismine_) buttonTimer_ = after(kButtonDelay, [this] { enableLock(); });
}

void tradeside_w_639::enableUnlock() {
    unlock_btn.setEnabled(true);
    unlock_btn.visible = locked_;
}

void tradeside_w_639::enableLock() {
    lock_btn.setEnabled(true);
    add_btn.setEnabled(true);
    placeButtons(itemlist_.size());
}

void tradeside_w_639::takeItems() {
    // An empty offer counts as one picture wide. One column in the left window goes to 27 + 40 +
    // 40 = 107, past the window's edge at 65.
    const double width = std::max(itemcont.bounds().width, kPictureSize);
    itemcont.tween({{itemcont.x, (kFirstColumn + width + kInset) * mypos}}, kHandOver);
}

void tradeside_w_639::switchItems() {
    // dispItems() leaves itemlist_ alone, so the second window to switch still reads the first
    // one's own offer and not the pictures it has just taken over.
    if (host_.otherItems) dispItems(host_.otherItems());
    add_btn.visible = lock_btn.visible = unlock_btn.visible = itemoptions.visible = false;
    const double taken = itemcont.x;
    itemcont.x = taken + kSwitchOvershoot * mypos;
    itemcont.tween({{itemcont.x, taken}}, kHandOver);
}

void tradeside_w_639::giveItems() {
    itemcont.tween({{itemcont.x, kFirstColumn * mypos}}, kHandOver);
}

}  // namespace pomvale::market::trade
