/*
 * Covers what players see of each other: the top ten, the friends page, player info, friend
 * requests, lobby cards and posted snapshots. Other players are mostly bare records on the
 * backend; a second seat joins where two clients have to talk. A test clicks, lets frames pass so
 * that the answer can arrive, and then reads the window by its dotted path. Several tests stop the
 * backend halfway to check that a failed request raises a message or gives the controls back.
 */
#include "play/meeting_place.h"
#include "shell/social/friends_page.h"
#include "shell/social/player_info.h"

namespace pomvale::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Social : public MeetingPlace {
protected:
    // Writes a record without a seat, so the player can be ranked but is not online. The name
    // matters: a record without one is left off the friends page.
    void addPlayer(const std::string& name, int highscore, int combo = 0) {
        backend.set(name, "fbname", name);
        backend.set(name, "highscore", highscore);
        backend.set(name, "combo_highscore", combo);
    }

    void openTop10(Seat& seat) {
        seat.click("top10_btn");
        seat.frames(12);
    }

    // The keys are the player names with "simple" in front. They must be in place before the
    // click, because the page is filled from them.
    void openFriends(Seat& seat, std::vector<std::string> keys) {
        seat.root().core.friend_backs = std::move(keys);
        seat.click("friends_btn");
        seat.frames(12);
    }

    HttpResponse fetch(Seat& seat, const std::string& address) {
        HttpResponse answer;
        seat.root().client.http.fetch(seat.root(), {.url = address}, [&](const HttpResponse& got) { answer = got; });
        // The callback writes to the local answer, so it has to run before this function returns.
        // Settling here also means that the caller gets the finished response.
        backend.settle();
        return answer;
    }
};

TEST_F(Social, TheTopTenRanksEachTabAndDropsASupersededAnswer) {
    addPlayer("bob", 900, 2);
    addPlayer("cat", 300, 7);
    Seat& ann = join("ann");
    openTop10(ann);
    EXPECT_EQ(ann.text("top10_window.e0.name_txt"), "bob");
    EXPECT_EQ(ann.text("top10_window.e1.score_txt"), "300");
    EXPECT_EQ(ann.get("top10_window.e0.bg").currentFrame(), 2);
    EXPECT_FALSE(ann.shows("top10_window.e3"));

    // Both reads are under way at once, and the first would fill more rows than the second.
    ann.get("top10_window.score_btn").handle(Gesture::Press);
    ann.get("top10_window.active_btn").handle(Gesture::Press);
    // The old rows go at once, before either answer is in.
    EXPECT_FALSE(ann.shows("top10_window.e0"));
    ann.frames(1);
    // Only ann has joined; bob and cat are just records. The score tab would fill more rows, so a
    // missing second row shows that its answer was dropped.
    EXPECT_EQ(ann.text("top10_window.e0.name_txt"), "ann");
    EXPECT_FALSE(ann.shows("top10_window.e1"));

    // This tab ranks by combo_highscore, so cat with 7 passes bob with 2 although bob leads by
    // highscore.
    ann.click("top10_window.boxjumps_btn");
    ann.frames(1);
    EXPECT_EQ(ann.text("top10_window.e0.name_txt"), "cat");
    EXPECT_EQ(ann.text("top10_window.e0.score_txt"), "7");
    EXPECT_EQ(ann.get("top10_window.bg").currentFrame(), 2);

    // With the server gone a tab change must end in a message, and the window must still close.
    backend.stop();
    ann.frames(2);
    ann.click("top10_window.score_btn");
    ann.frames(2);
    EXPECT_NE(ann.takeAlert(), "");
    ann.click("top10_window.close_btn");
    EXPECT_FALSE(ann.find("top10_window"));
}

TEST_F(Social, OnlyAnAdminRemovesAScoreAndARefusalBlocksNothing) {
    addPlayer("cheat", 99999);
    addPlayer("bob", 900);
    Seat& ann = join("ann");
    // This flag is set on the client alone. It brings up the delete button but gives no right on
    // the server, which goes by mp_permissions.
    ann.root().social.is_admin = true;
    openTop10(ann);
    const auto deleteFirst = [&] {
        // The pointer goes onto the row before its delete button is clicked. The wait afterwards
        // covers the answer and the list's update.
        ann.hover(ann.centreOf("top10_window.e0"));
        ann.click("top10_window.e0.delete_btn");
        backend.play(3100ms);
    };
    deleteFirst();
    EXPECT_NE(ann.takeAlert(), "");
    EXPECT_EQ(ann.text("top10_window.e0.name_txt"), "cheat");

    // The same click now succeeds, which also shows that the earlier refusal did not leave the row
    // or its button locked.
    backend.set("ann", "mp_permissions", 1);
    deleteFirst();
    EXPECT_EQ(ann.text("top10_window.e0.name_txt"), "bob");

    // Removing the score also shuts the account out: its login does not reach the menu.
    Seat& cheat = start();
    cheat.logIn("cheat");
    EXPECT_NE(cheat.root().frame(), shell::Frame::kMenu);
}

TEST_F(Social, FriendsLineUpByHighscoreWithoutTheNameless) {
    addPlayer("bob", 300);
    addPlayer("cat", 900);
    backend.set("cat", "level", 7);
    backend.set("cat", "prestige", 2);
    // An unreadable outfit and an unknown skin must not cost bob his place on the page.
    backend.set("bob", "outfit", "not an outfit");
    backend.set("bob", "skin", "unknown");
    // The highest score of all, so this record would come first if a missing name did not exclude
    // it.
    backend.set("nameless", "highscore", 5000);
    Seat& ann = join("ann");
    openFriends(ann, {"simplebob", "simplegone", "simplenameless", "simplecat"});
    // The text counts the four keys given, while the strip holds only the two friends who have a
    // named record: simplegone has no record and simplenameless no name.
    EXPECT_EQ(ann.text("friends_stat_txt"), "4 of your friends play Pomvale");
    EXPECT_EQ(ann.get("pstrip").children().size(), 2u);
    EXPECT_EQ(ann.text("rank_txt"), "1st");
    // The level comes first and the prestige follows in brackets.
    EXPECT_EQ(ann.text("friendinfo_disp.stats_disp.level_txt"), "Level 7 (2)");
    EXPECT_EQ(ann.get("friendinfo_disp.stats_disp.level_disp").currentFrame(), 34);
    EXPECT_EQ(ann.get("friendinfo_disp.stats_disp.profile_pic").currentFrame(), 2);

    // There are only two friends, so the second click must stay on bob; wrapping round would show
    // cat as 1st again.
    ann.click("nextp_btn");
    ann.click("nextp_btn");
    ann.frames(15);
    EXPECT_EQ(ann.text("rank_txt"), "2nd");
    EXPECT_EQ(ann.text("friendinfo_disp.stats_disp.name_txt"), "bob");
    EXPECT_EQ(ann.get("friendinfo_disp").y, kStageHeight);
    EXPECT_NEAR(ann.get("pstrip.friend0").x, -74.667, 0.001);
    ann.click("back33_btn");
    EXPECT_EQ(ann.root().frame(), shell::Frame::kMenu);
}

TEST_F(Social, TheFriendsPageWithoutFriendsAListOrAServer) {
    Seat& ann = join("ann");
    ann.click("friends_btn");
    ann.frames(2);
    EXPECT_EQ(ann.text("friends_stat_txt"), "0 of your friends play Pomvale");
    EXPECT_TRUE(ann.shows("noplayingfriends"));
    EXPECT_FALSE(ann.shows("nextp_btn"));
    ann.click("back33_btn");

    // A list that has not come is different from an empty one: the empty list opens the page with
    // a notice, the absent one only raises a message.
    ann.root().core.friend_backs.reset();
    ann.click("friends_btn");
    EXPECT_EQ(ann.takeAlert(), "waiting for callback!");

    // When the friends cannot be read, the player gets a message and ends up on the menu, not on a
    // half-filled page.
    backend.stop();
    openFriends(ann, {"simplebob"});
    EXPECT_NE(ann.takeAlert(), "");
    EXPECT_EQ(ann.root().frame(), shell::Frame::kMenu);
}

TEST_F(Social, RanksAmongFriends) {
    // The last digit picks the suffix except in the teens, which take "th". 112 shows that the
    // last two digits decide this, not the whole number.
    for (const auto& [rank, suffix] :
         {std::pair{1, "st"}, {2, "nd"}, {3, "rd"}, {10, "th"}, {11, "th"}, {13, "th"}, {21, "st"}, {112, "th"}})
        EXPECT_EQ(shell::rankSuffix(rank), suffix) << rank;

    shell::Social& social = start().root().social;
    // Without any friends' scores there is no rank, and the answer is 0.
    EXPECT_EQ(social.getLocalRankByScore(400), 0);
    // A score of 400 has one friend above it and ranks 2. A score of 50 is below all three and
    // gets 3, the last place in the list.
    social.friendsHighscores = {{"a", 500}, {"b", 300}, {"c", 100}};
    for (const auto& [score, rank] : {std::pair{600, 1}, {400, 2}, {50, 3}})
        EXPECT_EQ(social.getLocalRankByScore(score), rank) << score;
}

TEST_F(Social, ARowOpensThePlayersInfoAndTheirItems) {
    addPlayer("bob", 900);
    backend.set("bob", "outfit", Json::object({{"glasses", "rogerthat"}}));
    backend.give("bob", "fez", 2);
    Seat& ann = join("ann");
    std::vector<std::string> listed;
    // Takes the place of the item window and keeps the ids it would be given, so the test can
    // check the list itself.
    ann.root().features.items.showItemList = [&](std::vector<std::string> ids) { listed = std::move(ids); };
    openTop10(ann);
    ann.click("top10_window.e0");
    ann.frames(2);
    EXPECT_EQ(ann.text("playerinf.misinfo"), "bob's Info");
    EXPECT_EQ(ann.get("playerinf.barrier.profile_pic").currentFrame(), 2);
    ann.click("playerinf.inventory_btn");
    // Two copies of an item are listed as two entries, not as one with a count.
    EXPECT_THAT(listed, ElementsAre("fez", "fez"));
    ann.click("playerinf.close");
    EXPECT_FALSE(ann.find("playerinf"));
}

TEST_F(Social, TwoPlayersBecomeFriendsInALobby) {
    Seat& ann = inLobby("ann");
    Seat& bob = inLobby("bob");
    bob.frames(2);
    // In bob's list this row is ann, the player he sends the request to.
    const std::string row = "lobby.players_disp.scroll_cont.pcont.player1";
    bob.hover(bob.centreOf(row));
    bob.click(row + ".fb_btn");
    bob.click("playerinf.addfriend_btn");
    // Asking twice must not leave ann with a second panel: after she accepts one, none is left.
    bob.click("playerinf.addfriend_btn");
    ann.frames(15);
    EXPECT_EQ(ann.text("add_friend_panel.state"), "User: bob, Wants to be friends with U");
    ann.click("add_friend_panel.accept_btn");
    EXPECT_FALSE(ann.find("add_friend_panel"));
    EXPECT_TRUE(ann.root().progress.gotAchievement("friendsforever"));
    // Accepting updates bob's list as well, without him having to log in again.
    EXPECT_THAT(bob.root().core.friend_backs.value(), ElementsAre("simpleann"));

    ann.click("back_btn");
    ann.click("friends_btn");
    ann.frames(12);
    EXPECT_EQ(ann.text("friendinfo_disp.stats_disp.name_txt"), "bob");
}

TEST_F(Social, ARequestTravelsInAPrivateRoomAndCanBeAcceptedAfterLeaving) {
    Seat& ann = inPrivateRoom("ann", "our den");
    // The page value takes bob straight into ann's room, so no lobby is involved.
    Seat& bob = join("bob", [](app::GameSetup& setup) { setup.page.values["join_room"] = "our den"; });
    bob.root().social.getpinfo("ann");
    bob.frames(2);
    bob.click("playerinf.addfriend_btn");
    // Ann leaves before she has played a frame since the request, so the panel has to come up and
    // work on the menu.
    ann.click("back_btn");
    ann.frames(15);
    ASSERT_EQ(ann.root().frame(), shell::Frame::kMenu);
    ann.click("add_friend_panel.accept_btn");
    EXPECT_THAT(bob.root().core.friend_backs.value(), ElementsAre("simpleann"));
}

TEST_F(Social, ANameIsLookedUpByItsUserId) {
    Seat& ann = join("ann");
    std::vector<std::string> names;
    // One leading "simple" is taken off, so the first id gives "simplebob". The second has no such
    // prefix and comes back as it went in. The answers may arrive in either order.
    for (const char* uid : {"simplesimplebob", "../cats.txt"})
        shell::getNameByUid(ann.root(), ann.root(), uid, [&](const std::string& name) { names.push_back(name); });
    backend.settle();
    EXPECT_THAT(names, testing::UnorderedElementsAre("simplebob", "../cats.txt"));
}

TEST_F(Social, ALobbyCardKeepsItsSilhouetteForABadPictureAndLeavesWithThePointer) {
    Seat& ann = join("ann");
    // The card goes away when the pointer leaves it, so the pointer is put there before the card
    // is made.
    ann.hover({100, 100});
    auto& card = ann.root().add<shell::playerstats_mc>("card", {100, 100}, ann.root());
    for (const std::string& address :
         {ann.root().client.web.url("/cats.txt"), shell::profileAddress(ann.root(), "../x"),
          std::string("file:///etc/hostname")}) {
        card.setup(shell::LobbyCard{.fb_name = "<br>", .profile_pic = address, .a_num = 12});
        ann.frames(1);
        // Frame 1 is the silhouette. It must stay for a text file, for a name that climbs out of
        // its folder and for a local file address.
        EXPECT_EQ(ann.get("card.profile_pic").currentFrame(), 1) << address;
    }
    // The name is shown letter for letter and not taken as markup.
    EXPECT_EQ(ann.text("card.name_txt"), "<br>");
    EXPECT_EQ(ann.text("card.a_txt"), "12/44 Achievements unlocked.");

    // The card starts at x 100 and holds the pointer up to and including x 450; one unit further
    // it is gone.
    ann.hover({450, 100});
    ann.frames(1);
    EXPECT_TRUE(ann.find("card"));
    ann.hover({451, 100});
    ann.frames(1);
    EXPECT_FALSE(ann.find("card"));
}

TEST_F(Social, APostedSnapshotShowsAtTheAddressThatThePlayerIsGiven) {
    Seat& ann = join("ann");
    ann.root().social.openSnapScreen();
    // Opening the screen again while it is up must not leave a second one behind, as the check at
    // the end of the test shows.
    ann.root().social.openSnapScreen();
    // Eleven steps that end on frame 2 must have gone past the last pose and round to the first.
    for (int i = 0; i < 11; ++i) ann.click("snapscr.pose_btn");
    EXPECT_EQ(ann.get("snapscr.canvas.p1").currentFrame(), 2);
    ann.fill("snapscr.headline_txt", "Fast & loose");
    EXPECT_EQ(ann.text("snapscr.canvas.headline.txt"), "Fast & loose");

    ann.click("snapscr.post_btn");
    ann.frames(10);
    EXPECT_EQ(ann.get("snapscr.post_ov").currentFrame(), 2);
    const std::string address = ann.takeAlert();
    EXPECT_THAT(address, EndsWith("/og/photos/ann.jpg"));
    // The address from the message is fetched and decoded, so it has to lead to a real picture and
    // not merely look right.
    const auto poster = Image::decode(fetch(ann, address).body);
    ASSERT_TRUE(poster);
    EXPECT_EQ(std::pair(poster->width(), poster->height()), std::pair(600, 315));

    ann.click("snapscr.close_btn");
    ann.click("snapscr.close_btn");
    EXPECT_FALSE(ann.find("snapscr"));
}

TEST_F(Social, TheSnapshotsSecondLineFollowsALevelUpUntilThePlayerWritesTheirOwn) {
    Seat& ann = join("ann");
    ann.root().social.openSnapScreen();
    EXPECT_EQ(ann.text("snapscr.additional_txt"), "Level 1");
    ann.root().progress.addXP(1e9);
    // The level is read back because so much XP may raise it by more than one. The check that
    // follows makes sure there was a change to follow.
    const int reached = ann.root().account.stats->level;
    ASSERT_GT(reached, 1);
    EXPECT_EQ(ann.text("snapscr.additional_txt"), "Level " + std::to_string(reached));
    EXPECT_EQ(ann.text("snapscr.canvas.additional_txt"), "Level " + std::to_string(reached));

    ann.fill("snapscr.additional_txt", "Runs on Sundays");
    // Once the player has typed a line, a further gain of XP must leave it alone.
    ann.root().progress.addXP(1e9);
    EXPECT_EQ(ann.text("snapscr.additional_txt"), "Runs on Sundays");
}

TEST_F(Social, EachPostHearsItsOwnAnswerAndOnlyAWellSignedScoreIsTaken) {
    Seat& ann = join("ann");
    // Bob signs with another salt than the server expects. His score is refused for it, but his
    // level is taken, so the level post does not hang on that signature.
    Seat& bob = join("bob", [](app::GameSetup& setup) { setup.settings.scoreSalt = "wrong"; });
    std::vector<std::string> taken;
    const auto note = [&](std::string post) {
        // The post's name is captured by value because the answer comes after note has returned;
        // the list is captured by reference and lives until the backend has settled.
        return [&, post](bool posted) { taken.push_back(post + (posted ? " taken" : " refused")); };
    };
    ann.root().publisher.publishScore(1234, note("ann's score"));
    bob.root().publisher.publishLevel(note("bob's level"));
    bob.root().publisher.publishScore(1234, note("bob's score"));
    backend.settle();
    EXPECT_THAT(taken, testing::UnorderedElementsAre("ann's score taken", "bob's level taken", "bob's score refused"));
}

TEST_F(Social, AFailedPostGivesItsButtonBack) {
    Seat& ann = join("ann");
    ann.root().social.openSnapScreen();
    backend.stop();
    ann.click("snapscr.post_btn");
    // The cover lies over the button while the post is under way and has to go when it fails, or
    // the player could not try again.
    EXPECT_TRUE(ann.shows("snapscr.post_ov"));
    ann.frames(10);
    EXPECT_FALSE(ann.shows("snapscr.post_ov"));
}

}  // namespace
}  // namespace pomvale::test
