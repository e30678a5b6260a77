#pragma once

#include "levels/editor/save_displays.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::levels {

class Draft;

/// The player's three saved levels on the web service: it offers them once when the editor opens, and saves into them.
class SaveSlots : public Node {
public:
    SaveSlots(Place place, shell::GameRoot& root, Draft& draft);

    /// Asks for the list of saves. `done` tells whether it came.
    void loadSaves(std::function<void(bool listed)> done);
    void openSaves() { savedisp.visible = true; }
    void closeSaves() { savedisp.visible = false; }

private:
    void save_rec(const std::string& list);
    void loadSlot(int index, const std::string& id);
    void selectSlot(int index, bool force = false);
    void saveToSlot(int index);
    void reactivateSaves();

    shell::GameRoot& root_;
    Draft& draft_;
    /// Requests for the list that have failed.
    int tries = 0;
    /// The slot that waits for the answer to the prompt.
    int overwrite_i = -1;

    savedisp_957 savedisp{at("savedisp", 300, 352)};
    loaddisp_966 loaddisp{at("loaddisp", 300, 186)};
    overwrite_w_963 overwrite_w{at("overwrite_w", 300, 205)};
};

}  // namespace pomvale::levels
