/*
 * Runs the tool bar, on which at most one tool is chosen at a time. btn_click moves the highlight,
 * updates the hint, opens or closes the save slots and passes the tool on through chosen. The
 * offer to publish appears with offerPublishing and is withdrawn when the draft changes or has
 * been published. prev_btn holds the current choice and is null when there is none.
 */
#include "levels/editor/tool_bar.h"

#include "levels/editor/draft.h"
#include "levels/level_layout.h"
#include "run/view/prop_pictures.h"
#include "shell/game_root.h"

namespace pomvale::levels {
namespace {

constexpr Rect kButton = Rect::centred({51, 41});
constexpr double kButtonPitch = 55;
constexpr double kIconSide = 23;
/// The chosen tool wears a solid ring just outside its button over a light tint of its face.
constexpr double kRingMargin = 2.5;
constexpr double kRingWidth = 3;
constexpr double kTintAlpha = 0.3;

/// The buttons stand in the order of the tools.
double offsetOf(Tool tool) {
    // Drag is 1 and Test is 8, so the middle is 4.5 and the end buttons stand 192.5 to either side
    // of it; dividing by 2.0 keeps the half.
    constexpr double kMiddle = (static_cast<int>(Tool::Drag) + static_cast<int>(Tool::Test)) / 2.0;
    return (static_cast<int>(tool) - kMiddle) * kButtonPitch;
}

const char* hintFor(Tool tool) {
    switch (tool) {
        case Tool::Drag: return "Drag to look around. The wheel scrolls too.";
        case Tool::Box: return "Boxes: run on top of them, never into them";
        case Tool::Glass: return "Glass: it shatters as the runner goes through";
        case Tool::Booster: return "Boost pads: they fling the runner up high";
        case Tool::Saw: return "Saws: one touch, and the run is over";
        case Tool::Delete: return "Click a prop to take it away";
        case Tool::Save: return "A saved level is yours alone until you publish it";
        default: return "Build a level, then beat it in a test to publish it";
    }
}

}  // namespace

// The button takes its position from the bar's panel, so the panel has to be declared before the
// buttons.
editoroptions_953::ToolButton::ToolButton(editoroptions_953& bar, std::string name, Tool tool, std::string caption,
                                          Art icon)
    : Pressable(bar.at(std::move(name), bar.bg.position() + Point{offsetOf(tool), 0})),
      tool_(tool),
      art_(std::move(icon)),
      label_(at("label", 0, 13), theme::kSmallCaption, std::move(caption)) {
    hitArea = kButton;
    // The corner radius grows by the same margin as the box, so the ring runs parallel to the
    // button's edge.
    bg.drawing.roundRect(kButton.grown(kRingMargin), theme::kSmallRadius + kRingMargin,
                         {theme::kAction.withAlpha(kTintAlpha), theme::kAction, kRingWidth});
    highlight(false);
    ToolButton::stateChanged();
    onPress([this, &bar] { bar.btn_click(*this); });
}

void editoroptions_953::ToolButton::highlight(bool lit) {
    bg.visible = lit;
}

void editoroptions_953::ToolButton::stateChanged() {
    // The picture is a layer of its own, so it has to be moved along with the face.
    icon_.y = faceOffset() - 5.5;
}

void editoroptions_953::ToolButton::paint(Canvas& canvas) const {
    const Color face = faceColor(tool_ == Tool::Test ? theme::kGoodTint : theme::kPaper);
    canvas.draw(Drawing().roundRect(kButton, theme::kSmallRadius, {.fill = face}));
}

void editoroptions_953::ToolButton::paintIcon(Canvas& canvas) const {
    const Rect room = Rect::centred({kIconSide, kIconSide});
    // Tools that place something show the prop itself, fitted from a cell into the icon's square;
    // the others use their art.
    if (const auto kind = propOf(tool_)) {
        run::paintProp(canvas, {.prop_type = *kind}, Transform::fitting(kCell, room), 0);
    } else {
        canvas.draw(art_, Transform::fitting(art_.bounds(), room));
    }
}

editoroptions_953::editoroptions_953(Place place, shell::GameRoot& root, Draft& draft)
    : Node(std::move(place)), saves_(at(""), root, draft), publishdisp(at("publishdisp", 300, 186), root, draft) {
    const auto withdrawOffer = [this] {
        publishlevel.visible = false;
        showHint();
    };
    // Called once here, to start with the publish button hidden and the general hint shown.
    withdrawOffer();
    draft.changed.connect(*this, withdrawOffer);
    publishdisp.published.connect(*this, withdrawOffer);
    // The dialog takes the middle of the stage, where the save slots stand.
    publishlevel.onClick([this] {
        saves_.closeSaves();
        publishdisp.open();
    });

    // Saving stays off until the list has come, because the slots get their click handlers with
    // it. For guests the list is not requested, so the button stays disabled.
    save_btn.setEnabled(false);
    loadgr.visible = !root.account.isGuest();
    if (root.account.isGuest()) return;
    saves_.loadSaves([this](bool listed) {
        loadgr.visible = false;
        save_btn.setEnabled(listed);
    });
}

void editoroptions_953::btn_click(ToolButton& button) {
    if (prev_btn) prev_btn->highlight(false);
    prev_btn = &button;
    button.highlight(true);
    showHint();
    button.tool() == Tool::Save ? saves_.openSaves() : saves_.closeSaves();
    chosen.emit(button.tool());
}

void editoroptions_953::showHint() {
    hint_txt.setText(hintFor(prev_btn ? prev_btn->tool() : Tool::None));
}

// The hint is left alone, so the words from offerPublishing remain after a won test.
void editoroptions_953::testEnded() {
    if (prev_btn != &test_btn) return;
    test_btn.highlight(false);
    prev_btn = nullptr;
}

void editoroptions_953::offerPublishing() {
    hint_txt.setText("You beat it! Your level is ready to be published");
    publishlevel.visible = true;
}

}  // namespace pomvale::levels
