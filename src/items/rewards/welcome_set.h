#pragma once

#include "items/common/item_cell.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

class Tasks;

/// The welcome set: the player picks two of four items. It lies on the menu, and hides when it is closed or done.
class halloween_w_383 : public ui::Window {
public:
    halloween_w_383(Place place, shell::GameRoot& root, Tasks& tasks);

private:
    /// Stands over a pick.
    class Mark : public Node {
    public:
        enum class Look { Picked = 1, Received, Refused };

        explicit Mark(Place place) : Node(std::move(place)) { visible = false; }
        void paint(Canvas& canvas) const override;
        int currentFrame() const override { return static_cast<int>(look); }

        Look look = Look::Picked;
    };

    void pick(ItemCell& cell);
    void claim();
    void done(int result);
    void stamp(Mark& mark, Mark::Look look);

    shell::GameRoot& root;
    Tasks& tasks_;
    /// At most two, the older first.
    std::vector<Ref<ItemCell>> selection;

    Text tip_txt{at("tip_txt", 0, 42), theme::kBody, "Select 2 items. They are free!"};
    ui::Button ok_btn{at("ok_btn", 0, 77), "OK", {.size = {110, 34}}};
    ui::Spinner loadgr{at("loadgr", 78, 77), 10};
    Mark arrow1{at("arrow1", 0, -46)}, arrow2{at("arrow2", 0, -46)};
};

}  // namespace pomvale::items
