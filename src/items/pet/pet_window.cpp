/*
 * Runs the pet window: its tools, meters and controls, and the frame step that moves the dog. The
 * constructor wires the buttons, chooses between cage, sleep and idling, and then starts step, in
 * which one state after another may end the frame early. PetHome passes the room's stats to
 * updatePet and updateRoom, which redraw the meters and may set off a greeting or a drink. Plans
 * that can be broken off are booked through listed, and stopAllTimers cancels them together.
 */
#include "items/pet/pet_window.h"

#include <cmath>

#include "items/pet/pet_home.h"
#include "protocol/rooms/pet.h"
#include "shell/game_root.h"
#include "ui/theme.h"

namespace pomvale::items {
namespace {

using namespace protocol::pet;

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kHour = 3600;
/// An awake dog greets a player who comes back within this many minutes, and a few more by chance.
constexpr double kAwakeMinutes = 10;
constexpr double kAwakeMinutesByChance = 5;
constexpr Millis kWakeForGreeting = 200ms;
constexpr Millis kDrinkAfterRefill = 15s;
constexpr double kBarLength = 114;
constexpr double kWaterBarLength = 94;
constexpr double kMeterHalf = 57;
constexpr int kPopFrames = 16;
/// A turn too small to see, so that a growing picture is stretched from its cache.
constexpr double kAskew = 0.01;

void barDrawing(Shape& bar, double length, Color color) {
    bar.drawing = Drawing().roundRect({0, -4, length, 8}, 4, {color});
}

}  // namespace

PetToolButton::PetToolButton(Place place, std::string tool, Art icon)
    : Clip(std::move(place), 2), bt(std::move(tool)), icon_(std::move(icon)) {
    hitArea = Rect{-20, -20, 40, 40};
    cursor = Cursor::Hand;
}

void PetToolButton::paint(Canvas& canvas) const {
    const bool chosen = currentFrame() == 2;
    Drawing face;
    if (chosen) face.circle({0, 0}, 22, {theme::kAction, theme::kInk, theme::kOutline});
    face.circle({0, chosen ? 0.0 : 1.5}, 18, {theme::kInk});
    face.circle({0, 0}, 18, {hovered_ && !chosen ? theme::kWhite : theme::kPaper, theme::kInk, theme::kOutline});
    canvas.draw(face);
    canvas.draw(icon_);
}

void PetToolButton::handle(Gesture gesture) {
    if (gesture == Gesture::Over) hovered_ = true;
    if (gesture == Gesture::Out) hovered_ = false;
    Clip::handle(gesture);
}

SymbolPop::SymbolPop(Place place, Art art) : Clip(std::move(place), kPopFrames), art_(std::move(art)) {
    atFrame(kPopFrames, [this] { gotoAndStop(1); });
}

// Frame 1 is the resting state and draws nothing. The symbol swells to 1.6 over the first 0.3 of
// the way, then shrinks slowly and fades from 0.6 on: at frame 13 the share is 0.8, so the scale
// is 1.4 and the alpha 0.5.
void SymbolPop::paint(Canvas& canvas) const {
    const int frame = currentFrame();
    if (frame == 1) return;
    const double share = static_cast<double>(frame - 1) / (kPopFrames - 1);
    const double scale = share < 0.3 ? 1.6 * share / 0.3 : 1.6 - 0.4 * (share - 0.3);
    canvas.draw(art_, Transform::placing({0, -14 * share}, kAskew, scale), 1 - std::max(0.0, share - 0.6) / 0.4);
}

mypet_w::NeedsPanel::NeedsPanel(Place place) : Panel(std::move(place), {196, 84}) {
    barDrawing(hungerbar, kBarLength, theme::kDanger);
    moodmid.drawing = Drawing().line({0, -7}, {0, 7}, theme::kInk, 1.5);
}

void mypet_w::NeedsPanel::MoodMeter::paint(Canvas& canvas) const {
    // Scaled by the mood about the meter's middle: to the right when glad, to the left when sad.
    const Color color = currentFrame() == 1 ? theme::kGrass : theme::kDusk;
    canvas.draw(Drawing().rect({0, -4, kMeterHalf, 8}, {color}));
}

mypet_w::WaterPanel::Bar::Bar(Place place) : Node(std::move(place)) {
    barDrawing(bar, kWaterBarLength, theme::kWater);
}

mypet_w::WaterPanel::WaterPanel(Place place) : Panel(std::move(place), {150, 60}) {}

mypet_w::mypet_w(Place place, shell::GameRoot& root, PetHome& home)
    : Node(std::move(place)),
      unpack_w(at("unpack_w", 300, 150), [&home](const std::string& name) { home.unpackPet(name); }),
      rename_w(at("rename_w", 300, 180), [&home](const std::string& name) { home.renamePet(name); }),
      root_(root),
      home_(home) {
    blocksPointer = true;
    petshop_btn.visible = false;
    rename_w.visible = false;
    poke_btn.gotoAndStop(2);
    brush.pointerEnabled = false;
    ball.visible = false;
    // Two things must happen before the controls are seen: showControls(true) once the dog is up,
    // and the first updatePet, which gives them their alpha.
    showControls(false);
    fadeControls(0);
    wire();

    if (!root.wallet.hasItem(kFreeDog)) {
        pet.visible = false;
        incage = true;
    } else {
        petcage.visible = unpack_w.visible = false;
        incage = false;
        // The limit falls between 600 and 900 seconds. After 700 seconds away the dog is awake
        // only if r() is above a third; with no pet_lastactive it is asleep.
        const double awakeWithin = 60 * (kAwakeMinutes + kAwakeMinutesByChance * r());
        if (home.pet_lastactive && home.nowInSeconds() - *home.pet_lastactive < awakeWithin) {
            pet.x = 200 + 400 * r();
            startIdle();
            showControls(true);
        } else {
            pet.x = bed.x;
            pet.anims.gotoAndStop(doge_pet::kLying);
            pet.anims.inner.head.gotoAndStop(doge_pet::kEyesClosed);
            pet.anims.fx.gotoAndStop(doge_pet::kSleeping);
            sleep = true;
        }
    }
    frameStep_ = eachFrame([this] { step(); });
}

// Also covers a window that openPetRoom replaces without calling unloadAll first.
mypet_w::~mypet_w() {
    unloadAll();
}

void mypet_w::wire() {
    for (PetToolButton* button : toolButtons()) button->onClick([this, button] { petBtnClick(*button); });
    water_disp.refill_btn.onClick([this] {
        send(kFill(std::string(kWater), kFullBowl));
        root_.sounds.play("waterfill"_sound);
        water_disp.refill_btn.visible = false;
    });
    close_btn.onClick([this] { closeClicked(); });
    pack_btn.onClick([this] { pack(); });
    pet.onPress([this] { poke(); });
    petcage.grabfield.onPress([this] { grabCage(); });
    pet.onBite = [this] { biteForFood(); };
    pet.onDoneShaking = [this] { doneShaking(); };
    stage().pressed.connect(*this, [this](const PointerEvent&) {
        if (KO) return;
        if (petOption == "poke") {
            punching = true;
            oldMX = stage().pointerPosition().x;
        }
        if (petOption == "brush") {
            brushing = true;
            brush.gotoAndStop(2);
        }
    });
    stage().released.connect(*this, [this](const PointerEvent&) {
        punching = false;
        brushing = false;
        brush.gotoAndStop(1);
        holdFood = false;
    });
}

std::array<PetToolButton*, 4> mypet_w::toolButtons() {
    return {&poke_btn, &brush_btn, &ball_btn, &feed_btn};
}

// Silent once unloadAll has run, so a late call cannot reach the room.
void mypet_w::send(const protocol::Message& message) {
    if (!unloaded_) home_.send(message);
}

double mypet_w::r() {
    return root_.random.next();
}

// For delayed work that belongs to the dog's present plan, which a jump, a knock-out or fresh
// water may cancel. What must survive these is booked with after alone. Timers that have run are
// dropped first, so the list does not grow without end.
Timer mypet_w::listed(Millis delay, Action action) {
    std::erase_if(currentTimers, [](const Timer& timer) { return !timer.active(); });
    return currentTimers.emplace_back(after(delay, std::move(action)));
}

void mypet_w::stopAllTimers() {
    // The end of drinking is itself a listed timer, so it has to be done here; otherwise
    // cancelling that timer would leave the dog at the bowl.
    if (drinking) stopDrinking();
    for (const Timer& timer : currentTimers) timer.cancel();
    currentTimers.clear();
}

void mypet_w::showControls(bool shown) {
    for (Node* control : std::initializer_list<Node*>{&petstats, &poke_btn, &brush_btn, &ball_btn, &feed_btn,
                                                      &optionsbg, &pack_btn, &water_disp}) {
        control->visible = shown;
    }
}

// water_disp is left out, unlike in showControls, so its alpha is not touched here.
void mypet_w::fadeControls(double alpha) {
    for (Node* control :
         std::initializer_list<Node*>{&petstats, &poke_btn, &brush_btn, &ball_btn, &feed_btn, &optionsbg, &pack_btn}) {
        control->alpha = alpha;
    }
}

void mypet_w::updatePet(const std::string& name, std::int64_t ageSeconds, std::int64_t newHappy, std::int64_t newHunger,
                        std::int64_t absenceSeconds) {
    // Compared before happy is overwritten below, or neither symbol would ever pop.
    if (newHappy > happy) petstats.happysym.gotoAndPlay(1);
    if (newHappy < happy) petstats.madsym.gotoAndPlay(1);
    hunger = static_cast<int>(newHunger);
    happy = static_cast<int>(newHappy);
    pet.mood = happy;
    // Rounds up to whole days: 1 second and 86,400 seconds both give 1, and 86,401 gives 2.
    const std::int64_t days = (ageSeconds + kDay - 1) / kDay;
    petstats.age_txt.setText(days == 1 ? "1 day old" : std::to_string(days) + " days old");
    petstats.name_txt.setText(name);
    petstats.hungerbar.scaleX = static_cast<double>(hunger) / 100;
    // Runs from -1 to 1 for happy 0 to 100. At 25 it is -0.5, and the negative scale turns the bar
    // to the left of the middle.
    const double mood = (static_cast<double>(happy) - 50) / 50;
    petstats.moodmeter.scaleX = mood;
    petstats.moodmeter.gotoAndStop(mood < 0 ? 2 : 1);
    fadeControls(1);
    if (absenceSeconds > kDay && !longtimenoseen) {
        // Must come before the wake: it reads sleep to choose how the greeting ends, and getUp
        // later reads longtimenosee to choose the jump.
        startGreeting();
        if (sleep) after(kWakeForGreeting, [this] { wake(); });
    }
    if (name.empty()) rename_w.visible = true;
}

void mypet_w::updateRoom(std::int64_t waterSeconds, std::int64_t) {
    const double fraction = static_cast<double>(waterSeconds) / kFullBowl;
    water_disp.waterbar.scaleX = fraction;
    waterbowl.water.y = 4 - 7 * fraction;
    waterbowl.water.visible = waterSeconds > 0;
    if (waterSeconds == 0) {
        water_disp.lasts_txt.setText("EMPTY");
    } else {
        const std::int64_t hours = std::llround(static_cast<double>(waterSeconds) / kHour);
        water_disp.lasts_txt.setText(hours <= 1 ? ">1 hour" : std::to_string(hours) + " hours");
    }
    // Only the change from empty to filled breaks off the present plan and sends the dog to drink.
    // prev_water is therefore updated after this test; doNextThing reads it too, to keep the dog
    // from an empty bowl.
    if (prev_water == 0 && waterSeconds != 0) {
        stopAllTimers();
        goDrink();
        listed(kDrinkAfterRefill, [this] { doNextThing(); });
    }
    prev_water = waterSeconds;
}

void mypet_w::petBtnClick(PetToolButton& button) {
    if (button.currentFrame() == 2) return;
    if (sleep) {
        petOption = "poke";
        return;
    }
    for (PetToolButton* each : toolButtons()) each->gotoAndStop(each == &button ? 2 : 1);
    // Removed before the new tool takes effect, since makeFood below may put out fresh food.
    removeFood();
    petOption = button.bt;
    if (petOption == "ball") placeBall();
    if (petOption == "feed") makeFood();
}

// Goes through petBtnClick, so a tool already chosen or a sleeping dog is treated as on a real
// click.
void mypet_w::chooseTool(const std::string& tool) {
    for (PetToolButton* button : toolButtons()) {
        if (button->bt == tool) return petBtnClick(*button);
    }
}

void mypet_w::closeClicked() {
    // Noted before closePetHome, which removes this window. The next window compares it with the
    // clock to decide whether the dog is still awake.
    home_.pet_lastactive = home_.nowInSeconds();
    home_.closePetHome(false);
}

void mypet_w::unloadAll() {
    unloaded_ = true;
    // The scope of the window holds its frame step, its timers and its stage-wide listeners.
    end();
}

// The order decides which state wins. In the cage only the dog's own tick runs; begging, the
// knock-out, a punch and a jump each end the frame. Greeting, packing and anger go on during
// sleep, while walking, food, ball and brush need an awake dog.
void mypet_w::step() {
    pet.tick();
    pet.anims.y = pet.anims.inner.head.currentFrame() == doge_pet::kDrinking ? -4 : 0;
    if (incage) return;
    moveParticles();
    foodStep();
    if (standing) return begStep();
    if (KO) {
        pet.x += vX;
        // The slide dies away by 7% per frame, so it covers at most about 14 times the starting
        // vX: a knockOut with v 30 starts at 10 and carries the dog some 143, unless a wall stops
        // it.
        vX *= 0.93;
        vY *= 0.94;
        if (pet.x < doge_pet::kHalfWidthOnStage || pet.x > kStageRect.width - doge_pet::kHalfWidthOnStage) vX = 0;
        pet.y += vY;
        if (pet.y > 395) pet.y = 395, vY = 0;
        oldMX = stage().pointerPosition().x;
        return;
    }
    if (punchTest()) return;
    if (jumping) return jumpStep();
    greetingStep();
    if (cpackcage) packStep();
    angerStep();
    --pokeT;
    brush.moveTo(petOption == "brush" ? stage().pointerPosition() : Point{-100, brush.y});
    if (sleep) return;
    ballStep();
    // A drinking dog leaves the bowl for food only when its hunger is above 25.
    if (currentFood && (!drinking || hunger > 25)) foodChase();
    moveStep();
    // Pulls the dog down each frame; on the floor the clamp below undoes it. This comes on top of
    // moveStep, so a push in vX adds to the walk and wears off by 15% per frame until it drops
    // under 1 and is cut to 0.
    vY += 1;
    pet.x += vX;
    pet.y += vY;
    vX *= 0.85;
    if (pet.y > 395) pet.y = 395, vY = 0;
    if (std::abs(vX) < 1) vX = 0;
    if (std::abs(vY) < 1) vY = 0;
    brushStep();
    // Noted after the steps above, so that during the next frame these hold where the pointer was
    // one frame earlier.
    oldMX = stage().pointerPosition().x;
    oldMY = stage().pointerPosition().y;
    tailAndBrows();
}

}  // namespace pomvale::items
