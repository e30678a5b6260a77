/*
 * Joins a chat log to an input line, and runs a small countdown disc. Enter takes the typed text
 * out of the field and hands it to submitted; the panel does not add it to the log itself, so the
 * owner calls addLine for what should appear.
 */
#include "ui/chat_panel.h"

namespace pomvale::ui {
namespace {

constexpr double kMargin = 9;
constexpr double kInputHeight = 26;
constexpr double kDiscRadius = 10;

}  // namespace

ChatPanel::ChatPanel(Place place, Size size)
    : Panel(std::move(place), size, theme::kNightPanel),
      chat_txt(at("chat_txt", box().x + kMargin + 2, box().y + kMargin),
               {size.width - 2 * kMargin - 2, size.height - kInputHeight - 2.5 * kMargin}),
      chat_input(at("chat_input", 0, box().bottom() - kMargin - kInputHeight / 2),
                 {.size = {size.width - 2 * kMargin, kInputHeight}, .hint = "Say something...", .night = true}) {
    chat_input.focus();
    stage().released.connect(*this, [this](const PointerEvent&) {
        // Takes the keyboard back after a release that left no field focused, but does not steal
        // it from another field.
        if (!stage().focus()) chat_input.focus();
    });
    stage().keyDown.connect(*this, [this](const KeyEvent& event) {
        if (event.key != Key::Enter || chat_input.text().empty()) return;
        const std::string text = chat_input.text();
        // Emptied before the callback runs, so text the callback puts in the field survives.
        chat_input.setText("");
        if (submitted) submitted(text);
    });
}

void ChatPanel::addLine(std::string markup) {
    empty_txt.visible = false;
    chat_txt.addLine(std::move(markup));
}

chat_lock_disp_738::chat_lock_disp_738(Place place)
    : Shape(std::move(place), Drawing().circle({}, kDiscRadius, {theme::kAction, theme::kInk})) {
    visible = false;
}

void chat_lock_disp_738::startCount(int seconds) {
    restart();
    visible = seconds > 0;
    sec_txt.setNumber(seconds);
    // Each step starts a count one lower: 2 shows 2, then 1, then 0 hides the disc and schedules
    // nothing more.
    if (visible) after(1s, [this, seconds] { startCount(seconds - 1); });
}

}  // namespace pomvale::ui
