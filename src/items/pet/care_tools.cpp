// The four tools: poke (and the swipe that knocks the dog over), brush, ball and food.
#include <cmath>
#include <numbers>

#include "items/pet/pet_window.h"
#include "protocol/rooms/pet.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

using namespace protocol::pet;

// Loaded into pokeT by poke(), which refuses another poke for as long as pokeT is above zero.
constexpr int kPokeCoolDown = 5;
// The pointer has to move further than this from oldMX, so exactly 30 is not yet a swipe.
constexpr double kSwipe = 30;
constexpr Millis kHeldAfterPoke = 2s;
constexpr Millis kBarkAfterPoke = 500ms;
constexpr Millis kWakeAfterPoke = 200ms;
// The count has to exceed this, so the message goes out on the 19th counted stroke and the count
// starts again from 0.
constexpr int kBrushFramesPerMessage = 18;
constexpr double kBrushStroke = 2;
// Reloaded on each brushed step. Counting down from 20, brushStep() reaches 1 on the 19th step
// without brushing and lets the dog go on; later steps fall below 1 and do not trigger it again.
constexpr int kBrushResume = 20;
constexpr double kFoodFloor = 420;
constexpr int kLongestBeg = 90;
constexpr Millis kBackOnFeet = 200ms;
constexpr Millis kAfterEating = 400ms;
constexpr double kBallHalfHeight = 11;

double degreesOf(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace

// The cool-down is loaded before the tool is checked, so a press with another tool in hand uses it
// up too, and also interrupts drinking. Everything below the tool check belongs to the poke tool
// alone.
void mypet_w::poke() {
    if (KO || packing_) return;
    if (drinking) stopDrinking();
    if (pokeT > 0) return;
    pokeT = kPokeCoolDown;
    if (petOption != "poke") return;
    stopAllTimers();
    // A lying dog only jolts, and wakes if it was asleep. It is spared the bark and the rise in
    // pissoff that the other branch brings.
    if (pet.pose() == doge_pet::kLying) {
        pet.anims.inner.gotoAndPlay("poke");
        if (sleep) after(kWakeAfterPoke, [this] { wake(); });
    } else {
        if (!inRage()) {
            holdon = true;
            const double pointerX = stage().pointerPosition().x;
            face(pointerX);
            vX += pointerX < pet.x ? 2 : -2;
            pet.anims.gotoAndStop(doge_pet::kStanding);
            // A second poke replaces the pending timer, so the dog is held for two seconds from
            // the latest poke and not from the first.
            donextto.cancel();
            pokenext = true;
            donextto = after(kHeldAfterPoke, [this] { doNextThing(); });
        } else {
            flee = true;
            if (r() < 0.25) jump(-60 + 120 * r(), 70);
        }
        ctX = -1;
        pet.y -= 6;
        pet.anims.inner.head.gotoAndStop(doge_pet::kStartled);
        after(kBarkAfterPoke, [this] { bark(); });
        pissoff += 30 + 30 * r();
    }
    root_.sounds.play("pokepet"_sound);
}

// Needs punching to be set, a sideways move beyond kSwipe, and a pointer that now lies inside the
// dog's bounds. With oldMX at 100 and the pointer at 135, moved is 35 and passes. The sign is
// handed on to knockOut(), so a swipe to the left arrives there as a negative number.
bool mypet_w::punchTest() {
    const Point pointer = stage().pointerPosition();
    const double moved = pointer.x - oldMX;
    if (!punching || std::abs(moved) <= kSwipe) return false;
    const Rect box = pet.stageBounds();
    if (!box.contains(pointer)) return false;
    knockOut(moved);
    return true;
}

// While the brush is on the dog, its own plans are cancelled and it is held; once the brush has
// left, the countdown in wasBrushing gives control back through doNextThing().
void mypet_w::brushStep() {
    const Point pointer = stage().pointerPosition();
    if (brushing && pet.covers(pointer)) {
        ctX = -1;
        runOrSleep_.cancel();
        if (pet.pose() != doge_pet::kSeated) {
            pet.anims.gotoAndStop(doge_pet::kStanding);
            // brushsitdown lets only one sit-down timer wait at a time; without it, each step of
            // the first second would start another.
            if (!brushsitdown) {
                brushsitdown = true;
                listed(1s, [this] {
                    brushsitdown = false;
                    pet.anims.gotoAndStop(doge_pet::kSeated);
                    pet.anims.inner.head.gotoAndStop(doge_pet::kEyesClosed);
                });
            }
        }
        pet.anims.inner.head.gotoAndStop(doge_pet::kEyesClosed);
        holdon = true;
        donextto.cancel();
        pokenext = false;
        const double dx = pointer.x - oldMX, dy = pointer.y - oldMY;
        // The dog gives way a little under the brush: a stroke of 40 shifts it by half a unit.
        pet.x += dx / 80;
        pet.y += dy / 80;
        // A brush that rests on the dog holds it but earns nothing, since only movement of more
        // than 2 along either axis counts.
        if (std::abs(dx) > kBrushStroke || std::abs(dy) > kBrushStroke) {
            if (++brushHappyCounter > kBrushFramesPerMessage) {
                brushHappyCounter = 0;
                send(kHappy(2));
                addParticle(true);
            }
        }
        wasBrushing = kBrushResume;
        return;
    }
    if (--wasBrushing == 1) doNextThing();
}

void mypet_w::placeBall() {
    ballX = kStageRect.width / 2;
    ballY = kStageRect.height / 2;
    ball.moveTo({ballX, ballY});
    ball.visible = true;
    ballEnabled = true;
}

// The position is worked out afresh from the launch point and ballT, not added to the last one. Y
// grows downward, so the sine term is subtracted to lift the ball. With ballRot 90, ballV 20 and
// ballT 2.4, it stands 48 - 23.04 = 24.96 above ballY.
void mypet_w::ballStep() {
    if (!ballEnabled || holdBall) return;
    ballT += 0.6;
    const double angle = ballRot * std::numbers::pi / 180;
    ball.x = ballX + ballT * ballV * std::cos(angle);
    ball.y = ballY - ballT * ballV * std::sin(angle) + 4 * ballT * ballT;
    ball.rotation += 6;
    if (ball.y + kBallHalfHeight > floorY + 10) {
        ballV = (4 * ballT * ballT - ballT * ballV) * 0.88;
        ballY = floorY - kBallHalfHeight;
        ballT = 0;
        ballRot = 90;
    }
}

void mypet_w::makeFood() {
    // Clearing the old piece first keeps at most one piece of food in play, and ends any begging
    // for it.
    removeFood();
    auto& food = foodlayer.add<Picture>("dogfood", stage().pointerPosition(), "pet/food"_art);
    food.cursor = Cursor::Hand;
    food.onPress([this] {
        holdFood = true;
        // The throw speed comes from the difference to the last pointer position. Starting from
        // the press keeps the first held step from measuring against an outdated point.
        foodOldX = stage().pointerPosition().x, foodOldY = stage().pointerPosition().y;
    });
    currentFood = food;
    holdFood = false;
    foodT = foodVX = foodVY = 0;
}

void mypet_w::removeFood() {
    if (!currentFood) return;
    currentFood.remove();
    holdFood = false;
    // Passing true stands the dog down without counting a failed attempt against it.
    if (standing) giveUp(true);
}

// Held food follows the pointer and remembers 0.7 of its last movement, so letting go after a step
// of 10 throws it at 7. Released food coasts with drag while the fall term grows with foodT.
void mypet_w::foodStep() {
    if (!currentFood) return;
    Picture& food = *currentFood;
    if (holdFood) {
        const Point pointer = stage().pointerPosition();
        food.moveTo(pointer);
        foodVX = 0.7 * (pointer.x - foodOldX);
        foodVY = 0.7 * (pointer.y - foodOldY);
        foodOldX = pointer.x, foodOldY = pointer.y;
        return;
    }
    foodT += 0.1;
    food.x += foodVX;
    food.y += foodVY + 6 * foodT * foodT;
    foodVX *= 0.92;
    foodVY *= 0.92;
    if (food.x < 0 || food.x > kStageRect.width) foodVX = -foodVX;
    // Resting food sinks 0.06 in the next step and is caught here again, so both drags keep acting
    // on the floor: a slide of 10 becomes 10 * 0.92 * 0.78, about 7.2.
    if (food.y > kFoodFloor) {
        food.y = kFoodFloor;
        foodVX *= 0.78;
        foodVY = 0;
        foodT = 0;
    }
}

// Call it only with currentFood set, because the food is dereferenced once hunger is above zero.
// The branches are tested in order, from frustration through food overhead, within begging reach
// and above the floor, down to food lying low. Y grows downward, so small values are high up.
void mypet_w::foodChase() {
    stopAllTimers();
    if (hunger <= 0) return;
    const Picture& food = *currentFood;
    const double pointerX = stage().pointerPosition().x;
    // A frustrated dog ignores where the food is and heads for the pointer instead, until the
    // count has run out.
    if (feedFrustrated > 0) {
        if (ctX <= 0) ctX = pointerX;
        --feedFrustrated;
    } else if (food.y < 100) {
        if (std::abs(atX - pointerX) > 200) atX = food.x;
        jumpWait = 0;
        ctX = -1;
    } else if (std::abs(food.x - pet.x) <= 50 && food.y > 220 && food.y < 380) {
        jumpWait = 0;
        startBegging();
    } else if (food.y < 360) {
        atX = -1;
        pet.anims.gotoAndStop(doge_pet::kSeated);
        // Zero is straight up and positive leans right. Food 100 to the right and 100 above gives
        // 45, which passes the limit of 40 and leads to a jump at 36 with a strength of about
        // 68.6.
        double angle = degreesOf(std::atan2(food.x - pet.x, -(food.y - pet.y)));
        if (angle <= -180) angle += 360;
        if (jumpWait > 30 - 5 * r() && std::abs(angle) > 40) {
            jump(0.8 * angle, 58 + 30 * (std::hypot(food.x - pet.x, food.y - pet.y) / 400));
            jumpWait = 0;
        }
        ++jumpWait;
        ctX = -1;
    } else {
        // Aims 20 short of the food on the side the dog comes from, because mouthDistance() puts
        // the mouth 20 ahead of its middle. Food at 300 sends a dog facing right to 280.
        if (std::abs(ctX - pointerX) > 50) ctX = food.x - pet.facing() * 20;
        jumpWait = 0;
        atX = -1;
    }
    if (!currentFood) return;
    face(food.x);
    if (hunger > 20) pet.anims.inner.head.gotoAndStop(doge_pet::kEating);
    // The head lifts as the food rises: 3 degrees at the floor, -16.5 at half height and -23 at
    // the top. paint() adds this to the angle of the pose.
    const double height = food.y / kFoodFloor;
    pet.anims.inner.head.inner.rotation = 3 - 26 * (1 - height * height);
    if (foodInReach()) startBite();
}

void mypet_w::startBegging() {
    // foodChase() may ask again while the dog is already up; returning here keeps standtimer from
    // starting over.
    if (standing) return;
    if (drinking) stopDrinking();
    standtimer = 0;
    standing = true;
    standinggiveup = false;
    // A dog that begs stands still: a target left from watching the food would carry it off in its begging pose.
    ctX = atX = -1;
    pet.anims.gotoAndStop(doge_pet::kBegging);
}

void mypet_w::begStep() {
    if (!standinggiveup) {
        ++standtimer;
        const bool away = !currentFood || std::abs(currentFood->x - pet.x) > 50 || currentFood->y < 220 ||
                          currentFood->y > 380 || standtimer > kLongestBeg;
        // Frame 15 at a standstill is the risen rest position. Waiting for it keeps a stretch from
        // being restarted halfway through.
        if (currentFood && currentFood->y > 285 && pet.anims.inner.currentFrame() == 15 && !pet.anims.inner.playing()) {
            pet.anims.inner.gotoAndPlay("stretch");
        }
        if (away) giveUp(false);
    } else {
        pet.anims.rotation *= 0.88;
    }
    if (currentFood && foodInReach()) startBite();
}

// Three failures in a row make the dog frustrated, and from the fifth on each adds to pissoff.
// standing stays true until the timer fires, so startBegging() refuses to begin again while the
// dog is still coming down.
void mypet_w::giveUp(bool afterEating) {
    if (!afterEating) {
        ++foodNotGet;
        if (foodNotGet >= 3) feedFrustrated = static_cast<int>(50 + 50 * r());
        if (foodNotGet >= 5) pissoff += 50;
    }
    standtimer = 0;
    standinggiveup = true;
    pet.anims.inner.gotoAndPlay("giveup");
    after(kBackOnFeet, [this] {
        standinggiveup = false;
        standing = false;
        pet.anims.gotoAndStop(doge_pet::kSeated);
    });
}

// Needs currentFood. The mouth is 20 ahead of the dog's position and turns with the tilt of anims:
// level at x 200, it lies at 220 facing right and at 180 facing left.
double mypet_w::mouthDistance() const {
    const double tilt = pet.anims.rotation * std::numbers::pi / 180;
    const Point mouth{pet.x + 20 * pet.facing() * std::cos(tilt), pet.y + 20 * std::sin(tilt)};
    return std::hypot(currentFood->x - mouth.x, currentFood->y - 3 - mouth.y);
}

// A begging dog has its mouth far from the spot mouthDistance() assumes, so the drawn feeding area
// decides there. Otherwise a circle of 25 does, doubled in a jump.
bool mypet_w::foodInReach() const {
    if (!currentFood) return false;
    if (pet.pose() == doge_pet::kBegging) {
        const Point mouth = pet.mouthOnStage();
        return std::abs(currentFood->x - mouth.x) < 18 && std::abs(currentFood->y - mouth.y) < 16;
    }
    return mouthDistance() < (jumping ? 50 : 25);
}

void mypet_w::startBite() {
    auto& head = pet.anims.inner.head;
    head.gotoAndStop(doge_pet::kEating);
    // Callers ask again for as long as the food is in reach. Starting only from the resting frame
    // lets a bite under way get to the frame that calls onBite.
    if (head.inner.currentFrame() == 1) head.inner.gotoAndPlay(2);
}

void mypet_w::biteForFood() {
    if (!currentFood) return;
    // The food can move between the start of a bite and its closing, so reach is tested again
    // here. A miss shares foodNotGet with giveUp(): the third adds to pissoff and the fourth also
    // to feedFrustrated.
    if (!foodInReach()) {
        ++foodNotGet;
        if (foodNotGet >= 3) pissoff += 90;
        if (foodNotGet >= 4) feedFrustrated += static_cast<int>(60 + 100 * r());
        return;
    }
    foodNotGet = 0;
    currentFood.remove();
    holdFood = false;
    after(kAfterEating, [this] { doNextThing(true); });
    send(kHunger(kHungerFed));
    send(kHappy(10));
    addParticle(true);
    after(100ms, [this] { addParticle(true); });
    after(200ms, [this] { addParticle(true); });
    pissoff = 0;
    chooseTool("poke");
    root_.sounds.play(r() < 0.5 ? "dogeat1"_sound : "dogeat2"_sound);
    if (standing) giveUp(true);
}

}  // namespace pomvale::items
