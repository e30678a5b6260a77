#include "server/web/screen_picture.h"

#include <png.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace pomvale::server {
namespace {

constexpr int kWidth = 200, kHeight = 120;

using Colour = std::array<std::uint8_t, 3>;
constexpr Colour kHill{0x3E, 0x8E, 0x41}, kSun{0xFF, 0xD1, 0x4A};
constexpr std::array<Colour, kScreenPictureCount> kSkies{{
    {0x7E, 0xC8, 0xF0},
    {0xF2, 0x9E, 0x6B},
    {0x9B, 0x8C, 0xE0},
    {0x5C, 0xC6, 0xB0},
}};

}  // namespace

std::string screenPicturePng(int id) {
    if (id < 1 || id > kScreenPictureCount) throw std::out_of_range("no such screen picture");
    std::vector<Colour> pixels(kWidth * kHeight, kSkies[static_cast<std::size_t>(id - 1)]);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Colour& pixel = pixels[static_cast<std::size_t>(y * kWidth + x)];
            for (int sun = 0; sun < id; ++sun) {
                const float cx = 30.f + 40.f * static_cast<float>(sun), cy = 28.f;
                if (std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) < 14.f) pixel = kSun;
            }
            const float ground = 88.f + 10.f * std::sin(static_cast<float>(x) / 23.f + static_cast<float>(id));
            if (static_cast<float>(y) > ground) pixel = kHill;
        }
    }
    png_image image{.version = PNG_IMAGE_VERSION, .width = kWidth, .height = kHeight, .format = PNG_FORMAT_RGB};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error("could not encode a screen picture");
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace pomvale::server
