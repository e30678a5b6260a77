/*
 * Keeps the display tree: linking, removal, measuring and finding the node under the pointer.
 * `children_` lists the children in depth order without owning them, while `added_` owns those
 * handed over through `adopt`; a child held elsewhere is in the first list only. Removal detaches
 * a node, retires its whole subtree and, if the parent owned it, leaves its release until the
 * current event has ended.
 */
#include "platform/display/node.h"

#include <ranges>
#include <utility>

#include "platform/display/stage.h"

namespace pomvale {
namespace {

/// Measures what a node paints.
struct BoundsCanvas final : Canvas {
    void draw(const Art& art, const Transform& place, double, const ColorMatrix*) override {
        bounds = bounds.united(place.mapBox(art.bounds()));
    }
    void draw(const Drawing& drawing, const Transform& place, double) override {
        for (const auto& mark : drawing.marks()) bounds = bounds.united(place.mapBox(mark->bounds));
    }

    Rect bounds;
};

}  // namespace

Node::Node(Place place)
    : Scope(place.parent.scheduler()),
      x(place.position.x),
      y(place.position.y),
      stage_(place.parent.stage_),
      parent_(&place.parent),
      name_(std::move(place.name)) {
    parent_->children_.push_back(this);
    // A node made under a retired parent is retired at once, as the parent's own `retire` has
    // already passed over its children.
    if (!parent_->present_.active()) retire();
}

Node::Node(Scheduler& scheduler, Stage& stage) : Scope(scheduler), stage_(stage) {}

Node::~Node() {
    present_.cancel();
    // Orphaned first, the children skip erasing themselves from this node's list when they are
    // destroyed.
    for (Node* child : std::exchange(children_, {})) child->parent_ = nullptr;
    destroyAdded();
    if (parent_) std::erase(parent_->children_, this);
}

void Node::tween(std::initializer_list<TweenGoal> goals, Millis duration, TweenOptions options) {
    stage_.tweener().start(life(), goals, duration, std::move(options));
}

void Node::stopTween(const double& property) {
    stage_.tweener().stop(property);
}

void Node::adopt(std::unique_ptr<Node> child) {
    // A child may have removed itself while it was being made.
    if (child->parent_) return added_.push_back(std::move(child));
    scheduler().releaseAfterEvent(std::move(child));
}

void Node::remove() {
    if (!parent_) return;
    Node& parent = *std::exchange(parent_, nullptr);
    std::erase(parent.children_, this);
    retire();
    const auto owner = std::ranges::find(parent.added_, this, &std::unique_ptr<Node>::get);
    // A child not in `added_` is only detached and retired; its holder still owns it.
    if (owner == parent.added_.end()) return;
    scheduler().releaseAfterEvent(std::move(*owner));
    parent.added_.erase(owner);
}

void Node::removeAdded() {
    for (auto& child : std::exchange(added_, {})) {
        child->parent_ = nullptr;
        child->retire();
        scheduler().releaseAfterEvent(std::move(child));
    }
    // The cleared `parent_` marks the removed ones, so children owned elsewhere keep their order.
    std::erase_if(children_, [](const Node* child) { return !child->parent_; });
}

void Node::destroyAdded() {
    while (!added_.empty()) {
        // The newest goes first, and leaves the list before its destructor runs.
        const std::unique_ptr<Node> last = std::move(added_.back());
        added_.pop_back();
    }
}

void Node::retire() {
    end();
    present_.cancel();
    for (Node* child : children_) child->retire();
}

void Node::setDepth(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts without this node: in [a, b, c], depth 1 moves a to give [b, a, c]. Too
    // large an index means last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

Transform Node::stageTransform() const {
    return parent_ ? parent_->stageTransform() * transform() : transform();
}

Point Node::pointer() const {
    return fromStage(stage_.pointerPosition());
}

Rect Node::bounds() const {
    BoundsCanvas canvas;
    paint(canvas);
    Rect box = canvas.bounds;
    for (const Node* child : children_) {
        if (child->visible) box = box.united(child->transform().mapBox(child->bounds()));
    }
    if (clip) box = box.intersected(*clip);
    return box.empty() ? Rect{} : box;
}

bool Node::shown() const {
    return present_.active() && visible && (!parent_ || parent_->shown());
}

Node* Node::hitTest(Point inParent) {
    const bool takesPointer = blocksPointer || !handlers_.empty();
    // A node that takes nothing itself is still searched for children that do.
    if (!visible || !pointerEnabled || (!takesPointer && children_.empty())) return nullptr;
    const Point local = transform().inverse().map(inParent);
    if (clip && !clip->contains(local)) return nullptr;
    // Later children are asked first, so the last one wins where siblings overlap.
    for (Node* child : children_ | std::views::reverse) {
        if (Node* hit = child->hitTest(local)) return hit;
    }
    // `hitArea` replaces the measured bounds for this node only; its children were tested without
    // it.
    return takesPointer && (hitArea ? *hitArea : bounds()).contains(local) ? this : nullptr;
}

void Node::on(Gesture gesture, Action handler) {
    // There is one handler per gesture: a new one replaces the old, and an empty one just removes
    // it.
    std::erase_if(handlers_, [gesture](const auto& entry) { return entry.first == gesture; });
    if (handler) handlers_.emplace_back(gesture, std::move(handler));
}

void Node::handle(Gesture gesture) {
    const auto entry = std::ranges::find(handlers_, gesture, &std::pair<Gesture, Action>::first);
    if (entry == handlers_.end()) return;
    const Action handler = entry->second;  // A copy, as a handler may replace itself.
    handler();
}

}  // namespace pomvale
