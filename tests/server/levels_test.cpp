/*
 * Drives the level pages of a running server over HTTP, as the logged-in players ann and bob and
 * as a visitor without a login, and compares the answers. Published levels are numbered from 1 in
 * the order they are accepted, so the expected ids depend on the order of the publish calls. A
 * played run is simulated here from a ticket and seed drawn over bob's room connection, and only
 * then posted.
 */
#include "protocol/web/levels.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "protocol/rooms/core.h"
#include "rules/sim/solo/abilities.h"
#include "rules/sim/solo/level_layout.h"
#include "rules/sim/solo/proof.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using testing::StartsWith;

const std::string kLevel = "beakdddkblbiakmchkd";
/// The runner breaks a pane and wins without a jump.
const std::string kPaneAndSaw = "feakdhdkclfiakbdkd";
/// The runner falls on the way unless it jumps.
const std::string kDeadly = "feakdhdkblbaaakbdkb";

class LevelService : public ServerTest {
protected:
    HttpResponse anonymous(const std::string& target) { return fetch(server->url(), "/levels/" + target); }
    // The form names bob although ann sends it, so what ann reads back shows that the login
    // decides the owner, not the fbname field.
    HttpResponse save(const std::string& slot, const std::string& level) {
        return ann.post("/levels/save.php", "fbname=bob&slot=" + slot + "&leveldata=" + level);
    }
    // Arguments go into the form as they are, so a caller percent-encodes the name itself.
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

    /// Bob's proven run of level `id`, whose text is `level`, which the game says he won. The server's clock moves on
    /// as long as the run lasted.
    HttpResponse provenRun(int id, const std::string& level) {
        bob.send(bobsHome, protocol::core::kGetRunTicket());
        protocol::Integer ticket = 0;
        std::uint64_t seed = 0;
        protocol::core::kRunTicket.match(bob.take(bobsHome).at(0),
                                         [&](protocol::Integer drawn, const std::string& text) {
                                             ticket = drawn;
                                             seed = std::stoull(text);
                                         });
        // Never jumping, until the level is won or the runner falls.
        sim::Proof proof{.start = {.startArmed = false}};
        sim::Run run({.level = true, .abilities = sim::levelAbilitiesOf({})}, Random(seed), sim::Millis{0});
        sim::buildLevel(run, level);
        sim::Millis now{0};
        bool ended = false;
        const auto take = [&](sim::Act act) {
            // The step is recorded first and that same record is performed, so the proof cannot
            // differ from the run simulated here.
            proof.steps.push_back({.at = now, .act = act});
            sim::perform(run, proof.steps.back());
            for (const sim::Event& event : std::exchange(run.events, {})) {
                ended |= std::holds_alternative<sim::event::LevelWon>(event) ||
                         std::holds_alternative<sim::event::ResultsDue>(event);
            }
        };
        take(sim::Act::Stand);
        now += 3000ms;
        take(sim::Act::Go);
        // The bound stops a run that neither wins nor falls: 2000 frames of 33 ms after the 3000
        // ms start end at 69 s, and the check below then fails.
        for (int frame = 0; frame < 2000 && !ended; ++frame) {
            now += 33ms;
            take(sim::Act::Frame);
        }
        EXPECT_TRUE(ended);
        server->advance(now);
        // won=1 is sent for a lost run too. The votes test passes kDeadly through here and expects
        // a fail, so the proof decides and not this flag.
        return bob.post(fmt::format("/levels/play.php?won=1&id={}", id),
                        fmt::format("ticket={}&proof={}", ticket, proof.text()));
    }

    Client ann = player("ann"), bob = player("bob");
    // Must stay below bob, who opens the room and so has to be constructed first.
    Channel bobsHome = bob.joinCoreRoom();
};

TEST_F(LevelService, SavesAreTheCallersOwnAndMoveUpWhenListed) {
    EXPECT_EQ(ann.get("/levels/getSaves.php").body, "");
    const std::string answer = save("2", "first").body;
    ASSERT_THAT(answer, StartsWith("ok:"));
    EXPECT_EQ(ann.get("/levels/getSaves.php").body, "1:" + answer.substr(3));

    // The game shows that save first, and the third slot as free.
    save("2", "second");
    EXPECT_EQ(ann.get("/levels/save_loadshit.php?ids=1").body, "first");
    // Once listed, the first save counts as slot 0, which is why the second write to slot 2 did
    // not replace it. Slots count from 0 and ids from 1, so this overwrites what ids=1 returned.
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
    // Two letters in four bytes: the minimum of three counts characters, not bytes.
    EXPECT_THAT(publish("%C3%A4%C3%A4"), HasSubstr("3 characters"));
    EXPECT_THAT(publish(std::string(61, 'x')), HasSubstr("too long"));
    EXPECT_THAT(publish("abc", "cakbdkb"), HasSubstr("too empty"));
    EXPECT_THAT(publish("abc", std::string(600'000, 'a')), HasSubstr("too large"));
    EXPECT_THAT(publish("abc", kLevel, "012345678"), HasSubstr("replay"));
    EXPECT_THAT(fetch(server->url(), "/levels/publish.php", "", "levelname=abc").body, HasSubstr("Log in"));

    // Decodes to a quote, a less-than sign, the byte FF and a greater-than sign. FF cannot occur
    // in UTF-8 and comes back as U+FFFD. The refusals above used up no id, so this is level 1.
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
    // Nine levels fill a page, so the tenth makes a second one. asc=1 puts the newest first: page
    // 0 holds 10 to 2 and page 1 holds 1.
    for (int i = 0; i < 9; ++i) publish("Plain");
    publish("100%25+%C3%84pfel");
    EXPECT_EQ(browse("q=&sort=date&page=0&asc=1")["pages"], 2);
    EXPECT_THAT(ids("q=&sort=date&page=0&asc=1"), ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2));
    EXPECT_THAT(ids("q=&sort=date&page=1&asc=0"), ElementsAre(10));
    EXPECT_THAT(ids("sort=id;DROP&page=1&asc=1"), ElementsAre(1));
    // Multiplying this page by the nine levels of a page would overflow 64 bits; the answer must
    // still be an empty list.
    EXPECT_THAT(ids("page=9223372036854775807"), IsEmpty());
    EXPECT_THAT(ids("q=%C3%A4PFEL"), ElementsAre(10));
    // A percent sign or underscore matches only itself, not every name as in an SQL LIKE pattern.
    EXPECT_THAT(ids("q=%25"), ElementsAre(10));
    EXPECT_THAT(ids("q=Pl_in"), IsEmpty());
    // Pieces of three letters or more are looked up in an index of their own.
    EXPECT_EQ(browse("q=LAIN")["pages"], 1);
    EXPECT_THAT(ids("q=lain&sort=date&asc=1"), ElementsAre(9, 8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_THAT(ids("q=0%25+%C3%A4"), ElementsAre(10));
    EXPECT_THAT(ids("q=%22%20OR%20%22"), IsEmpty());
}

TEST_F(LevelService, VotesAndRunsDecideTheOrder) {
    publish("one", kPaneAndSaw);
    publish("two", kPaneAndSaw);
    publish("three", kDeadly);
    // A repeated vote counts once and a later vote replaces the earlier: level 1 gets one like
    // from bob and one from ann, level 2 only the dislike.
    for (const char* vote : {"1&id=1", "1&id=1", "1&id=2", "0&id=2"})
        bob.get("/levels/vote.php?vote=" + std::string(vote));
    ann.get("/levels/vote.php?vote=1&id=1");
    EXPECT_EQ(provenRun(1, kPaneAndSaw).status, 200);
    EXPECT_EQ(provenRun(3, kDeadly).status, 200);
    EXPECT_EQ(anonymous("vote.php?vote=0&id=1").status, 401);
    EXPECT_EQ(anonymous("play.php?won=0&id=1").status, 401);
    EXPECT_EQ(bob.get("/levels/vote.php?vote=1&id=4").status, 404);

    const auto counts = [&](const std::string& id) {
        const nlohmann::json level = browse("id=" + id)["list"].at(0);
        return std::vector<int>{level["likes"], level["dislikes"], level["wins"], level["fails"]};
    };
    EXPECT_THAT(counts("1"), ElementsAre(2, 0, 1, 0));
    EXPECT_THAT(counts("2"), ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(ids("sort=rating&asc=1"), ElementsAre(1, 3, 2));
    EXPECT_THAT(ids("sort=rating&asc=0"), ElementsAre(2, 3, 1));
    // Level 2 was never run, level 1 was won once and level 3 lost once, so 2 stands at the end
    // furthest from 3.
    EXPECT_THAT(ids("sort=failrate&asc=1"), ElementsAre(2, 1, 3));
    EXPECT_THAT(ids("sort=failrate&asc=0"), ElementsAre(3, 1, 2));
}

}  // namespace
}  // namespace pomvale::server::test
