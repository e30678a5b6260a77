#include "platform/paint/display_list.h"

#include <span>
#include <utility>

#include "platform/core/fingerprint.h"
#include "platform/paint/step_painter.h"
#include "rules/numbers.h"

namespace pomvale {
namespace {

constexpr double kFaintest = 1.0 / 255;
constexpr double kSmallestScale = 1e-3;
/// No picture is meant to be this large, and its bitmap would eat the memory.
constexpr double kMostPixels = 64e6;
constexpr int kWidestGlow = 100;
/// Far beyond any frame, and far within an int.
constexpr double kFarAway = 1e6;
/// The clip of what is drawn with nothing out of view, well within the reach of `toPixel`.
constexpr int kBoundlessReach = 500'000;
const QRect kBoundless(QPoint(-kBoundlessReach, -kBoundlessReach), QPoint(kBoundlessReach, kBoundlessReach));
/// A picture kept with what lies behind it reaches out to a grid of this many pixels, so that its box seldom grows.
constexpr int kPictureGrid = 16;
/// A picture's box grows to hold the looks of a node that stays in place, but no further.
constexpr double kMostPictureGrowth = 2;

QRect outToGrid(QRect box) {
    const auto down = [](int pixel) { return pixel - (pixel % kPictureGrid + kPictureGrid) % kPictureGrid; };
    return {QPoint(down(box.left()), down(box.top())),
            QPoint(down(box.right() + kPictureGrid) - 1, down(box.bottom() + kPictureGrid) - 1)};
}

double areaOf(QRect box) {
    return 1.0 * box.width() * box.height();
}

int toPixel(double coordinate) {
    return toInt(std::clamp(coordinate, -kFarAway, kFarAway));
}

QRect pixelsTouched(const Rect& box) {
    return {QPoint(toPixel(std::floor(box.x)) - 1, toPixel(std::floor(box.y)) - 1),
            QPoint(toPixel(std::ceil(box.right())), toPixel(std::ceil(box.bottom())))};
}

QPoint nearestPixel(double x, double y) {
    return {toPixel(roundHalfUp(x)), toPixel(roundHalfUp(y))};
}

Fingerprint printOf(const Transform& t) {
    return Fingerprint().add(t.a, t.b, t.c, t.d, t.tx, t.ty);
}

/// Walks the tree and is the canvas that each node paints on.
class Builder final : public Canvas {
public:
    Builder(DisplayList& list, BitmapCache& cache, Quality quality, bool still, Color background,
            const std::unordered_map<const Node*, DisplayList::Stand>& lastStands)
        : list_(list),
          cache_(cache),
          quality_(quality),
          still_(still),
          background_(background),
          lastStands_(lastStands) {}

    /// What a node inherits from its ancestors.
    struct State {
        Transform transform;
        QRect clip;
        const ColorMatrix* colors = nullptr;
    };

    /// `state` already holds the node's own transform.
    void visit(const Node& node, State state, double alpha) {
        std::optional<Aside> aside;
        if (node.repeatsLooks) aside = setAside(node, state);
        const QRect outerClip = state.clip;
        const int glowRadius = node.glow ? glowRadiusOf(*node.glow, state.transform) : 0;
        // What lies just out of view still glows into it.
        state.clip += QMargins(glowRadius, glowRadius, glowRadius, glowRadius);
        if (node.clip) {
            const Rect box = state.transform.mapBox(*node.clip);
            if (box.empty()) return;
            state.clip &= QRect(nearestPixel(box.x, box.y), nearestPixel(box.right(), box.bottom()) - QPoint(1, 1));
            if (state.clip.isEmpty()) return;
        }
        ColorMatrix combined;
        if (node.colors) state.colors = &(combined = state.colors ? *state.colors * *node.colors : *node.colors);

        const std::size_t first = list_.steps.size();
        const bool provisionalBefore = std::exchange(list_.provisional, false);
        const bool groups = alpha < 1 || node.glow;
        state_ = state;
        node.paint(*this);
        groupingAncestors_ += groups;
        for (const Node* child : node.children()) {
            if (!child->visible || !(child->alpha >= kFaintest)) continue;
            visit(*child, {state.transform * child->transform(), state.clip, state.colors}, child->alpha);
        }
        groupingAncestors_ -= groups;
        if (groups) group(first, std::min(alpha, 1.0), node.glow, glowRadius, outerClip);
        // A stand-in bitmap would live on in the picture, and so would one behind it. What lies behind is kept with
        // the look of a node that stays in place, not of one that walks about, where it changes with every step; and
        // only where no ancestor is painted aside, which what lies behind it is not.
        if (aside) {
            const bool withBehind =
                !node.snapsToPixels && groupingAncestors_ == 0 && !provisionalBefore && background_.alpha == 1;
            placeAside(first, *aside, !list_.provisional, withBehind ? &node : nullptr);
        }
        list_.provisional |= provisionalBefore;
    }

    void draw(const Art& art, const Transform& place, double alpha, const ColorMatrix* colors) override {
        if (!art || !(alpha >= kFaintest)) return;
        const Graphic& graphic = *art.graphic();
        const Transform t = state_.transform * place;
        const Rect box = t.mapBox(graphic.bounds());
        const double scale = std::sqrt(std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d));
        if (box.empty() || !(scale >= kSmallestScale) || !pixelsTouched(box).intersects(state_.clip)) return;
        if (box.width * box.height > kMostPixels) return;

        ColorMatrix combined;
        if (colors && state_.colors) combined = *state_.colors * *colors;
        colors = colors && state_.colors ? &combined : colors ? colors : state_.colors;

        if (t.b == 0 && t.c == 0) {
            if (const Bitmap* bitmap = cache_.exact(graphic, t.a, t.d, colors, still_)) {
                const QPoint to = nearestPixel(box.x, box.y);
                return add(PaintStep::Copy{bitmap, to}, {to, bitmap->image.size()}, alpha,
                           Fingerprint().add(bitmap->key, to.x(), to.y()));
            }
            list_.provisional = true;
        }
        const Bitmap& bitmap = cache_.nearest(graphic, scale, colors);
        add(PaintStep::Warp{&bitmap, t * bitmap.toGraphic}, pixelsTouched(box), alpha, printOf(t).add(bitmap.key));
    }

    void draw(const Drawing& drawing, const Transform& place, double alpha) override {
        if (!(alpha >= kFaintest)) return;
        const Transform t = state_.transform * place;
        for (const auto& mark : drawing.marks()) {
            const Rect box = t.mapBox(mark->bounds);
            if (box.empty()) continue;
            Paint paint = mark->paint;
            if (state_.colors) paint = {state_.colors->map(paint.fill), state_.colors->map(paint.stroke), paint.width};
            add(PaintStep::Vector{mark, paint, t}, pixelsTouched(box), alpha,
                printOf(t).add(mark->fingerprint, paint.fill.rgb, paint.stroke.rgb));
        }
    }

private:
    static int glowRadiusOf(const Glow& glow, const Transform& t) {
        return std::clamp(toInt(roundHalfUp(glow.blur / 2 * std::hypot(t.a, t.b))), 1, kWidestGlow);
    }

    template <typename What>
    void add(What what, QRect box, double alpha, Fingerprint print) {
        box &= state_.clip;
        if (box.isEmpty()) return;
        alpha = std::min(alpha, 1.0);
        print.add(box.x(), box.y(), box.width(), box.height(), alpha);
        list_.steps.push_back({std::move(what), box, alpha, print.value()});
    }

    /// Makes the steps from `first` on fade, or glow, as one.
    void group(std::size_t first, double alpha, const std::optional<Glow>& glow, int glowRadius, QRect clip) {
        auto& steps = list_.steps;
        const std::size_t count = steps.size() - first;
        if (count == 0) return;
        if (!glow && steps[first].length() == count) {
            steps[first].alpha *= alpha;
            steps[first].fingerprint = Fingerprint().add(steps[first].fingerprint, alpha).value();
            return;
        }
        QRect box;
        Fingerprint print;
        for (std::size_t i = first; i < steps.size(); i += steps[i].length()) {
            box |= steps[i].box;
            print.add(steps[i].fingerprint);
        }
        if (glow) print.add(glow->color.rgb, glow->color.alpha, glow->strength, glow->knockout, glowRadius);
        box = (box + QMargins(glowRadius, glowRadius, glowRadius, glowRadius)) & clip;
        print.add(alpha, box.x(), box.y(), box.width(), box.height());
        steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(first),
                     {PaintStep::Layer{count, glow, glowRadius}, box, alpha, print.value()});
    }

    /// Where a node that repeats its looks stands in the frame, while its steps are made as if it stood at the frame's
    /// corner and nothing were out of view: so they are the same for one look wherever the node is.
    struct Aside {
        /// From the steps' pixels to the frame's.
        QPoint offset;
        /// The clip of the node's place in the frame.
        QRect clip;
    };

    static Aside setAside(const Node& node, State& state) {
        Transform& t = state.transform;
        const QPoint offset = node.snapsToPixels ? nearestPixel(t.tx, t.ty)
                                                 : QPoint(toPixel(std::floor(t.tx)), toPixel(std::floor(t.ty)));
        const Aside aside{offset, state.clip};
        // What is left of the position is less than a pixel, and without `snapsToPixels` it stays a part of the look.
        t.tx = node.snapsToPixels ? 0 : t.tx - offset.x();
        t.ty = node.snapsToPixels ? 0 : t.ty - offset.y();
        state.clip = kBoundless;
        return aside;
    }

    /// Puts the steps from `first` on, made aside, where the node stands: as one copy of their picture once the look
    /// that they paint has come back (and `keep` allows), or else each by itself. Given the node, the picture may hold
    /// what lies behind it too.
    void placeAside(std::size_t first, const Aside& aside, bool keep, const Node* withBehind) {
        auto& steps = list_.steps;
        if (first == steps.size()) return;
        QRect box;
        Fingerprint print;
        for (std::size_t i = first; i < steps.size(); i += steps[i].length()) {
            box |= steps[i].box;
            print.add(steps[i].fingerprint);
        }
        const QRect shown = box.translated(aside.offset) & aside.clip;
        if (shown.isEmpty()) return steps.resize(first);
        // A look far larger than any frame would not be worth its memory.
        if (keep && static_cast<double>(box.width()) * box.height() <= kMostPixels) {
            print.add(static_cast<int>(quality_));
            if (withBehind && keepWithBehind(first, aside, shown, print, *withBehind)) return;
            const auto look = std::span(steps).subspan(first);
            const Bitmap* picture = cache_.picture(print.value(), box.size(), [&](QImage& image) {
                painter_.paint(image, box.topLeft(), box, look, {}, quality_);
            });
            if (picture) {
                steps.resize(first);
                const QPoint to = box.topLeft() + aside.offset;
                print = Fingerprint().add(picture->key, to.x(), to.y(), shown.x(), shown.y(), shown.width(),
                                          shown.height());
                steps.push_back({PaintStep::Copy{picture, to}, shown, 1, print.value()});
                return;
            }
        }
        for (std::size_t i = first; i < steps.size(); ++i) moveStep(steps[i], aside);
    }

    /// For a node that stands where it stood in the last frame, over the same: puts in the place of its steps from
    /// `first` on, made aside, one opaque copy of them and of what the steps before paint behind them, once the look
    /// has come back. The look is then copied instead of blended over what lies behind it, which would otherwise be
    /// painted again each time.
    bool keepWithBehind(std::size_t first, const Aside& aside, QRect shown, Fingerprint print, const Node& node) {
        auto& steps = list_.steps;
        QRect box = outToGrid(shown) & aside.clip;
        const auto last = lastStands_.find(&node);
        const bool stood = last != lastStands_.end() && last->second.offset == aside.offset;
        if (stood) {
            const QRect grown = (last->second.box | box) & aside.clip;
            if (areaOf(grown) <= kMostPictureGrowth * areaOf(box)) box = grown;
        }
        Fingerprint behind;
        for (std::size_t i = 0; i < first; i += steps[i].length()) {
            if (steps[i].box.intersects(box)) behind.add(steps[i].fingerprint);
        }
        behind.add(box.x(), box.y(), box.width(), box.height(), background_.rgb);
        list_.stands[&node] = {aside.offset, box, behind.value()};
        // What changes behind from frame to frame, as a room that scrolls beneath a window does, would not come back.
        if (!stood || last->second.behind != behind.value()) return false;

        print.add(behind.value(), aside.offset.x(), aside.offset.y());
        const Bitmap* picture = cache_.picture(print.value(), box.size(), [&](QImage& image) {
            std::vector<PaintStep> placed(steps.begin(), steps.end());
            for (std::size_t i = first; i < placed.size(); ++i) moveStep(placed[i], aside);
            painter_.paint(image, box.topLeft(), box, placed, background_, quality_);
        });
        if (!picture) return false;
        steps.resize(first);
        steps.push_back({PaintStep::Copy{picture, box.topLeft()}, box, 1, Fingerprint().add(picture->key).value()});
        return true;
    }

    static void moveStep(PaintStep& step, const Aside& aside) {
        const QPoint by = aside.offset;
        if (auto* copy = std::get_if<PaintStep::Copy>(&step.what)) copy->to += by;
        if (auto* warp = std::get_if<PaintStep::Warp>(&step.what))
            warp->transform = Transform::moving(toPoint(by)) * warp->transform;
        if (auto* vector = std::get_if<PaintStep::Vector>(&step.what))
            vector->transform = Transform::moving(toPoint(by)) * vector->transform;
        step.box = step.box.translated(by) & aside.clip;
        step.fingerprint =
            Fingerprint()
                .add(step.fingerprint, by.x(), by.y(), step.box.x(), step.box.y(), step.box.width(), step.box.height())
                .value();
    }

    static Point toPoint(QPoint pixel) { return {static_cast<double>(pixel.x()), static_cast<double>(pixel.y())}; }

    DisplayList& list_;
    BitmapCache& cache_;
    Quality quality_;
    bool still_;
    Color background_;
    const std::unordered_map<const Node*, DisplayList::Stand>& lastStands_;
    /// How many ancestors of the node being visited will be painted aside as one, to fade or glow.
    int groupingAncestors_ = 0;
    State state_;
    StepPainter painter_;
};

}  // namespace

void DisplayList::build(const Node& root, const Transform& toPixels, QRect frame, BitmapCache& cache, Quality quality,
                        bool still, Color background) {
    steps.clear();
    provisional = false;
    const auto lastStands = std::exchange(stands, {});
    Builder(*this, cache, quality, still, background, lastStands).visit(root, {toPixels, frame}, 1);
}

}  // namespace pomvale
