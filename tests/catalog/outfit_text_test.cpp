#include <gtest/gtest.h>

#include "catalog/outfit.h"

namespace pomvale::catalog {
namespace {

TEST(OutfitText, FillsTheSlotsThatItNames) {
    const std::pair<const char*, Outfit> cases[] = {
        {"hat=hardhat&glasses=&mouth=zombiemouth", {.hat = "hardhat", .mouth = "zombiemouth"}},
        {"hat=a=b&", {.hat = "a"}},
        {"back=a&&tail=c&back=b", {.back = "b"}},
        {"hat=a&hat", {}},
        {"nothing", {}},
        {"", {}},
    };
    for (const auto& [text, outfit] : cases) EXPECT_EQ(decodeOutfit(text), outfit) << text;
}

}  // namespace
}  // namespace pomvale::catalog
