#pragma once

#include <map>

#include "figure/category_selector.h"
#include "items/common/double_click.h"
#include "platform/paint/image.h"
#include "ui/post_overlay.h"
#include "ui/scroll_view.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

enum class PickerMode {
    Own,       ///< The player's own items; a choice must still be owned.
    Bank,      ///< A list to look at.
    Withdraw,  ///< A list to choose from without owning.
};

/// What a picker is to show, and whom it tells.
struct PickerRequest {
    std::string title = "Choose an item";
    /// One id for each copy.
    std::vector<std::string> items;
    /// Called once, with the chosen id or, when the picker is closed, with nothing.
    std::function<void(const std::optional<std::string>& id)> ccb;
    /// Presets the category filter and locks it.
    std::optional<catalog::EnabledCats> categories;
    /// Each id here hides one copy of the player's own, until the filter is changed.
    std::vector<std::string> maskOut;
    PickerMode mode = PickerMode::Own;
};

/// The item picker: one cell for each distinct id, named after it, with the number of copies. It serves one choice and
/// then removes itself. Besides bar and wheel, the pointer scrolls it by resting above or below the grid.
class items_table : public ui::Window {
public:
    items_table(Place place, shell::GameRoot& root, PickerRequest request);

    /// Takes one copy off the list, for an item that has gone while the picker is open.
    void dropCopy(const std::string& id);
    Image getScreenshot() const;

private:
    class Cell;

    void itemcatsUpdate(const catalog::EnabledCats& cats);
    void dispItems(std::vector<std::string> ids);
    void scrollByPointer();
    void choose(const std::string& id);
    void finish(const std::optional<std::string>& id);
    void post();

    shell::GameRoot& root;
    PickerRequest request_;
    std::vector<std::string> shown_;
    /// How many distinct ids of each category are shown.
    std::map<std::string, int> itemCounts;
    DoubleClickWatch clicks_{*this};
    /// The press on a cell was not meant for it.
    bool strayPress_ = false;

    figure::catselector_1074 catselector{at("catselector", 0, -128),
                                         [this](const auto& cats) { itemcatsUpdate(cats); }};
    ui::ScrollView grid{at("", -182, -106), {368, 210}, "cont"};
    Text empty_txt{at("empty_txt"), theme::kBody.colored(theme::kMuted), "No items here."};
    ui::Button post_btn{at("post_btn", -88, 146), "Share a picture", {{150, 30}, theme::kPaper, "wardrobe/camera"_art}};
    ui::PostOverlay post_ov{at("post_ov", post_btn.position()), {154, 34}};
    ui::Button entergiftcode_btn{
        at("entergiftcode_btn", 88, 146), "Enter gift code", {{150, 30}, theme::kPaper, "rewards/gift"_art}};
};

}  // namespace pomvale::items
