/*
 * Turns raw pointer, wheel and key input into gestures on nodes and signals for listeners. Moves,
 * presses and releases pass through feedPointerMove, which stores the position and has
 * refreshHover find the node that takes it; the gestures then act on that hovered node. The
 * hovered, held and focused nodes are kept as weak Refs, because a handler may remove a node
 * between two steps.
 */
#include "platform/display/stage.h"

#include <utility>

namespace pomvale {
namespace {

// Walks depth first, a node before its children and siblings from back to front, which gives the
// Tab order. A hidden node drops its whole subtree.
void collectFields(Node& node, std::vector<Focusable*>& fields) {
    if (!node.visible) return;
    if (auto* field = dynamic_cast<Focusable*>(&node); field && field->acceptsFocus()) fields.push_back(field);
    for (Node* child : node.children()) collectFields(*child, fields);
}

}  // namespace

Focusable* Stage::focus() const {
    // A hidden or unwilling field merely stops counting as focused: focus_ still refers to it, so
    // it has the keyboard again once it is shown, without a call of focusChanged.
    return focus_ && focus_->shown() && focus_->acceptsFocus() ? focus_.get() : nullptr;
}

void Stage::setFocus(Focusable* field) {
    if (field == focus_.get()) return;
    // focus_ already refers to the new field when the old one hears of its loss.
    if (const auto old = std::exchange(focus_, field ? *field : Ref<Focusable>())) old->focusChanged(false);
    if (field) field->focusChanged(true);
}

void Stage::focusNeighbour(bool backwards) {
    std::vector<Focusable*> fields;
    collectFields(*this, fields);
    // A field beneath another window is passed over.
    std::erase_if(fields, [this](Focusable* field) { return hitTest(field->stageBounds().centre()) != field; });
    if (fields.empty()) return;
    if (backwards) std::ranges::reverse(fields);
    const auto current = std::ranges::find(fields, focus());
    // With fields A, B, C and the focus on C or nowhere, A comes next. Backwards the list is C, B,
    // A, so A leads round to C.
    setFocus(current == fields.end() || current + 1 == fields.end() ? fields.front() : *(current + 1));
}

void Stage::send(const Ref<Node>& target, Gesture gesture) {
    if (target) scheduler().dispatch([&] { target->handle(gesture); });
}

void Stage::refreshHover() {
    Node* const beneath = pointerInside_ && kStageRect.contains(pointer_) ? hitTest(pointer_) : nullptr;
    if (beneath == hovered_.get()) return;
    send(std::exchange(hovered_, beneath ? *beneath : Ref<Node>()), Gesture::Out);
    // Reads hovered_ afresh: if the Out handler removed the new node, the Ref is empty and no Over
    // is sent.
    send(hovered_, Gesture::Over);
}

void Stage::feedPointerMove(Point position) {
    const bool moved = std::exchange(pointer_, position) != position;
    pointerInside_ = true;
    refreshHover();
    if (moved) scheduler().dispatch([&] { pointerMoved.emit({position, hovered_.get()}); });
}

void Stage::feedPress(Point position, bool touch) {
    feedPointerMove(position);
    held_ = hovered_;
    pointerDown_ = true;
    // One event, so that a target that removes itself is still there for the listeners.
    scheduler().dispatch([&] {
        const PointerEvent event{position, held_.get(), touch};
        auto* const field = dynamic_cast<Focusable*>(event.target);
        // A press on anything but a willing field clears the focus. This comes before the Press
        // handler, which can therefore still set a focus of its own.
        setFocus(field && field->acceptsFocus() ? field : nullptr);
        send(held_, Gesture::Press);
        pressed.emit(event);
    });
}

void Stage::feedRelease(Point position, bool touch) {
    feedPointerMove(position);
    pointerDown_ = false;
    const Ref<Node> target = hovered_;
    // Pressing and releasing over no node also compares equal, but send ignores an empty target.
    const bool click = std::exchange(held_, {}).get() == target.get();
    scheduler().dispatch([&] {
        const PointerEvent event{position, target.get(), touch};
        send(target, Gesture::Release);
        released.emit(event);
    });
    // Sent after the release event, so a target that its Release handler removed gets no click.
    if (click) send(target, Gesture::Click);
    if (touch) feedPointerLeft();
}

void Stage::feedMenuPress(Point position) {
    scheduler().dispatch([&] { menuAsked.emit(position); });
}

void Stage::feedPointerLeft() {
    pointerInside_ = false;
    refreshHover();
}

void Stage::feedWheel(double notches) {
    refreshHover();
    scheduler().dispatch([&] {
        for (Node* node = hovered_.get(); node && !node->handleWheel(notches);) node = node->parent();
    });
}

void Stage::feedKeyDown(KeyEvent event) {
    heldKeys_.insert(event.key);
    event.typing = focus() != nullptr;
    scheduler().dispatch([&] {
        // The listeners of this moment hear the key, not those of a screen that the key itself opens.
        const auto listeners = keyDown;
        if (event.key == Key::Tab) {
            focusNeighbour(event.shift);
        } else if (event.typing) {
            focus()->handleKey(event);
        }
        listeners.emit(event);
    });
}

void Stage::feedKeyUp(KeyEvent event) {
    heldKeys_.erase(event.key);
    event.typing = focus() != nullptr;
    scheduler().dispatch([&] { keyUp.emit(event); });
}

void Stage::feedText(std::string_view text) {
    if (focus()) scheduler().dispatch([&] { focus()->handleText(text); });
}

void Stage::feedFocusLost() {
    // The set is emptied before the loop, since feedKeyUp erases from heldKeys_ and would
    // otherwise change the set being walked.
    for (const Key key : std::exchange(heldKeys_, {})) feedKeyUp({.key = key});
}

}  // namespace pomvale
