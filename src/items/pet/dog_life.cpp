// What the dog does by itself: the idle loop, walking, jumping, sleep, drinking, anger, the knock-out and the greeting.
#include <cmath>
#include <numbers>

#include "items/pet/pet_window.h"
#include "protocol/rooms/pet.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

using protocol::pet::kHappy;

// Stage y grows downward, so a dog in the air has a smaller y. mypet_w::step writes the same
// height out as 395, so a change here must be made there too.
constexpr double kFloor = 395;
constexpr double kStageWidth = kStageRect.width;
constexpr double kLeftEdge = 50, kRightEdge = 550;
constexpr double kMostAnger = 180;
constexpr int kRageMessageFrames = 12;
constexpr int kGreetingHopsPerMessage = 5;
constexpr double kApproachWithin = 100;
constexpr double kBubbleHalfWidth = 96;
constexpr double kBowlReach = 38;
constexpr double kDrinkingY = 390;
constexpr Millis kSitDownAfter = 100ms;
constexpr Millis kLickStops = 2s;
constexpr Millis kUpAfterWaking = 500ms;
constexpr Millis kGreetingEnds = 3500ms;
constexpr Millis kRecovery = 1800ms;
constexpr Millis kRecoveryStep = 150ms;

double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// An angle brought into (-180, 180].
double normalised(double degrees) {
    // fmod keeps the sign of its first argument and stays within 360 of 0, so one correction
    // either way is enough: 270 becomes -90, and -180 becomes 180.
    double angle = std::fmod(degrees, 360);
    if (angle <= -180) angle += 360;
    if (angle > 180) angle -= 360;
    return angle;
}

// showThought draws until it gets a thought other than the last one, so this list needs at least
// two entries or that loop would not end.
constexpr std::array<std::string_view, 8> kThoughts{
    "What if I never find out who's a good boy?",
    "What if the stickmen think they're walkung us on the leash?",
    "I DO want to go outside!",
    "If I wasn’t around, my owner would end up losing dozens of balls every day...",
    "What if my owner never comes back?",
    "Why does my owner harvest my poop?",
    "Still that grey background?",
    "Squirrels are tennis balls thrown by god...",
};

}  // namespace

// The anger needed for a rage rises with happiness: 20 at happy 0, 55 at 25, and 90 from 50
// upward, where the max stops it.
bool mypet_w::inRage() const {
    return pissoff > 20 + 70 * (1 - std::max(0.0, (50.0 - happy) / 50));
}

void mypet_w::face(double towardX) {
    pet.face(towardX >= pet.x ? 1 : -1);
}

// Picks the next act of the idle loop. With r() spread evenly between 0 and 1 and water in the
// bowl, the dog runs 25% of the time, sits about 58% and drinks about 17%. The loop comes back
// here when moveStep reaches a target or the drinking time is up; falling asleep breaks it until
// the dog wakes.
void mypet_w::doNextThing(bool noRun) {
    if (KO) return;
    holdon = false;
    pokenext = false;
    if (drinking) stopDrinking();
    if (!onfoot) return;
    if (r() < 0.25 && !noRun) {
        double target = 0;
        do target = 50 + 500 * r();
        while (std::abs(target - pet.x) < 100);
        runOrSleep_ = listed(Millis(static_cast<std::int64_t>(300 + 1000 * r())), [this, target] { runTo(target); });
    } else if (r() < 0.77 || prev_water == 0) {
        sitdur = static_cast<std::int64_t>(6000 + 15000 * r());
        listed(kSitDownAfter, [this] { sitDown(); });
        if (happy > 30) listed(Millis(static_cast<std::int64_t>(300 + (sitdur / 2.0) * r())), [this] { lick(false); });
        if (r() < hunger / 100.0 - 0.5) listed(Millis(sitdur / 3), [this] { showHungry(); });
        runOrSleep_ = listed(Millis(sitdur), [this] {
            // The chance of sleep instead of a run grows with hunger: 62% at 80, none at 18 or
            // less.
            if (r() < hunger / 100.0 - 0.18) {
                fallAsleep();
            } else {
                runTo(50 + 500 * r());
            }
        });
    } else {
        goDrink();
        listed(Millis(static_cast<std::int64_t>(5000 + 5000 * r())), [this] { doNextThing(); });
    }
}

void mypet_w::runTo(double x) {
    if (holdon) return;
    ctX = x;
}

void mypet_w::sitDown() {
    if (KO) return;
    pet.anims.gotoAndStop(doge_pet::kSeated);
    pet.anims.inner.head.gotoAndStop(doge_pet::kNormal);
}

// The timers that lead here may fire after the dog has got up, hence the check of the pose. It
// also ends the chain of repeated licks.
void mypet_w::lick(bool again) {
    if (KO || pet.pose() != doge_pet::kSeated || holdon) return;
    if (again) {
        pet.anims.inner.gotoAndPlay("lick");
    } else {
        pet.anims.inner.gotoAndPlay(2);
    }
    if (r() < 0.5) {
        listed(kLickStops, [this] { pet.anims.inner.gotoAndStop(1); });
        listed(Millis(static_cast<std::int64_t>(2000 + 1200 * r())), [this] { lick(true); });
    }
    if (sitdur > 10000 && r() < 0.1) showThought();
}

void mypet_w::showHungry() {
    pet.anims.fx.gotoAndStop(doge_pet::kNoSymbol);
    pet.anims.fx.gotoAndStop(doge_pet::kHungry);
}

void mypet_w::goDrink() {
    drinking = true;
    ctX = pet.x > waterbowl.x ? waterbowl.x + kBowlReach : waterbowl.x - kBowlReach;
}

void mypet_w::startDrinking() {
    pet.anims.gotoAndStop(doge_pet::kStanding);
    pet.anims.inner.head.gotoAndStop(doge_pet::kDrinking);
    face(waterbowl.x);
    pet.y = kDrinkingY;
}

// ctX is cleared too, as the dog may still be on its way to the bowl; otherwise it would walk on
// and moveStep would take the arrival for the end of a run.
void mypet_w::stopDrinking() {
    drinking = false;
    ctX = -1;
    pet.anims.inner.head.gotoAndStop(doge_pet::kNormal);
    pet.y = kFloor;
}

// With onfoot false, doNextThing plans nothing more. The eyes close later the sadder the dog is:
// after 200 ms at happy 50 or more, 600 ms at 25 and 1 second at 0.
void mypet_w::fallAsleep() {
    if (KO) return;
    sleep = true;
    onfoot = false;
    pet.anims.gotoAndStop(doge_pet::kLying);
    const double sad = std::min(1.0, std::max(0.0, (50.0 - happy) / 50));
    listed(Millis(static_cast<std::int64_t>(200 + 800 * sad)), [this] {
        if (KO) return;
        pet.anims.inner.head.gotoAndStop(doge_pet::kEyesClosed);
        pet.anims.fx.gotoAndStop(doge_pet::kSleeping);
    });
    // The tool is set back, but the buttons keep their looks.
    petOption = "poke";
    showControls(false);
}

void mypet_w::wake() {
    if (!sleep) return;
    sleep = false;
    pet.anims.inner.head.gotoAndStop(doge_pet::kNormal);
    pet.anims.fx.gotoAndStop(doge_pet::kNoSymbol);
    // Booked with after and not with listed, so a stopAllTimers in between cannot leave the dog
    // awake but lying down.
    after(kUpAfterWaking, [this] { getUp(); });
}

void mypet_w::getUp() {
    // onfoot is not set on this path: the landing does it through startIdle. greetingStep adds
    // further hops until longtimenosee falls, and its timer is not a listed one, so the
    // stopAllTimers in each jump leaves it running.
    if (longtimenosee) {
        jump(45, 66);
        after(kGreetingEnds, [this] { longtimenosee = false; });
        showControls(true);
        return;
    }
    sitDown();
    showControls(true);
    after(kUpAfterWaking, [this] {
        onfoot = true;
        runTo(200 + 300 * r());
    });
}

void mypet_w::startIdle() {
    KO = false;
    pet.anims.fx.gotoAndStop(doge_pet::kNoSymbol);
    pet.anims.gotoAndStop(doge_pet::kStanding);
    pet.anims.inner.head.gotoAndStop(doge_pet::kNormal);
    sleep = false;
    onfoot = true;
    doNextThing();
}

void mypet_w::bark() {
    if (KO) return;
    pet.anims.inner.head.inner.gotoAndPlay(2);
    root_.sounds.play(r() < 0.5 ? "bark1"_sound : "bark2"_sound);
}

// longtimenosee lasts as long as the greeting; longtimenoseen stays set and keeps updatePet from
// starting another when new stats come.
void mypet_w::startGreeting() {
    ltns_t = 0;
    longtimenosee = longtimenoseen = true;
    // An awake dog has no getting up to end its greeting, so it ends as long after its first hop.
    greetingEndsAfterFirstHop_ = !sleep;
}

void mypet_w::greetingStep() {
    if (!longtimenosee) return;
    jump(pet.x < kStageWidth / 2 ? 45 : -45, 45 + 25 * r());
    if (std::exchange(greetingEndsAfterFirstHop_, false)) after(kGreetingEnds, [this] { longtimenosee = false; });
    // The count must pass 5, so the sixth hop sends the message and the count starts again at 0.
    if (++ltns_t > kGreetingHopsPerMessage) {
        send(kHappy(1));
        addParticle(true);
        ltns_t = 0;
    }
}

// Degrees are measured from straight up, positive to the right. This only records the start of the
// curve and drops the idle plan; step then runs jumpStep instead of the walk, and the landing
// makes a new plan.
void mypet_w::jump(double degrees, double speed) {
    if (KO || jumping) return;
    jumping = true;
    jumpX = pet.x, jumpY = pet.y;
    jumpT = 0;
    jumpR = toRadians(degrees);
    jumpV = speed;
    stopAllTimers();
    root_.sounds.play("petjump"_sound);
}

void mypet_w::jumpStep() {
    jumpT += 0.4;
    const Point was = pet.position();
    // The place is worked out from the start of the curve each frame, not added up. A jump of 45
    // degrees at speed 66 climbs 46.7 per unit of jumpT against the pull of 4 * t * t, so it peaks
    // about 136 above its start.
    Point next{jumpX + jumpV * jumpT * std::sin(jumpR), jumpY - jumpV * jumpT * std::cos(jumpR) + 4 * jumpT * jumpT};
    const Point move = next - was;
    // atan2 counts from the right, so 90 is added to match jump: straight up is 0, right is 90,
    // and level to the left is 270, which normalised turns into -90.
    jumpD = std::atan2(move.y, move.x) * 180 / std::numbers::pi + 90;
    jumpP = std::hypot(move.x, move.y);
    pet.moveTo(next);
    pet.anims.fx.gotoAndStop(doge_pet::kNoSymbol);
    pet.anims.gotoAndStop(doge_pet::kJumping);
    const double direction = normalised(jumpD);
    if (direction < 0) {
        pet.face(-1);
        pet.anims.rotation = -direction - 90;
    } else {
        pet.face(1);
        pet.anims.rotation = direction - 90;
    }
    const double wall = doge_pet::kHalfWidthOnStage;
    if (pet.x < wall || pet.x > kStageWidth - wall) {
        pet.x = std::clamp(pet.x, wall, kStageWidth - wall);
        // A bounce is a new curve from the wall with the angle mirrored. jumpP is the distance of
        // one frame, which is 0.4 of jumpT, so the dog leaves the wall at two fifths of its pace.
        jumpX = pet.x, jumpY = pet.y;
        jumpT = 0;
        jumpR = toRadians(-jumpD);
        jumpV = jumpP;
    }
    if (currentFood && mouthDistance() < 80) startBite();
    if (cpackcage && std::hypot(pet.x - cpackcage->x, pet.y - cpackcage->y) < 35) return jumpIntoPackCage();
    if (pet.y > kFloor) {
        pet.y = kFloor;
        jumping = false;
        pet.anims.gotoAndStop(doge_pet::kStanding);
        pet.anims.rotation = 0;
        startIdle();
    }
}

// The dog slides the way v points and faces the other way. Adding kMostAnger brings the anger to
// at least 180, and it does not fade before KO ends, as step returns ahead of angerStep.
void mypet_w::knockOut(double v) {
    if (KO) return;
    if (drinking) stopDrinking();
    KO = true;
    stopAllTimers();
    vX = v / 3;
    pet.anims.fx.gotoAndStop(doge_pet::kNoSymbol);
    pet.anims.gotoAndStop(doge_pet::kKnockedOver);
    pet.anims.inner.gotoAndPlay("punch");
    pet.anims.inner.head.gotoAndStop(doge_pet::kHurt);
    pet.face(v > 0 ? -1 : 1);
    root_.sounds.play("doghurt"_sound);
    root_.sounds.play("hit6"_sound);
    pissoff += kMostAnger;
    recoverFromKnockOut();
}

// KO stays set throughout: lying at 1.8 seconds, seated at 1.95, standing and shaking at 2.1. It
// is cleared by startIdle when the shaking ends. These timers are not listed, so stopAllTimers
// cannot strand the dog halfway.
void mypet_w::recoverFromKnockOut() {
    after(kRecovery, [this] {
        pet.anims.gotoAndStop(doge_pet::kLying);
        pet.anims.inner.head.gotoAndStop(doge_pet::kNormal);
        after(kRecoveryStep, [this] {
            pet.anims.gotoAndStop(doge_pet::kSeated);
            after(kRecoveryStep, [this] {
                pet.anims.gotoAndStop(doge_pet::kStanding);
                pet.anims.inner.head.gotoAndStop(doge_pet::kShaking);
            });
        });
    });
}

void mypet_w::doneShaking() {
    startIdle();
}

// Anger fades by 1 per frame. During a rage every 13th frame costs the dog happiness, and the
// count starts afresh once the rage is over.
void mypet_w::angerStep() {
    pissoff -= 1;
    if (pissoff < 0) {
        pissoff = 0;
    } else if (pissoff > kMostAnger) {
        pissoff = kMostAnger;
    } else if (inRage()) {
        if (++pissoffT > kRageMessageFrames) {
            pissoffT = 0;
            send(kHappy(-2));
            addParticle(false);
        }
    } else {
        pissoffT = 0;
    }
}

void mypet_w::moveStep() {
    if (flee) {
        const bool right = pet.x > stage().pointerPosition().x;
        pet.x += (right ? 1 : -1) * 1.25 * runspeed;
        pet.face(right ? 1 : -1);
        const bool atEdge = pet.x <= kLeftEdge || pet.x >= kRightEdge;
        if (pet.x <= kLeftEdge) pet.x = kLeftEdge, pet.face(1);
        if (pet.x >= kRightEdge) pet.x = kRightEdge, pet.face(-1);
        if (atEdge) {
            pet.anims.gotoAndStop(doge_pet::kSeated);
            if (pissoff <= 0) {
                flee = false;
                listed(1s, [this] { doNextThing(); });
            }
        } else {
            pet.anims.gotoAndStop(doge_pet::kRunning);
        }
        return;
    }
    if (ctX > 0) {
        // A distance of one step or less counts as arrival and the dog is set on the target, as
        // full steps could pass it back and forth without end.
        if (std::abs(pet.x - ctX) <= runspeed) {
            if (cpackcage) return jump(45, 43);
            pet.x = ctX;
            pet.anims.gotoAndStop(doge_pet::kStanding);
            // Cleared before doNextThing, which may call goDrink and set a new target at once.
            ctX = -1;
            if (drinking) {
                startDrinking();
            } else {
                doNextThing();
            }
            return;
        }
        const int direction = ctX > pet.x ? 1 : -1;
        pet.x += direction * runspeed;
        pet.face(direction);
        pet.anims.gotoAndStop(doge_pet::kRunning);
        return;
    }
    if (atX > 0) {
        if (pet.x < atX - kApproachWithin || pet.x > atX + kApproachWithin) {
            const int direction = atX > pet.x ? 1 : -1;
            pet.x += direction * 1.4 * runspeed;
            pet.face(direction);
            pet.anims.gotoAndStop(doge_pet::kRunning);
        } else {
            face(atX);
            pet.anims.gotoAndStop(doge_pet::kSeated);
            atX = -1;
        }
    }
}

void mypet_w::tailAndBrows() {
    Clip& tail = pet.anims.inner.tail;
    const bool rage = inRage();
    const int head = pet.anims.inner.head.currentFrame();
    if (rage) {
        tail.gotoAndStop(doge_pet::kTucked);
    } else if (tail.currentFrame() == doge_pet::kStill &&
               (happy > 50 || (head == doge_pet::kEyesClosed && happy >= 10))) {
        // Started only from the still frame, so a wag under way is not set back each frame.
        tail.gotoAndPlay(doge_pet::kWagging);
    } else if (tail.currentFrame() == doge_pet::kTucked) {
        tail.gotoAndStop(doge_pet::kStill);
    }
    pet.anims.inner.head.madbrows.alpha = (happy < 10 && !sleep) || rage ? 1 : 0;
}

void mypet_w::addParticle(bool love) {
    auto& particle = fxlayer.add<Picture>("", {pet.x + 20 * pet.facing() + 10 - 20 * r(), pet.y - 20},
                                          love ? "pet/love_particle"_art : "pet/hate_particle"_art);
    particle.setScale(0);
    particles.emplace_back(particle);
}

// A particle starting at full opacity is gone after 34 frames, having risen 136. Emptied Refs are
// erased after the loop, since erasing inside it would break the iteration.
void mypet_w::moveParticles() {
    for (Ref<Picture>& particle : particles) {
        if (!particle) continue;
        if (particle->scaleX < 1) particle->setScale(particle->scaleX + 0.2);
        particle->y -= 4;
        particle->alpha -= 0.03;
        if (particle->alpha <= 0) particle.remove();
    }
    std::erase_if(particles, [](const Ref<Picture>& particle) { return !particle; });
}

void mypet_w::showThought() {
    if (cthought) return;
    std::size_t index = cthought_index;
    while (index == static_cast<std::size_t>(cthought_index)) index = root_.random.below(kThoughts.size());
    cthought_index = static_cast<int>(index);
    // Kept on the stage, whose edges would cut its words.
    auto& bubble =
        fxlayer.add<Node>("thought", {std::clamp(pet.x, kBubbleHalfWidth, kStageWidth - kBubbleHalfWidth), pet.y - 60});
    bubble.add<Picture>("", {}, "pet/thought"_art);
    bubble.add<Text>("txt", {0, -38}, theme::kSmall, std::string(kThoughts[index]),
                     TextBox{.width = 150, .wrap = true});
    bubble.alpha = 0;
    bubble.tween({{bubble.alpha, 0.7}}, 1200ms, {.delay = 300ms});
    cthought = bubble;
    after(4200ms, [this] {
        if (!cthought) return;
        Node& bubble = *cthought;
        bubble.tween({{bubble.alpha, 0}, {bubble.y, bubble.y - 35 - 20 * r()}, {bubble.x, bubble.x - 5}}, 2s,
                     {.ease = linear});
        after(2s, [this] { cthought.remove(); });
    });
}

}  // namespace pomvale::items
