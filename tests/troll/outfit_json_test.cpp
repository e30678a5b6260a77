#include "troll/outfit_json.h"

#include <gmock/gmock.h>

namespace pomvale::troll {
namespace {

TEST(OutfitJson, TravelsBothWaysAndAnythingElseIsThePlainLook) {
    const catalog::Outfit worn{.hat = "fez", .back = "wings"};
    EXPECT_EQ(outfitFromJsonText(outfitJsonOf(worn)), worn);
    for (const char* odd : {"", "not json", "[1,2]", "\"fez\"", R"({"hat": 5})", "{\"hat\": \"fez\""}) {
        EXPECT_EQ(outfitFromJsonText(odd), catalog::Outfit{}) << odd;
    }
    EXPECT_EQ(outfitFromJsonText(R"({"hat": "fez", "cape": "red"})").hat, "fez") << "unknown slots are skipped";
}

}  // namespace
}  // namespace pomvale::troll
