/*
 * Keeps player rows in a clipped box and scrolls them by moving `pcont`. The rows live in `pcont`,
 * while `players_` points to them in display order, so both must change together. Adding and
 * removing end in `refreshPlayers`, which places the rows again and decides whether the per-frame
 * scrolling runs.
 */
#include "shell/players/player_list.h"

namespace pomvale::shell {
namespace {

constexpr double kRowPitch = 24;
constexpr double kScrollStep = 8;
constexpr double kMargin = 5;

}  // namespace

players_disp_992::players_disp_992(Place place, GameRoot& root, Size size)
    : Node(std::move(place)),
      root_(root),
      box_(Rect::centred(size)),
      bg(at("bg"), size, theme::kPanel, theme::kSmallRadius) {
    // The clip starts at y 0 because `scroll_cont` itself already sits at the top of the box.
    scroll_cont.clip = Rect{box_.x, 0, box_.width, box_.height}.grown(-theme::kOutline);
    more_above.rotation = 180;
    refreshPlayers();
}

void players_disp_992::addPlayer(const ListedPlayer& player) {
    if (player.fb_uid.empty()) return;
    auto& row = pcont.add<listplayer_mc>("player" + std::to_string(player.mp_id), {}, root_, box_.width - 2 * kMargin);
    row.setup(player);
    players_.push_back(&row);
    refreshPlayers();
}

void players_disp_992::removePlayer(std::int64_t mp_id) {
    std::erase_if(players_, [&](listplayer_mc* row) {
        if (row->player().mp_id != mp_id) return false;
        row->remove();
        return true;
    });
    refreshPlayers();
}

void players_disp_992::setReady(std::int64_t mp_id, bool ready) {
    for (listplayer_mc* row : players_) {
        if (row->player().mp_id == mp_id) row->setReady(ready);
    }
}

void players_disp_992::refreshPlayers() {
    double top = kMargin;
    for (listplayer_mc* row : players_) {
        row->y = top + listplayer_mc::kHeight / 2;
        top += kRowPitch;
    }
    empty_txt.visible = players_.empty();
    scrolling_.cancel();
    if (top > box_.height) scrolling_ = eachFrame([this] { scrollloop(); });
    // Moves nothing by itself, but pulls the list back into range after a removal and updates both
    // arrows.
    scrollBy(0);
}

void players_disp_992::scrollloop() {
    const double pointerY = pointer().y;
    if (pointerY < box_.y) scrollBy(-kScrollStep);
    if (pointerY > box_.bottom()) scrollBy(kScrollStep);
}

bool players_disp_992::handleWheel(double notches) {
    scrollBy(notches * kRowPitch);
    return scrolling_.active();
}

void players_disp_992::scrollBy(double distance) {
    // The furthest `pcont` may move up: with a box 100 high and 6 rows it is 100 - 144 - 5 = -49.
    // The cap at 0 keeps a short list at the top and the bounds of `clamp` in order.
    const double highest = std::min(0.0, box_.height - kRowPitch * static_cast<double>(players_.size()) - kMargin);
    pcont.y = std::clamp(pcont.y - distance, highest, 0.0);
    more_above.visible = pcont.y < 0;
    more_below.visible = pcont.y > highest;
}

}  // namespace pomvale::shell
