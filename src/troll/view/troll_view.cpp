/*
 * Shows another player's run from its log and lets the viewer drop one box into it. Each frame,
 * loop moves what goes on by itself, plays the log into world_ through applyEntry, and sets the
 * camera; show then brings the pictures in line and hands out the world's events. Placing is a
 * state kept in troll_option: startPlacing enters it, and a valid press or unloadAll ends it. The
 * press only reports a point through boxPlaced; the box enters world_ through spawnTrollBox.
 */
#include "troll/view/troll_view.h"

#include <cmath>

#include "platform/audio/mixer.h"
#include "platform/display/stage.h"
#include "shell/game_root.h"
#include "ui/theme.h"

namespace pomvale::troll {
namespace {

using namespace std::chrono_literals;

/// The sign goes up a while after a death, once the ragdoll has had its fall.
constexpr Millis kWaitingSignAfter = 1000ms;
/// The press on the box button itself must not place the box.
constexpr Millis kPlacingArmsAfter = 100ms;
constexpr double kPaleCursor = 0.4;
constexpr Point kVictimDisplay{116, 44};
constexpr Color kAreaTint = theme::kGrass.withAlpha(0.18);
constexpr Color kAreaEdge = theme::kWhite.withAlpha(0.85);

}  // namespace

void TrollBoxButton::paint(Canvas& canvas) const {
    if (chosen) canvas.draw(Drawing().circle({}, 29, {theme::kAction.withAlpha(0.55), {}, 0}));
    IconButton::paint(canvas);
}

void PlaceArea::paint(Canvas& canvas) const {
    // The limit applies to the pointer, which carries the box by its middle, so the tint starts
    // half a box further left.
    const double left = trollcanvas_w::kPlaceFromX - sim::kBoxSize / 2;
    Drawing drawing;
    drawing.rect({left, 0, kStageWidth - left, sim::kFloorTop}, {kAreaTint, {}, 0});
    // A dashed edge, with 9 drawn of every 16: from 4 to 13, 20 to 29, 36 to 45 and so on down to
    // the floor.
    for (double y = 4; y < sim::kFloorTop; y += 16) drawing.line({left, y}, {left, y + 9}, kAreaEdge, theme::kOutline);
    canvas.draw(drawing);
}

trollcanvas_w::trollcanvas_w(Place place, shell::GameRoot& root)
    : Node(std::move(place)),
      root_(root),
      world_(Random(root.random.bits())),
      victim_disp(at("victim_disp", kVictimDisplay), root) {
    player.visible = false;
    // Until the victim's run comes in, the sign says what the empty world is waiting for.
    placearea.visible = trollbox.visible = false;
    hint_txt.setText("One box, where it will hurt");
    trollbox_btn.onClick([this] { startPlacing(); });
    close_btn.onClick([this] {
        if (closed) closed();
    });
    respawn(world_);
}

void trollcanvas_w::init(const std::string& uid, const std::string& name, const catalog::Outfit& outfit,
                         const std::string& background) {
    backdrop.setBackground(background);
    world_view_.setBackground(background);
    player.setOutfit(outfit, root_.random);
    victim_disp.init(uid, name);
    eachFrame([this] { loop(); });
    show();
}

void trollcanvas_w::loop() {
    simulatorloop(world_);
    world_.now = scheduler().now();
    playback_.play(scheduler().now());
    // Set after the log has moved the runner, or the view would trail by a frame. A runner at 500
    // gives a camera of -440, which keeps it at 60 on the view.
    world_.camera.x = -world_.player.pos.x + kRunnerViewX;
    if (troll_option == "box") {
        trollbox.moveTo(pointer());
        trollbox.alpha = trollbox.x < kPlaceFromX ? kPaleCursor : 1;
    }
    show();
}

void trollcanvas_w::show() {
    world_view_.update();
    player.show(world_.player);
    // A dead runner's picture is hidden, since its ragdoll is shown in its place.
    player.visible = world_.playerShown && !world_.player.dead;
    backdrop.follow(world_.camera);
    // The list is emptied as it is read, so each sound plays once even though show also runs
    // outside the frame loop.
    for (const sim::Event& event : std::exchange(world_.events, {})) {
        if (const auto* sound = std::get_if<sim::event::Sound>(&event)) {
            root_.sounds.play(SoundName(sound->name), {.volume = sound->volume});
        } else if (const auto* award = std::get_if<sim::event::Achievement>(&event)) {
            root_.progress.addAchievement(award->id);
        }
    }
}

bool trollcanvas_w::applyEntry(const LogPlayback::Entry& entry) {
    // A refused entry has changed nothing in the world, so the sign is left as it is too.
    if (!applyLogEntry(world_, entry)) return false;
    using Kind = LogPlayback::Entry::Kind;
    if (entry.kind == Kind::Die) {
        waiting_ = after(kWaitingSignAfter, [this] { waitingfornextround.visible = true; });
    } else if (entry.kind != Kind::Prop) {
        // Any entry but a death or a prop group means that the runner is up again, so a sign that
        // is due or showing goes. A prop group says nothing about the runner and leaves it alone.
        waiting_.cancel();
        waitingfornextround.visible = false;
    }
    return true;
}

void trollcanvas_w::spawnTrollBox(int x, int y) {
    // The namespace is needed: the member of the same name hides the free function.
    troll::spawnTrollBox(world_, {static_cast<double>(x), static_cast<double>(y)});
    show();
}

void trollcanvas_w::startPlacing() {
    if (troll_placed || troll_option == "box") return;
    trollbox_btn.chosen = true;
    troll_option = "box";
    placearea.visible = trollbox.visible = true;
    trollbox.moveTo(pointer());
    hint_txt.setText("Click ahead of the runner");
    arming_ = after(kPlacingArmsAfter, [this] {
        pressListener_ = stage().pressed.connect(*this, [this](const PointerEvent& event) { place(event); });
    });
}

void trollcanvas_w::place(const PointerEvent& event) {
    // The view's own buttons keep their meaning while a box is being placed.
    if (event.target == &close_btn || event.target == &trollbox_btn) return;
    // Two coordinates of one press: `at` is on the view, where the limit is fixed, and `inWorld`
    // is in the victim's world. With the body at -440, a press at 500 on the view is 940 in the
    // world.
    const Point at = fromStage(event.position);
    // Too close to the runner: placing stays on, and the troller can press again.
    if (at.x < kPlaceFromX) return;
    const Point inWorld = body.fromStage(event.position);
    // Drops the press listener, so this press is the last one that counts; troll_placed then keeps
    // startPlacing from starting over.
    endPlacing();
    troll_placed = true;
    trollbox_btn.setEnabled(false);
    hint_txt.setText("Box dropped! Now watch...");
    root_.sounds.play("dropsound"_sound);
    if (boxPlaced) boxPlaced(static_cast<int>(std::lround(inWorld.x)), static_cast<int>(std::lround(inWorld.y)));
}

void trollcanvas_w::endPlacing() {
    troll_option.clear();
    // Within the first 100 ms the listener is not connected yet. Without this cancel the timer
    // would connect it after placing had ended.
    arming_.cancel();
    pressListener_.cancel();
    trollbox_btn.chosen = false;
    placearea.visible = trollbox.visible = false;
}

void trollcanvas_w::unloadAll() {
    respawn(world_);
    endPlacing();
    // The two calls above leave the frame loop that init started; this stops it.
    restart();
}

void trollcanvas_w::paintFace(Canvas& canvas) const {
    if (!world_.ctrollbox) return;
    // Looked up by id at each paint, so the face follows the box and is no longer drawn once the
    // prop is gone.
    const sim::Prop* box = world_.prop_list.find(world_.ctrollbox->prop);
    if (!box) return;
    canvas.draw(world_.ctrollbox->passed ? "run/troll_sulk"_art : "run/troll_grin"_art,
                Transform::moving(run::toPoint(box->pos)));
}

}  // namespace pomvale::troll
