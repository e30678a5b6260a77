#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/art.h"
#include "platform/display/color.h"

class QImage;

namespace pomvale {

class Node;

/// A grid of pixels that never changes: a capture, or a picture from the web.
class Image {
public:
    explicit Image(QImage pixels);

    /// Reads a PNG or JPEG from anybody. Nothing when it is broken or oversized.
    static std::optional<Image> decode(std::string_view bytes);
    /// Paints the part `area` of a node's own coordinates, at `scale` pixels a unit.
    static Image capture(const Node& node, Rect area, double scale = 1, Color background = {});

    int width() const;
    int height() const;
    Color pixel(int x, int y) const;
    bool operator==(const Image& other) const;

    /// What is transparent comes out white.
    std::string jpeg(int quality) const;
    bool savePng(const std::string& path) const;
    /// For a `Picture`: one unit a pixel, anchored at the top left corner.
    Art art() const;

private:
    std::shared_ptr<const QImage> pixels_;
};

}  // namespace pomvale
