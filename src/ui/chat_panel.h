#pragma once

#include "ui/input.h"
#include "ui/panel.h"
#include "ui/scroll_view.h"

namespace pomvale::ui {

/// A chat's lines above its input line, centred on its position. It has the keyboard whenever no other field does.
/// Enter hands over what was typed, and empties the line.
class ChatPanel : public Panel {
public:
    ChatPanel(Place place, Size size);

    /// Never with an empty text.
    std::function<void(const std::string& text)> submitted;

    void addLine(std::string markup);

    ChatLog chat_txt;
    Input chat_input;
    Text empty_txt{at("empty_txt", 0, -16), theme::kBody.colored(theme::kWhite.withAlpha(0.5)), "No messages yet"};
};

/// A disc that counts down the seconds of a wait, and is hidden otherwise. It only shows the wait.
class chat_lock_disp_738 : public Shape {
public:
    explicit chat_lock_disp_738(Place place);

    /// Replaces a count that is running.
    void startCount(int seconds = 5);

private:
    Text sec_txt{at("sec_txt"), theme::kNameLabel};
};

}  // namespace pomvale::ui
