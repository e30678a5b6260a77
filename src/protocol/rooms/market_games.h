#pragma once

#include "protocol/shape.h"

/// The market room's horse-race table and auction stand. Amounts of trade cash (TC) are numbers in whole TC.
namespace pomvale::protocol::market {

inline constexpr int kHorses = 4;

// The race table. From the game:
inline constexpr Shape<> kPlayRaceTable{"prt"};
inline constexpr Shape<Integer, Number> kPlaceRaceBet{"pbet"};  ///< horse 0 to 3, stake
// From the room:
inline constexpr Shape<> kRaceTableOpen{"rtp"};
inline constexpr Shape<Integer, Number> kRaceStats{"rtu"};  ///< bettors, the pot
inline constexpr Shape<Integer> kRaceCountdown{"rtt"};      ///< seconds until the round starts
inline constexpr Shape<> kRacePreparing{"rti"};
/// The finishing order (horses joined by ","), the steps (each four progresses in thousandths joined by ":", the
/// steps joined by ";").
inline constexpr Shape<Text, Text> kRaceRun{"rtr"};
/// The stakes on horses 1 to 4, the own horse, the own stake, the payout.
inline constexpr Shape<Number, Number, Number, Number, Integer, Number, Number> kRaceResults{"rtf"};
inline constexpr Shape<> kBetAccepted{"betacc"};
inline constexpr Shape<> kRaceReset{"rtx"};

inline constexpr int kRaceBettors = 4;
inline constexpr int kRaceCountdownSeconds = 30;
inline constexpr int kRaceSteps = 50;
inline constexpr int kRaceStepMillis = 360;
inline constexpr int kRaceStarterMillis = 1900;
/// Thousandths of the lap: a horse past this has crossed the line, and the lap ends at the other.
inline constexpr int kRaceLine = 992;
inline constexpr int kRaceLap = 1000;

// The auction stand. From the game:
inline constexpr Shape<> kStartBidding{"sbid"};
inline constexpr Shape<Integer> kPlaceBid{"pbid"};
// From the room:
inline constexpr Shape<Integer> kAuctionWait{"bdw"};  ///< seconds until the next auction
inline constexpr Shape<> kAuctionStart{"bdstart"};
inline constexpr Shape<Text, Integer, Integer> kAuctionState{"bdst"};  ///< item, bidder (-1 for none), amount
inline constexpr Shape<Integer, Integer> kBid{"bd"};                   ///< bidder, amount
inline constexpr Shape<> kBidRefused{"bdrej"};
inline constexpr Shape<Text, Text> kAuctioneerSays{"bds"};              ///< text, the auctioneer's animation
inline constexpr Shape<Text, Integer, Integer> kAuctionSold{"bdsold"};  ///< item, buyer, amount
inline constexpr Shape<Integer> kAuctionEnd{"bdend"};                   ///< seconds until the next auction

}  // namespace pomvale::protocol::market
