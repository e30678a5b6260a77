/*
 * Fills a few slots with players read from a table and hands the one whose button is pressed to
 * `picked`. Page 1 is the list and page 2 the wait. Both switch through showPage, and going to
 * page 1 loads the list afresh. The rows come back to updatePlayers, which fills the slots and
 * rests the refresh button on a timer.
 */
#include "troll/target/troll_window.h"

#include <nlohmann/json.hpp>

#include "protocol/rooms/troll.h"
#include "shell/game_root.h"

namespace pomvale::troll {
namespace {

using namespace std::chrono_literals;

constexpr Size kSize{330, 290};
constexpr Size kSlotSize{290, 34};
/// The refresh button rests this long after each load.
constexpr Millis kRefreshRest = 2000ms;
constexpr double kResting = 0.5;

}  // namespace

TrollSlot::TrollSlot(Place place) : Panel(std::move(place), kSlotSize, theme::kCard, theme::kSmallRadius) {
    visible = false;
}

void TrollSlot::fill(Victim target) {
    target_ = std::move(target);
    name_txt.setText(target_.name);
    visible = true;
}

troll_window::troll_window(Place place, shell::GameRoot& root)
    : Window(std::move(place),
             {.title = "Troll a player", .size = kSize, .color = theme::kDanger, .closeName = "", .cover = true}),
      root_(root) {
    moveTo(kStageCentre);
    for (TrollSlot* slot : slots) {
        slot->connect_btn.onClick([this, slot] {
            // Copied, so that the name and uid stay the same whatever the calls below do to the
            // slot.
            const Victim target = slot->target();
            showPage(2);
            connecting_txt.setText("Hacking  into " + target.name + "'s Game...");
            normalize_to.cancel();
            if (picked) picked(target);
        });
    }
    refresh_btn.onClick([this] { loadTrollables(); });
    close_btn.onClick([this] { remove(); });
    cancel_btn.onClick([this] {
        if (cancelled) cancelled();
        showPage(1);
    });
    showPage(1);
}

void troll_window::showPage(int page) {
    page1.visible = page == 1;
    page2.visible = page == 2;
    if (page == 1) loadTrollables();
}

void troll_window::loadTrollables() {
    for (TrollSlot* slot : slots) slot->visible = false;
    refresh_btn.visible = empty_txt.visible = false;
    // A wake-up left from the last load would otherwise fire while this one is under way.
    normalize_to.cancel();
    root_.client.store.loadRange(
        *this, protocol::troll::kTargetsTable, protocol::troll::kTargetsIndex,
        static_cast<int>(protocol::troll::kTargetRows), [this](const auto& rows) { updatePlayers(rows); },
        [this](const net::Error& error) {
            root_.alert("Error - " + error.message);
            remove();
        });
}

void troll_window::updatePlayers(const std::vector<net::Record>& rows) {
    std::size_t k = 0;
    for (const net::Record& row : rows) {
        const auto target = protocol::troll::readTarget(row.fields.document().dump());
        // `k` counts filled slots, not rows: if the rows are offline, online, online, the last two
        // land in slots 0 and 1. Rows that cannot be read are passed over as well.
        if (k >= slots.size() || !target || !target->online) continue;
        slots[k++]->fill({target->uid, target->names});
    }
    empty_txt.visible = k == 0;
    if (rows.empty()) return;
    refresh_btn.visible = true;
    refresh_btn.alpha = kResting;
    refresh_btn.setEnabled(false);
    normalize_to = after(kRefreshRest, [this] {
        refresh_btn.alpha = 1;
        refresh_btn.setEnabled(true);
    });
}

}  // namespace pomvale::troll
