#pragma once

#include <array>
#include <list>

#include "items/pet/cages.h"
#include "items/pet/dog.h"
#include "items/pet/pet_panels.h"
#include "platform/display/picture.h"
#include "protocol/message.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

class PetHome;

/// A tool button: frame 1 is not chosen, frame 2 chosen. `bt` names its tool.
class PetToolButton : public Clip {
public:
    PetToolButton(Place place, std::string tool, Art icon);

    const std::string bt;
    void paint(Canvas& canvas) const override;
    void handle(Gesture gesture) override;

private:
    Art icon_;
    bool hovered_ = false;
};

/// A sign that pops up and away when played. Frame 1 shows nothing.
class SymbolPop : public Clip {
public:
    SymbolPop(Place place, Art art);
    void paint(Canvas& canvas) const override;

private:
    Art art_;
};

/// The room of the player's dog, covering the stage. The service keeps the dog's needs and this only shows them; all
/// that the dog does here is its own and is not sent. pet_window.cpp has the room and its controls, dog_life.cpp what
/// the dog does by itself, care_tools.cpp the four tools, and dog_cage.cpp the cage.
class mypet_w : public Node {
public:
    mypet_w(Place place, shell::GameRoot& root, PetHome& home);
    ~mypet_w() override;

    /// From the service's "stats".
    void updatePet(const std::string& name, std::int64_t ageSeconds, std::int64_t happy, std::int64_t hunger,
                   std::int64_t absenceSeconds);
    void updateRoom(std::int64_t waterSeconds, std::int64_t second);
    /// The new dog is born: the naming panel plays on and the cage can be taken.
    void free();
    /// The dog in the cage has its name already.
    void notNew();
    /// Stops all that the window runs; it sends nothing more.
    void unloadAll();
    void biteForFood();
    void doneShaking();
    PetHome& home() const { return home_; }

    // The room.
    Picture room{at("room"), "pet/room"_art};
    Picture bed{at("bed", 478, 398), "pet/bed"_art};
    struct WaterBowl : Node {
        using Node::Node;
        Picture back{at("back"), "pet/bowl_back"_art};
        Picture water{at("water", 0, 4), "pet/water"_art};
        Picture front{at("front"), "pet/bowl"_art};
    };
    WaterBowl waterbowl{at("waterbowl", 118, 400)};
    /// Particles and the bubble, below the controls.
    Node fxlayer{at("fxlayer")};
    dogecage petcage{at("petcage", 300, 330)};
    /// The packing cage, behind the dog that jumps in.
    Node cagelayer{at("cagelayer")};
    doge_pet pet{at("pet", 300, 395)};
    /// In front of the dog, for it bounces nearer the room's front.
    Picture ball{at("ball", -100, -100), "pet/ball"_art};
    packcage* cpackcage = nullptr;

    // The controls.
    struct NeedsPanel : ui::Panel {
        explicit NeedsPanel(Place place);
        Text name_txt{at("name_txt", -84, -30), theme::kHeading.left(), "", {.width = 120}};
        Text age_txt{at("age_txt", 84, -30), theme::kCaption.right(), ""};
        Text hunger_lbl{at("", -84, -6), theme::kSmall.left(), "Hunger"};
        ui::Panel hungertrack{at("", 22, -6), {120, 12}, {theme::kPaperShade, theme::kInk, 1.5}, 6};
        Shape hungerbar{at("hungerbar", -37, -6)};
        Text mood_lbl{at("", -84, 18), theme::kSmall.left(), "Mood"};
        ui::Panel moodtrack{at("", 22, 18), {120, 12}, {theme::kPaperShade, theme::kInk, 1.5}, 6};
        struct MoodMeter : Clip {
            explicit MoodMeter(Place place) : Clip(std::move(place), 2) {}
            void paint(Canvas& canvas) const override;
        };
        MoodMeter moodmeter{at("moodmeter", 22, 18)};
        Shape moodmid{at("", 22, 18)};
        SymbolPop happysym{at("happysym", 94, 18), "pet/love_particle"_art};
        SymbolPop madsym{at("madsym", 94, -6), "pet/hate_particle"_art};
    };
    NeedsPanel petstats{at("petstats", 110, 48)};
    struct WaterPanel : ui::Panel {
        explicit WaterPanel(Place place);
        Picture drop{at("", -58, -12), "pet/drop"_art};
        ui::Panel track{at("", 4, -12), {100, 12}, {theme::kPaperShade, theme::kInk, 1.5}, 6};
        struct Bar : Node {
            explicit Bar(Place place);
            Shape bar{at("bar")};
        };
        Bar waterbar{at("waterbar", -46, -12)};
        Text lasts_txt{at("lasts_txt", -46, 12), theme::kSmall.left(), ""};
        ui::Button refill_btn{at("refill_btn", 34, 12), "Refill", {.size = {62, 22}, .color = theme::kSecond}};
    };
    WaterPanel water_disp{at("water_disp", 292, 40)};
    ui::Panel optionsbg{at("optionsbg", 478, 40), {188, 62}};
    PetToolButton poke_btn{at("poke_btn", 409, 40), "poke", "pet/tool_poke"_art};
    PetToolButton brush_btn{at("brush_btn", 455, 40), "brush", "pet/tool_brush"_art};
    PetToolButton ball_btn{at("ball_btn", 501, 40), "ball", "pet/tool_ball"_art};
    PetToolButton feed_btn{at("feed_btn", 547, 40), "feed", "pet/tool_feed"_art};
    ui::Button pack_btn{at("pack_btn", 478, 88), "Pack up", {.size = {84, 24}, .color = theme::kPaper}};
    ui::Button petshop_btn{at("petshop_btn", 40, 430), "Pet shop", {.size = {70, 22}}};
    ui::CloseButton close_btn{at("close_btn", 584, 16)};
    Flipbook brush{at("brush", -100, 0), {"pet/brush"_art, "pet/brush_down"_art}};
    /// Over the tool buttons, for the food comes in at the pointer.
    Node foodlayer{at("foodlayer")};

    // The cage's panels.
    petunpack_w_1258 unpack_w;
    rename_w_1278 rename_w;

    // What the tests and the parts of the dog read.
    int hunger = 25;
    int happy = 50;
    /// Seconds of water at the last "stats"; until the first, 999 only says that none has come.
    std::int64_t prev_water = 999;
    bool sleep = false, onfoot = false, KO = false;
    bool jumping = false, standing = false, drinking = false, flee = false, holdon = false;
    bool incage = false;
    std::string petOption = "poke";
    bool longtimenosee = false, longtimenoseen = false;

private:
    // pet_window.cpp
    void wire();
    void petBtnClick(PetToolButton& button);
    void chooseTool(const std::string& tool);
    std::array<PetToolButton*, 4> toolButtons();
    void showControls(bool shown);
    void fadeControls(double alpha);
    void step();
    void send(const protocol::Message& message);
    void stopAllTimers();
    /// A behaviour timeout that `stopAllTimers` clears.
    Timer listed(Millis delay, Action action);
    double r();
    void closeClicked();

    // dog_life.cpp
    void doNextThing(bool noRun = false);
    void runTo(double x);
    void sitDown();
    void lick(bool again);
    void showHungry();
    void goDrink();
    void startDrinking();
    void stopDrinking();
    void fallAsleep();
    void wake();
    void getUp();
    void startIdle();
    void bark();
    void jump(double degrees, double speed);
    void jumpStep();
    void knockOut(double v);
    void recoverFromKnockOut();
    void moveParticles();
    void addParticle(bool love);
    void showThought();
    bool inRage() const;
    void angerStep();
    void moveStep();
    void tailAndBrows();
    void startGreeting();
    void greetingStep();
    void face(double towardX);

    // care_tools.cpp
    void poke();
    bool punchTest();
    void brushStep();
    void placeBall();
    void ballStep();
    void makeFood();
    void removeFood();
    void foodStep();
    void foodChase();
    void startBegging();
    void begStep();
    void giveUp(bool afterEating);
    bool foodInReach() const;
    double mouthDistance() const;
    void startBite();

    // dog_cage.cpp
    void grabCage();
    void grabStep();
    void releaseCage();
    void fallStep();
    void landCage(bool hard);
    void pack();
    void packStep();
    void jumpIntoPackCage();

    shell::GameRoot& root_;
    PetHome& home_;
    bool unloaded_ = false;
    Timer frameStep_;
    std::list<Timer> currentTimers;

    // The dog's behaviour.
    double runspeed = 5;
    double ctX = -1, atX = -1;
    double vX = 0, vY = 0;
    double jumpX = 0, jumpY = 0, jumpT = 0, jumpR = 0, jumpV = 0, jumpD = 0, jumpP = 0;
    std::int64_t sitdur = 0;
    double pissoff = 0;
    int pissoffT = 0;
    int ltns_t = 0;
    /// The greeting of a dog that was awake ends this long after its first hop.
    bool greetingEndsAfterFirstHop_ = false;
    std::vector<Ref<Picture>> particles;
    Ref<Node> cthought;
    int cthought_index = 0;
    bool pokenext = false;
    Timer donextto;
    Timer runOrSleep_;
    Timer brushSitDown_;

    // The tools.
    int pokeT = 0;
    bool punching = false, brushing = false;
    int brushHappyCounter = 0, wasBrushing = 0;
    bool brushsitdown = false;
    double oldMX = 0, oldMY = 0;
    Ref<Picture> currentFood;
    bool holdFood = false;
    double foodT = 0, foodVX = 0, foodVY = 0;
    double foodOldX = 0, foodOldY = 0;
    int foodNotGet = 0, feedFrustrated = 0, jumpWait = 0, standtimer = 0;
    bool standinggiveup = false;
    bool ballEnabled = false, holdBall = false;
    double ballX = 0, ballY = 0, ballT = 0, ballV = 0, ballRot = 0;
    double floorY = 410;

    // The cage.
    double deltaX = 0, deltaY = 0, fallT = 0, fallGrav = 4;
    Timer grabLoop_, fallLoop_;
    Life releaseWait_;
    bool cageReady_ = false;
    bool packing_ = false;
};

}  // namespace pomvale::items
