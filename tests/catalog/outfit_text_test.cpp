/*
 * Converts outfits to and from three text forms: `key=value` pairs, JSON and the info form with
 * bare keys. Round trips use one outfit with three slots filled and three empty.
 */
#include "catalog/outfit_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace pomvale::catalog {
namespace {

const Outfit kWorn{.hat = "fez", .glasses = "rogerthat", .back = "wings"};

TEST(OutfitText, FillsTheSlotsThatItNames) {
    // Unknown keys and empty pieces are skipped, a later value replaces an earlier one, and text
    // after a second equals sign is dropped. In `hat=a&hat` the bare key clears the hat set before
    // it.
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

TEST(OutfitText, EachFormReadsBackWhatItWrote) {
    EXPECT_EQ(encodeOutfit(kWorn), "hat=fez&glasses=rogerthat&mouth=&shoes=&hands=&back=wings");
    EXPECT_EQ(decodeOutfit(encodeOutfit(kWorn)), kWorn);
    // The JSON library sorts an object's keys by default, hence the alphabetical order here and
    // slot order in the other forms.
    EXPECT_EQ(jsonOf(kWorn).dump(),
              R"({"back":"wings","glasses":"rogerthat","hands":"","hat":"fez","mouth":"","shoes":""})");
    EXPECT_EQ(outfitOfJson(jsonOf(kWorn)), kWorn);
    // A slot whose value is not a string stays empty and does not spoil the rest.
    EXPECT_EQ(outfitOfJson(nlohmann::json::parse(R"({"hat": 5, "back": "wings"})")), Outfit{.back = "wings"});
    EXPECT_EQ(encodeInfoOutfit(kWorn), R"({hat:"fez",glasses:"rogerthat",mouth:"",shoes:"",hands:"",back:"wings"})");
    EXPECT_EQ(decodeInfoOutfit(encodeInfoOutfit(kWorn)), kWorn);
}

TEST(OutfitText, TheInfoFormQuotesOnlyItsKeys) {
    EXPECT_EQ(decodeInfoOutfit(R"({glasses:"rogerthat", hat :"fez", "back":"wings", shoes:""})"), kWorn);
    // Text that is no complete object gives no outfit at all, which differs from an empty outfit;
    // so does deep nesting.
    EXPECT_EQ(decodeInfoOutfit("{hat:fez"), std::nullopt);
    EXPECT_EQ(decodeInfoOutfit(R"("hat")"), std::nullopt);
    EXPECT_EQ(decodeInfoOutfit(std::string(100, '[') + std::string(100, ']')), std::nullopt);
}

}  // namespace
}  // namespace pomvale::catalog
