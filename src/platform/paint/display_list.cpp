#include "platform/paint/display_list.h"

#include <span>
#include <utility>

#include "platform/core/fingerprint.h"
#include "platform/core/numbers.h"
#include "platform/paint/step_painter.h"

namespace pomvale {
namespace {

constexpr double kFaintest = 1.0 / 255;
constexpr double kSmallestScale = 1e-3;
/// No picture is meant to be this large, and its bitmap would eat the memory.
constexpr double kMostPixels = 64e6;
constexpr int kWidestGlow = 100;
/// Far beyond any frame, and far within an int.
constexpr double kFarAway = 1e6;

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
    Builder(DisplayList& list, BitmapCache& cache, Quality quality, bool still)
        : list_(list), cache_(cache), quality_(quality), still_(still) {}

    /// What a node inherits from its ancestors.
    struct State {
        Transform transform;
        QRect clip;
        const ColorMatrix* colors = nullptr;
    };

    /// `state` already holds the node's own transform.
    void visit(const Node& node, State state, double alpha) {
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
        state_ = state;
        node.paint(*this);
        for (const Node* child : node.children()) {
            if (!child->visible || !(child->alpha >= kFaintest)) continue;
            visit(*child, {state.transform * child->transform(), state.clip, state.colors}, child->alpha);
        }
        if (alpha < 1 || node.glow) group(first, std::min(alpha, 1.0), node.glow, glowRadius, outerClip);
        // A stand-in bitmap would live on in the picture.
        if (node.repeatsLooks && !list_.provisional) keepAsPicture(first);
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

    /// Turns the steps from `first` on into one copy of their picture, once the look that they paint has come back.
    void keepAsPicture(std::size_t first) {
        auto& steps = list_.steps;
        if (first == steps.size()) return;
        QRect box;
        Fingerprint print;
        for (std::size_t i = first; i < steps.size(); i += steps[i].length()) {
            box |= steps[i].box;
            print.add(steps[i].fingerprint);
        }
        print.add(static_cast<int>(quality_));
        const auto look = std::span(steps).subspan(first);
        const Bitmap* picture = cache_.picture(print.value(), box.size(), [&](QImage& image) {
            painter_.paint(image, box.topLeft(), box, look, {}, quality_);
        });
        if (!picture) return;
        steps.resize(first);
        steps.push_back({PaintStep::Copy{picture, box.topLeft()}, box, 1, Fingerprint().add(picture->key).value()});
    }

    DisplayList& list_;
    BitmapCache& cache_;
    Quality quality_;
    bool still_;
    State state_;
    StepPainter painter_;
};

}  // namespace

void DisplayList::build(const Node& root, const Transform& toPixels, QRect frame, BitmapCache& cache, Quality quality,
                        bool still) {
    steps.clear();
    provisional = false;
    Builder(*this, cache, quality, still).visit(root, {toPixels, frame}, 1);
}

}  // namespace pomvale
