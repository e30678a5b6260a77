/*
 * Exercises text from markup and number conversion up to layout and editable fields. The Typing
 * fixture puts fields on a test stage and feeds them keys, text and presses, so the edits pass
 * through focus and the clipboard as they would from a player. Results are read from the field's
 * text and from the desktop's clipboard.
 */
#include "platform/text/text.h"

#include "platform/text/text_field.h"
#include "platform/text/text_layout.h"
#include "rules/numbers.h"
#include "support/test_stage.h"

namespace pomvale {
namespace {

using testing::ElementsAre;

TEST(Markup, KnowsColourSizeAndBreakAndShowsTheRest) {
    EXPECT_THAT(parseMarkup("a<font color='#FF9900'>b<FONT size=\"20\">c</font></font><br>&lt;"),
                ElementsAre(TextRun{"a"}, TextRun{"b", 0xFF9900}, TextRun{"c", 0xFF9900, 20}, TextRun{"\n<"}));
    for (const std::string text :
         {"<img src='/etc/passwd'>", "</font>", "<font face='x'>", "a < b &c", "<font color='#12'>"}) {
        // Markup that is unknown or malformed comes back unchanged as one plain run, so nothing
        // the writer typed disappears.
        EXPECT_THAT(parseMarkup(text), ElementsAre(TextRun{text}));
    }
    const std::string hostile = "</font><font size='48'>&amp;<br>";
    // Text that itself contains tags must survive being wrapped in colour and parsed again, with
    // its tags still literal characters.
    EXPECT_THAT(parseMarkup(coloredMarkup(hostile, 0x123456)), ElementsAre(TextRun{hostile, 0x123456}));
}

TEST(Numbers, PrintShortAndConvertSafely) {
    EXPECT_EQ(numberText(12), "12");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(0.1 + 0.2), "0.30000000000000004");
    // Halves go towards positive infinity, so -2.5 becomes -2 and not -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(toInt(std::nan("")), 0);
    EXPECT_EQ(toInt(1e30), std::numeric_limits<int>::max());
    EXPECT_FALSE(parseNumber("inf"));
}

struct Typing : test::StageTest {
    TextField& field(double y, FieldRules rules = {}) {
        auto& made = stage.add<TextField>("", {100, y}, Size{100, 40}, TextStyle{}, Color(), std::move(rules));
        // A new field takes the focus, so keys sent next go to the field made last.
        made.focus();
        return made;
    }
    void key(Key key, bool control = false, bool shift = false) { stage.feedKeyDown({key, false, control, shift}); }
};

TEST_F(Typing, ATextStaysWithinItsBox) {
    const std::string words = "The quick brown fox jumps over the lazy dog";
    for (const double width : {250.0, 200.0, 60.0}) {
        EXPECT_LE(stage.add<Text>("", {}, TextStyle{}, words, TextBox{.width = width}).size().width, width);
    }
    // Forty letters without a space cannot wrap between words, so the layout has to break inside
    // the word to stay within 100.
    const Size wrapped = stage.add<Text>("", {}, TextStyle{}, words + std::string(40, 'W'), TextBox{100, true}).size();
    EXPECT_LE(wrapped.width, 100);
    EXPECT_GT(wrapped.height, 60);
}

TEST_F(Typing, ATextFromOutsideOfAnyLengthIsCutOff) {
    // A million characters took over a minute to lay out.
    const std::string endless = std::string(9'997, 'w') + "\xC3\xA4" + std::string(990'000, 'w');
    // The first run's two bytes put the second two-byte letter at byte offsets 9,999 and 10,000,
    // so a cut after 10,000 bytes would fall inside it.
    const TextLayout layout = layOutText(std::vector{TextRun{"\xC3\xA4"}, TextRun{endless}}, TextStyle{},
                                         {.wrapWidth = 200, .withStops = true});
    EXPECT_LT(layout.stops.size(), 10'100u);
    EXPECT_GT(layout.stops.size(), 9'000u);
}

TEST_F(Typing, EditsWholeCharactersWithSelectionAndClipboard) {
    TextField& line = field(50);
    stage.feedText("née 😀 é");
    key(Key::Backspace);
    key(Key::Left);
    key(Key::Backspace);
    // Backspace takes the é, Left steps over the space, and the second Backspace takes the whole
    // emoji, which leaves the two spaces around it.
    EXPECT_EQ(line.text(), "née  ");

    key(Key::Home);
    key(Key::Right, true, true);
    key(keyOf('X'), true);
    EXPECT_EQ(desktop.clipboard, "née");
    key(Key::End);
    key(keyOf('V'), true);
    EXPECT_EQ(line.text(), "  née");

    // The drag starts right of the text and ends left of it, so the whole line is selected and the
    // typed letter replaces it.
    stage.feedPress({149, 50});
    stage.feedRelease({0, 50});
    stage.feedText("x");
    EXPECT_EQ(line.text(), "x") << "dragging selects";
}

TEST_F(Typing, RulesFilterMaskAndLimit) {
    TextField& digits = field(50, {.maxCharacters = 4, .allowed = "0123456789"});
    desktop.clipboard = "1a2\n345";
    key(keyOf('V'), true);
    // Filtering comes before the limit: the paste holds the digits 12345, cut to 1234. Limiting
    // first would have left just 12.
    EXPECT_EQ(digits.text(), "1234");

    TextField& secret = field(100, {.masked = true});
    stage.feedText("pä😀s");
    key(Key::Left);
    key(Key::Backspace);
    key(keyOf('A'), true);
    key(keyOf('C'), true);
    EXPECT_EQ(secret.text(), "päs");
    EXPECT_EQ(secret.textContent(), "•••");
    // Copying from a masked field leaves the clipboard as the earlier test step set it, though the
    // text was selected.
    EXPECT_EQ(desktop.clipboard, "1a2\n345");
}

TEST_F(Typing, TabVisitsTheFieldsInViewAndKeysSayThatAFieldHasThem) {
    TextField& first = field(50);
    field(100).visible = false;
    TextField& last = field(150);
    bool typing = false;
    stage.keyDown.connect(stage, [&](const KeyEvent& event) { typing = event.typing; });

    // The last field has the focus, so Tab wraps round to the first, and the next Tab skips the
    // hidden one between them.
    key(Key::Tab);
    EXPECT_TRUE(first.focused());
    key(Key::Tab);
    EXPECT_TRUE(last.focused());
    EXPECT_TRUE(typing);
    click({500, 400});
    key(Key::Space);
    EXPECT_FALSE(typing);
}

}  // namespace
}  // namespace pomvale
