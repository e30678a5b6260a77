#pragma once

#include <QRect>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/display/node.h"
#include "platform/display/stage.h"
#include "platform/paint/bitmap_cache.h"

namespace pomvale {

/// One step of painting a frame, in the frame's pixels.
struct PaintStep {
    /// Copies a bitmap pixel for pixel.
    struct Copy {
        const Bitmap* bitmap;
        QPoint to;
    };
    /// Draws a bitmap turned or stretched.
    struct Warp {
        const Bitmap* bitmap;
        Transform transform;
    };
    struct Vector {
        std::shared_ptr<const Drawing::Mark> mark;
        Paint paint;
        Transform transform;
    };
    /// Paints the next `steps` steps aside, and then the result as one.
    struct Layer {
        std::size_t steps;
        std::optional<Glow> glow;
        int glowRadius;
    };

    std::variant<Copy, Warp, Vector, Layer> what;
    /// The step touches nothing outside this box.
    QRect box;
    double alpha;
    /// Equal for two steps that paint the same pixels.
    std::uint64_t fingerprint;

    /// This step and those that belong to it.
    std::size_t length() const {
        const auto* layer = std::get_if<Layer>(&what);
        return layer ? layer->steps + 1 : 1;
    }
};

/// A frame flattened into steps, back to front.
struct DisplayList {
    std::vector<PaintStep> steps;
    /// Something is drawn from a stand-in bitmap, and will be sharper in the next frame.
    bool provisional = false;
    /// Where a node that repeats its looks stood in the frame, and the box of its pictures that hold what lies behind
    /// it, with the fingerprint of what does. The box grows from frame to frame to hold every look, so that each can be
    /// compared with the one before it pixel for pixel.
    struct Stand {
        QPoint offset;
        QRect box;
        std::uint64_t behind;
    };
    std::unordered_map<const Node*, Stand> stands;

    /// With `still` there will be no next frame, so nothing is left provisional. `background` is what the frame shows
    /// where nothing is painted.
    void build(const Node& root, const Transform& toPixels, QRect frame, BitmapCache& cache, Quality quality,
               bool still, Color background);
};

}  // namespace pomvale
