#pragma once

#include "levels/editor/tool_bar.h"
#include "levels/editor/worksheet.h"
#include "run/run_screen.h"

namespace pomvale::levels {

/// The level editor: a run screen on which editing and test runs take turns.
class EditorScreen : public run::RunScreen {
public:
    EditorScreen(Place place, shell::GameRoot& root);

    Draft draft;

    /// Its test runs keep their log as the level's proof, which a watcher would take away.
    bool trollable() const override { return false; }

private:
    void selectEditorOption(Tool tool);
    void testLevel();
    void winLevel() override;
    void showstats() override { exitLevelTest(); }
    void exitLevelTest();
    void setEditing(bool editing);

    /// Runs while the victory pose shows.
    Timer celebration_;

    Worksheet worksheet_{at(""), body, draft};
    ui::Button back_btn{
        at("back_btn", 52, 26), "Back", {.size = {84, 32}, .color = theme::kSecond, .icon = "ui/arrow_left"_art}};
    editoroptions_953 editoroptions{at("editoroptions"), root, draft};
};

}  // namespace pomvale::levels
