/*
 * Hooks the level editor and browser up to the root's feature calls, and starts a level when the
 * browser reports one.
 */
#include "levels/levels.h"

#include "levels/browser/level_browser.h"
#include "levels/editor/editor_screen.h"
#include "levels/play/play_screen.h"
#include "shell/game_root.h"

namespace pomvale::levels {

Levels::Levels(shell::GameRoot& root) : root_(root) {
    root.features.levels.openLevelEditor = [&root] { root.show<EditorScreen>(shell::Frame::kRun); };
    root.features.levels.openLevelBrowser = [this](const std::optional<std::string>& presetLevelId) {
        // A missing id, or text that does not start with a number, becomes 0.
        openLevelBrowser(toInt(parseLeadingInteger(presetLevelId.value_or("")).value_or(0)));
    };
}

void Levels::openLevelBrowser(int presetLevelId) {
    browser.remove();
    auto& opened = root_.open<levelbrowser>("browser", presetLevelId);
    opened.levelinfo.started.connect(
        opened, [this](const PublishedLevel& level, const sim::LevelText& text) { playLevel(level, text); });
    browser = opened;
}

void Levels::playLevel(const PublishedLevel& level, const sim::LevelText& text) {
    // Hidden, not removed, because the play screen gets the Ref and can show the same browser
    // again.
    browser->visible = false;
    root_.show<PlayScreen>(shell::Frame::kRun, level, text, browser);
}

}  // namespace pomvale::levels
