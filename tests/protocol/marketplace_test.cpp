/*
 * Checks how the marketplace protocol names its rooms, lists its members, carries a trade consent
 * and reads offer updates, and how long a chat line may be. Texts and messages are written by one
 * function and read by its counterpart, then shortened or altered. Room names, consents and
 * updates that do not fit give nullopt, while the member list keeps the records it can use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/rooms/marketplace.h"

namespace pomvale::protocol::marketplace {
namespace {

TEST(MarketplaceRooms, NamesEveryListedSectorOfBothKinds) {
    EXPECT_EQ(roomId("c", false), "MarketPlace_c_?");
    EXPECT_EQ(roomId("c", true), "MarketPlacePlus_c_?");
    EXPECT_EQ(roomVersion(), "lobby_?");
    EXPECT_EQ(readRoomId("MarketPlacePlus_e_?"), (RoomName{"e", true}));
    EXPECT_EQ(readRoomId("MarketPlace_a_?"), (RoomName{"a", false}));
    // The whole name must match: sector f, a missing ending and a trailing x each fail.
    for (const std::string_view other : {"MarketPlace_f_?", "MarketPlace_a", "MarketPlace_a_?x", "MarketRoom_a", ""})
        EXPECT_EQ(readRoomId(other), std::nullopt) << other;
}

TEST(MarketplaceMembers, WriteAndReadTheMemberList) {
    const std::vector<Trader> two{
        {"simpleann", "ann", "ninja", 45, 0, 7, "halo", true, 3, "hat=fez&glasses=1", "japanbg"},
        {"simplebob", "bob", "", 1, 2, 0, "", false, 4, "", ""},
    };
    const Text list = memberList(two);
    // Empty fields keep their place, which is why bob's record ends in two bare semicolons, and
    // busy is written as 1 or 0.
    EXPECT_EQ(list, "simpleann;ann;ninja;45;0;7;halo;1;3;hat=fez&glasses=1;japanbg||simplebob;bob;;1;2;0;;0;4;;");
    EXPECT_EQ(readMemberList(list), two);
    EXPECT_THAT(readMemberList(""), testing::IsEmpty());
}

TEST(MarketplaceMembers, ReadsLenientlyAsTheScreenDoes) {
    // Ten fields leave the background empty; a short record is skipped; busy is any number but 0.
    const auto read = readMemberList("u;n;s;x;0;0;fez;7;9;o||short;record||v;m;s;3;0;1;;0;10;o;bg;extra");
    ASSERT_EQ(read.size(), 2u);
    // The fourth field is x, not a number, so the level falls back to 0.
    EXPECT_EQ(read[0].level, 0);
    EXPECT_TRUE(read[0].busy);
    EXPECT_EQ(read[0].bg, "");
    EXPECT_EQ(read[1].id, 10);
    EXPECT_EQ(read[1].bg, "bg");
    EXPECT_FALSE(isRecordSafe("a;b"));
    EXPECT_FALSE(isRecordSafe("a|b"));
    EXPECT_TRUE(isRecordSafe("hat=fez&glasses=1"));
}

TEST(MarketplaceConsent, CarriesTwelvePairsAndBothCoins) {
    Consent asked{.partner = 5, .coinsGiven = 300, .coinsGot = 0};
    asked.give[0] = {"halo", 2};
    asked.give[3] = {"fez", 1000};
    asked.get[0] = {"ninjakick", 1};
    const Message message = consent(asked);
    // One tag, one partner, twelve pairs of item and amount, two coins: 1 + 1 + 24 + 2 = 28. The
    // fourth given pair thus starts at 2 + 3 * 2 = 8.
    ASSERT_EQ(message.values.size(), 28u);
    EXPECT_EQ(message.values[0], Value(Text("trexe_consent")));
    EXPECT_EQ(message.values[1], Value(Integer(5)));
    EXPECT_EQ(message.values[8], Value(Text("fez")));
    EXPECT_EQ(message.values[26], Value(Integer(300)));
    EXPECT_EQ(readConsent(message), asked);

    Message cut = message;
    cut.values.pop_back();
    EXPECT_EQ(readConsent(cut), std::nullopt);
}

TEST(MarketplaceChat, CountsLengthInSixteenBitUnits) {
    EXPECT_FALSE(isChatLength("a"));
    EXPECT_TRUE(isChatLength("ab"));
    EXPECT_TRUE(isChatLength(std::string(600, 'x')));
    EXPECT_FALSE(isChatLength(std::string(601, 'x')));
    // 598 + 2 units make 600, the limit; one more x makes 601, though that is only 600 code
    // points.
    EXPECT_TRUE(isChatLength(std::string(598, 'x') + "\xF0\x9F\x98\x80"));
    EXPECT_FALSE(isChatLength(std::string(599, 'x') + "\xF0\x9F\x98\x80")) << "an emoji outside the basic plane is two";
}

TEST(MarketplaceOffers, ReadsBothFormsOfAnOfferUpdate) {
    EXPECT_EQ(readOfferUpdate(kOfferUpdate(4, "halo", "japanbg")), (OfferUpdate{4, "halo", "japanbg"}));
    EXPECT_EQ(readOfferUpdate(Message{"pubmsg", {Integer(4), Text("offer_update"), Text("halo")}}),
              (OfferUpdate{4, "halo", ""}));
    // In this form the leading number comes as text and must parse, so "x" is refused below.
    EXPECT_EQ(readOfferUpdate(Message{"sysmsg", {Text("4"), Text("offer_update"), Text("fez")}}),
              (OfferUpdate{4, "fez", ""}));
    EXPECT_EQ(readOfferUpdate(Message{"sysmsg", {Text("x"), Text("offer_update"), Text("fez")}}), std::nullopt);
    EXPECT_EQ(readOfferUpdate(kPostOffer("fez")), std::nullopt);
}

}  // namespace
}  // namespace pomvale::protocol::marketplace
