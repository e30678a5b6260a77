#pragma once

#include "items/common/flourish.h"
#include "items/rare_slots/reels.h"
#include "platform/io/json.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

/// What the rare-slot service says in its "hello", and the choice that the record keeps.
struct RareSlotState {
    long tickets = 0;
    long streak = 0;
    long plus = 0;
    long promise = 0;
    long daylast = 0;
    std::vector<std::string> sel;

    static RareSlotState fromJson(const Json& json);
};

/// One day of the streak's ladder: frame 1 still ahead, frame 2 reached.
class DayPanel : public Node {
public:
    DayPanel(Place place, int day, Color tint);

    int currentFrame() const override { return reached ? 2 : 1; }
    void paint(Canvas& canvas) const override;
    void reach(bool isReached);

    bool reached = false;
    Node inner{at("inner")};
    Text day_txt{inner.at("day_txt", 0, -7), theme::kTagLabel};
    Text tickets_txt{at("tickets_txt", 0, 12), theme::kSmallCaption};
    Picture tick{at("tick", 29, -19), "ui/tick"_art, {10, 10}};

private:
    Color tint_;
};

/// Greets the player once an opening: today's grant, or when the next one comes.
class rs_hi_1422 : public ui::Panel {
public:
    explicit rs_hi_1422(Place place);

    Text welcome_txt{at("welcome_txt", 0, -56), theme::kPanelHeading, "", {.width = 280}};
    Text day_txt{at("day_txt", 0, -30), theme::kBody, "", {.width = 280}};
    ui::Pill ticketsdisp{at("ticketsdisp", 0, 6), 130, "lottery/ticket_stack"_art};
    Node moredisp{at("moredisp", 0, 0)};
    Text again{moredisp.at("again", 0, -12), theme::kBody, "", {.width = 280}};
    Text more_txt{moredisp.at("txt", 0, 12), theme::kHeading.colored(theme::kGood)};
    ui::Button close_btn{at("close_btn", 0, 56), "Let's go!", {.size = {120, 32}}};
};

/// A grid of nine items from a list, of which `limit` may be chosen, paged three at a time.
class rs_picker : public Node {
public:
    static constexpr int kCells = 9;

    rs_picker(Place place, std::vector<std::string> names, int kind, int limit, std::vector<std::string> chosen);

    void updateSelection(int offset);
    void selection_next();
    void selection_prev();

    std::function<void(bool chose)> changed;
    std::vector<std::string> item_names;
    int kind, limit, offset = 0;
    std::vector<std::string> selected_items;

    Text title{at("title", 0, -92), theme::kHeading};
    Text tosel{at("tosel", 0, -74), theme::kCaption};
    ui::IconButton prevbtn{at("prevbtn", -96, 0), "ui/arrow_left"_art, "", {.radius = 14, .color = theme::kAction}};
    ui::IconButton nextbtn{at("nextbtn", 96, 0), "ui/arrow_right"_art, "", {.radius = 14, .color = theme::kAction}};

private:
    void toggleItem(const std::string& id);

    std::vector<Ref<ItemCell>> cells_;
    std::vector<Ref<Shape>> highlights_;
};

/// The jackpot's show for three alike.
class RareSlotJackpot : public Node {
public:
    explicit RareSlotJackpot(Place place);
    void play(const std::string& item);

    Sunburst rays{at("", 0, 0), 220};
    ItemCell prize{at("prize"), 64};
    Text banner{at("banner", 0, 54), theme::kBanner, "Jackpot!"};
};

/// The rare slots: the streak's seven days on top, below them either the choice of six items or the spinner.
class rareslots_w : public ui::Window {
public:
    rareslots_w(Place place, shell::GameRoot& root, RareSlotState state, std::function<void(std::string)> send);

    /// A "result": the three stops and the tickets left.
    void spin_rec(const std::string& a, const std::string& b, const std::string& c, long left);
    void spin_err(const std::string& text);

    const std::vector<std::string>& totallist() const { return totallist_; }
    long tickets() const { return data.tickets; }

    std::array<Ref<DayPanel>, 7> days;
    rs_hi_1422 hi{at("hi", 0, 12)};
    RareSlotJackpot gz{at("gz", 134, 34)};

    // The selection mode.
    Ref<rs_picker> raresel, eventsel;
    Ref<Node> itemselection;
    Ref<ui::Button> save_btn;

    // The spinner mode.
    Ref<ui::Panel> cabinet;
    Ref<rs_wrapper> wrapper;
    std::array<Ref<rs_slot>, 3> slots;
    std::vector<std::string> currentspin;

private:
    void initHi();
    void close_hi();
    void spawnSelector();
    void closeSelector();
    void updateTotalSelection();
    void saveSelection();
    void changeSelection();
    void spawnSpinner();
    void closeSpinner();
    void spin();
    void actResult(std::size_t reel);
    void attention(rs_slot& reel, bool strong);
    void reactivate();

    shell::GameRoot& root;
    std::function<void(std::string)> send_;
    RareSlotState data;
    std::vector<std::string> totallist_;
    bool spinning_ = false;
    Scope mode_{scheduler()};
};

}  // namespace pomvale::items
