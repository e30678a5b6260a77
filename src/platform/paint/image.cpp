/*
 * Keeps pixels as shared constant data, so that the art made from an image draws from the same
 * pixels without copying them. They come from PNG or JPEG bytes or from a node rendered off
 * screen, and leave as colors, encoded bytes, a file or art.
 */
#include "platform/paint/image.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "platform/paint/qt_types.h"
#include "platform/paint/renderer.h"

namespace pomvale {
namespace {

constexpr int kLongestSide = 2048;

class RasterGraphic final : public Graphic {
public:
    // The base is initialized first, so the size is read before the pointer is moved from.
    explicit RasterGraphic(std::shared_ptr<const QImage> pixels)
        : Graphic({0, 0, 1.0 * pixels->width(), 1.0 * pixels->height()}, true), pixels_(std::move(pixels)) {}

    void paint(QPainter& painter) const override {
        // Scaling first averages the pixels; the painter alone would skip some when it shrinks.
        const QSize size = painter.transform().mapRect(toQt(bounds())).size().toSize().expandedTo({1, 1});
        // Scaling to a size rounded to 0 would give a null image, hence at least 1 by 1. At a
        // quarter scale, 200 by 100 pixels become 50 by 25.
        painter.drawImage(toQt(bounds()), pixels_->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

private:
    std::shared_ptr<const QImage> pixels_;
};

}  // namespace

Image::Image(QImage pixels) : pixels_(std::make_shared<const QImage>(std::move(pixels))) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    const char* const format = bytes.starts_with("\x89PNG") ? "png" : bytes.starts_with("\xFF\xD8") ? "jpeg" : nullptr;
    if (!format) return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes.data(), static_cast<int>(bytes.size()));
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // Read from the header, so an image 2049 pixels wide is refused before its pixels are decoded.
    // An unreadable header gives an empty size.
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > kLongestSide || size.height() > kLongestSide) return std::nullopt;
    QImage pixels = reader.read();
    if (pixels.isNull()) return std::nullopt;
    return Image(std::move(pixels));
}

Image Image::capture(const Node& node, Rect area, double scale, Color background) {
    Renderer renderer;
    renderer.render(node, {.area = area, .scale = scale, .background = background, .still = true});
    return Image(renderer.frame());
}

int Image::width() const {
    return pixels_->width();
}

int Image::height() const {
    return pixels_->height();
}

Color Image::pixel(int x, int y) const {
    const QColor color = pixels_->pixelColor(x, y);
    return {RGBToHex(color.red(), color.green(), color.blue()), color.alphaF()};
}

bool Image::operator==(const Image& other) const {
    return *pixels_ == *other.pixels_;
}

std::string Image::jpeg(int quality) const {
    QImage opaque(pixels_->size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // JPEG has no alpha, so half-transparent black turns mid-gray over the white. The temporary
    // painter finishes before the save.
    QPainter(&opaque).drawImage(0, 0, *pixels_);
    QBuffer buffer;
    opaque.save(&buffer, "jpeg", quality);
    return buffer.data().toStdString();
}

bool Image::savePng(const std::string& path) const {
    return pixels_->save(QString::fromStdString(path), "png");
}

Art Image::art() const {
    return Art(std::make_shared<RasterGraphic>(pixels_));
}

}  // namespace pomvale
