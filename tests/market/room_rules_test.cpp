/*
 * Tests two rules of the market room. An action throttle holds back repeats until a timer re-opens
 * them, and chat lines are built as markup from a sender's role, skin and name, with the sender's
 * own text escaped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "market/action_throttle.h"
#include "market/chat_lines.h"
#include "platform/text/markup.h"
#include "shell/chat/colorize_name.h"

namespace pomvale::market {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(ActionThrottle, HoldsBackARepeatButNotAnotherAction) {
    Scheduler scheduler{0ms};
    Scope scope{scheduler};
    ActionThrottle throttle{scope};
    // Asking and closing are separate calls: admits alone does not close an action, so a caller
    // must follow it with close.
    ASSERT_TRUE(throttle.admits("run"));
    throttle.close("run");
    EXPECT_FALSE(throttle.admits("run"));
    EXPECT_TRUE(throttle.admits("donerun"));  // and cancels the re-opening
    scheduler.advanceTo(300ms);
    // Still closed on "run", as nothing closed it again: a "sit" or a refused chat had passed.
    EXPECT_FALSE(throttle.admits("run"));

    // Closed at 300 ms, the action is still held at 450 and free again by 510, as no other action
    // came between to cancel the timer.
    throttle.close("chat");
    EXPECT_FALSE(throttle.admits("chat"));
    scheduler.advanceTo(450ms);
    EXPECT_FALSE(throttle.admits("chat"));
    scheduler.advanceTo(510ms);
    EXPECT_TRUE(throttle.admits("chat"));
}

TEST(ChatLines, ColourNamesByRoleAndRampAndShowTextsAsTyped) {
    // Three letters take three colours in turn, and the colon follows the last letter.
    const std::string ramp = shell::colorizeName("abc", "donatorskin");
    EXPECT_THAT(ramp, HasSubstr("#FFFF00"));
    EXPECT_THAT(ramp, HasSubstr("#FFFF35"));
    EXPECT_THAT(ramp, HasSubstr("#FFFF69"));
    EXPECT_THAT(ramp, HasSubstr("c: "));
    EXPECT_EQ(shell::colorizeName("", "donatorskin"), "");
    // Past the ramp, every letter takes its last colour.
    EXPECT_THAT(shell::colorizeName(std::string(20, 'x'), "donatorskin"), HasSubstr("#FFFF00"));

    protocol::market::PlayerRecord sender{.fbname = "<b>eve", .skin = "donatorskin"};
    // Markup typed into a name or a text must not reach the parser as tags, or a sender could
    // restyle the line.
    EXPECT_THAT(chatLineOf(sender, "<font size='99'>hi"), Not(HasSubstr("<font size")));
    EXPECT_THAT(chatLineOf(sender, "x"), Not(HasSubstr("<b>")));
    // A role outweighs the ramp.
    sender.mp_permissions = 3;
    // #FFFF35 is the ramp's second colour, so its absence shows that the ramp was not applied.
    EXPECT_THAT(chatLineOf(sender, "x"), Not(HasSubstr("#FFFF35")));
    EXPECT_THAT(chatLineOf(sender, "x"), HasSubstr("#FFFF56"));
}

TEST(ChatLines, ANameKeepsItsSkinColourAndADarkOneStandsOnALightPlate) {
    const auto name = [](std::string skin) {
        // Parsing the line back gives styled runs, the first of which holds the name. Colour and
        // plate are thus checked as they would be drawn.
        return parseMarkup(chatLineOf({.fbname = "ann", .skin = std::move(skin)}, "hi")).front();
    };
    const struct {
        const char* skin;
        Color colour;
        bool plate;
    } skins[] = {{"gold", Color{0xFFFF00}, false}, {"blue", Color{0x0057B8}, true}, {"red", Color{0xD90000}, true}};
    for (const auto& skin : skins) {
        const TextRun run = name(skin.skin);
        EXPECT_THAT(run.text, testing::StartsWith("ann:")) << skin.skin;
        EXPECT_EQ(run.color, skin.colour) << skin.skin;
        EXPECT_EQ(run.backing.has_value(), skin.plate) << skin.skin;
    }
}

}  // namespace
}  // namespace pomvale::market
