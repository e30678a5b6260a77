/*
 * Covers the letter code in which levels are stored and what is built from it: writing and reading
 * rows, tolerance of malformed text, the place of the flag, the rows to show, the snapping of
 * points to cells, and the rates of a published level.
 */
#include "rules/sim/solo/level_text.h"

#include <gtest/gtest.h>

#include "levels/level_layout.h"
#include "levels/published_level.h"
#include "rules/sim/solo/loop.h"
#include "rules/sim/solo/run.h"

namespace pomvale::levels {
namespace {

TEST(LevelText, IsWrittenInTheStoredCode) {
    const std::vector<sim::LevelRow> rows{{.x = 140, .y = 333, .kind = 1, .prop = 7, .broken = true}, {180, -27, 3}};
    // Letters a to j are the digits, k parts the fields, l parts the rows and m is the minus sign,
    // so 140 is written "bea" and -27 "mch". The prop and broken fields are not written, which is
    // why they come back as 0 and false below.
    EXPECT_EQ(sim::getParsedLevel(rows), "beakdddkblbiakmchkd");
    EXPECT_EQ(sim::getParsedLevel({}), "");

    const auto read = sim::parseLevel("beakdddkblbiakmchkd");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(std::tuple(read[0].x, read[0].prop, read[0].broken), std::tuple(140, 0, false));
    EXPECT_EQ(std::tuple(read[1].x, read[1].y, read[1].kind), std::tuple(180, -27, 3));
}

TEST(LevelText, WhatIsMalformedIsReadAsFarAsItGoes) {
    // Text is read and written again. Missing fields come out blank, so an empty text becomes one
    // row, "kk". A one with 21 zeros survives in full, while 400 nines exceed the range of a
    // double and leave the field blank.
    const std::pair<std::string, std::string> readAndWritten[] = {
        {"", "kk"},
        {"cna1;:k<>bdknb", "cakbdkb"},  // Letters without a meaning.
        {"cakbdkjkbbb", "cakbdkj"},     // An unknown kind stays, a fourth field does not.
        {"cmakmklca", "ckklcakk"},      // A number ends at a minus sign, and may be missing.
        {"b" + std::string(21, 'a'), "b" + std::string(21, 'a') + "kk"},
        {std::string(400, 'j') + "kbkb", "kbkb"},
    };
    for (const auto& [text, written] : readAndWritten)
        EXPECT_EQ(sim::getParsedLevel(sim::parseLevel(text)), written) << text;
}

TEST(LevelLayout, TheFlagStandsBeyondTheLastPropWhateverTheRows) {
    // The flag stands 300 past the furthest x, and no nearer than 300: x 20 gives 320, -20 gives
    // 300, and 1000 gives 1300 though rows with a smaller x follow it.
    const std::pair<std::string, double> flags[] = {
        {"", 300}, {"cakbdkblcakfdkb", 320}, {"mcakbdkb", 300}, {"baaakkjlkbkblcakbdkb", 1300}};
    for (const auto& [text, flag] : flags) {
        sim::Run run({.level = true}, Random(1), {});
        buildLevel(run, text);
        run.standing = false;
        sim::loop(run);
        EXPECT_EQ(run.level->winflag, flag) << text;
    }
}

TEST(LevelLayout, OfAStackOfPropsOnlyTheFirstIsShown) {
    // The kind 9 row shares its spot with the first kind 2 row and both stay. The third row, one
    // unit off, and the last, a repeat, are dropped.
    const std::vector<sim::LevelRow> rows{{20, 13, 9}, {20, 13, 2}, {21, 14, 1}, {60, 13, 1}, {20, 13, 2}};
    EXPECT_EQ(sim::getParsedLevel(rowsToShow(sim::getParsedLevel(rows))),
              sim::getParsedLevel(std::vector{rows[0], rows[1], rows[3]}));
}

TEST(LevelLayout, APointMeansTheNearestCell) {
    EXPECT_EQ(cellAt({19.9, 32.9}), (Point{20, 13}));
    // Columns lie 40 apart from 20, so x 40 is halfway between 20 and 60 and goes to the higher
    // one.
    EXPECT_EQ(cellAt({40, 60}), (Point{60, 53}));
    EXPECT_EQ(cellAt({0, 395}), (Point{20, 373}));
    EXPECT_EQ(cellAt({0, 415}).y, 413);
    EXPECT_EQ(cellAt({0, -40}).y, -27);
}

TEST(PublishedLevel, HasRatesFromThirtyRunsOn) {
    // A count may arrive as a string or as a number. With 10 wins and 20 fails there are exactly
    // 30 runs; one fail less makes 29, too few for a rate.
    auto level = PublishedLevel::fromJson(JSONParse(R"({"wins": "10", "fails": 20})"));
    EXPECT_EQ(level.failRate(), "66.7%");
    EXPECT_EQ(level.winRate(), "33.3%");
    --level.fails;
    EXPECT_EQ(level.failRate(), "?");
}

}  // namespace
}  // namespace pomvale::levels
