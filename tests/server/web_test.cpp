/*
 * Sends HTTP requests to the server's web pages and checks status, type and body. Plain reads go
 * through get, and uploads through a logged-in client's post. Tests that need other options set
 * them and restart the server before the first request.
 */
#include <nlohmann/json.hpp>

#include "catalog/rarities.h"
#include "server/server_fixture.h"
#include "server/web/url_encoding.h"

namespace pomvale::server::test {
namespace {

using namespace std::string_literals;

class WebTest : public ServerTest {
protected:
    HttpResponse get(const std::string& target) { return fetch(server->url(), target); }

    /// The segments that a JPEG must have, around `data`.
    static std::string jpeg(const std::string& data) { return "\xFF\xD8\xFF\xC0\0\2\xFF\xDA\0\2"s + data + "\xFF\xD9"; }
};

TEST(UrlEncoding, ReadsFieldsLeniently) {
    // The first "t" wins over the second, and a name without "=" gets an empty value. Names are
    // decoded too, so %64 becomes "d". Broken escapes stay as written, and only the first "=" of a
    // field separates, which turns "%zz=%41" into "%zz=A".
    EXPECT_EQ(parseFields("t=a%26b+c%2B&flag&t=second&%64=%4&e=%zz=%41"),
              (Fields{{"t", "a&b c+"}, {"flag", ""}, {"d", "%4"}, {"e", "%zz=A"}}));
}

TEST_F(WebTest, ServesItsTextsAndNothingElse) {
    options.broadcast = "Races at eight;";
    restart();
    EXPECT_EQ(get("/cats.txt?ver=0.5").body, catalog::categoryFile());
    EXPECT_EQ(get("/broadcast.txt?alt=media&token=x").body, "Races at eight;");
    // Two of these try to climb out of the photo folder, one with plain slashes and one with an
    // encoded slash.
    for (const char* target :
         {"/", "/server.sqlite", "/og/photos/../../server.sqlite", "/og/photos/..%2F.jpg", "/v2.0/"}) {
        EXPECT_EQ(get(target).status, 404) << target;
    }
    // The address exists but takes uploads only, so a plain read gets 405 and not 404.
    EXPECT_EQ(get("/og/shareOutfit.php").status, 405);
}

TEST_F(WebTest, AnUploadIsStoredForTheLoggedInPlayerOnly) {
    Client ann = player("ann"), bob = player("bob");
    // The query names bob, but the login behind the request decides: ann's upload lands under her
    // own name, and bob's picture stays missing.
    const std::string claimingBob = "/og/shareOutfit.php?t=a&d=b&access_token=bob";
    EXPECT_EQ(fetch(server->url(), claimingBob, "bob", jpeg("x")).status, 401);
    EXPECT_EQ(ann.post(claimingBob, jpeg("poster")).body, "ok");
    EXPECT_EQ(ann.post("/og/shareInventory.php", jpeg("items")).body, "ok");

    EXPECT_EQ(ann.post(claimingBob, "<html>").status, 415);
    // The start and end marks of a JPEG are not enough; without the segments between them the
    // upload is refused.
    EXPECT_EQ(ann.post(claimingBob, "\xFF\xD8<html>\xFF\xD9").status, 415);
    EXPECT_EQ(ann.post(claimingBob, jpeg(std::string(2'000'000, 'x'))).status, 413);
    EXPECT_EQ(ann.post(claimingBob, jpeg(std::string(9'000'000, 'x'))).body, "That is too large for the server.");

    // Also shows that the refused uploads above have left the stored poster as it was.
    EXPECT_EQ(get("/og/photos/ann.jpg").body, jpeg("poster"));
    EXPECT_EQ(get("/og/photos/ann.jpg").contentType, "image/jpeg");
    EXPECT_EQ(get("/og/inventory/ann.jpg").body, jpeg("items"));
    EXPECT_EQ(get("/og/photos/bob.jpg").status, 404);

    player("ann");
    EXPECT_EQ(ann.post(claimingBob, jpeg("x")).status, 401) << "a token ends with its login";
}

TEST_F(WebTest, PostsAreAcknowledgedIfTheirSignatureHolds) {
    options.scoreSalt = "bc";
    restart();
    // The signature is taken over the value of "s" followed by the salt: "a" and "bc" give "abc".
    // With s=b the same signature no longer fits.
    const std::string signature = "&h=900150983cd24fb0d6963f7d28e17f72";  // MD5 of "abc"
    for (const std::string path : {"/postScore.php", "/achieveScore.php"}) {
        EXPECT_EQ(get(path + "?s=a" + signature).body, "ok");
        EXPECT_EQ(get(path + "?s=b" + signature).status, 403);
    }
    // These two addresses answer without a signature even though a salt is set.
    EXPECT_EQ(get("/og/postLevel.php?l=2").body, "ok");
    EXPECT_EQ(get("/earnAchievement.php?a=rich").body, "ok");
}

TEST_F(WebTest, ProfilesHaveANameAndAPictureInThePlayersColour) {
    player("simple_ann");
    // The id is "simple" plus the name, and this name itself begins with "simple", so only one
    // prefix may be cut off. %5F is an encoded underscore.
    EXPECT_EQ(nlohmann::json::parse(get("/v2.0/simplesimple%5Fann?fields=name&access_token=null").body)["name"],
              "simple_ann");

    const HttpResponse red = get("/profiles/simplesimple_ann.png");
    EXPECT_TRUE(red.body.starts_with("\x89PNG"));
    EXPECT_EQ(get("/v2.0/simplesimple_ann/picture").body, red.body);
    op.set("simple_ann", "skin", "blue");
    // The new colour shows in the very next answer, so an old picture must not be served again.
    EXPECT_NE(get("/profiles/simplesimple_ann.png").body, red.body);
    EXPECT_EQ(get("/profiles/simplenobody.png").status, 404);
}

TEST_F(WebTest, MarketScreensServeOnlyTheNumberedPicturesTheServerMakes) {
    const HttpResponse first = get("/rooms/getScreen.php?id=1");
    EXPECT_EQ(first.status, 200);
    EXPECT_TRUE(first.body.starts_with("\x89PNG"));
    EXPECT_NE(get("/rooms/getScreen.php?id=2").body, first.body);
    // The id must be a plain number from start to end: "1x" and "1.0" do not count as 1.
    for (const std::string query : {"", "?id=", "?id=0", "?id=-1", "?id=1x", "?id=1.0", "?id=99", "?id=../x", "?x=1"}) {
        EXPECT_EQ(get("/rooms/getScreen.php" + query).status, 404) << query;
    }
}

}  // namespace
}  // namespace pomvale::server::test
