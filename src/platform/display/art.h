#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/geometry.h"

class QPainter;

namespace pomvale {

/// Something that never changes and is costly to paint: an SVG picture, a line of text, a photo. The renderer paints
/// it once for each scale and keeps the bitmap.
class Graphic {
public:
    /// A graphic that `tiles` is stretched to whole pixels, so that copies set side by side show no seam.
    Graphic(Rect bounds, bool tiles);
    virtual ~Graphic() = default;

    /// Unique for the life of the process.
    std::uint64_t id() const { return id_; }
    const Rect& bounds() const { return bounds_; }
    bool tiles() const { return tiles_; }
    virtual void paint(QPainter& painter) const = 0;

private:
    std::uint64_t id_;
    Rect bounds_;
    bool tiles_;
};

/// A cheap handle to a graphic, or to nothing. `"ui/coin"_art` is assets/art/ui/coin.svg.
class Art {
public:
    Art() = default;
    explicit Art(std::shared_ptr<const Graphic> graphic) : graphic_(std::move(graphic)) {}

    /// The built-in picture of that name. An unknown name is a fault, and gives nothing.
    static Art named(std::string_view name);
    /// The same for a name that may well be unknown, such as one made from an item id.
    static Art find(std::string_view name);

    explicit operator bool() const { return graphic_ != nullptr; }
    Rect bounds() const { return graphic_ ? graphic_->bounds() : Rect{}; }
    const std::shared_ptr<const Graphic>& graphic() const { return graphic_; }
    bool operator==(const Art&) const = default;

private:
    std::shared_ptr<const Graphic> graphic_;
};

inline Art operator""_art(const char* name, std::size_t length) {
    return Art::named({name, length});
}

}  // namespace pomvale
