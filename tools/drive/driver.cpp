/*
 * Plays the part of a user at the game's stage: it finds nodes by dotted path, reads what they
 * show, and feeds pointer, key and text input. Paths name only nodes that have a name; unnamed
 * ones are looked through, both in lookups and in the paths that texts reports. Most input methods
 * end by letting the pace settle, so that a following query sees the result. The set of held keys
 * is shared by keyDown and keyUp and colours the events they send.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <ranges>

#include "protocol/utf8.h"
#include "rules/strings.h"

namespace pomvale::drive {
namespace {

constexpr double kShotScale = 2;
// Compared with the product of all alphas down the tree: 0.1 inside 0.1 gives 0.01 and is left
// out.
constexpr double kFaintestText = 0.02;

// Names need not be unique, so each matching child is tried, the last first. A shown match wins at
// once; failing that, the first hidden one found is returned, which lets callers inspect nodes
// that are not on screen.
Node* descend(Node& node, std::span<const std::string> names) {
    if (names.empty()) return &node;
    Node* hidden = nullptr;
    const std::vector<Node*> children = namedChildren(node);
    for (Node* child : children | std::views::reverse) {
        Node* const found = child->name() == names.front() ? descend(*child, names.subspan(1)) : nullptr;
        if (found && found->shown()) return found;
        if (!hidden) hidden = found;
    }
    return hidden;
}

// Path, view and alpha are passed by value, so what one branch adds or narrows does not leak into
// its siblings.
void collectTexts(const Node& node, std::string path, Rect view, double alpha, std::vector<VisibleText>& texts) {
    alpha *= node.alpha;
    if (!node.visible || alpha < kFaintestText) return;
    if (node.clip) view = view.intersected(node.stageTransform().mapBox(*node.clip));
    if (!node.name().empty()) path += (path.empty() ? "" : ".") + node.name();
    if (const auto text = node.textContent()) {
        const Rect seen = node.stageBounds().intersected(view);
        // The centre is that of the part left after clipping, so it lies inside the visible area
        // even when the text is half scrolled away.
        if (!text->empty() && !seen.empty()) texts.push_back({*text, path, seen.centre()});
        return;
    }
    for (const Node* child : node.children()) collectTexts(*child, path, view, alpha, texts);
}

}  // namespace

std::vector<Node*> namedChildren(const Node& node) {
    std::vector<Node*> named;
    for (Node* child : node.children()) {
        // An unnamed child is replaced by its own named descendants, in place, which keeps the
        // order of the tree.
        const auto found = child->name().empty() ? namedChildren(*child) : std::vector{child};
        named.insert(named.end(), found.begin(), found.end());
    }
    return named;
}

std::optional<std::string> textOf(const Node& node) {
    if (auto text = node.textContent()) return text;
    for (const Node* child : node.children()) {
        // The first child with either name decides, even if it has no text content.
        if (child->name() == "label" || child->name() == "txt") return child->textContent();
    }
    return std::nullopt;
}

Node* Driver::find(std::string_view path) const {
    return path == "." ? &root() : descend(root(), split(path, "."));
}

Node& Driver::get(std::string_view path) const {
    if (Node* node = find(path)) return *node;
    throw std::runtime_error(fmt::format("nothing is at \"{}\"", path));
}

bool Driver::shows(std::string_view path) const {
    const Node* node = find(path);
    return node && node->shown();
}

std::string Driver::text(std::string_view path) const {
    return textOf(get(path)).value_or("");
}

std::vector<VisibleText> Driver::texts() const {
    std::vector<VisibleText> texts;
    collectTexts(root(), "", kStageRect, 1, texts);
    return texts;
}

bool Driver::sees(std::string_view fragment) const {
    return std::ranges::any_of(texts(),
                               [&](const VisibleText& seen) { return seen.text.find(fragment) != fragment.npos; });
}

Image Driver::shot() {
    renderer_.render(game_.stage, {.scale = kShotScale, .quality = game_.stage.quality, .still = true});
    return renderer_.snapshot();
}

Point Driver::centreOf(std::string_view path) const {
    const Node& node = get(path);
    // The centre is worked out in the node's own coordinates and then mapped to the stage. A hit
    // area takes precedence over the bounds.
    return node.toStage(node.hitArea.value_or(node.bounds()).centre());
}

void Driver::hover(Point point) {
    game_.stage.feedPointerMove(point);
    pace_.settle();
}

void Driver::press(Point point) {
    game_.stage.feedPress(point);
    pace_.settle();
}

void Driver::release(Point point) {
    game_.stage.feedRelease(point);
    pace_.settle();
}

void Driver::click(Point point) {
    // Press and release go in without settling between them, unlike a press followed by a release.
    game_.stage.feedPress(point);
    release(point);
}

void Driver::wheel(std::string_view path, double notches) {
    // The wheel event carries no position, so the pointer has to be over the node first.
    hover(centreOf(path));
    game_.stage.feedWheel(notches);
}

KeyEvent Driver::eventOf(Key key) const {
    return {key, held_.contains(key), key == Key::Control || held_.contains(Key::Control),
            key == Key::Shift || held_.contains(Key::Shift)};
}

void Driver::keyDown(Key key) {
    // The event is built before the key is inserted, so only a second keyDown without a keyUp
    // reports it as already held.
    game_.stage.feedKeyDown(eventOf(key));
    held_.insert(key);
    pace_.settle();
}

void Driver::keyUp(Key key) {
    held_.erase(key);
    game_.stage.feedKeyUp(eventOf(key));
    pace_.settle();
}

void Driver::type(std::string_view text) {
    for (const std::string_view character : protocol::utf8::codePointsOf(text)) game_.stage.feedText(character);
    pace_.settle();
}

void Driver::fill(std::string_view path, std::string_view text) {
    click(path);
    // Control+A followed by Delete clears the old text before typing. These events bypass the held
    // keys, so nothing stays pressed afterwards.
    game_.stage.feedKeyDown({.key = keyOf('A'), .control = true});
    game_.stage.feedKeyUp({.key = keyOf('A')});
    tap(Key::Delete);
    type(text);
}

void Driver::frames(int count) {
    pace_.frames(count);
    // Nodes may have moved under a resting pointer while the frames ran.
    game_.stage.refreshHover();
}

}  // namespace pomvale::drive
