/*
 * Turns one line of text into calls on the Driver and the outcome back into text. The line is
 * split at its first blank: the word before it picks the command, the remainder is read as a
 * target, key name, count, file name or raw text. Helpers and Driver methods report failure by
 * throwing, and execute turns the exception into an error answer.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "rules/numbers.h"
#include "rules/strings.h"

namespace pomvale::drive {
namespace {

using Answer = nlohmann::ordered_json;

// Names here must be lower case, since keyNamed lowers the input before it compares. Several names
// may share a key.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"up", Key::Up},         {"down", Key::Down},       {"left", Key::Left},           {"right", Key::Right},
    {"space", Key::Space},   {"enter", Key::Enter},     {"return", Key::Enter},        {"tab", Key::Tab},
    {"escape", Key::Escape}, {"delete", Key::Delete},   {"backspace", Key::Backspace}, {"home", Key::Home},
    {"end", Key::End},       {"control", Key::Control}, {"ctrl", Key::Control},        {"shift", Key::Shift}};

Key keyNamed(std::string_view name) {
    for (const auto& [known, key] : kKeyNames) {
        if (lowerCase(name) == known) return key;
    }
    const auto first = static_cast<unsigned char>(name.size() == 1 ? name[0] : 0);
    // Single letters and digits need no table entry: "a" and "A" both become the key of 'A'.
    // Longer names arrive here as 0, which is not alphanumeric, and so end in the error.
    if (std::isalnum(first)) return keyOf(static_cast<char>(std::toupper(first)));
    throw std::runtime_error(fmt::format("unknown key \"{}\"", name));
}

// Two numbers, as in "120 45", are a stage point. Anything else, "start game" or "1 2 3" included,
// is taken as a node path, and centreOf throws if nothing is there.
Point targetOf(const Driver& driver, std::string_view target) {
    const auto fields = split(target, " ");
    const auto x = parseNumber(fields.front());
    const auto y = parseNumber(fields.back());
    return fields.size() == 2 && x && y ? Point{*x, *y} : driver.centreOf(target);
}

int frameCountOf(std::string_view text) {
    // Text that is no number becomes -1, so it fails the same test as a negative count. A fraction
    // such as 2.5 fails because it differs from its whole part.
    const double count = parseNumber(text).value_or(-1);
    if (count < 0 || count != toInt(count)) throw std::runtime_error(fmt::format("\"{}\" is not a count", text));
    return toInt(count);
}

/// Whole numbers print without ".0".
Answer number(double value) {
    return value == toInt(value) ? Answer(toInt(value)) : Answer(value);
}

Answer describe(const Node& node) {
    Answer children = Answer::array();
    for (const Node* child : namedChildren(node)) children.push_back(child->name());
    const auto text = textOf(node);
    return {{"x", number(node.x)},     {"y", number(node.y)},          {"alpha", number(node.alpha)},
            {"visible", node.visible}, {"frame", node.currentFrame()}, {"text", text.value_or("")},
            {"children", children}};
}

Answer describe(const std::vector<VisibleText>& texts) {
    Answer list = Answer::array();
    for (const auto& [text, path, centre] : texts) {
        list.push_back({{"text", text},
                        {"path", path},
                        {"x", number(roundHalfUp(centre.x))},
                        {"y", number(roundHalfUp(centre.y))}});
    }
    return list;
}

/// Null for a command that has nothing to tell.
Answer perform(Driver& driver, std::string_view command, std::string_view rest) {
    const std::string_view argument = trimmed(rest);
    if (command == "get") return describe(driver.get(argument));
    if (command == "texts") return describe(driver.texts());

    if (command == "click") {
        driver.click(targetOf(driver, argument));
    } else if (command == "press") {
        driver.press(targetOf(driver, argument));
    } else if (command == "release") {
        driver.release(targetOf(driver, argument));
    } else if (command == "hover") {
        driver.hover(targetOf(driver, argument));
    } else if (command == "keydown") {
        driver.keyDown(keyNamed(argument));
    } else if (command == "keyup") {
        driver.keyUp(keyNamed(argument));
    } else if (command == "type") {
        // Takes the untrimmed remainder, so blanks at either end are typed too: two blanks after
        // the command type one.
        driver.type(rest);
    } else if (command == "frames") {
        driver.frames(frameCountOf(argument));
    } else if (command == "shot") {
        if (!driver.shot().savePng(std::string(argument)))
            throw std::runtime_error(fmt::format("cannot write \"{}\"", argument));
    } else {
        throw std::runtime_error(fmt::format("unknown command \"{}\"", command));
    }
    return {};
}

}  // namespace

std::string execute(Driver& driver, std::string_view line) {
    const std::size_t blank = line.find(' ');
    try {
        const Answer answer =
            perform(driver, trimmed(line.substr(0, blank)), blank == line.npos ? "" : line.substr(blank + 1));
        // Without an indent the JSON stays on one line, with line breaks in texts escaped. Invalid
        // UTF-8 is replaced, because dump would otherwise throw and the whole answer would be
        // lost.
        return answer.is_null() ? "ok" : "ok " + answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
    } catch (const std::exception& error) {
        return std::string("error ") + error.what();
    }
}

}  // namespace pomvale::drive
