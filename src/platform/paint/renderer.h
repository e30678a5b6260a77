#pragma once

#include <memory>
#include <vector>

#include "platform/display/stage.h"
#include "platform/paint/image.h"

namespace pomvale {

/// What to paint of a node, and how.
struct RenderView {
    /// In the node's own coordinates.
    Rect area = kStageRect;
    /// Pixels a unit.
    double scale = 2;
    Color background{0x000000};
    /// MEDIUM paints fewer pixels and does not smooth turned pictures; LOW paints fewer still and smooths no edge.
    Quality quality = Quality::HIGH;
    /// No frame will follow, so everything must be sharp at once.
    bool still = false;
};

/// Paints a display tree, frame after frame. It flattens the tree into a list of steps, compares that with the last
/// frame's, and repaints only where they differ, from cached bitmaps.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Gives the parts of the frame that have changed, in its pixels.
    std::vector<Rect> render(const Node& root, const RenderView& view);
    /// The last frame. Below HIGH quality it has fewer pixels than the view asks for, and is to be stretched.
    const QImage& frame() const;
    /// A copy of the last frame at the view's full size.
    Image snapshot() const;
    /// Rendering again would sharpen the frame even if nothing moves.
    bool provisional() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace pomvale
