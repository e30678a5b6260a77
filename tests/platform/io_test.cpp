/*
 * Checks the JSON reader and writer, the encoders for addresses and bytes, and the store that
 * keeps values in a file. Bad input must come back as null, an empty optional or a default, and
 * never as an exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/io/encoding.h"
#include "platform/io/json.h"
#include "platform/io/local_store.h"
#include "server/harness/temp_folder.h"

namespace pomvale {
namespace {

TEST(Json, BadTextGivesNull) {
    // The last sample nests 100,000 deep, which must end in null and not in an exhausted stack.
    for (const std::string& text : {std::string(), std::string("{"), std::string(R"({"a":1,})"),
                                    std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_TRUE(JSONParse(text).isNull()) << text.substr(0, 10);
    EXPECT_EQ(JSONParse_arr(std::vector<std::string>{"1", "null"})->size(), 2u);
    // One bad element refuses the whole list, while the text "null" above counts as a valid one.
    EXPECT_FALSE(JSONParse_arr(std::vector<std::string>{"1", "{"}));
}

TEST(Json, ReadsAnythingWithoutFailing) {
    const Json json = JSONParse(R"({"n":"12","list":[1,"a"],"huge":1e300})");
    EXPECT_EQ(json["n"].integer(), 12);
    EXPECT_EQ(json["list"].at(0).text(), "1");
    EXPECT_EQ(json["list"]["key"].at(3)["deeper"].text("none"), "none");
    // A number too large for an int is held at the largest int.
    EXPECT_EQ(json["huge"].integer(), std::numeric_limits<int>::max());
    EXPECT_TRUE(json["n"].elements().empty());
}

TEST(Json, WritesCompactText) {
    EXPECT_EQ(JSONEncode(Json::object({{"hat", "hardhat"}, {"n", 3.0}, {"x", 0.5}})),
              R"({"hat":"hardhat","n":3,"x":0.5})");
    EXPECT_TRUE(JSONParse(JSONEncode("not UTF-8: \xff")).isText());
}

TEST(Encoding, KeepsValuesInTheirPlace) {
    EXPECT_EQ(withQuery("/p?a=1", {{"b", "x&y=+ é"}, {"c", 2}}), "/p?a=1&b=x%26y%3D%2B%20%C3%A9&c=2");
    EXPECT_EQ(pathSegment("../a?b"), "..%2Fa%3Fb");
    // The percent signs are escaped too, so decoding once gives "%2E%2E" and not a step up the
    // path.
    EXPECT_EQ(pathSegment(".."), "%252E%252E");
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(base64Decode(base64Encode(std::string("a\0b", 3))), std::string("a\0b", 3));
    EXPECT_FALSE(base64Decode("!!"));
}

TEST(LocalStore, KeepsWhatWasFlushedAndSetsACorruptFileAside) {
    const server::test::TempFolder folder;
    LocalStore store(folder.path(), "cookie");
    store.set("music_muted", true);
    // A fresh store reads from the disk, where nothing stands before the flush.
    EXPECT_FALSE(LocalStore(folder.path(), "cookie").get("music_muted"));
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(LocalStore(folder.path(), "cookie").get("music_muted"));

    std::ofstream(folder.path() / "cookie.json") << "{oops";
    EXPECT_FALSE(LocalStore(folder.path(), "cookie").get("music_muted"));
    // The broken file is kept under a new name, and the store starts empty.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "cookie.json.corrupt"));
}

}  // namespace
}  // namespace pomvale
