/*
 * Builds one picture, pet.png, that shows the same pet in many poses and states. Each sample gets
 * a labelled cell through addDog, which returns a reference to the pet inside it, and the caller
 * then sets clips, brows, mood or facing on that pet directly. The stage is painted only by the
 * save at the end, so changes made after a cell is added still reach the picture.
 */
#include <fmt/core.h>

#include "gallery/sheet.h"
#include "items/pet/dog.h"

namespace pomvale::gallery {
namespace {

using items::doge_pet;

// Seven columns match the seven frames sampled per pose and the seven heads, so each pose fills
// one row and the heads fill the next.
constexpr int kColumns = 7;
constexpr Size kCell{170, 150};
constexpr double kScale = 1.25;

doge_pet& addDog(Sheet& sheet, const std::string& label) {
    auto& dog = sheet.cell(label).add<doge_pet>("dog", {-8, 48});
    dog.setScale(kScale);
    return dog;
}

/// Plays the dog's clips on by whole frames, as the room's frame step would.
void playFor(doge_pet& dog, int frames) {
    for (int frame = 0; frame < frames; ++frame) dog.tick();
}

}  // namespace

void drawPet(const std::filesystem::path& folder) {
    Sheet sheet("The pet dog: poses, heads, tail, brows and signs", kCell, kColumns);
    constexpr const char* kPoses[] = {"standing", "running", "jumping", "knocked over", "seated", "lying", "begging"};
    // The pose constants double as frame numbers counted from 1, so their order must match kPoses;
    // pose - 1 picks the name.
    for (int pose = doge_pet::kStanding; pose <= doge_pet::kBegging; ++pose) {
        for (int frame : {1, 3, 5, 8, 12, 15, 30}) {
            doge_pet& dog = addDog(sheet, fmt::format("{} {}", kPoses[pose - 1], frame));
            dog.anims.gotoAndStop(pose);
            dog.anims.inner.gotoAndStop(frame);
            // The label's number is both the inner clip's starting frame and the count of ticks
            // played after it.
            playFor(dog, frame);
        }
    }
    constexpr const char* kHeads[] = {"normal", "hurt", "eyes closed", "shaking", "startled", "eating", "drinking"};
    for (int head = doge_pet::kNormal; head <= doge_pet::kDrinking; ++head) {
        doge_pet& dog = addDog(sheet, fmt::format("head {}", kHeads[head - 1]));
        dog.anims.inner.head.gotoAndStop(head);
        if (head == doge_pet::kShaking) dog.anims.inner.head.shake.gotoAndStop(3);
    }
    doge_pet& mad = addDog(sheet, "mad brows");
    mad.anims.inner.head.madbrows.alpha = 1;
    mad.anims.inner.tail.gotoAndStop(doge_pet::kTucked);
    doge_pet& wag = addDog(sheet, "wagging");
    wag.anims.inner.tail.gotoAndStop(4);
    doge_pet& bark = addDog(sheet, "barking");
    bark.anims.inner.head.inner.gotoAndStop(5);
    doge_pet& asleep = addDog(sheet, "asleep");
    asleep.anims.gotoAndStop(doge_pet::kLying);
    asleep.anims.inner.head.gotoAndStop(doge_pet::kEyesClosed);
    asleep.anims.fx.gotoAndStop(doge_pet::kSleeping);
    playFor(asleep, 40);
    doge_pet& hungry = addDog(sheet, "hungry");
    hungry.anims.gotoAndStop(doge_pet::kSeated);
    hungry.anims.fx.gotoAndStop(doge_pet::kHungry);
    doge_pet& left = addDog(sheet, "facing left");
    left.face(-1);
    left.setScale(kScale);
    // The mirrored width is set last, so that the uniform scale above cannot overwrite it.
    left.scaleX = -kScale;
    for (const int mood : {10, 90}) addDog(sheet, fmt::format("mood {}", mood)).mood = mood;
    doge_pet& look = addDog(sheet, "looking up");
    look.anims.gotoAndStop(doge_pet::kSeated);
    look.anims.inner.head.gotoAndStop(doge_pet::kEating);
    look.anims.inner.head.inner.rotation = -20;
    sheet.save(folder / "pet.png");
}

}  // namespace pomvale::gallery
