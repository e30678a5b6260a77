/*
 * Checks the way into the game and the tools around it: login, message boxes, page values, the
 * token shift, sound, links, the console, particle bursts and the driver's text commands. Most
 * tests open a fresh seat, act on the login screen and read the result from the seat or its root.
 * The token functions are called directly, since they need no running game.
 */
#include "drive/commands.h"
#include "play/playground.h"
#include "shell/start/page_token.h"

namespace pomvale::test {
namespace {

using shell::Frame;
using testing::HasSubstr;
using testing::StartsWith;

using Start = Playground;

TEST_F(Start, ANewNameLogsInAndAWrongPasswordCanBeRetried) {
    Seat& first = start();
    first.logIn("ann");
    EXPECT_EQ(first.root().frame(), Frame::kMenu);
    EXPECT_FALSE(first.shows("the_loading"));

    // The first login created the name, so this seat meets an existing account. A failed login
    // must take the loading screen away again, or the retry below could not go through.
    Seat& second = start();
    second.logIn("ann", "wrong");
    EXPECT_THAT(second.takeAlert(), StartsWith("Can't connect to Database("));
    EXPECT_FALSE(second.shows("the_loading"));
    second.logIn("ann");
    EXPECT_EQ(second.root().frame(), Frame::kMenu);
}

TEST_F(Start, MessageBoxesStackAndOutliveTheScreen) {
    Seat& seat = start();
    seat.press(seat.centreOf("login_panel.login"));
    // The press on the login button raises the message about the empty name. Releasing on its ok
    // button must not close it, because the press did not start there.
    seat.release(seat.centreOf("alert_mc.inner.ok_btn"));
    seat.root().alert("<b>second</b>");
    seat.root().showMenu();
    // The newest message lies on top and is taken first; changing the screen has removed neither.
    EXPECT_EQ(seat.takeAlert(), "<b>second</b>");
    EXPECT_EQ(seat.takeAlert(), "Username is Empty");
    EXPECT_EQ(seat.takeAlert(), "");
}

TEST_F(Start, AGuestWinsOverAToken) {
    Seat& seat = start([](app::GameSetup& setup) { setup.page.values = {{"guest", "1"}, {"accessToken", "abc"}}; });
    EXPECT_EQ(seat.root().frame(), Frame::kMenu);
    // The token from the page is not kept when the guest value is there too.
    EXPECT_EQ(seat.root().access_token, "null");
}

TEST(PageToken, ShiftsAlongTheAlphabet) {
    const std::string tchars = shell::Settings().tchars;
    // Each character moves one place along the alphabet: A to B, z to 0, and 9 past the end back
    // to A. A shift of 124 is two full rounds of the 62 characters and changes nothing.
    EXPECT_EQ(shell::decodeToken("Az9", 1, tchars), "B0A");
    EXPECT_EQ(shell::decodeToken("Az9", 124, tchars), "Az9");
    // Going below the start does not wrap: A is dropped and C becomes B.
    EXPECT_EQ(shell::decodeToken("AC", -1, tchars), "B");
    // One character from outside the alphabet empties the whole result.
    EXPECT_EQ(shell::decodeToken("A-", 1, tchars), "");
    // The sum is 5 - 7 = -2, held as an unsigned number: "x" counts as 0, "5px" by its leading
    // digits, and the 9 of stamp0 is left out.
    EXPECT_EQ(shell::getTokenStamp({{{"stamp0", "9"}, {"stamp1", "x"}, {"stamp2", "5px"}, {"stamp24", "-7"}}}), -2U);
}

TEST_F(Start, MuteLinksAndConsole) {
    Seat& seat = start([](app::GameSetup& setup) { setup.settings.communityChat = "https://chat.example/invite"; });
    seat.click("mute_btn");
    EXPECT_EQ(seat.game().sounds.globalVolume(), 0);
    seat.click("mute_btn");
    EXPECT_EQ(seat.game().sounds.globalVolume(), 0.5);

    seat.click("login_panel.discord");
    EXPECT_THAT(seat.desktop().openedLinks, testing::ElementsAre("https://chat.example/invite"));
    EXPECT_EQ(start().get("login_panel.discord").alpha, 0.5) << "a link without an address is dimmed";

    // All three keys have to be down together to open the console, and are let go again before the
    // command is typed.
    for (const Key key : {Key::Control, Key::Shift, keyOf('3')}) seat.keyDown(key);
    for (const Key key : {Key::Control, Key::Shift, keyOf('3')}) seat.keyUp(key);
    seat.type("version");
    seat.tap(Key::Enter);
    EXPECT_THAT(seat.text("dev_console.output"), HasSubstr("1.1.5"));
}

TEST_F(Start, BurstsShareOneStepThatEndsWithTheLastSpark) {
    shell::GameRoot& root = start().root();
    Node& world = root.add<Node>("world", {});
    root.particles.addParticleFlash(10, 10, {.rainbow = true});
    root.particles.addParticleFlash(10, 10, {.small = true});
    root.particles.addParticleFlash(10, 10, {.neon = &world, .small = true});
    EXPECT_EQ(root.particles.sparkCount(), 85U + 25U);
    // Removing the node takes the 25 sparks of the third burst with it; the 85 of the first two
    // stay.
    world.remove();
    EXPECT_EQ(root.particles.sparkCount(), 85U);
    backend.frames(84);
    EXPECT_FALSE(root.particles.fx_running());
}

TEST_F(Start, TheDriverAnswersEachCommandWithOneLine) {
    Seat& seat = start();
    const std::pair<std::string, std::string> script[] = {
        {"click login_panel.password", "ok"},
        {"type äb", "ok"},
        {"get login_panel.password",
         R"(ok {"x":0,"y":0,"alpha":1,"visible":true,"frame":1,"text":"••","children":[]})"},
        {"click nowhere", R"(error nothing is at "nowhere")"},
        {"frames -1", R"(error "-1" is not a count)"},
        {"keydown Nothing", R"(error unknown key "Nothing")"},
        {"dance", R"(error unknown command "dance")"},
    };
    for (const auto& [command, answer] : script) EXPECT_EQ(drive::execute(seat, command), answer);
    EXPECT_THAT(drive::execute(seat, "texts"), HasSubstr(R"({"text":"Log in","path":"login_panel.login.label")"));
}

}  // namespace
}  // namespace pomvale::test
