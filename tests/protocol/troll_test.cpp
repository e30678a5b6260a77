/*
 * Checks the troll room's name, its box and outfit messages and the rows that describe targets.
 * Each reader is given what its writer produced and then values it must turn down or read
 * leniently.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "protocol/rooms/troll.h"

namespace pomvale::protocol::troll {
namespace {

TEST(TrollMessages, TheRoomIsNamedForItsTroller) {
    EXPECT_EQ(roomIdFor("simpleann"), "troll_simpleann");
    EXPECT_EQ(kTrollerCalls("ann", "simpleann"), (Message{"trolled", {Text("ann"), Text("simpleann")}}));
    EXPECT_EQ(kGettingTroll.type, "gettingtroll");
}

TEST(TrollMessages, ABoxIsTwoWholeNumbersWithinReach) {
    EXPECT_EQ(readBox(kBox(1200, -40)), (BoxDrop{1200, -40}));
    EXPECT_EQ(readBox(kBox(-kMaxBoxCoordinate, kMaxBoxCoordinate)), (BoxDrop{-kMaxBoxCoordinate, kMaxBoxCoordinate}));
    // The limit itself is allowed, one step past it is not. The smallest Integer has no positive
    // counterpart, so a check by absolute value would overflow on it.
    for (const Message& bad :
         {kBox(kMaxBoxCoordinate + 1, 0), kBox(0, -kMaxBoxCoordinate - 1), kBox(std::numeric_limits<Integer>::min(), 0),
          Message{"box", {Number{1.5}, Integer{2}}}, Message{"box", {Integer{1}}}, kChat("1200")}) {
        EXPECT_FALSE(readBox(bad)) << bad.type;
    }
}

TEST(TrollMessages, AnOutfitIsAJsonObjectOfBoundedSize) {
    const nlohmann::json outfit{{"hat", "fez"}, {"glasses", ""}};
    EXPECT_EQ(readOutfitJson(outfitJson(outfit)), outfit);
    for (const std::string_view bad : {"", "[1]", "\"fez\"", "{hat:\"fez\"}", "{\"hat\":"}) {
        EXPECT_FALSE(readOutfitJson(bad)) << bad;
    }
    // The x's alone fill the allowance, so the braces and key push the text past it.
    EXPECT_FALSE(readOutfitJson("{\"hat\": \"" + std::string(kMaxOutfitJsonBytes, 'x') + "\"}"));
}

TEST(TrollMessages, TargetRowsReadBackAndOddOnesAreDropped) {
    const TrollTarget bob{"simplebob", "bob", true};
    EXPECT_EQ(readTarget(targetJson(bob)), bob);
    // Only a real true or false counts for online: 1, like a missing entry, reads as false.
    EXPECT_EQ(readTarget(R"({"uid": "simplebob", "names": "bob", "online": 1})"),
              (TrollTarget{"simplebob", "bob", false}));
    EXPECT_EQ(readTarget(R"({"uid": "simplebob", "names": "bob"})"), (TrollTarget{"simplebob", "bob", false}));
    for (const std::string_view bad : {"", "[]", R"({"uid": 5, "names": "bob"})", R"({"uid": "simplebob"})"}) {
        EXPECT_FALSE(readTarget(bad)) << bad;
    }
}

}  // namespace
}  // namespace pomvale::protocol::troll
