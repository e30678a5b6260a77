#pragma once

#include "ui/window.h"

namespace pomvale::multiplayer {

/// The room list's warning before a test room. No server lists one at present, so it stays hidden.
class warnin_1172 : public ui::Window {
public:
    explicit warnin_1172(Place place)
        : Window(std::move(place), {.title = "Test room", .size = {300, 170}, .closeName = "close_btn"}) {
        visible = false;
        close.onClick([this] { visible = false; });
        ok_btn.onRelease([this] { visible = false; });
    }

private:
    Text txt{
        at("txt", 0, -4), theme::kBody, "Coins and items can get lost in a test room.", {.width = 260, .wrap = true}};
    ui::Button ok_btn{at("ok_btn", 0, 52), "OK", {.size = {110, 34}}};
};

}  // namespace pomvale::multiplayer
