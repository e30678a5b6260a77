/*
 * Loads a level and scrolls a small picture of it past a window. init() asks for the creator's
 * data, user_rec() shows the creator and asks for the level's file, and level_rec() starts the
 * frame loop and offers the start button. Both requests and the loop belong to shown_, so
 * unloadAll() ends them together by restarting it, and a new init() begins from an empty state.
 */
#include "levels/browser/level_preview.h"

#include "figure/backgrounds.h"
#include "levels/level_layout.h"
#include "protocol/web/levels.h"
#include "rules/strings.h"
#include "run/view/prop_pictures.h"
#include "run/view/scenery.h"
#include "shell/game_root.h"

namespace pomvale::levels {
namespace {

constexpr double kLevelScale = 0.3;
constexpr Rect kWindow{0, 0, 560, 450 * kLevelScale};
/// Props this far outside the window count as near it.
constexpr double kMargin = 100;
constexpr double kScrollStep = 10;

}  // namespace

replay_disp_1337::replay_disp_1337(Place place, shell::GameRoot& root)
    : Node(std::move(place)),
      root_(root),
      view_(at("", kWindow.centre() * -1), [this](Canvas& canvas) { paintScenery(canvas); }),
      cont(view_.at("cont"), [this](Canvas& canvas) { paintProps(canvas); }) {
    view_.clip = kWindow;
    msk.drawing.roundRect(Rect::centred({kWindow.width, kWindow.height}), 2, {.stroke = theme::kInk});
    // By value: starting the level empties the preview.
    start_btn.onClick([this] { started.emit(sim::LevelText(rawlevel)); });
}

void replay_disp_1337::init(const PublishedLevel& level) {
    unloadAll();
    percent_txt.setText("Loading 0%");
    const auto user_err = [this] { failed.emit("Could not load user data..."); };
    if (root_.account.isGuest()) return user_err();
    root_.client.store.load(
        shown_, protocol::kPlayerObjects, "fb" + level.creator,
        [this, user_err, id = level.id](const Json& udata) { udata.isObject() ? user_rec(udata, id) : user_err(); },
        [user_err](const net::Error&) { user_err(); });
}

void replay_disp_1337::unloadAll() {
    shown_.restart();
    cont.x = 0;
    percent_txt.visible = true;
    start_btn.visible = creatordisp.visible = creatorLabel_.visible = false;
    rawlevel.clear();
    dyn_props.clear();
    near_.clear();
}

void replay_disp_1337::user_rec(const Json& udata, int levelId) {
    const auto creator = shell::Stats::fromJson(udata);
    creatordisp.setup({.fb_name = creator.fbname,
                       .skin = creator.skin,
                       .level = creator.level,
                       .mp_permissions = creator.role,
                       .outfit = creator.outfit,
                       .prestige = creator.prestige});
    creatordisp.visible = creatorLabel_.visible = true;
    percent_txt.setText("Loading 50%");
    root_.client.web.get(
        shown_, replaceAll(protocol::levels::kFilePath, "*", std::to_string(levelId)), {},
        [this](const std::string& text) { level_rec(text); },
        [this](const net::Error&) { failed.emit("Could not load level data..."); });
}

void replay_disp_1337::level_rec(const std::string& text) {
    if (text.size() < protocol::levels::kShortestLevel) return failed.emit("Empty level data...");
    percent_txt.setText("Loading 80%");
    rawlevel = text;
    dyn_props = rowsToShow(text);
    shown_.eachFrame([this] { replay_loop(); });
    percent_txt.visible = false;
    start_btn.visible = true;
}

// Measures the props that the last frame found near the window, as calcDynProps() runs at the end.
// While that span is 700, the picture moves by 10 a frame and jumps back to 0 once cont.x is below
// -980; a span of 560 or less does not scroll.
void replay_disp_1337::replay_loop() {
    double width = 0;
    // minmax() needs at least one element, and near_ is empty on the first frame.
    if (!near_.empty()) {
        const auto [first, last] = std::ranges::minmax(near_, {}, [](const sim::Prop& prop) { return prop.pos.x; });
        width = (last.pos.x - first.pos.x + kCellSize) * kLevelScale;
    }
    if (cont.x < -width - kWindow.width / 2) cont.x = 0;
    if (width > kWindow.width) cont.x -= kScrollStep;
    calcDynProps();
}

// Keeps the rows whose scaled x lies between -100 and 660 in the window: x 1000 with cont.x at
// -200 is at 100 and stays. Rows of no known kind are dropped.
void replay_disp_1337::calcDynProps() {
    near_.clear();
    for (const sim::LevelRow& row : dyn_props) {
        const double shownAt = row.x * kLevelScale + cont.x;
        const auto kind = sim::kindOf(row);
        if (kind && shownAt > -kMargin && shownAt < kWindow.width + kMargin) {
            near_.push_back({.prop_type = *kind, .pos = {row.x, row.y}});
        }
    }
}

void replay_disp_1337::paintScenery(Canvas& canvas) const {
    const auto tile = [&](const Art& art, double offset) {
        const double width = art.bounds().width * kLevelScale;
        // fmod keeps the sign, and cont.x is never above 0, so the first tile starts at the edge
        // or left of it: an offset of -250 with tiles 100 wide starts at -50.
        for (double left = std::fmod(offset, width); left < kWindow.width; left += width) {
            canvas.draw(art, Transform::placing({left, 0}, 0, kLevelScale));
        }
    };
    canvas.draw(Drawing().rect(kWindow, {.fill = theme::kCell}));
    // A fifth of the floor's speed makes the background look further away.
    tile(figure::Background::of("").strip, cont.x / 5);
    tile(run::floorOf(""), cont.x);
}

void replay_disp_1337::paintProps(Canvas& canvas) const {
    // Moves the window into the layer's own coordinates, as cont already carries the scroll: at
    // cont.x -200 it spans 200 to 760, plus a scaled cell on each side.
    const Rect view = kWindow.moved(-cont.x, 0).grown(kCellSize * kLevelScale);
    for (const sim::Prop& prop : near_) {
        const Point centre = run::toPoint(prop.pos) * kLevelScale;
        if (view.contains(centre)) run::paintProp(canvas, prop, Transform::placing(centre, 0, kLevelScale), 0);
    }
}

}  // namespace pomvale::levels
