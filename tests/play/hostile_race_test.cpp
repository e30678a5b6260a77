// Attacks on a race's places: a round is ranked only by the runs that the match room replayed from the tickets it gave.

#include <fmt/core.h>

#include <functional>

#include "protocol/rooms/core.h"
#include "protocol/rooms/match.h"
#include "server/harness/booking_desk.h"
#include "server/harness/racer.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace protocol::match;

const JoinRoom kMatch{"publicgame_1", "mpmatch"};
/// How long each round runs before its runners die: long enough for every run below.
constexpr Millis kRunLength = 2s;
/// The frames of the honest runs. Eve's own run is the longest, and would win if it counted.
constexpr int kAnnsFrames = 20, kBobsFrames = 10, kEvesFrames = 40;

// One player with its channel in the match room and the racer that plays its runs. Messages must
// reach the racer through take, since its ticket comes from what it has sifted.
struct Entrant {
    void say(Message message) { client.send(room, std::move(message)); }
    void take() { racer.sift(client.take(room)); }
    void prove(Integer ticket, const sim::RaceProof& proof) { say(kRaceProof(ticket, proof.text())); }
    /// An honest death after `frames` frames.
    void die(int frames) {
        // Sifts in the room's messages first, so that the run and the ticket below belong to the
        // round now on. The claimed score goes out before the proof that backs it.
        take();
        const auto [proof, score] = racer.run(frames);
        say(kDie.said(score, 1, 2, 3, 4));
        prove(racer.ticket(), proof);
    }

    Client client;
    Channel room = 0;
    Racer racer;
};

// Seats ann, bob and eve in one match. A test calls startRunning once, then round for each round,
// with nextRound between two of them, so that every racer holds a current ticket when round
// begins.
class HostileRace : public ServerTest {
protected:
    HostileRace() {
        options.extraRoomTypes = {BookingDesk::type()};
        restart();
        for (const char* name : {"ann", "bob", "eve"}) all.push_back({player(name)});
    }

    void startRunning(const std::string& gameType = "battle") {
        Channel desk = 0;
        // Each join overwrites desk, so it ends as the channel of the last entrant, eve, who is
        // the one to send on it below.
        for (Entrant& entrant : all) desk = entrant.client.join({"desk", Text(BookingDesk::kRoomType)});
        eve().client.send(desk, BookingDesk::kBook(kMatch.roomId, gameType));
        for (Entrant& entrant : all) {
            entrant.room = entrant.client.join(kMatch);
            entrant.say(kMyAccount("{}", kGroupCount));
        }
        server->advance(6s);
        for (Entrant& entrant : all) {
            if (gameType != "battle") entrant.client.expect(Debit{50, "Wager bet"});
            entrant.take();
        }
    }

    /// Ann and Bob die honestly, Eve does as `attack` says; then the round ends. Returns its rows.
    /// Eve's death claims the round's best score in every attack.
    Text round(const std::function<void()>& attack) {
        server->advance(kRunLength);
        ann().die(kAnnsFrames);
        bob().die(kBobsFrames);
        // The attacks read eve's ticket without calling die, so her messages have to be sifted
        // beforehand.
        eve().take();
        attack();
        server->advance(2500ms);
        // Stays empty if ann hears no round end, which no expected ranking equals; if she hears
        // several, the last one counts.
        Text rows;
        for (const Message& message : ann().client.take(ann().room)) {
            kRoundEnd.match(message, [&](Integer, const Text& ranked) { rows = ranked; });
        }
        return rows;
    }
    void nextRound() {
        for (Entrant& entrant : all) entrant.say(kReady.said());
        server->advance(5s);
        for (Entrant& entrant : all) entrant.take();
    }

    /// Eve's own run of `frames` frames, and its score.
    std::pair<sim::RaceProof, int> evesRun(int frames = kEvesFrames) { return eve().racer.run(frames); }

    Entrant& ann() { return all[0]; }
    Entrant& bob() { return all[1]; }
    Entrant& eve() { return all[2]; }
    std::deque<Entrant> all;
};

/// Ann (1) first, Bob (2) second, Eve (3) last.
constexpr std::string_view kEveLast = "1:2;2:1;3:0";

// The control case: 40 frames with a good proof beat ann's 20 and bob's 10, so a last place in the
// other tests comes from the attack and not from a weak run.
TEST_F(HostileRace, AnHonestRunWinsTheRoundThatItsProofWins) {
    startRunning();
    EXPECT_EQ(round([&] { eve().die(kEvesFrames); }), "3:2;1:1;2:0");
}

TEST_F(HostileRace, EachProofThatCannotPayPlacesItsRacerLast) {
    struct Attack {
        std::string_view name;
        std::function<void()> act;
    };
    const std::vector<Attack> attacks = {
        {"no proof", [] {}},
        {"a proof that replays below its claim", [this] { eve().prove(eve().racer.ticket(), evesRun(3).first); }},
        {"another's proof of another's ticket",
         [this] { eve().prove(ann().racer.ticket(), ann().racer.run(kAnnsFrames).first); }},
        {"a ticket never issued", [this] { eve().prove(eve().racer.ticket() + 1, evesRun().first); }},
        {"a proof of twice the round's time", [this] { eve().prove(eve().racer.ticket(), evesRun(4 * 30).first); }},
        {"a proof played at twice real speed",
         [this] {
             // Takes 120 frames and halves the time of every step, so the run fits the span of 60
             // frames but its steps come twice as fast.
             sim::RaceProof fast = evesRun(4 * 30).first;
             for (sim::RaceStep& step : fast.steps) step.at /= 2;
             eve().prove(eve().racer.ticket(), fast);
         }},
        {"a rival's report that the room never relayed",
         [this] {
             sim::RaceProof proof = evesRun().first;
             // The step goes with a matching entry in heard, so the proof agrees with itself; the
             // rival named is 1, ann, who sent no such thing.
             proof.steps.insert(proof.steps.begin(), {.at = sim::Millis(1), .act = sim::RaceAct::Rival});
             proof.heard.push_back(kShockwave.heard(1, 500, 300));
             eve().prove(eve().racer.ticket(), proof);
         }},
        {"a rival who left though it did not",
         [this] {
             sim::RaceProof proof = evesRun().first;
             proof.steps.insert(proof.steps.begin(), {.at = sim::Millis(1), .act = sim::RaceAct::Leave, .arg = 1});
             eve().prove(eve().racer.ticket(), proof);
         }},
        {"a text that is no proof", [this] { eve().say(kRaceProof(eve().racer.ticket(), "33,|x")); }},
    };
    for (const Attack& attack : attacks) {
        SCOPED_TRACE(attack.name);
        // Clears the old entrants so that positions 0 to 2 name the new players, and gives each
        // attack a fresh server so that no ticket or place carries over.
        all.clear();
        restart();
        for (const char* name : {"ann", "bob", "eve"}) all.push_back({player(name)});
        startRunning();
        EXPECT_EQ(round([&] {
                      eve().say(kDie.said(1'000'000, 1, 2, 3, 4));
                      attack.act();
                  }),
                  kEveLast);
    }
}

TEST_F(HostileRace, ATicketIsGoodForOneProofOfItsOwnRound) {
    startRunning();
    const Integer firstTicket = eve().racer.ticket();
    // Three frames earn less than bob's 10, so eve stays last if this proof counts; if the 40
    // frame one sent after it replaced it, she would come first.
    const sim::RaceProof weak = evesRun(3).first;
    EXPECT_EQ(round([&] {
                  eve().say(kDie.said(1'000'000, 1, 2, 3, 4));
                  eve().prove(firstTicket, weak);
                  eve().prove(firstTicket, evesRun().first);
              }),
              kEveLast)
        << "the first proof of a ticket counts";

    nextRound();
    ASSERT_NE(eve().racer.ticket(), firstTicket);
    EXPECT_EQ(round([&] {
                  eve().say(kDie.said(1'000'000, 1, 2, 3, 4));
                  eve().prove(firstTicket, evesRun().first);
              }),
              kEveLast)
        << "a ticket of a round gone by";
}

TEST_F(HostileRace, APotGoesToTheWinnerByProofsWhateverTheOthersClaim) {
    for (const char* name : {"ann", "bob", "eve"}) op.setCoins(name, 100);
    startRunning("wager50");
    for (int played = 1; played <= kRounds; ++played) {
        round([&] { eve().say(kDie.said(1'000'000, 1, 2, 3, 4)); });
        if (played < kRounds) nextRound();
    }
    server->advance(10s);
    const auto claim = [&](Entrant& entrant) {
        const Channel core = entrant.client.joinCoreRoom();
        // Three stakes of 50 make the pot of 150. The answer must be exactly one message of
        // success, so a refusal, silence or anything extra counts as no.
        entrant.client.send(core, core::kAddCoins(150, "MP wager win"));
        return entrant.client.take(core) == Messages{core::kCoinsAdded(true)};
    };
    // Eve asks first, so ann's success also shows that a refused claim leaves the pot in place.
    EXPECT_FALSE(claim(eve()));
    EXPECT_TRUE(claim(ann()));
}

}  // namespace
}  // namespace pomvale::server::test
