#pragma once

#include <string>

#include "platform/core/geometry.h"

namespace pomvale {

class Node;

/// A key by its code. Letters and digits have the codes of their capitals: `keyOf('W')`, `keyOf('3')`.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Escape = 27,
    Space = 32,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
};

constexpr Key keyOf(char capitalOrDigit) {
    return static_cast<Key>(capitalOrDigit);
}

struct KeyEvent {
    Key key = Key::None;
    /// The key is being held and the system repeats it.
    bool repeat = false;
    bool control = false;
    bool shift = false;
    /// A text field has the focus, so the key is most likely not meant for the game.
    bool typing = false;
};

/// A click is a press and a release on the same node.
enum class Gesture { Press, Release, Click, Over, Out };

struct PointerEvent {
    /// On the stage.
    Point position;
    /// The node that takes the event, if any.
    Node* target = nullptr;
    bool touch = false;
};

enum class Cursor { Arrow, Hand, Caret };

}  // namespace pomvale
