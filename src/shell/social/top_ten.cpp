/*
 * Lists the ten best players under three tabs. Pressing a tab calls init(), which marks the tab
 * and starts a load; the answer fills rows that were built once in the constructor and are hidden
 * and shown again for each load. The current tab `ct` picks the table, index, column and unit
 * through rankingOf(), both for the request and for showing its answer. What a row does depends on
 * is_admin at the time it is built: it opens a profile, or offers deletion.
 */
#include "shell/social/top_ten.h"

#include <fmt/core.h>

#include "shell/game_root.h"
#include "shell/social/profile_picture.h"

namespace pomvale::shell {
namespace {

constexpr int kPlaces = 10;
constexpr Size kRow{360, 31};
// Leaves 3 units between rows of 31. The tenth row is centred at -119 + 9 * 34 = 187.
constexpr double kRowPitch = 34;
constexpr double kFirstRowY = -119;
// In frames: each figure starts its wave at a random point up to here, so that the rows do not
// wave in step.
constexpr double kLongestHeadStart = 200;
/// The bust's window: wide enough for the figure, clear of the rank's digits and of the row's outline.
constexpr double kBustHalfWidth = 22;
constexpr double kBustInset = 2;

/// Where a tab's list comes from.
struct Ranking {
    std::string_view table;
    std::string_view index;
    std::string_view column;
    std::string_view unit;
};

const Ranking& rankingOf(top10_w::Tab tab) {
    // Indexed by the tab's number, so the entries must keep the order of Tab. Being static, the
    // table outlives the call that returns a reference into it.
    static constexpr Ranking kRankings[] = {
        {protocol::kPlayerObjects, protocol::kHighscoreIndex, "highscore", "m"},
        {protocol::kPlayerObjects, protocol::kComboIndex, "combo_highscore", "boxes"},
        {protocol::kActive, protocol::kActiveIndex, "mins", "min"}};
    return kRankings[static_cast<int>(tab)];
}

}  // namespace

/// One place on the list.
class top10_w::top10_e_1537 : public ui::Pressable {
public:
    top10_e_1537(Place place, GameRoot& root, int rank) : Pressable(std::move(place)), root_(root) {
        hitArea = Rect::centred(kRow);
        visible = false;
        // Set before stateChanged(), which picks the plate's fill from it and gives the row its
        // first drawing.
        bg.first = rank == 1;
        stateChanged();
        p_txt.setText(fmt::format("{}.", rank));
        stick.setScale(0.38);
        stick.holdsItem = false;
        delete_btn.visible = false;
        delete_btn.onClick([this] { root_.social.banForHackedScore(dta.key); });
        if (!root.social.is_admin) {
            onClick([this] { openProfile(); });
            // An admin's row gets no click action; pointing at it brings up its delete button
            // instead.
            return;
        }
        stage().pointerMoved.connect(
            *this, [this](const PointerEvent&) { delete_btn.visible = stick.visible && hitArea->contains(pointer()); });
    }

    void show(const net::Record& record, const Ranking& ranking) {
        // Kept because the profile and delete actions need the key later.
        dta = record;
        visible = true;
        name_txt.setText(record.fields["fbname"].text());
        score_txt.setNumber(record.fields[ranking.column].number());
        unit_txt.setText(std::string(ranking.unit));

        // The table of minutes knows no outfits.
        stick.visible = ranking.table == protocol::kPlayerObjects;
        // The bust ends at x -100, so the name starts at -90; without a bust it moves left into
        // the free space.
        name_txt.x = stick.visible ? -90 : -136;
        // A row that showed a figure under another tab must stop its animation.
        if (!stick.visible) return stick.stop();
        stick.setOutfit(outfitFromJson(record.fields["outfit"]), root_.random);
        stick.play(figure::Pose::Wave, toInt(roundHalfUp(kLongestHeadStart * root_.random.next())));
    }

private:
    /// Frame 2 marks the first place.
    struct Plate : Shape {
        using Shape::Shape;
        int currentFrame() const override { return first ? 2 : 1; }
        bool first = false;
    };

    void stateChanged() override {
        const Color plain = state() == State::Rest ? theme::kWhite : theme::kCell;
        bg.drawing =
            Drawing().roundRect(Rect::centred(kRow), theme::kSmallRadius,
                                {bg.first ? faceColor(theme::kCoin) : plain, theme::kInk, theme::kThinOutline});
    }

    /// An account with a user name has no page on the social network, but has its info window.
    void openProfile() {
        // The prefix in the key tells the two kinds of account apart.
        if (const auto uid = networkIdOf(dta.key)) return stage().desktop().openLink(profilePageOf(root_, *uid));
        root_.social.getpinfo(protocol::nameOf(dta.key));
    }

    /// Shows the figure from the waist up, kept inside its row between the rank and the name, so that a tall hat or
    /// a wide outfit never covers the rank or reaches into the tabs above the list.
    struct Bust : Node {
        explicit Bust(Place place) : Node(std::move(place)) {
            // The window is 44 wide and 27 high: 31 less an inset of 2 above and below. Around the
            // bust's x of -122 it spans -144 to -100.
            clip =
                Rect{-kBustHalfWidth, -kRow.height / 2 + kBustInset, 2 * kBustHalfWidth, kRow.height - 2 * kBustInset};
        }
    };

    GameRoot& root_;
    net::Record dta;
    Plate bg{at("bg")};
    Text p_txt{at("p_txt", -148, 0), theme::kHeading.right()};
    Bust bust_{at("", -122, 0)};
    // The figure's origin lies at 22.5, below the clip's lower edge at 13.5, which is what cuts
    // off its lower part.
    figure::Figure stick{bust_.at("stick", 0, 22.5)};
    Text name_txt{at("name_txt"), theme::kMessage.left(), "", {.width = 140}};
    Text score_txt{at("score_txt", 138, 0), theme::kHeading.right(), "", {.width = 80}};
    Text unit_txt{at("unit_txt", 142, 2), theme::kSmall.left()};
    ui::Button delete_btn{at("delete_btn", 30, 0), "Delete", {.size = {58, 22}, .color = theme::kDanger}};
};

top10_w::TabMarker::TabMarker(Place place) : Clip(std::move(place), 3) {
    showFrame(1);
}

void top10_w::TabMarker::showFrame(int frame) {
    // Frames 1, 2 and 3 put the line one pitch to the left, in the middle and one pitch to the
    // right.
    line_.x = (frame - 2) * kTabPitch;
}

top10_w::top10_w(Place place, GameRoot& root)
    : Window(std::move(place), {.title = "Top 10", .size = {390, 430}, .closeName = "close_btn"}), root_(root) {
    // Row 0 is named e0 and holds rank 1.
    for (int row = 0; row < kPlaces; ++row)
        rows_.push_back(&add<top10_e_1537>(fmt::format("e{}", row), {0, kFirstRowY + row * kRowPitch}, root, row + 1));
    close.onPress([this] { remove(); });
    score_btn.onPress([this] { init(Tab::Score); });
    boxjumps_btn.onPress([this] { init(Tab::BoxJumps); });
    active_btn.onPress([this] { init(Tab::Active); });
    setScale(0.2);
    tween({{scaleX, 1}, {scaleY, 1}}, 300ms, {.ease = easeOutBack});
}

void top10_w::init(std::optional<Tab> tab) {
    // Without a tab the current one is loaded again.
    ct = tab.value_or(ct);
    const auto mark = [this](ui::Button& button, Tab own) {
        button.setColor(ct == own ? theme::kAction : theme::kPaper);
    };
    mark(score_btn, Tab::Score);
    mark(boxjumps_btn, Tab::BoxJumps);
    mark(active_btn, Tab::Active);
    // Frames count from 1 and tabs from 0.
    bg.gotoAndStop(static_cast<int>(ct) + 1);
    loadHighscores();
}

void top10_w::loadHighscores() {
    loading.visible = true;
    empty_txt.visible = false;
    // Rows that the answer does not reach stay hidden, so nothing of the former list is left.
    for (top10_e_1537* row : rows_) row->visible = false;
    // Drops a load still under way. top10loaded() reads `ct` when the answer arrives, so a late
    // answer for the former tab would be shown with the wrong column and unit.
    request_.restart();
    root_.client.store.loadRange(
        request_, rankingOf(ct).table, rankingOf(ct).index, kPlaces,
        [this](const std::vector<net::Record>& records) { top10loaded(records); },
        [this](const net::Error& error) { root_.alert(error.message); });
}

void top10_w::top10loaded(const std::vector<net::Record>& records) {
    loading.visible = false;
    empty_txt.visible = records.empty();
    // Bounded by both lists: 7 records fill the first 7 rows and leave 3 hidden.
    for (std::size_t i = 0; i < std::min(records.size(), rows_.size()); ++i) rows_[i]->show(records[i], rankingOf(ct));
}

}  // namespace pomvale::shell
