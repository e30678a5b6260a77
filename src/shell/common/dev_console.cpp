/*
 * Listens to the keys of the whole stage, also while hidden, so that the shortcut can bring the
 * console up. Enter passes the typed line to `execLine`, which logs it with the text that `answer`
 * finds for it.
 */
#include "shell/common/dev_console.h"

#include <fmt/core.h>

#include "protocol/names.h"
#include "rules/strings.h"

namespace pomvale::shell {
namespace {

constexpr double kShownX = 500;
constexpr double kHiddenX = 1500;

std::size_t countNodes(const Node& node) {
    // The node itself counts, so a node with two childless children gives 3.
    std::size_t count = 1;
    for (const Node* child : node.children()) count += countNodes(*child);
    return count;
}

}  // namespace

DevConsole::DevConsole(Place place) : Node(std::move(place)) {
    // Hiding returns before the focus is set, so a new console does not take the keyboard.
    setShown(false);
    stage().keyDown.connect(*this, &DevConsole::general_key_down);
}

void DevConsole::general_key_down(const KeyEvent& event) {
    // Without this, holding the shortcut down would switch the console on and off.
    if (event.repeat) return;
    if (event.control && event.shift && event.key == keyOf('3')) setShown(!dc_shown);
    if (event.key == Key::Enter && dc_shown) execLine();
}

void DevConsole::setShown(bool shown) {
    visible = dc_shown = shown;
    x = shown ? kShownX : kHiddenX;
    if (!shown) return;
    toFront();
    input.focus();
}

void DevConsole::execLine() {
    const std::string line(trimmed(input.text()));
    // Cleared before the check for an empty line, so that typed blanks vanish too.
    input.setText("");
    if (line.empty()) return;
    // Handled here and not in `answer`, because an echo or a reply would fill the log again.
    if (line == "clear") return output.clear();
    output.addLine(coloredMarkup("> " + line, theme::kCoin));
    output.addLine(escapeMarkup(answer(line)));
}

std::string DevConsole::answer(const std::string& line) {
    if (line == "help") return "Commands: clear, help, screen, nodes, time, version";
    if (line == "screen") return fmt::format("Frame {}", parent()->currentFrame());
    if (line == "nodes") return fmt::format("{} nodes", countNodes(stage()));
    if (line == "time") return fmt::format("{} ms, {} frames", scheduler().now().count(), scheduler().frameCount());
    if (line == "version") return std::string(protocol::kGameVersion);
    return "Unknown command";
}

}  // namespace pomvale::shell
