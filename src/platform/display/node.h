#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/scope.h"
#include "platform/display/canvas.h"
#include "platform/display/input.h"
#include "platform/display/tween.h"

namespace pomvale {

class Node;
class Stage;

/// Where a new node goes: its parent, its instance name and its position. Made by `parent.at(...)`.
struct Place {
    Node& parent;
    std::string name;
    Point position;
};

/// One object of the display tree, and by itself a plain group of children. Children come in two ways, and show in
/// the order in which they were made:
///
///     Picture logo{at("logo", 0, -40), "ui/logo"_art};     // a member, there as long as its parent
///     auto& row = list.add<Row>("row", {0, 24}, player);   // added by code, there until it is removed
///
/// The properties are plain fields; the renderer finds out by itself what has changed. A node is the scope of its
/// timers, tweens and listeners. Whatever does not own a node refers to it by a `Ref`.
class Node : public Scope {
public:
    explicit Node(Place place);
    virtual ~Node();

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Clockwise, in degrees.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    /// Nothing of the node shows, or takes the pointer, outside this rectangle.
    std::optional<Rect> clip;
    std::optional<ColorMatrix> colors;
    std::optional<Glow> glow;
    /// The node goes through the same few looks again and again, as an idle loop does: each look is painted once into
    /// a picture, which is then copied for as long as it keeps coming back. A picture holds the whole look, wherever
    /// the node stands and however much of it is in view; a node that moves by fractions of a pixel finds its pictures
    /// again only with `snapsToPixels`. Where a node that does not walk about stays in place, its pictures hold what
    /// lies behind it as well, and are copied without blending.
    bool repeatsLooks = false;
    /// With `repeatsLooks`: the node is drawn at the nearest whole pixel, as a picture is copied, so that one that
    /// walks about shows the picture of each look wherever it goes.
    bool snapsToPixels = false;

    Point position() const { return {x, y}; }
    void moveTo(Point to) { x = to.x, y = to.y; }
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// `card.tween({{card.alpha, 1}, {card.y, 300}}, 500ms, {.ease = linear})`. The numbers are the node's own.
    void tween(std::initializer_list<TweenGoal> goals, Millis duration, TweenOptions options = {});
    void stopTween(const double& property);

    // The tree.
    const std::string& name() const { return name_; }
    Stage& stage() const { return stage_; }
    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    Place at(std::string name, double atX = 0, double atY = 0) { return {*this, std::move(name), {atX, atY}}; }
    Place at(std::string name, Point position) { return {*this, std::move(name), position}; }

    /// Makes a child on top of the others.
    template <typename Child, typename... Arguments>
    Child& add(std::string name, Point position, Arguments&&... arguments) {
        auto child = std::make_unique<Child>(at(std::move(name), position), std::forward<Arguments>(arguments)...);
        Child& made = *child;
        adopt(std::move(child));
        return made;
    }
    /// Takes the node out of the tree for good and ends its scope. It is destroyed when the current event has ended.
    void remove();
    /// Removes the children that `add` made.
    void removeAdded();
    void toFront() { setDepth(parent_ ? parent_->children_.size() : 0); }
    /// Moves the node among its siblings; 0 is the back.
    void setDepth(std::size_t index);

    // Geometry.
    Transform transform() const { return Transform::placing({x, y}, rotation, scaleX, scaleY); }
    Transform stageTransform() const;
    Point toStage(Point local) const { return stageTransform().map(local); }
    Point fromStage(Point onStage) const { return stageTransform().inverse().map(onStage); }
    /// The pointer, in this node's coordinates.
    Point pointer() const;
    /// The box round what the node and its visible children show, in its own coordinates.
    Rect bounds() const;
    Rect stageBounds() const { return stageTransform().mapBox(bounds()); }
    /// The node is in the tree, and neither it nor an ancestor is hidden.
    bool shown() const;

    // The pointer. It goes to the topmost node that has a handler or `blocksPointer`, and to no other: plain pictures
    // and texts let it through. A node has one handler for each gesture, and a new one replaces it.
    void on(Gesture gesture, Action handler);
    void onPress(Action handler) { on(Gesture::Press, std::move(handler)); }
    void onRelease(Action handler) { on(Gesture::Release, std::move(handler)); }
    void onClick(Action handler) { on(Gesture::Click, std::move(handler)); }
    void onOver(Action handler) { on(Gesture::Over, std::move(handler)); }
    void onOut(Action handler) { on(Gesture::Out, std::move(handler)); }
    bool blocksPointer = false;
    /// When cleared, the node and its children are not there for the pointer.
    bool pointerEnabled = true;
    /// Where the node takes the pointer; its bounds by default.
    std::optional<Rect> hitArea;
    Cursor cursor = Cursor::Arrow;
    /// The node that takes the pointer at a point in the parent's coordinates.
    Node* hitTest(Point inParent);

    /// Paints the node's own content, beneath its children.
    virtual void paint(Canvas&) const {}
    /// Runs the gesture's handler. A widget overrides it to follow the pointer.
    virtual void handle(Gesture gesture);
    /// A turn of the wheel over this node or a child, in notches downwards. True when it was used.
    virtual bool handleWheel(double) { return false; }
    /// The frame that a clip shows, or the state of a widget with several looks. Counts from 1.
    virtual int currentFrame() const { return 1; }
    /// What a text or a labelled widget reads.
    virtual std::optional<std::string> textContent() const { return std::nullopt; }

protected:
    /// For the stage, which has no parent.
    Node(Scheduler& scheduler, Stage& stage);
    /// Destroys the added children now, for a destructor whose members they still use.
    void destroyAdded();

private:
    template <typename>
    friend class Ref;

    void adopt(std::unique_ptr<Node> child);
    void retire();

    Stage& stage_;
    Node* parent_ = nullptr;
    std::string name_;
    Life present_ = Life::begin();
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Node>> added_;
    std::vector<std::pair<Gesture, Action>> handlers_;
};

/// A weak handle to a node: empty once the node has been removed.
template <typename Target>
class Ref {
public:
    Ref() = default;
    Ref(Target& node) : node_(&node), base_(&node), present_(base_->present_) {}

    Target* get() const { return present_.active() ? node_ : nullptr; }
    explicit operator bool() const { return present_.active(); }
    /// Throws when empty, which ends the current event and nothing else.
    Target* operator->() const {
        if (!*this) throw std::logic_error("a node was used after its removal");
        return node_;
    }
    Target& operator*() const { return *operator->(); }
    /// Removes the node, if it is still there.
    void remove() const {
        if (*this) base_->remove();
    }

private:
    Target* node_ = nullptr;
    Node* base_ = nullptr;
    Life present_;
};

}  // namespace pomvale
