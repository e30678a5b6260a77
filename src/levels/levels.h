#pragma once

#include "platform/display/node.h"
#include "rules/sim/solo/level_text.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::levels {

struct PublishedLevel;
class levelbrowser;

/// Player-made levels: opens the doors from the menu to the editor and the browser, and leads from the browser into
/// a level.
class Levels {
public:
    explicit Levels(shell::GameRoot& root);

private:
    /// With an id other than 0, on that level.
    void openLevelBrowser(int presetLevelId);
    void playLevel(const PublishedLevel& level, const sim::LevelText& text);

    shell::GameRoot& root_;
    /// It stays, hidden, while a level is played.
    Ref<levelbrowser> browser;
};

}  // namespace pomvale::levels
