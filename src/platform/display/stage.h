#pragma once

#include <set>

#include "platform/core/signal.h"
#include "platform/display/desktop.h"
#include "platform/display/node.h"

namespace pomvale {

inline constexpr double kStageWidth = 600;
inline constexpr double kStageHeight = 450;
inline constexpr Rect kStageRect{0, 0, kStageWidth, kStageHeight};
inline constexpr Point kStageCentre = kStageRect.centre();

enum class Quality { HIGH, MEDIUM, LOW };

/// A node that can hold the keyboard focus.
class Focusable : public Node {
public:
    using Node::Node;

    virtual bool acceptsFocus() const = 0;
    virtual void focusChanged(bool focused) = 0;
    virtual void handleKey(const KeyEvent& event) = 0;
    virtual void handleText(std::string_view text) = 0;
};

/// The top of the display tree. It routes the pointer and the keyboard to nodes, and tells them to whoever listens.
class Stage final : public Node {
public:
    /// The projection of a three-dimensional view. It is kept for the game; nothing is drawn with it.
    struct Perspective {
        double fieldOfView = 0;
        Point centre;
    };

    Stage(Scheduler& scheduler, Desktop& desktop) : Node(scheduler, *this), desktop_(desktop), tweener_(scheduler) {}
    ~Stage() override { destroyAdded(); }

    Quality quality = Quality::HIGH;
    Perspective perspective;

    /// Every pointer event, wherever it lands, after its target has had it.
    Signal<const PointerEvent&> pressed, released, pointerMoved;
    /// Every key, also while a text field has the focus. When the window loses the focus, held keys are released.
    Signal<const KeyEvent&> keyDown, keyUp;
    /// A press of the second button, which asks for the context menu.
    Signal<Point> menuAsked;
    /// For the sound that goes with it: a button widget was pressed.
    Signal<> buttonPressed;

    Desktop& desktop() const { return desktop_; }
    Tweener& tweener() { return tweener_; }
    Point pointerPosition() const { return pointer_; }
    bool pointerDown() const { return pointerDown_; }
    Cursor pointerCursor() const { return hovered_ ? hovered_->cursor : Cursor::Arrow; }

    /// The field that has the keyboard, if any.
    Focusable* focus() const;
    void setFocus(Focusable* field);
    /// Takes the keyboard away from any text field.
    void focusGame() { setFocus(nullptr); }

    // What the window, or a driver in its place, feeds in. Each is one event.
    void feedPointerMove(Point position);
    void feedPress(Point position, bool touch = false);
    void feedRelease(Point position, bool touch = false);
    void feedMenuPress(Point position);
    void feedPointerLeft();
    void feedWheel(double notches);
    void feedKeyDown(KeyEvent event);
    void feedKeyUp(KeyEvent event);
    void feedText(std::string_view text);
    void feedFocusLost();
    /// Sends over and out for what has moved, come or gone beneath a resting pointer.
    void refreshHover();

private:
    void send(const Ref<Node>& target, Gesture gesture);
    void focusNeighbour(bool backwards);

    Desktop& desktop_;
    Tweener tweener_;
    Point pointer_{-1, -1};
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    Ref<Node> hovered_;
    Ref<Node> held_;
    Ref<Focusable> focus_;
    std::set<Key> heldKeys_;
};

}  // namespace pomvale
