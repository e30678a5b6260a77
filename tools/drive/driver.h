#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/paint/renderer.h"

namespace pomvale::drive {

/// How time passes for a driven game.
struct Pace {
    /// Delivers the answers to what has been sent.
    Action settle;
    std::function<void(int count)> frames;
};

/// A text that the player can see.
struct VisibleText {
    std::string text;
    std::string path;
    Point centre;
};

/// Plays a game as a player would, by real pointer and key events, and looks at its stage. A path is instance names
/// joined by dots, "." being the root; nodes without a name are passed through, and of two with one name the upper one
/// is meant. A path that leads nowhere throws std::runtime_error.
class Driver {
public:
    Driver(app::Game& game, Pace pace) : game_(game), pace_(std::move(pace)) {}

    /// Null when there is no such node.
    Node* find(std::string_view path) const;
    Node& get(std::string_view path) const;
    /// The node exists and can be seen.
    bool shows(std::string_view path) const;
    /// What a text, a field or a button reads.
    std::string text(std::string_view path) const;
    /// Back to front.
    std::vector<VisibleText> texts() const;
    /// Some visible text holds `fragment`.
    bool sees(std::string_view fragment) const;
    /// 1200 x 900.
    Image shot();

    Point centreOf(std::string_view path) const;
    void hover(Point point);
    void press(Point point);
    void release(Point point);
    void click(Point point);
    void click(std::string_view path) { click(centreOf(path)); }
    void wheel(std::string_view path, double notches);
    void keyDown(Key key);
    void keyUp(Key key);
    void tap(Key key) { keyDown(key), keyUp(key); }
    /// Types into the field that has the focus.
    void type(std::string_view text);
    /// Clicks a field and replaces its text.
    void fill(std::string_view path, std::string_view text);
    void frames(int count);

    app::Game& game() const { return game_; }
    shell::GameRoot& root() const { return game_.root; }

private:
    KeyEvent eventOf(Key key) const;

    app::Game& game_;
    Pace pace_;
    std::set<Key> held_;
    Renderer renderer_;
};

/// A node's children by name, those of its unnamed children among them; back to front.
std::vector<Node*> namedChildren(const Node& node);
/// The node's own text, or else that of its label.
std::optional<std::string> textOf(const Node& node);

}  // namespace pomvale::drive
