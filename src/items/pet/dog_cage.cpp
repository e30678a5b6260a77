// The cage: naming the new dog, carrying and dropping the cage, both landings, and packing the dog away.
#include <cmath>
#include <numbers>

#include "items/pet/pet_home.h"
#include "items/pet/pet_window.h"
#include "protocol/rooms/pet.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

using namespace protocol::pet;

constexpr double kGround = 330;
// The cage covers 1 / 2.5, or 40 percent, of its distance to the pointer in each step, so it
// trails behind the hand.
constexpr double kPull = 2.5;
// Applies to a cage pulled to the ground by hand; a dropped one is judged by kHardFall.
constexpr double kHardPull = 18;
constexpr double kHardFall = 16;
constexpr double kFrightened = 3;
constexpr Millis kOpenAfterLanding = 300ms;
constexpr Millis kClosedAfterPacking = 1s;
constexpr Point kPackCage{300, 336};

}  // namespace

void mypet_w::free() {
    unpack_w.gotoAndPlay(1);
    unpack_w.play();
    cageReady_ = true;
}

void mypet_w::notNew() {
    unpack_w.gotoAndPlay(petunpack_w_1258::kNotNewFrame);
    cageReady_ = true;
}

void mypet_w::grabCage() {
    if (!cageReady_ || !incage) return;
    // A landed cage stays where it fell.
    cageReady_ = false;
    unpack_w.visible = false;
    fallLoop_.cancel();
    // Only one of the two loops moves the cage at a time: this one until release or landing, then
    // the falling one.
    grabLoop_ = eachFrame([this] { grabStep(); });
    releaseWait_ = stage().released.connect(*this, [this](const PointerEvent&) { releaseCage(); });
}

// The remaining distance stays in deltaX and deltaY, which fallStep() takes over as the speed of
// the throw when the cage is let go.
void mypet_w::grabStep() {
    const Point pointer = stage().pointerPosition();
    deltaX = pointer.x - petcage.x + petcage.grabfield.x;
    deltaY = pointer.y - petcage.y + petcage.grabfield.y;
    petcage.x += deltaX / kPull;
    petcage.y += deltaY / kPull;
    // Tilts a third of the way toward the target in each step. A sideways pull of 20 aims at 45
    // degrees, so a level cage first turns by 15.
    petcage.rotation += (std::atan(deltaX / 20) * 180 / std::numbers::pi - petcage.rotation) / 3;
    petcage.omgeyes.visible = std::abs(deltaX / 10) > kFrightened || std::abs(deltaY / 10) > kFrightened;
    if (petcage.y > kGround) {
        grabLoop_.cancel();
        // Without this, letting go of the button after the landing would start a fall.
        releaseWait_.cancel();
        landCage(deltaY > kHardPull);
    }
}

void mypet_w::releaseCage() {
    grabLoop_.cancel();
    releaseWait_.cancel();
    fallLoop_ = eachFrame([this] { fallStep(); });
}

void mypet_w::fallStep() {
    fallT += 0.4;
    petcage.y += deltaY + fallGrav * fallT;
    petcage.x += deltaX;
    deltaX *= 0.9;
    const double halfWidth = dogecage::kWidth / 2, halfHeight = dogecage::kHeight / 2;
    // At the ceiling only the upward throw is dropped; the pull from fallT goes on growing.
    if (petcage.y < halfHeight) deltaY = 0;
    if (petcage.x < halfWidth) {
        // Put back half a width clear of the wall, so that the next step does not turn the cage
        // round again.
        petcage.x = dogecage::kWidth;
        deltaX = -deltaX;
    } else if (petcage.x > kStageRect.width - halfWidth) {
        petcage.x = kStageRect.width - dogecage::kWidth;
        deltaX = -deltaX;
    }
    // Worked out again because the ceiling check may just have cleared deltaY.
    const double speed = deltaY + fallGrav * fallT;
    petcage.omgeyes.visible = speed > kHardPull;
    if (petcage.y > kGround) {
        fallLoop_.cancel();
        landCage(speed > kHardFall);
    }
}

// Both ways down end here. A hard landing frees the dog at once, already on its back; a gentle one
// waits for the door. Each runs the shared last step exactly once.
void mypet_w::landCage(bool hard) {
    petcage.rotation = 0;
    petcage.y = kGround;
    petcage.omgeyes.visible = false;
    petcage.grabfield.pointerEnabled = false;
    const auto leave = [this] {
        incage = false;
        send(kFree());
        showControls(true);
    };
    if (hard) {
        petcage.gotoAndPlay(1);
        petcage.play();
        pet.visible = true;
        pet.x = petcage.x;
        pet.anims.fx.gotoAndStop(doge_pet::kNoSymbol);
        pet.anims.gotoAndStop(doge_pet::kKnockedOver);
        pet.anims.inner.gotoAndStop("crash");
        pet.anims.inner.head.gotoAndStop(doge_pet::kHurt);
        KO = true;
        root_.sounds.play("doghurt"_sound);
        root_.sounds.play("cagebreak"_sound);
        send(kHappy(kLandedHard));
        recoverFromKnockOut();
        leave();
        return;
    }
    // Takes leave by copy, because the callback runs after this method has returned.
    after(kOpenAfterLanding, [this, leave] {
        petcage.gotoAndPlay("nobreak");
        root_.sounds.play("cageopen"_sound);
        pet.visible = true;
        pet.x = petcage.x;
        pet.anims.fx.gotoAndStop(doge_pet::kNoSymbol);
        pet.anims.gotoAndStop(doge_pet::kJumping);
        // Jumps toward the middle of the room: to the right from the left half, otherwise to the
        // left.
        jump(pet.x < kStageRect.width / 2 ? 40 : -40, 40);
        send(kHappy(kLandedGently));
        leave();
    });
}

void mypet_w::pack() {
    // packing_ also makes poke() refuse, so the dog cannot be knocked off its way to the cage by a
    // poke.
    if (packing_ || sleep) return;
    packing_ = true;
    cpackcage = &cagelayer.add<packcage>("packcage", kPackCage);
    removeFood();
    send(kPack());
    pack_btn.setEnabled(false);
    close_btn.visible = false;
    showControls(false);
}

// Needs the cage that pack() creates. It sets the target again on each call, here 300 - 200 = 100,
// so that no other plan lasts.
void mypet_w::packStep() {
    stopAllTimers();
    ctX = cpackcage->x - 200;
    atX = -1;
}

void mypet_w::jumpIntoPackCage() {
    jumping = false;
    incage = true;
    pet.visible = false;
    cpackcage->gotoAndPlay(packcage::kShutting);
    root_.sounds.play("cageopen"_sound);
    // The window stays open for a second to show the cage shutting.
    after(kClosedAfterPacking, [this] { home_.closePetHome(true); });
}

}  // namespace pomvale::items
