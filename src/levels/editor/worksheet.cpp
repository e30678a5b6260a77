/*
 * Lets the editor's current tool act on the level cell under the pointer. Each frame spawn_loop
 * moves the prop preview and the cell mark there and colours them by what the draft allows, while
 * a press in handle places, deletes or starts a drag. Dragging and the wheel both end in panTo,
 * which limits the camera and writes it to the run. The body's position is the offset of the level
 * on the sheet, and the preview and the grid follow it.
 */
#include "levels/editor/worksheet.h"

#include "levels/level_layout.h"
#include "platform/display/stage.h"
#include "ui/theme.h"

namespace pomvale::levels {
namespace {

constexpr double kAllowedAlpha = 0.8;
constexpr double kRefusedAlpha = 0.3;
constexpr double kWheelStep = 2 * kCellSize;
/// The lower edge of the lowest row.
constexpr double kGridBottom = 393;
constexpr Color kGridLine = theme::kInk.withAlpha(0.1);

Drawing cellMark(Color color, double fillAlpha) {
    return Drawing().roundRect(kCell, 4, {color.withAlpha(fillAlpha), color});
}

}  // namespace

Worksheet::Worksheet(Place place, run::body_832& body, Draft& draft)
    : Node(std::move(place)), body_(body), draft_(draft) {
    blocksPointer = true;
    hitArea = kStageRect;
    // handle does nothing on a release, so the drag is ended from the stage's signal.
    stage().released.connect(*this, [this](const PointerEvent&) { drag_loop.cancel(); });
    eachFrame([this] { spawn_loop(); });
    setTool(Tool::None);
}

void Worksheet::setTool(Tool tool) {
    tool_ = tool;
    drag_loop.cancel();
    cursor = tool == Tool::Drag ? Cursor::Hand : Cursor::Arrow;
    spawn_loop();
}

void Worksheet::handle(Gesture gesture) {
    hovered_ = gesture != Gesture::Out;
    if (gesture != Gesture::Press) return;
    if (const auto kind = propOf(tool_)) draft_.spawnDynProp(*kind, spawnPos());
    if (tool_ == Tool::Delete) draft_.deleteDynProp(spawnPos());
    if (tool_ == Tool::Drag) drag_down();
}

bool Worksheet::handleWheel(double notches) {
    // During a drag the wheel is swallowed, since drag_loop sets the offset anew each frame and
    // would undo it.
    if (!drag_loop.active()) panTo(body_.position() - Point{notches * kWheelStep, 0});
    return true;
}

Point Worksheet::spawnPos() const {
    return cellAt(body_.pointer());
}

void Worksheet::spawn_loop() {
    const auto kind = propOf(tool_);
    spawnarray.visible = kind.has_value();
    cell_mark.visible = hovered_ && (kind || tool_ == Tool::Delete);
    if (!spawnarray.visible && !cell_mark.visible) return;

    const Point cell = spawnPos();
    spawnarray.moveTo(cell + body_.position());
    cell_mark.moveTo(spawnarray.position());
    if (kind) {
        const bool allowed = draft_.canSpawnProp(cell);
        spawnarray.kind = *kind;
        spawnarray.alpha = allowed ? kAllowedAlpha : kRefusedAlpha;
        cell_mark.drawing = allowed ? cellMark(theme::kWhite, 0.15) : cellMark(theme::kMuted, 0);
    } else {
        // A fill of 0 leaves just the outline, the sign that the draft refuses to delete here.
        cell_mark.drawing = cellMark(theme::kDanger, draft_.canDeleteProp(cell) ? 0.5 : 0);
    }
}

void Worksheet::drag_down() {
    drag_loop.cancel();
    // dragPos is the level point that was grabbed, and this offset keeps it under the pointer:
    // grabbed at 400, with the pointer now at 250, the level goes to -150.
    drag_loop = eachFrame([this, dragPos = body_.pointer()] { panTo(stage().pointerPosition() - dragPos); });
}

void Worksheet::panTo(Point offset) {
    body_.apply([&](sim::Run& run) {
        run.camera.x = std::min(0.0, offset.x);
        run.camera.y = std::max(0.0, offset.y);
        sim::calcDynProps(run);
    });
}

void Worksheet::paint(Canvas& canvas) const {
    const Point offset = body_.position();
    const double bottom = std::min(kStageHeight, kGridBottom + offset.y);
    // Bars rather than strokes: they are filled many times as fast.
    Drawing grid;
    // fmod keeps the sign and offset.x is at most 0, so the first bar is at the edge or just left
    // of it: with cells of 30, -70 gives -10.
    for (double left = std::fmod(offset.x, kCellSize); left < kStageWidth; left += kCellSize) {
        grid.rect({left - 0.5, 0, 1, bottom}, {.fill = kGridLine});
    }
    for (double top = std::fmod(kGridBottom + offset.y, kCellSize); top < bottom; top += kCellSize) {
        grid.rect({0, top - 0.5, kStageWidth, 1}, {.fill = kGridLine});
    }
    canvas.draw(grid);
}

}  // namespace pomvale::levels
