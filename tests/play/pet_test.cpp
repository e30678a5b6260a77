/*
 * Handles ann's dog with mouse and clock, and checks its needs in the window and in the store. The
 * dog is an item in either of two forms, `dogcage` or `doge`, and must never be lost or doubled
 * between them. `letOut` ends with mood 70 and hunger 25, from which later changes are measured.
 * Values written with `store` are read when the window opens, hence the calls inside `reopen`, and
 * a reference to the window is taken after it.
 */
#include "play/pet_playground.h"
#include "ui/button.h"

namespace pomvale::test {
namespace {

using shell::ItemDoors;

// In seconds, like `kDay` and `now()`.
constexpr std::int64_t kHour = 3600;

TEST_F(PetRoom, ANewDogIsNamedAndComesOutOfItsCageOnce) {
    own({"dogcage"});
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openPet);
    EXPECT_FALSE(ann.shows("pet_w.petstats")) << "a caged dog shows no needs";
    // What no name may hold is dropped as it is typed, so that the counter and the button agree.
    const struct {
        const char* typed;
        const char* shown;
        // Counts the characters kept, out of ten: "Re;x;99;9" has nine, loses three semicolons and
        // leaves "Rex999", so 6/10.
        const char* counted;
        bool ready;
    } names[] = {{"R", "R", "1/10", false}, {";;", "", "0/10", false}, {"Re;x;99;9", "Rex999", "6/10", true}};
    for (const auto& name : names) {
        ann.fill(kNameField, name.typed);
        EXPECT_EQ(ann.text(kNameField), name.shown);
        EXPECT_EQ(ann.text("pet_w.unpack_w.form.letters_txt"), name.counted) << name.typed;
        EXPECT_EQ(dynamic_cast<ui::Pressable&>(ann.get(kFreeButton)).enabled(), name.ready) << name.typed;
        // A click on a dimmed button must store no dog, which the null check after the loop
        // confirms.
        if (!name.ready) ann.click(kFreeButton);
    }
    backend.play(1s);
    EXPECT_TRUE(pet().isNull());

    ann.fill(kNameField, "Rex");
    ann.click(kFreeButton);
    backend.play(2s);
    EXPECT_EQ(pet()["name"].text(), "Rex");
    ann.press(ann.centreOf("pet_w.petcage.grabfield"));
    ann.hover({300, 326});
    // The cage is held low for twenty frames and let go there, which makes the landing count as
    // gentle.
    backend.frames(20);
    ann.release({300, 326});
    backend.play(3s);
    EXPECT_EQ(backend.dump("ann")["items"], Json::object({{"doge", 1}}));
    EXPECT_EQ(moodAndHunger(), std::pair(70, 25)) << "set down gently";
    EXPECT_TRUE(ann.shows("pet_w.pet") && ann.shows("pet_w.petstats"));
    EXPECT_EQ(ann.text("pet_w.petstats.name_txt"), "Rex");
    EXPECT_EQ(ann.text("pet_w.water_disp.lasts_txt"), "24 hours");
    ann.press(ann.centreOf("pet_w.petcage.grabfield"));
    EXPECT_EQ(ann.get("pet_w.petcage").currentFrame(), items::dogecage::kOpened) << "a landed cage stays down";
}

TEST_F(PetRoom, ACageDroppedHardBreaksAndTheDogSulks) {
    Seat& ann = grabCage();
    // Lifted high first, then pulled to the floor in a single move while still held: the landing
    // is hard, and mood starts at 30 instead of 70.
    ann.hover({300, 120});
    backend.frames(15);
    ann.hover({300, 449});
    backend.play(3s);
    EXPECT_EQ(moodAndHunger(), std::pair(30, 25));
    EXPECT_EQ(backend.dump("ann")["items"], Json::object({{"doge", 1}}));
}

TEST_F(PetRoom, StoredNeedsReadBackAsTheyStand) {
    Seat& ann = letOut();
    reopen(ann, [this] {
        const std::int64_t at = now();
        store(
            "UPDATE pets SET born = ?, mood = 0, mood_at = ?, hunger = 100, hunger_at = ?, water_ends = ?, "
            "last_seen = ?",
            at - kDay - 1, at, at, at + 3 * kHour + 60, at - 2 * kDay);
    });
    // A dog born a day and a second ago is in its second day, so it is 2 days old; three hours and
    // a minute of water read as 3 hours.
    EXPECT_EQ(ann.text("pet_w.petstats.age_txt"), "2 days old");
    EXPECT_EQ(ann.text("pet_w.water_disp.lasts_txt"), "3 hours");
    EXPECT_EQ(ann.get("pet_w.petstats.hungerbar").scaleX, 1);
    // The meter runs to both sides: mood 0 is at -1, while hunger 100 fills its own bar at 1.
    EXPECT_EQ(ann.get("pet_w.petstats.moodmeter").scaleX, -1);
    EXPECT_EQ(ann.get("pet_w.petstats.moodmeter").currentFrame(), 2);
    EXPECT_TRUE(window(ann).longtimenoseen) << "away for two days";
    ASSERT_FALSE(window(ann).sleep);
    backend.play(5s);
    EXPECT_FALSE(window(ann).longtimenosee) << "an awake dog's greeting ends too";

    for (const auto& [left, shown] :
         std::vector<std::pair<std::int64_t, std::string>>{{0, "EMPTY"}, {4000, ">1 hour"}, {kDay, "24 hours"}}) {
        // `left` is copied under its own name because lambdas could not capture structured
        // bindings before C++20. The clock is read inside, after the second that `reopen` plays,
        // so that second is not taken off the water.
        reopen(ann, [&, left = left] { store("UPDATE pets SET water_ends = ?", now() + left); });
        EXPECT_EQ(ann.text("pet_w.water_disp.lasts_txt"), shown) << left;
    }
}

TEST_F(PetRoom, EachCareToolChangesOnlyItsOwnFigures) {
    Seat& ann = letOut();
    // Hungry enough to eat, not so hungry as to doze off.
    reopen(ann, [this] { store("UPDATE pets SET water_ends = ?, hunger = 18", now()); });
    items::mypet_w& room = window(ann);
    for (int second = 0; second < 30 && room.drinking; ++second) backend.play(1s);

    ann.click("pet_w.feed_btn");
    backend.frames(1);
    ann.press(ann.centreOf("pet_w.foodlayer.dogfood"));
    for (int frame = 0; frame < 60 && ann.find("pet_w.foodlayer.dogfood"); ++frame) {
        // Holds the food 20 ahead of the dog on the side it faces, worked out anew for each frame
        // because the dog may move.
        ann.hover(room.pet.position() + Point{20.0 * room.pet.facing(), -2});
        backend.frames(1);
    }
    ann.release(ann.centreOf("pet_w.pet"));
    backend.play(1s);
    EXPECT_FALSE(ann.find("pet_w.foodlayer.dogfood")) << "eaten from the hand";
    EXPECT_EQ(moodAndHunger(), std::pair(80, 0));
    EXPECT_EQ(room.petOption, "poke");

    ann.click("pet_w.pet");
    backend.play(1s);
    EXPECT_EQ(moodAndHunger(), std::pair(80, 0)) << "one poke does not anger a glad dog";

    ann.click("pet_w.brush_btn");
    const Point dog = ann.centreOf("pet_w.pet");
    ann.press(dog);
    for (int stroke = 0; stroke < 20; ++stroke) {
        // The first hover goes 5 to the left of the centre; the nineteen after it sweep 10 each,
        // back and forth. Together they add 2 to the mood, from 80 to 82.
        ann.hover(dog + Point{stroke % 2 ? 5.0 : -5.0, 0});
        backend.frames(1);
    }
    ann.release(dog);
    backend.play(1s);
    EXPECT_EQ(moodAndHunger(), std::pair(82, 0)) << "nineteen strokes are one brushing";

    EXPECT_EQ(ann.text("pet_w.water_disp.lasts_txt"), "EMPTY");
    ann.click("pet_w.water_disp.refill_btn");
    backend.play(1s);
    // The clock may pass into the next second between the refill and this reading, hence the
    // tolerance of 1.
    EXPECT_NEAR(pet()["water_ends"].integer(), now() + kDay, 1);
    EXPECT_EQ(ann.text("pet_w.water_disp.lasts_txt"), "24 hours");
    EXPECT_EQ(moodAndHunger(), std::pair(82, 0)) << "water is only water";
    EXPECT_FALSE(ann.shows("pet_w.water_disp.refill_btn")) << "one refill an opening";
    EXPECT_TRUE(room.drinking) << "a refilled bowl is drunk from at once";
}

TEST_F(PetRoom, ADogLeftAloneSleepsInItsBedUntilPoked) {
    // Ann comes back in a new game instead of using `reopen`, after which the dog was still awake
    // in the test of the stored needs.
    kill(letOut());
    Seat& ann = join("ann");
    open(ann, &shell::ItemDoors::openPet);
    items::mypet_w& room = window(ann);
    EXPECT_TRUE(room.sleep);
    EXPECT_EQ(room.pet.x, room.bed.x);
    EXPECT_FALSE(ann.shows("pet_w.petstats")) << "no controls over a sleeping dog";
    ann.click("pet_w.pet");
    backend.play(2s);
    EXPECT_FALSE(room.sleep);
    EXPECT_TRUE(ann.shows("pet_w.petstats"));
}

TEST_F(PetRoom, ADogBegsWhereItStands) {
    Seat& ann = letOut();
    reopen(ann, [this] { store("UPDATE pets SET hunger = 80"); });
    // Far from the food, which comes in high above at the button.
    window(ann).pet.x = 150;
    ann.click("pet_w.feed_btn");
    backend.frames(2);
    ann.press(ann.centreOf("pet_w.foodlayer.dogfood"));
    const items::doge_pet& dog = window(ann).pet;
    ann.hover({dog.x + 20, 300});
    backend.frames(2);
    // `x` is a copy while `dog` is a live reference, so the last check compares the dog with where
    // it stood five frames earlier.
    const double x = dog.x;
    EXPECT_EQ(dog.pose(), items::doge_pet::kBegging);
    backend.frames(5);
    EXPECT_EQ(dog.x, x) << "the food seen high above did not carry it off";
}

TEST_F(PetRoom, ASwipeOfMoreThanThirtyKnocksTheDogOver) {
    Seat& ann = letOut();
    items::mypet_w& room = window(ann);
    const auto swipe = [&](double from, double by) {
        // The dog is put back for each swipe, so that the distances hold wherever it went
        // meanwhile. The frame after the press keeps press and move apart.
        room.pet.moveTo({300, 395});
        ann.press({300 + from, 370});
        backend.frames(1);
        ann.hover({300 + from + by, 370});
        backend.frames(1);
        ann.release({300 + from + by, 370});
    };
    // From -80 to -50 and from -60 to -30 are 30 each, just not enough; from -60 to -29 is 31 and
    // knocks it over.
    swipe(-80, 30);
    swipe(-60, 30);
    EXPECT_FALSE(room.KO);
    swipe(-60, 31);
    EXPECT_TRUE(room.KO);
    backend.play(1500ms);
    EXPECT_EQ(moodAndHunger(), std::pair(70, 25)) << "nothing is sent while it lies there";
    backend.play(5s);
    EXPECT_FALSE(room.KO) << "it shook itself and got up";
    EXPECT_LT(pet()["mood"].integer(), 70) << "and then it sulks";
}

TEST_F(PetRoom, PackingPutsTheSameDogBackInItsCage) {
    Seat& ann = letOut();
    ann.click("pet_w.pack_btn");
    // Without the button the player cannot close the window in the middle of the packing; it goes
    // by itself at the end.
    EXPECT_FALSE(ann.shows("pet_w.close_btn"));
    backend.play(10s);
    EXPECT_FALSE(ann.find("pet_w"));
    EXPECT_EQ(ann.takeAlert(), "Your pet is in your inventory now!");
    EXPECT_EQ(backend.dump("ann")["items"], Json::object({{"dogcage", 1}}));

    open(ann, &ItemDoors::openPet);
    EXPECT_FALSE(ann.shows("pet_w.unpack_w.form")) << "a dog with a name is not named again";
    EXPECT_EQ(pet()["name"].text(), "Rex");
}

TEST_F(PetRoom, AGameKilledAsTheDogComesOutLosesNoDog) {
    Seat& ann = grabCage();
    ann.hover({300, 449});
    // Moves only ann's own game on by one frame, so that she is killed while her message is still
    // on its way.
    ann.game().scheduler.advanceFrame();
    ASSERT_FALSE(window(ann).incage) << "landed, and \"free\" is on its way";
    kill(ann);
    backend.play(1s);
    const Json items = backend.dump("ann")["items"];
    // Dog or cage may be what remains, depending on how far the change got; neither or both would
    // give 0 or 2.
    EXPECT_EQ(items["doge"].integer() + items["dogcage"].integer(), 1);
}

TEST_F(PetRoom, AGameKilledAsTheDogIsPackedLosesNoDog) {
    Seat& ann = letOut();
    // Here too the kill comes between the request and its answer, this time on the way back into
    // the cage.
    clickUnanswered(ann, "pet_w.pack_btn");
    kill(ann);
    backend.play(1s);
    const Json items = backend.dump("ann")["items"];
    EXPECT_EQ(items["doge"].integer() + items["dogcage"].integer(), 1);
}

}  // namespace
}  // namespace pomvale::test
