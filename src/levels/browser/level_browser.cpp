/*
 * Fetches the list of levels page by page and shows it in a fixed set of rows. Sort, page and
 * search input change csort, asc, cpage and name_q and then lead to browse(), which marks the
 * buttons, hides the rows and sends one request built from that state. browse_rec() takes the
 * answer, fills the rows and page buttons, and picks the text for an empty list. A preset level
 * replaces the usual query until an answer has been parsed.
 */
#include "levels/browser/level_browser.h"

#include <fmt/core.h>

#include "shell/game_root.h"

namespace pomvale::levels {
namespace {

using namespace protocol::levels;

constexpr int kMostPages = 16;
constexpr Millis kFirstRequestDelay = 50ms;
constexpr Millis kSearchDelay = 500ms;

constexpr double kHeadingsY = -124;
constexpr double kFirstRowY = -99;
constexpr double kRowPitch = 32;
constexpr double kPagesY = 194;
constexpr double kPagePitch = 34;

/// A sort's button says which levels a press of it has put first.
struct SortLabels {
    const char* idle;
    const char* ascending;
    const char* descending;
};
constexpr SortLabels kSortLabels[] = {{"Date", "Date: newest", "Date: oldest"},
                                      {"Rating", "Rating: best", "Rating: worst"},
                                      {"Fail Rate", "Fail Rate: low", "Fail Rate: high"}};

void addHeadings(Node& window) {
    using Row = level_e_1331;
    window.add<Text>("", {Row::kNameX, kHeadingsY}, theme::kCaption.left(), "Name");
    window.add<Text>("", {Row::kDateX, kHeadingsY}, theme::kCaption, "Date");
    window.add<Picture>("", {Row::kLikesX, kHeadingsY}, "levels/like"_art, Size{16, 16});
    window.add<Picture>("", {Row::kDislikesX, kHeadingsY}, "levels/dislike"_art, Size{16, 16});
    window.add<Text>("", {Row::kFailRateX, kHeadingsY}, theme::kCaption, "Fail Rate");
}

}  // namespace

levelbrowser::levelbrowser(Place place, shell::GameRoot& root, int presetLevelId)
    : Window(std::move(place), {.title = "Level Browser", .size = {584, 430}, .closeName = "close_btn", .cover = true}),
      root_(root),
      preset_levelid(presetLevelId) {
    addHeadings(*this);
    for (int index = 0; index < kPageSize; ++index) {
        auto& row = add<level_e_1331>(fmt::format("e{}", index), {0, kFirstRowY + kRowPitch * index});
        row.onRelease([this, &row] { levelinfo.init(row.info()); });
        rows_.push_back(&row);
    }
    for (int page = 0; page < kMostPages; ++page) {
        auto& button = add<ChoiceButton>(fmt::format("p{}", page), {0, kPagesY}, Size{29, 25});
        button.onClick([this, page] { page_click(page); });
        pages_.push_back(&button);
    }
    // The rows and page buttons were added after this member was built, so without this they would
    // lie over the level's page.
    levelinfo.toFront();

    for (const Sort sort : {Sort::Date, Sort::Rating, Sort::FailRate}) {
        sorts[static_cast<int>(sort)].onClick([this, sort] { sort_click(sort); });
    }
    searchfield.onChange([this] { searchChanged(); });

    initPages(0);
    showChoices();
    // csort is still empty unless a sort was pressed meanwhile, so this counts as a new sort and
    // asks for the newest first.
    after(kFirstRequestDelay, [this] { sort_click(Sort::Date); });
}

void levelbrowser::sort_click(Sort sort) {
    // A new sort starts with asc true, the same one again flips it: Date, Date, Rating gives true,
    // false, true. csort must still hold the old sort here.
    asc = sort != csort || !asc;
    csort = sort;
    cpage = 0;
    browse();
}

void levelbrowser::page_click(int page) {
    if (std::exchange(cpage, page) != page) browse();
}

// Each change restarts the 500 ms wait, so steady typing sends one request after the last key. A
// text that becomes too short drops the filter at once, but asks again just when there was one:
// going from "abc" to "ab" does, from "a" to "ab" does not.
void levelbrowser::searchChanged() {
    upd_to.cancel();
    if (!searchfield.query().empty()) {
        name_q = searchfield.query();
        upd_to = after(kSearchDelay, [this] { browse(); });
    } else if (!std::exchange(name_q, "").empty()) {
        browse();
    }
}

void levelbrowser::browse() {
    showChoices();
    for (level_e_1331* row : rows_) row->visible = false;
    empty_txt.visible = false;
    loadgr.visible = true;

    // refresh() can come before the first sort_click(), while no sort is chosen yet.
    const std::string sort(kSortNames[static_cast<int>(csort.value_or(Sort::Date))]);
    const Form query =
        preset_levelid != 0
            ? Form{{kIdKey, std::to_string(preset_levelid)}, {kSortKey, "date"}, {kPageKey, "0"}, {kAscendingKey, "1"}}
            : Form{{kSearchKey, name_q},
                   {kSortKey, sort},
                   {kPageKey, std::to_string(cpage)},
                   {kAscendingKey, asc ? "1" : "0"}};
    browseloader.restart();
    // On failure the spinner stays if no answer has ever come, and goes otherwise; the rows remain
    // hidden.
    root_.client.web.get(
        browseloader, kBrowsePath, query, [this](const std::string& answer) { browse_rec(answer); },
        [this](const net::Error&) { loadgr.visible = !answered_; });
}

void levelbrowser::browse_rec(const std::string& answer) {
    answered_ = true;
    loadgr.visible = false;
    const Json page = JSONParse(answer);
    if (!page.isObject()) return root_.alert("Could not parse data");

    const int pageCount = page[kPagesField].integer();
    initPages(pageCount);
    const std::vector<Json> list = page[kListField].elements();
    for (std::size_t index = 0; index < std::min(list.size(), rows_.size()); ++index) {
        rows_[index]->show(PublishedLevel::fromJson(list[index]));
    }

    // Cleared by the first answer that parses, so later requests use sort and search again. A
    // failed one leaves it set, and the next request asks for the same level.
    const bool preset = std::exchange(preset_levelid, 0) != 0;
    if (preset && !list.empty()) levelinfo.init(rows_.front()->info());
    empty_txt.visible = list.empty();
    // Pages without rows mean that the page in view lies past the end, as when a search made on
    // page 5 finds two pages.
    empty_txt.setText(preset            ? "That level could not be found."
                      : pageCount > 0   ? "Nothing on this page. Try an earlier one."
                      : !name_q.empty() ? "No level has such a name."
                                        : "No levels yet. Build the first one!");
}

void levelbrowser::initPages(int count) {
    count = std::clamp(count, 0, kMostPages);
    for (int page = 0; page < kMostPages; ++page) {
        pages_[page]->visible = page < count;
        // Centres the row of buttons: three pages stand at x -34, 0 and 34, two at -17 and 17.
        pages_[page]->x = (page - (count - 1) / 2.0) * kPagePitch;
    }
}

void levelbrowser::showChoices() {
    using Mark = ChoiceButton::Mark;
    for (std::size_t index = 0; index < sorts.size(); ++index) {
        const SortLabels& labels = kSortLabels[index];
        if (csort != static_cast<Sort>(index)) {
            sorts[index].show(labels.idle, Mark::Plain);
        } else {
            sorts[index].show(asc ? labels.ascending : labels.descending, asc ? Mark::Chosen : Mark::Reversed);
        }
    }
    for (int page = 0; page < kMostPages; ++page) {
        pages_[page]->show(std::to_string(page + 1), page == cpage ? Mark::Chosen : Mark::Plain);
    }
}

}  // namespace pomvale::levels
