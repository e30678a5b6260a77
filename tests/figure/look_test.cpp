/*
 * Turns sets of worn item ids into a Look and compares the art, its order and the flags with what
 * is expected.
 */
#include "figure/look.h"

#include <gmock/gmock.h>

namespace pomvale::figure {
namespace {

using testing::ElementsAre;

TEST(Look, SomeItemsMoveBackOrHideOthers) {
    // The third id's art comes first, so the list follows drawing rules and not the order of the
    // arguments.
    EXPECT_THAT(Look::of({"brain", "cool", "epicbeard"}).head,
                ElementsAre(itemArt("epicbeard"), itemArt("brain"), itemArt("cool")));
    // One id can drop the art of the others: three go in, one picture comes out.
    EXPECT_THAT(Look::of({"darktrooper", "cool", "grin"}).head, ElementsAre(itemArt("darktrooper")));
}

TEST(Look, TeethStopTheTintAndTheDance) {
    EXPECT_TRUE(Look::of({.hat = "brain"}).tinted);
    EXPECT_TRUE(Look::of({.hat = "headphones"}).grooves);
    EXPECT_FALSE(Look::of({.hat = "brain", .mouth = "teeth"}).tinted);
    EXPECT_FALSE(Look::of({.hat = "headphones", .mouth = "teeth"}).grooves);
}

TEST(Look, UnknownAndMisplacedIdsLeaveThePlainLook) {
    const Look plain = Look::of({});
    const Look odd = Look::of({"boots", "1", "Grin", "../ui/coin", "0", "none"});
    EXPECT_EQ(odd.head, plain.head);
    EXPECT_EQ(odd.shoes, plain.shoes);
    EXPECT_FALSE(odd.hands || odd.back);
}

}  // namespace
}  // namespace pomvale::figure
