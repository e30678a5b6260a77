/*
 * Runs a slot-machine window that alternates between choosing items and spinning reels over them.
 * The constructor opens one mode or the other by the length of `totallist_`, which both modes
 * share: the pickers rebuild it, the reels are made from it and a spin sends it. A spin goes out
 * through `send_`, and its answer must come back through `spin_rec` or `spin_err`, since
 * `spinning_` blocks further spins and changes of selection until then. The reels' tweens then
 * call `actResult` one by one, and the last of them ends the spin.
 */
#include "items/rare_slots/rare_slot_window.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "catalog/rarities.h"
#include "protocol/rooms/rare_slots.h"
#include "rules/strings.h"
#include "shell/game_root.h"
#include "ui/theme.h"

namespace pomvale::items {
namespace {

using namespace protocol::rare_slots;

/// From yellow on the first day through green to cyan on the seventh.
constexpr double kDayPitch = 72;
constexpr double kDaysY = -126;
constexpr double kCellPitch = 50;
constexpr double kStripPitch = 44;
// With six cells at `kStripPitch` the last one is at x = -160 + 5 * 44 = 60, which leaves the
// right side of the row for the Save button at x = 184.
constexpr Point kStrip{-160, 152};
constexpr Point kWrapper{-150, 40};
constexpr double kReelsX = 70, kReelPitch = 64, kReelsY = 40;
/// How many items apart the reels rest before the first spin.
constexpr std::size_t kReelStartGap = 2;
constexpr long kSecondsPerHour = 3600, kSecondsPerMinute = 60;
// Whole turns added to each spin. They do not change the item a reel stops on, but they keep the
// distance positive even when the target lies before the current item.
constexpr int kFullTurns = 4;

// Anything that is not a number counts as 0. The clamp comes before the cast because converting a
// double that does not fit in a long is undefined; a fraction is cut off toward zero.
long numberOf(const Json& value) {
    return value.isNumber() ? static_cast<long>(std::clamp(value.number(), -1e9, 1e9)) : 0;
}

/// Fades a part in while it rises into place.
void riseIn(Node& node, double rise, Millis duration, Millis delay = 0ms) {
    // The node must stand at its resting place when this is called, for its present y is taken as
    // the goal. Called during an earlier rise, it would settle too low.
    const double goal = node.y;
    node.alpha = 0;
    node.y = goal + rise;
    node.tween({{node.alpha, 1}, {node.y, goal}}, duration, {.delay = delay});
}

/// Fades a part out while it sinks, and removes it.
void sinkOut(Node& node, Millis delay) {
    // Input stops at once, not at the end of the fade, so a part on its way out cannot be clicked
    // during the delay.
    node.pointerEnabled = false;
    node.tween({{node.alpha, 0}, {node.y, node.y + 3}}, 250ms, {.delay = delay, .done = [&node] { node.remove(); }});
}

// `initHi` words streaks of 0 and 1 itself, so no "st" is needed for the first day: 2 gives "2nd",
// 3 "3rd" and 7 "7th".
std::string ordinal(long day) {
    return fmt::format("{}{}", day, day == 2 ? "nd" : day == 3 ? "rd" : "th");
}

// Gives the first match, or -1 when the id is not in the list; `spin_rec` relies on the -1 to
// refuse unknown stops.
long indexIn(const std::vector<std::string>& list, const std::string& id) {
    const auto found = std::ranges::find(list, id);
    return found == list.end() ? -1 : found - list.begin();
}

}  // namespace

// `sel` is not read here and stays empty. Whoever builds the window must fill it in first, or the
// window opens on the selector.
RareSlotState RareSlotState::fromJson(const Json& json) {
    return {.tickets = numberOf(json[kTicketsKey]),
            .streak = numberOf(json[kStreakKey]),
            .plus = numberOf(json[kPlusKey]),
            .promise = numberOf(json[kPromiseKey]),
            .daylast = numberOf(json[kDayLastKey])};
}

// `day` counts from 1, while the reward table counts from 0. Each panel starts as not reached, and
// the window then calls `reach` with the real streak.
DayPanel::DayPanel(Place place, int day, Color tint) : Node(std::move(place)), tint_(tint) {
    day_txt.setText(fmt::format("Day {}", day));
    tickets_txt.setText(fmt::format("+{} tickets", kStreakRewards[day - 1]));
    reach(false);
}

void DayPanel::reach(bool isReached) {
    reached = isReached;
    tick.visible = isReached;
    tickets_txt.alpha = isReached ? 1 : 0.5;
    inner.alpha = isReached ? 1 : 0.6;
}

// The two states swap their colours: a reached day has a tinted box with a pale band, a day ahead
// a paper box with a tinted band. The disc takes its place from `tick`, so moving the tick moves
// both.
void DayPanel::paint(Canvas& canvas) const {
    const Rect box = Rect::centred({66, 44});
    canvas.draw(Drawing()
                    .roundRect(box, theme::kSmallRadius, {reached ? tint_ : theme::kPaperShade, theme::kInk, 1.5})
                    .roundRect({box.x + 3, box.y + 3, box.width - 6, 18}, 5,
                               {.fill = reached ? theme::kWhite.withAlpha(0.35) : tint_.withAlpha(0.55)}));
    if (reached) canvas.draw(Drawing().circle(tick.position(), 8, {theme::kGood, theme::kInk, 1.5}));
}

rs_hi_1422::rs_hi_1422(Place place) : Panel(std::move(place), {310, 160}) {
    moredisp.visible = false;
}

rs_picker::rs_picker(Place place, std::vector<std::string> names, int kind, int limit, std::vector<std::string> chosen)
    : Node(std::move(place)), item_names(std::move(names)), kind(kind), limit(limit) {
    // `chosen` may hold ids of other lists, and these are dropped. That lets the window hand the
    // same total list to both pickers, each keeping only its own part.
    for (const std::string& id : chosen) {
        if (std::ranges::find(item_names, id) != item_names.end()) selected_items.push_back(id);
    }
    title.setText(kind == 1 ? "Rare items" : "Event items");
    const Color mark = kind == 1 ? theme::kAction : theme::kSecond;
    const int cells = std::min<int>(kCells, static_cast<int>(item_names.size()));
    for (int i = 0; i < cells; ++i) {
        // Columns and rows run from -1 to 1 around the centre, 4 lower: cell 0 is at (-50, -46),
        // cell 4 at (0, 4) and cell 8 at (50, 54).
        const Point where{(i % 3 - 1) * kCellPitch, (i / 3 - 1) * kCellPitch + 4};
        Shape& highlight = add<Shape>(fmt::format("sel{}", i), where,
                                      Drawing().roundRect(Rect::centred({48, 48}), 10, {.fill = mark}));
        highlight.visible = false;
        ItemCell& cell = add<ItemCell>(fmt::format("itm{}", i), where, 40);
        cell.cursor = Cursor::Hand;
        // Hovering shows the highlight at half strength, and only on cells not chosen, so that a
        // chosen cell keeps its full mark when the pointer comes and goes.
        cell.onOver([this, i] {
            if (!cells_[i]->chosen) highlights_[i]->visible = true, highlights_[i]->alpha = 0.5;
        });
        cell.onOut([this, i] {
            if (!cells_[i]->chosen) highlights_[i]->visible = false;
        });
        // The item is looked up at the press, not bound here, because paging puts other items into
        // the same cell.
        cell.onPress([this, i] { toggleItem(cells_[i]->item()); });
        highlights_.emplace_back(highlight);
        cells_.emplace_back(cell);
    }
    nextbtn.onClick([this] { selection_next(); });
    prevbtn.onClick([this] { selection_prev(); });
    prevbtn.visible = false;
    nextbtn.visible = static_cast<int>(item_names.size()) > kCells;
    updateSelection(0);
}

// Redraws every cell from the lists, so it must follow each change of offset or choice. Once
// `limit` is reached, only chosen cells stay live: with a limit of 3 and 3 chosen, the other cells
// fade and the player must drop one first. `at` must not be negative, as it is used as an unsigned
// index.
void rs_picker::updateSelection(int at) {
    offset = at;
    const bool full = static_cast<int>(selected_items.size()) >= limit;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const std::size_t index = static_cast<std::size_t>(offset) + i;
        ItemCell& cell = *cells_[i];
        Shape& highlight = *highlights_[i];
        cell.visible = index < item_names.size();
        if (!cell.visible) {
            highlight.visible = false;
            continue;
        }
        cell.item_disp.setItem(item_names[index]);
        cell.chosen = std::ranges::find(selected_items, item_names[index]) != selected_items.end();
        highlight.alpha = 1;
        highlight.visible = cell.chosen;
        const bool live = cell.chosen || !full;
        cell.pointerEnabled = live;
        cell.alpha = live ? 1 : 0.5;
    }
    tosel.setText(fmt::format("({} from here)", limit - static_cast<int>(selected_items.size())));
}

// An id already chosen is dropped, another is added if there is room. At the limit nothing happens
// and `changed` is not called. The list is updated before `changed` runs, because the window's
// handler reads `selected_items`.
void rs_picker::toggleItem(const std::string& id) {
    const auto found = std::ranges::find(selected_items, id);
    const bool chose = found == selected_items.end();
    if (chose) {
        if (static_cast<int>(selected_items.size()) >= limit) return;
        selected_items.push_back(id);
    } else {
        selected_items.erase(found);
    }
    updateSelection(offset);
    if (changed) changed(chose);
}

// Moves on by one row of three, but never past the last full page. With 14 items `last` is 5: from
// 0 it goes to 3, then 6 is cut to 5 and the arrow hides. It needs more than `kCells` items, or
// `last` would be negative; the constructor hides the arrow otherwise.
void rs_picker::selection_next() {
    const int last = static_cast<int>(item_names.size()) - kCells;
    int next = offset + 3;
    if (next >= last) {
        next = last;
        nextbtn.visible = false;
    }
    updateSelection(next);
    prevbtn.visible = true;
}

// Goes back by three and stops at 0. After a cut last page the offsets need not be multiples of
// three: from 5 it goes to 2, then -1 becomes 0 and the arrow hides.
void rs_picker::selection_prev() {
    int previous = offset - 3;
    if (previous < 0) {
        previous = 0;
        prevbtn.visible = false;
    }
    updateSelection(previous);
    nextbtn.visible = true;
}

RareSlotJackpot::RareSlotJackpot(Place place) : Node(std::move(place)) {
    visible = false;
    pointerEnabled = false;
}

void RareSlotJackpot::play(const std::string& item) {
    prize.item_disp.setItem(item);
    prize.chosen = true;
    // The previous show ended with alpha at 0, so it is set back before each new one. The fade
    // starts after 2200 ms and the node is hidden at 2600 ms.
    alpha = 1;
    popIn(*this, 0.3, 500ms);
    tween({{alpha, 0}}, 400ms, {.delay = 2200ms, .done = [this] { visible = false; }});
}

// `state` is moved into `data`, so `totallist_` is copied from `data.sel` and not from
// `state.sel`. This depends on `data` being declared before `totallist_` in the class.
rareslots_w::rareslots_w(Place place, shell::GameRoot& root, RareSlotState state, std::function<void(std::string)> send)
    : Window(std::move(place), {.title = "Rare Slots", .size = {560, 400}, .closeName = "close_btn", .cover = true}),
      root(root),
      send_(std::move(send)),
      data(std::move(state)),
      totallist_(data.sel) {
    for (int day = 1; day <= 7; ++day) {
        const Point where{(day - 4) * kDayPitch, kDaysY};
        days[day - 1] = add<DayPanel>(fmt::format("d{}", day), where, day, theme::kDayTints[day - 1]);
        // A streak of 3 marks days 1 to 3 as reached and leaves 4 to 7 ahead.
        days[day - 1]->reach(data.streak >= day);
    }
    hi.visible = false;
    gz.toFront();
    hi.toFront();
    hi.close_btn.onClick([this] { close_hi(); });
    riseIn(*this, 10, 300ms);
    // Only a complete choice goes straight to the reels. An empty or partial one opens the
    // selector, with what there is already marked.
    after(150ms, [this] { totallist_.size() == kChosen ? spawnSpinner() : spawnSelector(); });
    after(1500ms, [this] { initHi(); });
}

// `plus` decides the greeting: 0 means no grant now, so the wait and the promised tickets are
// shown; otherwise the grant is shown with the streak.
void rareslots_w::initHi() {
    const std::string name = root.account.stats ? root.account.stats->fbname : "";
    hi.toFront();
    hi.visible = true;
    hi.pointerEnabled = true;
    if (data.plus == 0) {
        hi.welcome_txt.setText("Hey, " + name);
        hi.day_txt.visible = hi.ticketsdisp.visible = false;
        hi.moredisp.visible = true;
        hi.more_txt.setText(fmt::format("{} more tickets", data.promise));
        // The division drops the rest, and exactly one hour still counts as minutes: 9000 seconds
        // gives "2 hours", 3600 gives "60 minutes".
        const std::string wait = data.daylast > kSecondsPerHour
                                     ? fmt::format("{} hours", data.daylast / kSecondsPerHour)
                                     : fmt::format("{} minutes", data.daylast / kSecondsPerMinute);
        hi.again.setText("Come again in " + wait + " and get");
    } else {
        hi.welcome_txt.setText("Nice to see you, " + name);
        hi.day_txt.visible = true;
        hi.moredisp.visible = false;
        hi.day_txt.setText(data.streak == 0   ? "Your first visit:"
                           : data.streak == 1 ? "It's been a while"
                                              : "This is your " + ordinal(data.streak) + " day in row");
        hi.ticketsdisp.txt.setText(fmt::format("+{} tickets", data.plus));
        ui::Pill& badge = hi.ticketsdisp;
        // The badge starts 20 below its place, shoots 10 above it and settles back. `home` is
        // captured by value because the second tween starts long after this function has returned.
        const double home = badge.y;
        badge.alpha = 0;
        badge.y = home + 20;
        badge.tween({{badge.y, home - 10}, {badge.alpha, 1}}, 100ms, {.delay = 500ms, .done = [&badge, home] {
                                                                          badge.tween({{badge.y, home}}, 350ms);
                                                                      }});
        after(500ms, [this] { root.sounds.play("rs_tickets"_sound); });
    }
    riseIn(hi, 5, 300ms);
}

// The panel drifts up by 5 while fading, so its y is put back once hidden; `riseIn` takes the
// present y as the resting place.
void rareslots_w::close_hi() {
    hi.pointerEnabled = false;
    const double home = hi.y;
    hi.tween({{hi.alpha, 0}, {hi.y, home - 5}}, 250ms, {.done = [this, home] {
                 hi.visible = false;
                 hi.y = home;
             }});
}

void rareslots_w::spawnSelector() {
    mode_.restart();
    Node& strip = add<Node>("itemselection", kStrip);
    for (std::size_t i = 0; i < kChosen; ++i) {
        strip.add<ItemCell>(fmt::format("itm{}", i), {kStripPitch * static_cast<double>(i), 0}, 40);
    }
    itemselection = strip;
    raresel = add<rs_picker>("raresel", {-130, 14},
                             std::vector<std::string>(catalog::rares().begin(), catalog::rares().end()), 1,
                             static_cast<int>(kRaresChosen), totallist_);
    eventsel = add<rs_picker>("eventsel", {130, 14},
                              std::vector<std::string>(catalog::eventRares().begin(), catalog::eventRares().end()), 2,
                              static_cast<int>(kEventItemsChosen), totallist_);
    save_btn =
        add<ui::Button>("save_btn", {184, kStrip.y}, "Save", ui::ButtonLook{.size = {110, 34}, .color = theme::kGrass});
    const Millis delays[] = {0ms, 50ms, 75ms, 100ms};
    const std::array<Node*, 4> parts{itemselection.get(), raresel.get(), eventsel.get(), save_btn.get()};
    for (std::size_t i = 0; i < parts.size(); ++i) riseIn(*parts[i], 5, 250ms, delays[i]);
    // The pickers are built without a `changed` handler, so their first choice reports nothing.
    // That is why `updateTotalSelection` is called once by hand below.
    for (rs_picker* picker : {raresel.get(), eventsel.get()}) {
        picker->changed = [this](bool chose) {
            root.sounds.play(chose ? "rs_select"_sound : "rs_deselect"_sound);
            updateTotalSelection();
        };
    }
    save_btn->onClick([this] { saveSelection(); });
    updateTotalSelection();
    hi.toFront();
}

// Rares come first, then event items, each in the order chosen. This order is also that of the
// reels and of the list sent with a spin.
void rareslots_w::updateTotalSelection() {
    totallist_ = raresel->selected_items;
    totallist_.insert(totallist_.end(), eventsel->selected_items.begin(), eventsel->selected_items.end());
    for (std::size_t i = 0; i < kChosen; ++i) {
        // The cast holds only while the strip has exactly `kChosen` children and all are item
        // cells, as `spawnSelector` makes them.
        auto& cell = static_cast<ItemCell&>(*itemselection->children()[i]);
        cell.visible = i < totallist_.size();
        cell.item_disp.setItem(i < totallist_.size() ? totallist_[i] : "");
    }
    save_btn->setEnabled(totallist_.size() == kChosen);
}

// Without account stats the choice is not stored, but it still serves this window, since the reels
// read `totallist_`.
void rareslots_w::saveSelection() {
    if (totallist_.size() != kChosen) return;
    if (root.account.stats) {
        root.account.stats->items.rs_sel = totallist_;
        root.account.save();
    }
    save_btn->setEnabled(false);
    // The selector sinks while the spinner is already being built; the spinner's parts wait 250 ms
    // or more before they fade in.
    mode_.after(80ms, [this] { closeSelector(); });
    root.sounds.play("rs_save"_sound);
    spawnSpinner();
}

void rareslots_w::closeSelector() {
    const Millis delays[] = {0ms, 50ms, 75ms, 100ms};
    const std::array<Ref<Node>, 4> parts{itemselection, Ref<Node>(*raresel), Ref<Node>(*eventsel),
                                         Ref<Node>(*save_btn)};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i]) sinkOut(*parts[i], delays[i]);
    }
}

// Refused during a spin, because the coming result needs the reels. `totallist_` is kept, so the
// pickers open with the last choice still marked.
void rareslots_w::changeSelection() {
    if (spinning_) return;
    closeSpinner();
    mode_.restart();
    mode_.after(300ms, [this] { spawnSelector(); });
}

// The cabinet is centred on the middle of the three reels: these stand at x = 70, 134 and 198, the
// cabinet at 134.
void rareslots_w::spawnSpinner() {
    ui::Panel& machine = add<ui::Panel>("cabinet", {kReelsX + kReelPitch, kReelsY + 4}, Size{232, 214},
                                        Paint{theme::kDanger, theme::kInk, theme::kOutline});
    for (int bulb = 0; bulb < 7; ++bulb) {
        machine.add<Picture>("", {-96 + 32.0 * bulb, -94}, "slots/bulb"_art, Size{14, 14});
        machine.add<Picture>("", {-96 + 32.0 * bulb, 94}, "slots/bulb"_art, Size{14, 14});
    }
    cabinet = machine;
    riseIn(machine, 10, 250ms, 250ms);
    rs_wrapper& panel = add<rs_wrapper>("wrapper", kWrapper, totallist_);
    wrapper = panel;
    panel.showTickets(data.tickets);
    panel.alpha = 0;
    panel.tween({{panel.alpha, 1}}, 300ms, {.delay = 300ms});
    for (std::size_t i = 0; i < slots.size(); ++i) {
        rs_slot& reel = add<rs_slot>(fmt::format("slot{}", i), {kReelsX + kReelPitch * static_cast<double>(i), kReelsY},
                                     totallist_);
        // Each reel rests on other items, so that the machine does not open on three alike.
        reel.init(static_cast<int>(i * kReelStartGap));
        const Millis delay(300 + 50 * static_cast<int>(i));
        riseIn(reel, 10, 250ms, delay);
        // The opening roll covers `kChosen` items, which is once through the list. The third reel
        // rolls until 1300 ms, after the button is freed at 1000 ms, so a spin may begin while it
        // still moves.
        reel.tween({{reel.pos, reel.pos + kChosen * rs_slot::kPitch}}, 900ms, {.ease = easeOutCirc, .delay = delay});
        reel.eachFrame([&reel] { reel.update(0); });
        slots[i] = reel;
    }
    panel.spin_btn.setEnabled(false);
    panel.spin_btn.alpha = 0.6;
    panel.spin_btn.onPress([this] { root.sounds.play("rs_spin_hold"_sound); });
    panel.spin_btn.onClick([this] { spin(); });
    panel.change_btn.onClick([this] { changeSelection(); });
    mode_.after(1000ms, [this] { reactivate(); });
    gz.toFront();
    hi.toFront();
}

void rareslots_w::closeSpinner() {
    if (cabinet) sinkOut(*cabinet, 0ms);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) sinkOut(*slots[i], Millis(50 * static_cast<int>(i)));
    }
    if (wrapper) sinkOut(*wrapper, 100ms);
}

// Called at the end of the opening roll's wait and of every spin. With no tickets left the button
// stays disabled.
void rareslots_w::reactivate() {
    if (!wrapper) return;
    wrapper->spin_btn.setEnabled(data.tickets > 0);
    wrapper->spin_btn.alpha = 1;
}

// `spinning_` is set before sending, so a second click sends nothing. No ticket is taken here: the
// count changes only when `spin_rec` brings the new one, so a failed spin leaves it as it was.
void rareslots_w::spin() {
    if (!wrapper || spinning_ || data.tickets <= 0) return;
    spinning_ = true;
    wrapper->spin_btn.setEnabled(false);
    mode_.after(10ms, [this] { root.sounds.play("rs_spin_release"_sound); });
    send_(join(totallist_, std::string(1, kSeparator)));
}

// A result is taken only while a spin is waiting for one; any other is ignored.
void rareslots_w::spin_rec(const std::string& a, const std::string& b, const std::string& c, long left) {
    if (!wrapper || !spinning_) return;
    const std::vector<std::string> ids{a, b, c};
    // Stops that were not among the choice cannot be shown on the reels.
    if (std::ranges::any_of(ids, [this](const std::string& id) { return indexIn(totallist_, id) < 0; }))
        return spin_err("");
    currentspin = ids;
    root.sounds.play("rs_spin"_sound, {.volume = 0.4});
    for (std::size_t i = 0; i < slots.size(); ++i) {
        rs_slot& reel = *slots[i];
        // The opening roll may still be driving `pos`, and two tweens on one value would pull
        // against each other.
        reel.stopTween(reel.pos);
        const long target = indexIn(totallist_, ids[i]);
        const long current = reel.indexAt(reel.pos);
        // From item 4 to item 1 of six this is 1 - 4 + 24 = 21 steps forward, and 4 + 21 = 25 is
        // item 1 again after four turns. The goal counts from the floor of the present position,
        // so the reel stops exactly on an item even if it was caught between two.
        const long steps = target - current + kFullTurns * static_cast<long>(kChosen);
        const double goal = rs_slot::kPitch * (std::floor(reel.pos / rs_slot::kPitch) + static_cast<double>(steps));
        const double index = static_cast<double>(i);
        // Each reel starts 100 ms later and runs 80 ms longer than the one before, so they stop at
        // 2100, 2280 and 2460 ms. `actResult` relies on this order.
        reel.tween(
            {{reel.pos, goal}}, Millis(2100 + 80 * static_cast<int>(i)),
            {.ease = easeOutCirc, .delay = Millis(static_cast<int>(100 * index)), .done = [this, i] { actResult(i); }});
    }
    data.tickets = left;
    wrapper->showTickets(data.tickets, "-1");
}

// Judges the stops as far as the reels have come. For A, B, A the second reel only ticks and the
// third makes a pair with the first. For A, A, B the pair counts at the second reel and the third
// ticks, so one spin never pays for two pairs.
void rareslots_w::actResult(std::size_t reel) {
    if (currentspin.size() != slots.size()) return;
    const auto& ids = currentspin;
    const bool all3 = ids[0] == ids[1] && ids[1] == ids[2];
    bool hit = false;
    if (reel == 1 && ids[1] == ids[0]) {
        attention(*slots[0], false), attention(*slots[1], false);
        hit = true;
    } else if (reel == 2 && all3) {
        for (const Ref<rs_slot>& slot : slots) attention(*slot, true);
        if (wrapper) sparkle(root, *slots[1], true);
        root.sounds.play("rs_win"_sound);
        mode_.after(400ms, [this] { gz.play(currentspin[0]); });
        hit = true;
    } else if (reel == 2 && ids[2] == ids[0]) {
        attention(*slots[0], false), attention(*slots[2], false);
        hit = true;
    } else if (reel == 2 && ids[2] == ids[1]) {
        attention(*slots[1], false), attention(*slots[2], false);
        hit = true;
    }
    // A pair gives one ticket back on top of the count from `spin_rec`. For three alike the second
    // reel already shows a hit, but `all3` keeps it from paying as a pair.
    if (hit && !all3 && wrapper) {
        ++data.tickets;
        wrapper->showTickets(data.tickets, "+1");
    }
    if (hit) {
        root.sounds.play("rs_slotgood"_sound);
    } else {
        const SoundName kTicks[] = {"rs_tick1"_sound, "rs_tick2"_sound, "rs_tick3"_sound};
        root.sounds.play(kTicks[root.random.below(3)]);
    }
    // Only the last reel ends the spin. This comes after the refund, so a pair won with the last
    // ticket raises the count from 0 to 1 and the button comes alive again.
    if (reel == 2) {
        spinning_ = false;
        reactivate();
    }
}

// The item jumps to 1.2 or 1.4 times its size on the reel and shrinks back to it. The scale is
// relative to `kSide`, so the resting scale is 44 / `kSide` and not 1.
void rareslots_w::attention(rs_slot& reel, bool strong) {
    ItemCell& middle = reel.getMiddle();
    const double grown = 44.0 / ItemCell::kSide;
    middle.setScale(grown * (strong ? 1.4 : 1.2));
    middle.tween({{middle.scaleX, grown}, {middle.scaleY, grown}}, strong ? 1150ms : 350ms);
}

// The text is not shown. `spin_rec` also ends here when a stop is not in the list, before it has
// touched the tickets or the reels.
void rareslots_w::spin_err(const std::string&) {
    spinning_ = false;
    reactivate();
}

}  // namespace pomvale::items
