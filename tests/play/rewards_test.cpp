/*
 * Plays the ways in which items are given away: packs, the welcome set, gift codes and chest
 * codes. Each test prepares ann's record or a code on the server, drives the window, and then
 * compares the screen with what the server has stored. Many clicks go through clickUnanswered, so
 * that a second click or a close overtakes the answer to the first. The rule behind these tests is
 * that a reward is given once, and that a lost server leaves windows which can still be closed.
 */
#include "catalog/packs.h"
#include "items/common/item_cell.h"
#include "items/tasks/tasks.h"
#include "play/items_playground.h"
#include "server/operator.h"

namespace pomvale::test {
namespace {

using shell::ItemDoors;
using testing::StartsWith;

class Rewards : public ItemsPlayground {
protected:
    /// Logs ann in with the welcome set on offer, and picks two items.
    Seat& welcome() {
        // Start is used and not join, because join marks the welcome set as already received. The
        // skin is set so that the choice of one does not come first.
        backend.set("ann", "skin", "red");
        Seat& ann = start();
        ann.logIn("ann");
        backend.play(1s);
        // OK is pressed with a single pick, which must claim nothing yet, and itm1 is clicked
        // twice. The choice must still be complete after itm3.
        for (const char* cell : {"itm0", "ok_btn", "itm1", "itm1", "itm3"})
            ann.click(std::string("halloween_w.") + cell);
        return ann;
    }
};

TEST_F(Rewards, APackOpensIntoItsItems) {
    // Six packs of five kinds: the two blvl1 share a row, so four kinds fill the first page and
    // one is left for the second.
    own({"blvl1", "blvl1", "blvl2", "blvl3", "neonpack", "angelpack"});
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openItemWindow);
    EXPECT_EQ(ann.text("unpack_w.u0.name_txt"), "Angel Pack");
    EXPECT_EQ(ann.text("unpack_w.u3.contains_txt"), "contains 3 items");
    EXPECT_FALSE(ann.find("unpack_w.u4"));
    EXPECT_FALSE(ann.shows("unpack_w.prev_btn"));
    ann.click("unpack_w.next_btn");
    EXPECT_EQ(ann.text("unpack_w.u0.name_txt"), "Booster Lvl 1") << "the fifth kind of pack is one page on";
    EXPECT_FALSE(ann.shows("unpack_w.u1"));
    EXPECT_FALSE(ann.shows("unpack_w.next_btn"));
    ann.click("unpack_w.prev_btn");

    clickUnanswered(ann, "unpack_w.u1.unpack_btn");
    // Pressed again before the answer. One neongun at the end shows that the pack was opened once.
    clickUnanswered(ann, "unpack_w.u1.unpack_btn");
    backend.play(2s);
    EXPECT_FALSE(ann.shows("unpack_w.unpackingdisp")) << "the answer came before the busy display";
    EXPECT_EQ(ann.get("unpack_w.unpackstatus").currentFrame(), 6);
    EXPECT_EQ(ann.get("unpack_w.item4").position(), (Point{0, 110.5}));
    // Each item shows as its picture alone.
    const catalog::ItemPack& neon = *catalog::itempacks("neonpack");
    // The cells must follow the order of the catalog entry, one for each of its items.
    for (std::size_t index = 0; index < neon.items.size(); ++index) {
        const auto& cell = dynamic_cast<items::ItemCell&>(ann.get("unpack_w.item" + std::to_string(index)));
        EXPECT_EQ(cell.item(), neon.items[index]);
    }
    for (const drive::VisibleText& text : ann.texts())
        EXPECT_THAT(text.path, testing::Not(testing::HasSubstr(".item")));
    EXPECT_EQ(copiesOf("neonpack"), 0);
    EXPECT_EQ(copiesOf("neongun"), 1);

    ann.click("unpack_w.cancel_btn");
    EXPECT_TRUE(ann.shows("items_window.hnd0"));
}

TEST_F(Rewards, ALateUnpackAnswerLeavesAnotherOverlayAlone) {
    // Two packs, so that the reopened overlay has a second row by which it can be told from a
    // result display.
    own({"angelpack", "blvl1"});
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openItemWindow);
    for (const char* path : {"unpack_w.u0.unpack_btn", "unpack_w.cancel_btn", "items_window.close_btn"}) {
        clickUnanswered(ann, path);
    }
    open(ann, &ItemDoors::openItemWindow);
    EXPECT_TRUE(ann.shows("unpack_w.u1.unpack_btn"));
    // The late answer must not turn the new overlay into a result display, yet the halo has to
    // reach the wallet.
    EXPECT_FALSE(ann.find("unpack_w.item0"));
    EXPECT_THAT(ann.root().wallet.items(), testing::Contains("halo"));
}

TEST_F(Rewards, ANewLevelWaitsUntilThePacksAreShut) {
    own({"angelpack"});
    Seat& ann = join("ann");
    backend.play(5s);
    // A welcome popup still on screen could hold the level back by itself, and the check below
    // would prove nothing.
    ASSERT_FALSE(ann.find("login_popup"));
    open(ann, &ItemDoors::openItemWindow);
    ann.root().progress.addXP(1000);
    backend.play(500ms);
    EXPECT_FALSE(ann.shows("clvlup")) << "the level does not lie on the packs";
    ann.click("unpack_w.cancel_btn");
    ann.click("items_window.close_btn");
    backend.play(500ms);
    EXPECT_TRUE(ann.shows("clvlup"));
}

TEST_F(Rewards, UnpackingWithoutAServerEndsInTheEditor) {
    own({"angelpack"});
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openItemWindow);
    backend.stop();
    backend.play(1s);
    // Takes the connection notice away, so that the alert read further down is the one from
    // unpacking.
    ann.takeAlert();
    ann.click("unpack_w.u0.unpack_btn");
    backend.play(1s);
    // Only the beginning is compared, as the text goes on with a detail in brackets.
    EXPECT_THAT(ann.takeAlert(), StartsWith("Connection failed!\nPlease retry soon! ("));
    EXPECT_FALSE(ann.shows("unpack_w"));
    ann.click("items_window.close_btn");
    EXPECT_FALSE(ann.shows("items_window"));
}

TEST_F(Rewards, AServerThatEndsInTheMiddleOfUnpackingLosesNothing) {
    own({"angelpack"});
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openItemWindow);
    clickUnanswered(ann, "unpack_w.u0.unpack_btn");
    backend.stop();
    backend.play(2s);
    // The stop may fall before or after the server handled the request, so both outcomes are
    // accepted.
    EXPECT_TRUE(ann.shows("items_window") || ann.shows("unpack_w.item0"));
    // Either the pack is still there or its halo is. A sum of 0 would be a loss and 2 a duplicate.
    EXPECT_EQ(copiesOf("angelpack") + copiesOf("halo"), 1);
}

TEST_F(Rewards, TasksUnderWayTogetherEachGetTheirOwnAnswer) {
    own({"angelpack"});
    Seat& ann = join("ann");
    items::Tasks tasks(ann.root());
    std::multiset<std::string> heard;
    // The three requests leave together, so an answer matched to the wrong one would put a
    // different word into the set.
    ann.game().scheduler.dispatch([&] {
        tasks.unpackItem(
            "angelpack", [&] { heard.insert("unpacked"); }, [&] { heard.insert("lost"); });
        tasks.unpackItem(
            "neonpack", [&] { heard.insert("not owned"); }, [&] { heard.insert("lost"); });
        tasks.receiveChallengeReward("wings", {}, [&](bool given) { heard.insert(given ? "given" : "refused"); });
    });
    backend.play(1s);
    // A multiset is sorted, so this is alphabetical and not the order of arrival. The request for
    // the unowned neonpack calls neither of its callbacks.
    EXPECT_THAT(heard, testing::ElementsAre("refused", "unpacked"));
    EXPECT_EQ(ann.takeAlert(), "Item already received");
    EXPECT_EQ(ann.takeAlert(), "");
}

TEST_F(Rewards, TheWelcomeSetGivesTheLastTwoPicksOnce) {
    Seat& ann = welcome();
    EXPECT_EQ(ann.text("halloween_w.tip_txt"), "Click OK to get your items now!");
    // The second OK must not claim twice, and closing must not take effect while the claim is
    // under way.
    for (const char* path : {"ok_btn", "ok_btn", "close_btn"}) clickUnanswered(ann, std::string("halloween_w.") + path);
    backend.play(1s);
    EXPECT_TRUE(ann.shows("halloween_w.arrow2"));
    EXPECT_EQ(ann.get("halloween_w.arrow2").currentFrame(), 2);
    backend.play(2s);
    EXPECT_FALSE(ann.shows("halloween_w"));
    // One of each is stored: the repeated OK gave nothing extra.
    EXPECT_EQ(backend.dump("ann")["items"], Json::object({{"brocap", 1}, {"tradecash5", 1}}));
    EXPECT_TRUE(record()["summer23"].flag());
}

TEST_F(Rewards, AFailedWelcomeClaimHidesTheWindow) {
    Seat& ann = welcome();
    backend.stop();
    backend.play(1s);
    ann.takeAlert();
    ann.click("halloween_w.ok_btn");
    backend.play(1s);
    EXPECT_EQ(ann.takeAlert(), "Could not give items.\nPlease refresh and retry!");
    EXPECT_FALSE(ann.shows("halloween_w"));
    // A failed claim must not count as received, or ann would lose her set.
    EXPECT_FALSE(ann.root().account.stats->items.summer23);
}

TEST_F(Rewards, AGiftCodeIsLookedUpAndRedeemed) {
    const std::string code = backend.op().makeGiftCode("afro"), entry = "gc_w.redeem_disp.";
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openGiftCode);
    for (const auto& [typed, alert] : {std::pair{"", "Empty Giftcode!"}, {"NOPE", "Invalid Giftcode"}}) {
        ann.fill(entry + "code_txt", typed);
        ann.click(entry + "ok_btn");
        EXPECT_EQ(ann.takeAlert(), alert);
    }
    ann.fill(entry + "code_txt", code);
    // Nothing has been pressed yet: the code is looked up by itself once typing has paused.
    backend.play(1100ms);
    EXPECT_TRUE(ann.shows(entry + "validgc"));
    EXPECT_EQ(ann.text(entry + "validgc.class_txt"), "rares");

    // The repeated OK must not bring up an alert about a redeemed code, and the window must stay
    // open to show the item.
    for (const std::string& path : {entry + "ok_btn", entry + "ok_btn", std::string("gc_w.close_btn")}) {
        clickUnanswered(ann, path);
    }
    backend.play(1s);
    EXPECT_TRUE(ann.shows(entry + "inner.item_disp"));
    EXPECT_EQ(ann.takeAlert(), "");
    // Lets the item display pass before the same code is entered again.
    backend.play(2100ms);
    ann.fill(entry + "code_txt", code);
    ann.click(entry + "ok_btn");
    EXPECT_EQ(ann.takeAlert(), "GiftCode Already Redeemed");
    EXPECT_EQ(copiesOf("afro"), 1);
}

TEST_F(Rewards, TheGiftCodeWindowCanAlwaysBeClosedInTheEnd) {
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openGiftCode);
    ann.type("ABCDE");
    backend.stop();
    clickUnanswered(ann, "gc_w.redeem_disp.ok_btn");
    // Long enough for the request without a server to be given up.
    backend.play(10100ms);
    // Several boxes may lie on top of one another, and an empty text means that the last is gone.
    while (!ann.takeAlert().empty()) {
    }
    ann.click("gc_w.redeem_disp.ok_btn");
    EXPECT_EQ(ann.takeAlert(), "Game Core Not Connected!");
    ann.click("gc_w.close_btn");
    EXPECT_FALSE(ann.shows("gc_w"));
}

TEST_F(Rewards, AChestCodeOpensItsKindOfChest) {
    const std::string code = backend.op().makeChestCode("epic");
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openCodeChest);
    ann.type(code);
    // The typed code runs on through three boxes. The first two take eight characters together,
    // and the third holds the rest.
    EXPECT_EQ(ann.text("gcore.code3"), code.substr(8));
    ann.click("gcore.leftsd");
    ann.click("gcore.redeem");
    // The code is refused for another kind of chest but is neither used up nor cleared, so it can
    // be sent again below without retyping.
    EXPECT_EQ(ann.takeAlert(), "This Giftcode Does not exist");

    ann.click("gcore.rightsd");
    EXPECT_EQ(ann.text("gcore.rares"), "Epic - Type");
    clickUnanswered(ann, "gcore.redeem");
    clickUnanswered(ann, "gcore.redeem");
    backend.play(1s);
    EXPECT_EQ(ann.takeAlert(), "");
    EXPECT_TRUE(ann.shows("gcore.gots.item1"));
    EXPECT_FALSE(ann.shows("gcore.loading"));
    // Two presses before the answer still give a single kind of item.
    EXPECT_EQ(backend.dump("ann")["items"].members().size(), 1u);
    for (const char* part : {"gcore.code1", "gcore.code2", "gcore.code3"}) {
        EXPECT_EQ(ann.text(part), "") << "a used code is cleared from its boxes";
    }
    ann.click("gcore.gots.okk");
    ann.click("gcore.closes");
    EXPECT_FALSE(ann.shows("gcore"));
}

}  // namespace
}  // namespace pomvale::test
