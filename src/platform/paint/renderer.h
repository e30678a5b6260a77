#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/stage.h"
#include "platform/paint/image.h"

class QRect;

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
    /// Given the parts of the view that are about to change, in pixels of its full size, returns an image over the
    /// pixels that they go into, of that size: a window's, which keep what was painted into them until the next frame.
    /// Kept from frame to frame, the image keeps the painters' state with it.
    using Opener = std::function<QImage&(const std::vector<QRect>& changing)>;

    Renderer();
    ~Renderer();

    /// Paints into a frame of the renderer's own, and gives the parts that have changed, in its pixels.
    std::vector<Rect> render(const Node& root, const RenderView& view);
    /// Paints into pixels that are lent for each frame, as a window's are: straight into them when the view is painted
    /// at its full size and they hold 32 bits a pixel, or else into a frame of its own that is then copied there,
    /// stretched below HIGH quality. Nothing is opened when nothing has changed.
    void renderInto(const Node& root, const RenderView& view, const Opener& open);
    /// The next frame is painted whole, as the pixels that it goes into no longer hold the last.
    void forget();

    /// The renderer's own last frame. Below HIGH quality it has fewer pixels than the view asks for, and is to be
    /// stretched. Empty while frames go straight into lent pixels.
    const QImage& frame() const;
    /// A copy of its own last frame at the view's full size.
    Image snapshot() const;
    /// Rendering again would sharpen the frame even if nothing moves.
    bool provisional() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace pomvale
