/*
 * Translates between a runner's reports and the messages of the match room. `messageOf` picks the
 * message kind by the report's type, and `reportIn` tries a message against each kind to rebuild
 * the report. What is heard carries the sender's id in front of the values, while what is said
 * does not.
 */
#include "rules/sim/race/report_messages.h"

#include "protocol/rooms/match.h"
#include "rules/numbers.h"

namespace pomvale::sim {
namespace {

using namespace protocol::match;
using namespace report;
using protocol::Integer;
using protocol::Message;

// The order of the values must agree with the matching lambda in `reportIn`. A new type in
// `Report` does not compile until it has an overload here.
struct Encoder {
    Message operator()(Jump jump) const { return kJump.said(jump.pos.x, jump.pos.y); }
    Message operator()(JumpStop) const { return kJumpStop.said(); }
    Message operator()(Land land) const { return kLand.said(land.pos.x, land.pos.y); }
    Message operator()(NinjaKick kick) const { return kNinjaKick.said(kick.pos.x, kick.pos.y); }
    Message operator()(Crouch crouch) const { return kCrouch.said(crouch.crouching); }
    Message operator()(Move move) const { return kMove.said(move.direction); }
    // The two states travel as two kinds without values, so eleven report types make thirteen
    // kinds.
    Message operator()(PowerBoost boost) const { return (boost.on ? kPowerBoost : kPowerBoostStop).said(); }
    Message operator()(Invincible shield) const { return (shield.on ? kInvincible : kInvincibleStop).said(); }
    Message operator()(Shockwave wave) const { return kShockwave.said(wave.pos.x, wave.pos.y); }
    Message operator()(Position at) const { return kPosition.said(at.pos.x, at.pos.y, at.mapspeed, at.moveX); }
    Message operator()(Die die) const { return kDie.said(die.score, die.pos.x, die.pos.y, die.speed.x, die.speed.y); }
};

}  // namespace

Message messageOf(const Report& report) {
    return std::visit(Encoder{}, report);
}

std::optional<HeardReport> reportIn(const Message& message) {
    std::optional<HeardReport> heard;
    // Fills `heard` when the message fits `kind`. The lambda given as `reportOf` must take the
    // kind's values without the sender.
    const auto read = [&](const auto& kind, auto reportOf) {
        kind.heard.match(message, [&](Integer sender, auto... values) {
            heard = {static_cast<unsigned>(sender), reportOf(values...)};
        });
    };
    read(kJump, [](double x, double y) { return Jump{{x, y}}; });
    read(kJumpStop, [] { return JumpStop{}; });
    read(kLand, [](double x, double y) { return Land{{x, y}}; });
    read(kNinjaKick, [](double x, double y) { return NinjaKick{{x, y}}; });
    read(kCrouch, [](bool crouching) { return Crouch{crouching}; });
    // The number becomes an int here, but its range is not checked; the replay clamps it to -1..1.
    read(kMove, [](double direction) { return Move{toInt(direction)}; });
    read(kPowerBoost, [] { return PowerBoost{true}; });
    read(kPowerBoostStop, [] { return PowerBoost{false}; });
    read(kInvincible, [] { return Invincible{true}; });
    read(kInvincibleStop, [] { return Invincible{false}; });
    read(kShockwave, [](double x, double y) { return Shockwave{{x, y}}; });
    read(kPosition, [](double x, double y, double speed, double moveX) { return Position{{x, y}, speed, moveX}; });
    read(kDie, [](double score, double x, double y, double speedX, double speedY) {
        return Die{toInt(score), {x, y}, {speedX, speedY}};
    });
    // Still empty if no kind matched.
    return heard;
}

}  // namespace pomvale::sim
