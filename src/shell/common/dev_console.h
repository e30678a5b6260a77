#pragma once

#include "ui/input.h"
#include "ui/panel.h"
#include "ui/scroll_view.h"

namespace pomvale::shell {

/// The developer console, shown and hidden with Ctrl+Shift+3. Its commands touch neither the account nor the system.
class DevConsole : public Node {
public:
    explicit DevConsole(Place place);

    void execLine();

private:
    void general_key_down(const KeyEvent& event);
    void setShown(bool shown);
    std::string answer(const std::string& line);

    bool dc_shown = false;
    ui::Panel bg{at("bg", -5, 100), {200, 190}, theme::kNightPanel};
    ui::ChatLog output{at("output", -98, 12), {186, 146}};
    ui::Input input{at("input", -5, 176), {.size = {186, 24}, .hint = "Try \"help\"", .night = true}};
};

}  // namespace pomvale::shell
