/*
 * Shows the received coin challenges as a column of rows that scrolls when it outgrows the mask.
 * open fills it from Challenges through addC, and a row leaves through removeC, whether rejected
 * or accepted. chs keeps the rows in display order, and each row's num must equal its index there,
 * which placeRows restores after a removal. Accepting also closes the window and passes a copy of
 * the challenge on to start its run.
 */
#include "challenges/inbox_window.h"

#include <fmt/core.h>

#include <algorithm>

#include "challenges/challenges.h"
#include "shell/game_root.h"

namespace pomvale::challenges {
namespace {

// Rows are 44 high, which leaves a gap of 4 between them.
constexpr double kRowPitch = 48;
constexpr Rect kRowBox{-c_e::kSize.width / 2, 0, c_e::kSize.width, c_e::kSize.height};
// Holds four whole rows (4 * 48 = 192); a fifth makes 240, more than the height of 234, and starts
// the scrolling.
constexpr Rect kMask{-208, -4, 416, 234};
/// Rows scroll while the pointer rests this near the top or the bottom of the list.
constexpr double kScrollBand = 36;
// Moved per frame, so the speed follows the frame rate.
constexpr double kScrollStep = 8;

}  // namespace

c_e::Background::Background(Place place, bool boxJumps) : Shape(std::move(place)), frame_(boxJumps ? 2 : 1) {
    using namespace theme;
    const Color tint = boxJumps ? kSecond : kAction;
    drawing.roundRect(kRowBox, kSmallRadius, {tint.mixed(kWhite, 0.82), kInk, kThinOutline})
        .roundRect({kRowBox.x, 0, 8, kRowBox.height}, 4, {tint, tint, 0});
}

// The background, picture and icon are built from dta_ and http_, so those two must stay declared
// ahead of them.
c_e::c_e(Place place, shell::GameRoot& root, CoinChallenge challenge, std::size_t index)
    : Node(std::move(place)), num(index), root_(root), http_(root.client.http), dta_(std::move(challenge)) {
    loader.visible = false;
    coins_txt.setText(fmt::format("{}\nCoins", dta_.coins));
    score_txt.setText(fmt::format("{}\n{}", dta_.score, dta_.type == ChallengeType::BoxJumps ? "Boxjumps" : "Score"));
}

// The loader waits for the name alone; the picture loads independently of it.
void c_e::init() {
    loader.visible = true;
    shell::getNameByUid(root_, *this, dta_.uid, [this](const std::string& name) { recname(name); });
    recpic(shell::picByUid(root_, dta_.uid));
}

void c_e::recname(const std::string& name) {
    loader.visible = false;
    name_txt.setText(name);
}

void c_e::recpic(const std::string& url) {
    pic.load(url);
}

challenges_window::challenges_window(Place place, shell::GameRoot& root, Challenges& challenges)
    : Window(std::move(place), {.title = "Your challenges", .size = {440, 340}, .closeName = "close_btn"}),
      root_(root),
      challenges_(challenges),
      mask(kMask) {
    visible = false;
    inner.clip = mask;
    close.onRelease([this] { closeW(); });
    cb.onClick([this] { cb_d(); });
    afterEvent([this] { open(); });
}

void challenges_window::open() {
    visible = true;
    publish_results = cb.ticked = true;
    setScale(0.2);
    rotation = -20;
    alpha = 0;
    tween({{scaleX, 1}, {scaleY, 1}, {rotation, 0}, {alpha, 1}}, 200ms);
    for (const CoinChallenge& challenge : challenges_.challenges) addC(challenge);
    noch.visible = chs.empty();
}

void challenges_window::addC(const CoinChallenge& challenge) {
    const std::size_t index = chs.size();
    auto& row = cont.add<c_e>(fmt::format("c{}", challenge.id), {0, kRowPitch * static_cast<double>(index)}, root_,
                              challenge, index);
    // The row's num is read at the press, not when the handler is made, because removing an
    // earlier row changes it.
    row.accept_btn.onRelease([this, &row] { acceptit(row); });
    row.reject_btn.onRelease([this, &row] { removeC(row.num); });
    chs.push_back(&row);
    row.init();
    // The check for a running timer keeps further rows from starting a second loop, which would
    // double the speed.
    if (kRowPitch * static_cast<double>(chs.size()) > mask.height && !scrolling_.active()) {
        scrolling_ = eachFrame([this] { loop(); });
    }
}

// An index past the end is ignored. The id is read for the web service before the row is removed.
void challenges_window::removeC(std::size_t index, bool notify) {
    if (index >= chs.size()) return;
    c_e* row = chs[index];
    if (notify) challenges_.deleteChallenge(row->dta().id);
    chs.erase(chs.begin() + static_cast<std::ptrdiff_t>(index));
    row->remove();
    placeRows();
    noch.visible = chs.empty();
}

void challenges_window::placeRows() {
    for (std::size_t index = 0; index < chs.size(); ++index) {
        chs[index]->num = index;
        chs[index]->y = kRowPitch * static_cast<double>(index);
    }
}

void challenges_window::acceptit(c_e& row) {
    if (root_.wallet.coins() < row.dta().coins) return root_.alert("Not enough coins!");
    // Copied first, because removeC takes the row and its record away.
    CoinChallenge challenge = row.dta();
    challenge.name = row.name_txt.text();
    // No notice here, since that would reject the challenge that is being accepted.
    removeC(row.num, false);
    closeW();
    challenges_.startChallenge(std::move(challenge));
}

void challenges_window::cb_d() {
    publish_results = cb.ticked;
    challenges_.publishChallengeResults = publish_results;
}

// Runs each frame and moves the rows, not the mask: a pointer near the bottom shifts them up, one
// near the top shifts them down.
void challenges_window::loop() {
    const Point pointer = inner.pointer();
    const double rowsHeight = kRowPitch * static_cast<double>(chs.size());
    if (pointer.x >= mask.x && pointer.x < mask.right()) {
        if (pointer.y > mask.bottom() - kScrollBand && pointer.y < mask.bottom()) cont.y -= kScrollStep;
        if (pointer.y < mask.y + kScrollBand && pointer.y >= mask.y) cont.y += kScrollStep;
    }
    // Six rows are 288 high, so y stays between -64 and 0, leaving 10 spare below the last row.
    // With two rows the lower bound would be 128, so min makes it 0 and a shortened list returns
    // to the top.
    cont.y = std::clamp(cont.y, std::min(0.0, -rowsHeight + mask.height - 10), 0.0);
}

void challenges_window::closeW() {
    scrolling_.cancel();
    remove();
}

}  // namespace pomvale::challenges
