#pragma once

#include <array>

#include "levels/browser/browser_controls.h"
#include "levels/browser/level_info.h"
#include "levels/browser/level_row.h"
#include "protocol/web/levels.h"

namespace pomvale::levels {

/// The published levels, a page at a time, with a choice of order and a search by name.
class levelbrowser : public ui::Window {
public:
    /// With a `presetLevelId` other than 0, it opens on that level.
    levelbrowser(Place place, shell::GameRoot& root, int presetLevelId);

    /// Asks again for the page in view: a level played meanwhile has new figures.
    void refresh() { browse(); }

private:
    using Sort = protocol::levels::Sort;

    void sort_click(Sort sort);
    void page_click(int page);
    void searchChanged();
    void browse();
    void browse_rec(const std::string& answer);
    void initPages(int count);
    /// Marks the current sort and page on their buttons.
    void showChoices();

    shell::GameRoot& root_;
    std::optional<Sort> csort;
    bool asc = false;
    int cpage = 0;
    std::string name_q;
    int preset_levelid;
    /// The service has answered at least once.
    bool answered_ = false;
    Timer upd_to;
    /// Holds the one request whose answer is wanted.
    Scope browseloader{scheduler()};

    /// In the order of `Sort`.
    std::array<ChoiceButton, 3> sorts{{{at("datesort", -222, -152), {112, 28}},
                                       {at("ratingsort", -104, -152), {112, 28}},
                                       {at("failratesort", 14, -152), {112, 28}}}};
    SearchField searchfield{at("searchfield", 183, -152)};
    Text empty_txt{at("empty_txt", 0, 20), theme::kHeading.colored(theme::kMuted)};
    ui::Spinner loadgr{at("loadgr", 0, 20), 16};
    std::vector<level_e_1331*> rows_;
    std::vector<ChoiceButton*> pages_;

public:
    levelinfo_1336 levelinfo{at("levelinfo", body().centre()), root_};
};

}  // namespace pomvale::levels
