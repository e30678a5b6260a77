/*
 * Checks the SVG art in two ways: its source text may use only what the painter draws, and its
 * painted result must differ from an empty stage. undrawnFeature does the first by a plain scan of
 * the tags, and one test feeds it bad samples to prove that it can refuse. The last test looks up
 * the art names written as literals in the sources.
 */
#include <set>

#include "platform/display/picture.h"
#include "platform/paint/art_library.h"
#include "platform/paint/image.h"
#include "rules/strings.h"
#include "support/source_scan.h"
#include "support/test_stage.h"

namespace pomvale {
namespace {

using Pictures = test::StageTest;

/// What in an SVG text the painter would not draw; empty when all is well.
std::string undrawnFeature(const std::string& source) {
    static const std::set<std::string> kDrawn = {
        "svg", "path", "rect",  "circle", "ellipse",        "line",           "polyline", "polygon",
        "g",   "defs", "style", "use",    "linearGradient", "radialGradient", "stop"};
    int roots = 0;
    // Each piece begins with a tag's name. A closing tag such as "/g>" gives an empty name and is
    // skipped, as are comments and declarations.
    for (const std::string& tag : split(source, "<")) {
        const std::string element = tag.substr(0, tag.find_first_of(" \n/>"));
        if (element.empty() || element[0] == '!' || element[0] == '?') continue;
        // The space before " opacity=" and " r=" in the searches below keeps longer names such as
        // fill-opacity from matching.
        const auto has = [&tag](std::string_view text) { return tag.find(text) != tag.npos; };
        if (!kDrawn.contains(element) || (element == "svg" && ++roots > 1)) return element;
        if (element == "g" && has(" opacity=")) return "opacity on a group";
        if (element == "radialGradient" && !has(" r=")) return "a radial gradient without r";
        for (const char* word : {"rgba(", "clip-path", "mask=", "filter="}) {
            if (has(word)) return word;
        }
    }
    return "";
}

TEST_F(Pictures, TheCheckRefusesWhatIsNotDrawn) {
    for (const char* source : {"<svg><clipPath/></svg>", "<svg><svg/></svg>", "<svg><g opacity=\".5\"/></svg>",
                               "<svg><radialGradient cx=\"1\"/></svg>", "<svg><path fill=\"rgba(0,0,0,1)\"/></svg>"}) {
        EXPECT_NE(undrawnFeature(source), "") << source;
    }
}

TEST_F(Pictures, EveryOneLoadsAndPaintsSomething) {
    constexpr Size kSize{24, 24};
    // Taken before the picture joins the stage, so it holds the background alone.
    const Image blank = Image::capture(stage, Rect::centred(kSize));
    Picture picture(stage.at(""), {}, kSize);
    for (const std::string& name : artNames()) {
        picture.art = Art::find(name);
        ASSERT_TRUE(picture.art) << name;
        EXPECT_EQ(undrawnFeature(*artSource(name)), "") << name;
        EXPECT_FALSE(Image::capture(picture, Rect::centred(kSize)) == blank) << name;
    }
}

TEST_F(Pictures, EveryNameInTheCodeExists) {
    for (const auto& literal : test::literalsInSources("_art"))
        EXPECT_TRUE(Art::find(literal.text)) << literal.place << ": " << literal.text;
}

}  // namespace
}  // namespace pomvale
