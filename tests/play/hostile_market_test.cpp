/*
 * Floods a market room with random messages from one player and checks that another player in the
 * room notices nothing. The flood goes out through the game's own room sending, while the backend
 * is given frames in between so that both games and the server keep working on it. Afterwards the
 * test compares where Ann stands on both screens, reads the chat log, and has her chat once more.
 * Ann must enter before Eve, because the checks know her avatar as player_1 and Eve's as player_2.
 */
#include <random>

#include "catalog/market_map.h"
#include "play/meeting_place.h"
#include "protocol/rooms/market.h"

namespace pomvale::test {
namespace {

using protocol::Integer;
using protocol::Number;
using protocol::Text;
using protocol::Value;

/// An ordinary player in a market room who sends the room's own words with any values.
class HostileMarketMember : public MeetingPlace {
protected:
    // Both seats must name the same listed room, or Eve's messages would have nobody to disturb.
    Seat& inMarket(const std::string& name) { return inListedRoom(name, "mr_b"); }

    // Pairs a random word with values that need not fit it, so a message can have the wrong count,
    // types or ranges for its kind. Nothing is checked here; the caller looks at the room
    // afterwards.
    void babble(Seat& eve) {
        // The empty word and the one with a trailing newline are near misses, which must not pass
        // for a known kind.
        const std::vector<std::string> kinds{"chat",
                                             "runto",
                                             "pt",
                                             "sit",
                                             "leavest",
                                             "ps",
                                             "getup",
                                             "getdown",
                                             "geast",
                                             "oi",
                                             "so",
                                             "joined",
                                             "uj",
                                             "ul",
                                             "map",
                                             "focus",
                                             "rt",
                                             "sv_rt",
                                             "st",
                                             "dmp",
                                             "ch",
                                             "pm",
                                             "gst",
                                             "io",
                                             "os",
                                             "siu",
                                             "tbal",
                                             "gb",
                                             "gibs",
                                             "pslots",
                                             "gbank",
                                             "gib",
                                             "reqt",
                                             "acct",
                                             "updi",
                                             "lckt",
                                             "cont",
                                             "cant",
                                             "ulckt",
                                             "dect",
                                             "tr",
                                             "tcan",
                                             "tsucc",
                                             "prt",
                                             "pbet",
                                             "sbid",
                                             "pbid",
                                             "alert",
                                             "",
                                             "chat\n",
                                             "bankhelp",
                                             "hasacc",
                                             "createpin",
                                             "changepin",
                                             "reqbankcard",
                                             "bank_login",
                                             "lbank",
                                             "withdraw",
                                             "bank_withdraw",
                                             "bank_depos",
                                             "requestwithdrawitem",
                                             "selectwithdraw",
                                             "withdrawitems",
                                             "requestdeposititem",
                                             "selectdeposit",
                                             "depositnow",
                                             "ssp",
                                             "lslots"};
        // Plain values such as 1, 500 or "wave" let some messages come out well formed, while the
        // others strain a reader: both ends of the 64-bit range, a NaN and 1e300 that no integer
        // can hold, separators and markup inside texts, 300 characters, and a number of twenty
        // digits that overflows 64 bits when parsed.
        const std::vector<Value> values{Integer{1},       Integer{2},
                                        Integer{0},       Integer{-1},
                                        INT64_MIN,        INT64_MAX,
                                        Integer{1} << 40, Number{NAN},
                                        Number{1e300},    true,
                                        Text("ann"),      Text("wave"),
                                        Text(""),         Text("a;b|c=d"),
                                        Text("<b>x"),     Text("fez"),
                                        Text(300, 'x'),   Integer{600},
                                        Integer{500},     Integer{3},
                                        Text("2468"),     Text("99999999999999999999"),
                                        Text("-5"),       Text("0045")};
        // The fixed seed and the plain remainder give the same 2000 messages on each run, so a
        // failure can be repeated. A standard distribution could draw differently from one library
        // to another.
        std::mt19937 dice(11);
        const auto any = [&](const auto& list) { return list[dice() % list.size()]; };
        for (int sent = 0; sent < 2000; ++sent) {
            protocol::Message message{any(kinds), {}};
            // Between none and four values follow the word.
            for (auto count = dice() % 5; count > 0; --count) message.values.push_back(any(values));
            eve.root().features.market.sendOnRoom(message);
            // One frame per 20 messages makes 100 frames in all, so the messages arrive in bursts
            // while the games run.
            if (sent % 20 == 0) backend.frames(1);
        }
        // The last frame inside the loop comes at message 1980, so the 19 sent after it still need
        // time to be handled.
        backend.play(1s);
    }

    // Reads the position from the given seat's own scene, so the same avatar can be compared on
    // two screens.
    static Point avatarAt(Seat& seat, int id) {
        const Node& avatar = seat.get("room.band.player_" + std::to_string(id));
        return {avatar.x, avatar.y};
    }
};

TEST_F(HostileMarketMember, CannotMoveSeatOrSpeakForAnother) {
    Seat& ann = inMarket("ann");
    Seat& eve = inMarket("eve");
    const Point annWasAt = avatarAt(ann, 1);
    babble(eve);
    backend.play(3s);
    ann.shot();
    eve.shot();

    // Ann stands where she stood, and nobody wrote in her name.
    EXPECT_EQ(avatarAt(ann, 1), annWasAt);
    // Eve's screen must agree with Ann's, since a forged run could move the avatar in one game
    // only.
    EXPECT_EQ(avatarAt(eve, 1), annWasAt);
    // None of the random values contains "ann:", so finding it would mean a line headed with her
    // name. This has to be checked before she chats herself below.
    EXPECT_THAT(ann.text("chatlog.chat_txt"), testing::Not(testing::HasSubstr("ann:")));
    EXPECT_EQ(ann.takeAlert(), "");

    // The room still serves her.
    ann.fill("uibar.chat_txt", "still here");
    ann.tap(Key::Enter);
    backend.play(500ms);
    EXPECT_THAT(eve.text("chatlog.chat_txt"), testing::HasSubstr("ann: still here"));

    // A game killed in the middle of it all leaves, and takes its avatar along.
    eve.root().features.market.sendOnRoom(protocol::market::kRunTo(520, 500));
    kill(eve);
    backend.play(60s);  // long enough for the server to notice the silence
    // Eve came second, so hers is player_2; once the server has dropped her, Ann's scene must no
    // longer hold that avatar.
    EXPECT_FALSE(ann.find("room.band.player_2"));
}

}  // namespace
}  // namespace pomvale::test
