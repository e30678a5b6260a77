#pragma once

#include "levels/editor/publish_dialog.h"
#include "levels/editor/save_slots.h"
#include "levels/editor/tool.h"
#include "run/view/painting.h"

namespace pomvale::levels {

/// The editor's tools along the foot of the stage, with the dialogs for saving and publishing.
class editoroptions_953 : public Node {
public:
    editoroptions_953(Place place, shell::GameRoot& root, Draft& draft);

    /// Shows the publish button, until the level changes or is published.
    void offerPublishing();
    /// Back from a test no tool is chosen, so the test button is no longer marked.
    void testEnded();

    Signal<Tool> chosen;

private:
    /// A tool's picture above its name.
    class ToolButton : public ui::Pressable {
    public:
        ToolButton(editoroptions_953& bar, std::string name, Tool tool, std::string caption, Art icon = {});

        Tool tool() const { return tool_; }
        void highlight(bool lit);
        void paint(Canvas& canvas) const override;

    private:
        void stateChanged() override;
        void paintIcon(Canvas& canvas) const;

        Tool tool_;
        Art art_;
        /// The highlight.
        Shape bg{at("bg")};
        run::Layer icon_{at("icon"), [this](Canvas& canvas) { paintIcon(canvas); }};
        Text label_;
    };

    void btn_click(ToolButton& button);
    /// Says how the chosen tool is used.
    void showHint();

    /// The highlighted button.
    ToolButton* prev_btn = nullptr;

    ui::Panel bg{at("bg", 300, 423), {452, 48}, theme::kNightPanel};
    ToolButton drag_btn{*this, "drag_btn", Tool::Drag, "Move", "levels/drag"_art};
    ToolButton box_btn{*this, "box_btn", Tool::Box, "Box"};
    ToolButton glass_btn{*this, "glass_btn", Tool::Glass, "Glass"};
    ToolButton booster_btn{*this, "booster_btn", Tool::Booster, "Boost"};
    ToolButton saw_btn{*this, "saw_btn", Tool::Saw, "Saw"};
    ToolButton delete_btn{*this, "delete_btn", Tool::Delete, "Delete", "levels/delete"_art};
    ToolButton save_btn{*this, "save_btn", Tool::Save, "Save", "levels/save"_art};
    ToolButton test_btn{*this, "test_btn", Tool::Test, "Test", "levels/play"_art};
    ui::Spinner loadgr{at("loadgr", save_btn.position() - Point{0, 5}), 8};
    Shape hintPlate_{at("", 288, 25),
                     Drawing().roundRect(Rect::centred({336, 24}), 12, {.fill = theme::kPaper.withAlpha(0.8)})};
    Text hint_txt{at("hint_txt", hintPlate_.position()), theme::kBody, "", {.width = 320}};
    ui::Button publishlevel{at("publishlevel", 537, 26), "Publish", {.size = {108, 32}, .icon = "levels/publish"_art}};
    SaveSlots saves_;
    publishdisp_968 publishdisp;
};

}  // namespace pomvale::levels
