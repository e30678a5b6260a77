#pragma once

#include "platform/display/art.h"
#include "platform/display/drawing.h"

namespace pomvale {

/// What a node paints on, in its own coordinates. One node can paint any number of things, which is the cheap way to
/// show crowds such as props and sparks. What lies outside the view costs next to nothing.
class Canvas {
public:
    virtual void draw(const Art& art, const Transform& place = {}, double alpha = 1,
                      const ColorMatrix* colors = nullptr) = 0;
    virtual void draw(const Drawing& drawing, const Transform& place = {}, double alpha = 1) = 0;

protected:
    ~Canvas() = default;
};

}  // namespace pomvale
