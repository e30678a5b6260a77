#include "protocol/web/levels.h"

#include <nlohmann/json.hpp>

#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using testing::StartsWith;

const std::string kLevel = "beakdddkblbiakmchkd";

class LevelService : public ServerTest {
protected:
    HttpResponse anonymous(const std::string& target) { return fetch(server->url(), "/levels/" + target); }
    HttpResponse save(const std::string& slot, const std::string& level) {
        return ann.post("/levels/save.php", "fbname=bob&slot=" + slot + "&leveldata=" + level);
    }
    std::string publish(const std::string& name, const std::string& level = kLevel,
                        const std::string& replay = "0123456789") {
        return ann.post("/levels/publish.php", "leveldata=" + level + "&replaydata=" + replay + "&levelname=" + name)
            .body;
    }
    nlohmann::json browse(const std::string& query) {
        return nlohmann::json::parse(anonymous("browse.php?" + query).body);
    }
    std::vector<int> ids(const std::string& query) {
        const nlohmann::json page = browse(query);
        std::vector<int> found;
        for (const auto& level : page["list"]) found.push_back(level["id"]);
        return found;
    }

    Client ann = player("ann"), bob = player("bob");
};

TEST_F(LevelService, SavesAreTheCallersOwnAndMoveUpWhenListed) {
    EXPECT_EQ(ann.get("/levels/getSaves.php").body, "");
    const std::string answer = save("2", "first").body;
    ASSERT_THAT(answer, StartsWith("ok:"));
    EXPECT_EQ(ann.get("/levels/getSaves.php").body, "1:" + answer.substr(3));

    // The game shows that save first, and the third slot as free.
    save("2", "second");
    EXPECT_EQ(ann.get("/levels/save_loadshit.php?ids=1").body, "first");
    save("0", "third");
    EXPECT_EQ(ann.get("/levels/save_loadshit.php?ids=1").body, "third");
    EXPECT_EQ(ann.get("/levels/save_loadshit.php?ids=2").body, "second");

    EXPECT_EQ(bob.get("/levels/getSaves.php").body, "");
    EXPECT_EQ(bob.get("/levels/save_loadshit.php?ids=1").status, 404);
    EXPECT_EQ(anonymous("getSaves.php?access_token=ann").status, 401);
}

TEST_F(LevelService, ARefusedSaveLeavesTheStoredOne) {
    save("0", "kept");
    for (const char* slot : {"3", "-1", "", "0x"}) EXPECT_EQ(save(slot, "lost").body, "There is no such slot.");
    EXPECT_EQ(save("0", std::string(protocol::levels::kLongestLevel + 1, 'a')).body, "That level is too large.");
    EXPECT_EQ(ann.get("/levels/save_loadshit.php?ids=1").body, "kept");
}

TEST_F(LevelService, PublishesOnlyWhatCanBePlayed) {
    EXPECT_THAT(publish("%C3%A4%C3%A4"), HasSubstr("3 characters"));
    EXPECT_THAT(publish(std::string(61, 'x')), HasSubstr("too long"));
    EXPECT_THAT(publish("abc", "cakbdkb"), HasSubstr("too empty"));
    EXPECT_THAT(publish("abc", std::string(600'000, 'a')), HasSubstr("too large"));
    EXPECT_THAT(publish("abc", kLevel, "012345678"), HasSubstr("replay"));
    EXPECT_THAT(fetch(server->url(), "/levels/publish.php", "", "levelname=abc").body, HasSubstr("Log in"));

    EXPECT_EQ(publish("%22%3C%FF%3E"), "ok");
    const nlohmann::json level = browse("id=1")["list"].at(0);
    EXPECT_EQ(level["name"], "\"<\uFFFD>");
    EXPECT_EQ(level["creator"], "simpleann");
    EXPECT_EQ(anonymous("data/publish_1.txt").body, kLevel);
    for (const char* id : {"2", "", "1%20OR%201", "..%2F1"}) {
        EXPECT_EQ(anonymous("data/publish_" + std::string(id) + ".txt").status, 404) << id;
        EXPECT_THAT(ids("id=" + std::string(id)), IsEmpty()) << id;
    }
}

TEST_F(LevelService, BrowsesByPageAndByALiteralPartOfTheName) {
    for (int i = 0; i < 9; ++i) publish("Plain");
    publish("100%25+%C3%84pfel");
    EXPECT_EQ(browse("q=&sort=date&page=0&asc=1")["pages"], 2);
    EXPECT_THAT(ids("q=&sort=date&page=0&asc=1"), ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2));
    EXPECT_THAT(ids("q=&sort=date&page=1&asc=0"), ElementsAre(10));
    EXPECT_THAT(ids("sort=id;DROP&page=1&asc=1"), ElementsAre(1));
    EXPECT_THAT(ids("page=9223372036854775807"), IsEmpty());
    EXPECT_THAT(ids("q=%C3%A4PFEL"), ElementsAre(10));
    EXPECT_THAT(ids("q=%25"), ElementsAre(10));
    EXPECT_THAT(ids("q=Pl_in"), IsEmpty());
    // Pieces of three letters or more are looked up in an index of their own.
    EXPECT_EQ(browse("q=LAIN")["pages"], 1);
    EXPECT_THAT(ids("q=lain&sort=date&asc=1"), ElementsAre(9, 8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_THAT(ids("q=0%25+%C3%A4"), ElementsAre(10));
    EXPECT_THAT(ids("q=%22%20OR%20%22"), IsEmpty());
}

TEST_F(LevelService, VotesAndRunsDecideTheOrder) {
    for (const char* name : {"one", "two", "three"}) publish(name);
    for (const char* vote : {"1&id=1", "1&id=1", "1&id=2", "0&id=2"})
        bob.get("/levels/vote.php?vote=" + std::string(vote));
    ann.get("/levels/vote.php?vote=1&id=1");
    for (const char* run : {"1&id=1", "0&id=1", "1&id=2", "0&id=3"}) {
        bob.get("/levels/play.php?won=" + std::string(run));
        server->advance(1min);  // one run of a level counts a minute
    }
    EXPECT_EQ(anonymous("vote.php?vote=0&id=1").status, 401);
    EXPECT_EQ(anonymous("play.php?won=0&id=1").status, 401);
    EXPECT_EQ(bob.get("/levels/vote.php?vote=1&id=4").status, 404);

    const auto counts = [&](const std::string& id) {
        const nlohmann::json level = browse("id=" + id)["list"].at(0);
        return std::vector<int>{level["likes"], level["dislikes"], level["wins"], level["fails"]};
    };
    EXPECT_THAT(counts("1"), ElementsAre(2, 0, 1, 1));
    EXPECT_THAT(counts("2"), ElementsAre(0, 1, 1, 0));
    EXPECT_THAT(ids("sort=rating&asc=1"), ElementsAre(1, 3, 2));
    EXPECT_THAT(ids("sort=rating&asc=0"), ElementsAre(2, 3, 1));
    EXPECT_THAT(ids("sort=failrate&asc=1"), ElementsAre(2, 1, 3));
    EXPECT_THAT(ids("sort=failrate&asc=0"), ElementsAre(3, 1, 2));
}

}  // namespace
}  // namespace pomvale::server::test
