/*
 * Drives a test stage with pointer input, keys and counted frames, and checks how nodes, clips and
 * tweens answer. Most checks read a log to which handlers append, so they cover the order of
 * events as well as their presence. Time moves by frames(), where 30 frames make one second.
 */
#include "platform/display/clip.h"
#include "platform/display/picture.h"
#include "support/test_stage.h"

namespace pomvale {
namespace {

using testing::ElementsAre;

struct Display : test::StageTest {
    /// A square of side 20 that notes its gestures.
    Node& target(Node& parent, const std::string& name, Point position) {
        Node& node = parent.add<Shape>(name, position, Drawing().rect({-10, -10, 20, 20}, {.fill = 0xFF0000}));
        const char* const names[] = {"press", "release", "click", "over", "out"};
        // The names must follow the order of the Gesture values, since the index serves for both.
        for (int i = 0; i < 5; ++i)
            node.on(Gesture(i), [this, entry = name + " " + names[i]] { log.push_back(entry); });
        return node;
    }

    std::vector<std::string> log;
};

TEST_F(Display, AClickNeedsPressAndReleaseOnTheSameNode) {
    target(stage, "a", {50, 50});
    target(stage, "b", {100, 50});
    stage.feedPress({50, 50});
    stage.feedRelease({100, 50});
    // Released over b, the press on a gives no click to either. The exchange also empties the log
    // for the second half.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("a over", "a press", "a out", "b over", "b release"));

    stage.feedPress({50, 50}, true);
    stage.feedRelease({50, 50}, true);
    EXPECT_THAT(log, ElementsAre("b out", "a over", "a press", "a release", "a click", "a out"));
}

TEST_F(Display, HitTestsFollowOrderTransformAndClip) {
    Node& below = target(stage, "below", {100, 100});
    Node& group = stage.add<Node>("group", {100, 100});
    Node& above = target(group, "above", {20, 0});
    group.rotation = 90;
    group.setScale(2);
    stage.add<Shape>("decoration", {}, Drawing().rect(kStageRect, {.fill = 0x00FF00}));

    // Turned by 90 degrees and doubled, the offset (20, 0) becomes (0, 40), so the square is
    // centred on (100, 140) and reaches from 120 to 160 down the stage. The decoration lies on top
    // of it all but has no handlers, so it takes no hits.
    EXPECT_EQ(stage.hitTest({100, 155}), &above);
    EXPECT_EQ(stage.hitTest({140, 100}), nullptr);
    above.x = 0;
    EXPECT_EQ(stage.hitTest({100, 100}), &above);
    // The clip is in the group's own units and leaves out its origin, so the point falls through
    // to the node below.
    group.clip = Rect{5, 5, 5, 5};
    EXPECT_EQ(stage.hitTest({100, 100}), &below);
    group.clip.reset();
    below.toFront();
    EXPECT_EQ(stage.hitTest({100, 100}), &below);
    below.setScale(0);
    group.pointerEnabled = false;
    EXPECT_EQ(stage.hitTest({100, 100}), nullptr);
}

TEST_F(Display, ANodeMayRemoveItsOwnParentAndTakesItsTimersAlong) {
    Node& window = stage.add<Node>("window", {});
    Node& button = target(window, "button", {50, 50});
    const Ref<Node> ref = button;
    button.eachFrame([this] { log.emplace_back("frame"); });
    button.tween({{button.x, 0}}, 1s, {.done = [this] { log.emplace_back("done"); }});
    // The node stays usable until its handler returns, though its parent is gone. Sixty frames
    // later the reference is empty, and neither the frame handler nor the one-second tween has
    // written to the log.
    button.onPress([&] {
        window.remove();
        log.push_back(button.name() + " still usable");
    });
    click({50, 50});
    frames(60);
    EXPECT_FALSE(ref);
    EXPECT_THAT(log, ElementsAre("button over", "button still usable"));
}

TEST_F(Display, ANewTweenOfAPropertyReplacesTheOld) {
    Node& node = stage.add<Node>("", {});
    node.tween({{node.x, 100}, {node.y, 100}}, 1s, {.ease = linear, .done = [this] { log.emplace_back("first"); }});
    node.tween({{node.alpha, 0}}, 1s, {.done = [this] { log.emplace_back("replaced"); }});
    frames(15);
    EXPECT_EQ(node.x, 50);
    // Takes x and alpha over at frame 15. During the delay x rests at 50 while y runs on to 100 at
    // frame 30, where the first tween still reports its end. The second has lost its only property
    // and never does. The new one starts at frame 45 and needs 3 frames more.
    node.tween({{node.x, -10}, {node.alpha, 1}}, 100ms, {.delay = 1s});
    frames(15);
    EXPECT_EQ(node.position(), (Point{50, 100}));
    frames(20);
    EXPECT_EQ(node.x, -10);
    EXPECT_THAT(log, ElementsAre("first"));
    EXPECT_FALSE(scheduler.nextWork()) << "a stage at rest must let the window sleep";
}

TEST_F(Display, AClipRunsAScriptOnlyOnEnteringItsFrame) {
    Clip& clip = stage.add<Clip>("", {}, 3);
    clip.setLabel(2, "over");
    clip.atFrame(2, [this] { log.emplace_back("2"); });
    clip.atFrame(1, [&] { clip.stop(); });
    clip.gotoAndStop("over");
    // Frame 2 is already current, so its script does not run again. Play goes on through 3 to 1,
    // where the other script stops it.
    clip.gotoAndPlay(2);
    EXPECT_THAT(log, ElementsAre("2"));
    frames(10);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_TRUE(clip.hasLabel("over"));
    EXPECT_FALSE(clip.hasLabel("Over"));
}

TEST_F(Display, LosingTheFocusReleasesHeldKeysAndOnlyWebLinksOpen) {
    stage.keyUp.connect(stage, [this](const KeyEvent& event) { log.push_back(std::to_string(int(event.key))); });
    stage.feedKeyDown({.key = Key::Up});
    // No key is released by hand, so the logged 38, the number of Key::Up, comes from the lost
    // focus.
    stage.feedFocusLost();
    EXPECT_THAT(log, ElementsAre("38"));

    for (const char* address : {"file:///etc/passwd", "--help", "", "https://example.org"}) desktop.openLink(address);
    EXPECT_THAT(desktop.openedLinks, ElementsAre("https://example.org"));
}

TEST(Colors, FromHueSaturationAndValue) {
    // Hue 360 comes round to red, but a negative hue gives black. At 30 the green is half of 255,
    // rounded up to 0x80.
    const std::pair<double, std::uint32_t> cases[] = {{0, 0xFF0000},   {30, 0xFF8000},  {120, 0x00FF00},
                                                      {240, 0x0000FF}, {360, 0xFF0000}, {-1, 0x000000}};
    for (const auto& [hue, rgb] : cases) EXPECT_EQ(HSVToHex(hue, 100, 100), rgb) << hue;
}

}  // namespace
}  // namespace pomvale
