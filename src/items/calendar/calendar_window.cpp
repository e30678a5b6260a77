/*
 * Builds a window of calendar doors, fills it from one web answer, and lets the player open doors
 * one at a time. The doors stay hidden until that answer arrives, and entries with text put their
 * doors straight on the open frame. A press on a shut door latches it, blocks the rest of the
 * window and asks the task service, and dispatchDoor then swings it open or shuts it again. A
 * door's look follows from its frame number alone, and c_door remembers which door the pending
 * answer belongs to.
 */
#include "items/calendar/calendar_window.h"

#include <fmt/format.h>

#include "items/tasks/tasks.h"
#include "platform/core/calendar.h"
#include "protocol/rooms/tasks.h"
#include "protocol/web/calendar.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

constexpr int kColumns = 6;
constexpr double kColumnPitch = 82, kRowPitch = 84, kTopRow = -106;
constexpr double kShakeReach = 10;
constexpr Millis kSwingStep = 1000ms / 30;
/// The doors' colours, in turn.
constexpr std::string_view kLeaves[] = {"calendar/door_red", "calendar/door_green", "calendar/door_blue",
                                        "calendar/door_gold"};

}  // namespace

calendar_door::calendar_door(Place place, int day)
    : Node(std::move(place)),
      day(day),
      itm(at("itm", 0, 2), 44),
      leaf(at("leaf", -kSize.width / 2, 0), Art::named(kLeaves[(day * 5) % std::size(kLeaves)])) {
    latch.toFront();
    hitArea = Rect::centred(kSize);
    day_txt.setText(std::to_string(day));
    showFrame();
}

// Cancels a running swing first, as its next tick would otherwise move the door on from the frame
// set here.
void calendar_door::gotoAndStop(int frame) {
    swing_.cancel();
    frame_ = frame;
    showFrame();
}

// Shows frame 3 at once, then takes eight timer steps to frame 11, a little over a quarter of a
// second in all.
void calendar_door::play() {
    frame_ = kOpening;
    showFrame();
    swing_ = every(kSwingStep, [this] {
        if (++frame_ >= kOpen) swing_.cancel();
        showFrame();
    });
}

void calendar_door::showFrame() {
    // The leaf turns on its left hinge; open, it shows as a sliver.
    const double open = frame_ < kOpening ? 0 : static_cast<double>(frame_ - kOpening + 1) / (kOpen - kOpening + 1);
    // On frame 3 open is 1/9 and the leaf is about 0.9 wide; on frame 11 open is 1 and 0.12 of the
    // width remains.
    leaf.scaleX = 1 - 0.88 * open;
    // The day's number is a child of the latch, so it vanishes with it.
    latch.visible = frame_ < kOpening;
    latch.x = frame_ == kLatched ? 4 : 0;
    itm.visible = frame_ >= kOpening;
    cursor = frame_ == kShut ? Cursor::Hand : Cursor::Arrow;
}

void calendar_door::paint(Canvas& canvas) const {
    const Rect box = Rect::centred(kSize);
    canvas.draw(
        Drawing()
            .roundRect(box.grown(3), theme::kSmallRadius + 2, {theme::kPaperShade, theme::kInk, theme::kOutline})
            .roundRect(box, theme::kSmallRadius, {.fill = theme::kNightDeep}));
}

calendar::calendar(Place place, shell::GameRoot& root, Tasks& tasks)
    : Window(std::move(place), {.title = "Advent Calendar",
                                .size = {540, 420},
                                .color = theme::kDanger,
                                .closeName = "close_btn",
                                .cover = true}),
      root(root),
      tasks_(tasks) {
    for (int day = 1; day <= protocol::tasks::kCalendarDoors; ++day) {
        // Columns are centred on x = 0: day 1 lands at (-205, -106), day 6 at (205, -106), and day
        // 7 starts the second row at (-205, -22).
        const Point where{((day - 1) % kColumns - (kColumns - 1) / 2.0) * kColumnPitch,
                          kTopRow + ((day - 1) / kColumns) * kRowPitch};
        calendar_door& door = add<calendar_door>(fmt::format("d{}", day), where, day);
        // Kept as the resting place that shake returns to.
        door.orgx = door.x;
        door.visible = false;
        door.onPress([this, &door] { pressed(door); });
        doors[day - 1] = door;
    }
    loading.toFront();
    init();
}

void calendar::init() {
    const Form query{{protocol::calendar::kUserKey, root.account.fbuid}};
    root.client.web.get(
        *this, protocol::calendar::kCalendarPath, query, [this](const std::string& text) { answered(text); },
        [this](const net::Error&) {
            loading.visible = false;
            root.alert("Could not load calendar. Please retry!");
        });
}

// Doors appear only once the text has parsed as an array; on any other answer they stay hidden
// behind the alert.
void calendar::answered(const std::string& text) {
    loading.visible = false;
    const Json data = JSONParse(text);
    if (!data || !data.isArray()) return root.alert("Could not parse calendar. Please retry!");
    for (std::size_t i = 0; i < doors.size(); ++i) {
        calendar_door& door = *doors[i];
        door.visible = true;
        door.alpha = 0;
        door.tween({{door.alpha, 1}}, 300ms,
                   {.ease = linear, .delay = Millis(static_cast<int>(root.random.below(100)))});
        // Entry 0 belongs to day 1. An entry that is not text, or is empty, leaves its door shut
        // and open to a press.
        const Json entry = data.at(i);
        if (entry && entry.isText() && !entry.text().empty()) {
            door.itm.setItem(entry.text());
            door.gotoAndStop(calendar_door::kOpen);
        }
    }
}

void calendar::pressed(calendar_door& door) {
    // Latched and open doors ignore the press, so a door is not asked for again while its answer
    // is pending.
    if (door.currentFrame() != calendar_door::kShut) return;
    const LocalTime today = localTime(std::chrono::duration<double>(scheduler().unixTime()).count());
    if (door.day > today.day) return shake(door);
    // Must be set before setWaiting, which spares this door from dimming, and before the answer,
    // which dispatchDoor applies to it.
    c_door = door;
    door.setScale(0.8);
    door.tween({{door.scaleX, 1}, {door.scaleY, 1}}, 300ms);
    root.sounds.play("requestlatch"_sound);
    door.gotoAndStop(calendar_door::kLatched);
    setWaiting(true);
    tasks_.requestCalendarDay(door.day,
                              guard([this](bool opened, const std::string& text) { dispatchDoor(opened, text); }));
}

// Both tweens aim at places derived from orgx, not from the current x, so repeated presses cannot
// make the door drift. Day 1 goes from -205 to -215 and back.
void calendar::shake(calendar_door& door) {
    door.tween({{door.x, door.orgx - kShakeReach}}, 80ms, {.done = [&door] {
                   door.tween({{door.x, door.orgx}}, 250ms, {.ease = easeOutElastic});
               }});
}

// While an answer is pending no door takes the pointer, so a second press cannot replace c_door,
// and the close button is disabled. The door asked for keeps its alpha and stands out from the
// dimmed ones.
void calendar::setWaiting(bool waiting) {
    for (const Ref<calendar_door>& door : doors) {
        door->pointerEnabled = !waiting;
        if (door.get() == c_door.get()) continue;
        door->tween({{door->alpha, waiting ? 0.4 : 1}}, waiting ? 600ms : 400ms,
                    {.delay = Millis(static_cast<int>(root.random.below(waiting ? 150 : 100)))});
    }
    close.setEnabled(!waiting);
    close.alpha = waiting ? 0.5 : 1;
}

void calendar::dispatchDoor(bool opened, const std::string& text) {
    if (c_door) {
        calendar_door& door = *c_door;
        if (opened) {
            root.sounds.play("latchopen"_sound);
            door.itm.setItem(text);
            door.play();
            // The sound and the item's small bounce wait 600 ms, by which time the leaf has
            // finished its swing.
            after(600ms, [this] { root.sounds.play("unpacksuccessound"_sound); });
            door.itm.setScale(1);
            door.itm.tween({{door.itm.scaleX, 0.97}, {door.itm.scaleY, 0.97}}, 60ms,
                           {.ease = linear, .delay = 600ms, .done = [&door] {
                                door.itm.tween({{door.itm.scaleX, 0.9}, {door.itm.scaleY, 0.9}}, 300ms);
                            }});
        } else {
            root.alert(text);
            // Back on the shut frame, the door can be pressed again.
            door.gotoAndStop(calendar_door::kShut);
        }
    }
    // Runs for either outcome, as the doors and the close button would otherwise stay disabled.
    setWaiting(false);
}

}  // namespace pomvale::items
