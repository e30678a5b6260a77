/*
 * Logs clients in to a TestBackend and checks what they hear of rooms, vault, store and web. A
 * Caller writes joins, message types, losses and error types into one list, so a test can compare
 * both the events and their order. Tests make their requests, let backend.settle() carry the
 * answers, and then look at the list.
 */
#include <gmock/gmock.h>

#include "protocol/rooms/core.h"
#include "protocol/rooms/troll.h"
#include "support/test_backend.h"

namespace pomvale::net {
namespace {

namespace core = protocol::core;
namespace troll = protocol::troll;
using ::testing::ElementsAre;

/// A client that writes down what it hears.
struct Caller {
    // The login is settled before the constructor returns, so a test starts with a caller whose
    // list is empty unless the login failed.
    Caller(test::TestBackend& backend, const std::string& name) : client(scheduler, backend.endpoint()) {
        backend.attach(scope, client);
        client.login(
            scope, name, test::kPassword, [](const std::string&) {}, noteError());
        backend.settle();
    }

    OnError noteError() {
        return [this](const Error& error) { heard.push_back(error.type); };
    }

    // The owner scope governs only the join request. The handlers for messages and loss hang on
    // the caller's own scope, so they outlast an owner that ends sooner.
    void joinCoreRoom(const Scope& owner, const std::string& id) {
        const auto joined = [this](RoomConnection connection) {
            heard.push_back("joined");
            room = std::move(connection);
            room.onMessage(scope, [this](const protocol::Message& message) { heard.push_back(message.type); });
            room.onDisconnect(scope, [this] { heard.push_back("lost"); });
        };
        client.rooms.createJoinRoom(owner, {.id = id, .type = core::kRoomType, .visible = true}, joined, noteError());
    }

    // Declared first because both the client and the scope are built from it. Destruction runs the
    // other way, so the scope ends before the client and the scheduler go.
    Scheduler scheduler{test::TestBackend::kStart};
    Client client;
    Scope scope{scheduler};
    RoomConnection room;
    std::vector<std::string> heard;
};

class ClientTest : public ::testing::Test {
protected:
    // Must stand before ann, who logs in to it while she is constructed.
    test::TestBackend backend;
    Caller ann{backend, "ann"};
};

TEST_F(ClientTest, OwnDisconnectDeliversWhatWasSentAndHearsNothingMore) {
    ann.joinCoreRoom(ann.scope, "Game_ann");
    backend.settle();
    ann.room.send(core::kAddCoins(5, "Ach:insane_run"));
    ann.room.disconnect();
    ann.room.send(core::kAddCoins(7, "Ach:big_run"));
    // 5 and not 12: what was sent before the disconnect counts, what was sent after it does not.
    // The list below has no "lost", since a caller's own disconnect is not reported to it.
    EXPECT_EQ(backend.dump("ann")["coins"].integer(), 5);
    EXPECT_THAT(ann.heard, ElementsAre("joined", "ver", "friend_list"));
}

TEST_F(ClientTest, SettlingCarriesAMessageFromOneGameToAnother) {
    Caller bob(backend, "bob");
    ann.joinCoreRoom(ann.scope, "Game_ann");
    backend.settle();
    // A visitor's trigger reaches the owner only once the visitor's troll room waits for them.
    RoomConnection trollRoom;
    bob.client.rooms.createJoinRoom(
        bob.scope,
        {.id = troll::roomIdFor("simplebob"),
         .type = troll::kRoomType,
         .roomData = {{std::string(troll::kVictimKey), "simpleann"}}},
        [&](RoomConnection joined) { trollRoom = std::move(joined); }, bob.noteError());
    bob.joinCoreRoom(bob.scope, "Game_ann");
    backend.settle();
    bob.room.send(core::kGettingTroll("bob"));
    backend.settle();
    EXPECT_EQ(ann.heard.back(), "trolled");
}

TEST_F(ClientTest, AJoinWhoseScopeHasEndedLeavesTheRoom) {
    // The temporary scope ends with this statement, before the answer arrives, so "joined" is
    // never noted. The second join must then fail, as nobody is left in the room to keep it open;
    // that error is the single entry.
    ann.joinCoreRoom(Scope(ann.scheduler), "Game_ann");
    backend.settle();
    ann.client.rooms.joinRoom(
        ann.scope, "Game_ann", {}, [](RoomConnection) { FAIL(); }, ann.noteError());
    backend.settle();
    EXPECT_EQ(ann.heard.size(), 1u);
}

TEST_F(ClientTest, ALostServerEndsRoomsAndFailsEveryRequest) {
    ann.joinCoreRoom(ann.scope, "Game_ann");
    backend.settle();
    ann.heard.clear();
    backend.stop();
    // Asked while the loss is still unnoticed, this fails with "Connection lost"; the login after
    // settling finds no server at all.
    ann.client.vault.refresh(ann.scope, {}, ann.noteError());
    backend.settle();
    ann.client.login(ann.scope, "ann", test::kPassword, {}, ann.noteError());
    backend.settle();
    EXPECT_THAT(ann.heard, ElementsAre("lost", "Connection lost", "Server unreachable"));
}

TEST_F(ClientTest, LoadsMoreKeysThanOneRequestHolds) {
    backend.set("bob", "level", 7);
    std::vector<std::string> keys(450, "simplenobody");
    // Only the last of 450 keys names a player with data, so a lost or misplaced batch shows in
    // the last record.
    keys.back() = "simplebob";
    std::vector<Record> records;
    ann.client.store.loadKeys(ann.scope, protocol::kPlayerObjects, keys, [&](const auto& all) { records = all; });
    backend.settle();
    ASSERT_EQ(records.size(), keys.size());
    EXPECT_TRUE(records.front().fields.isNull());
    EXPECT_EQ(records.back().fields["level"].integer(), 7);
}

TEST_F(ClientTest, AnOversizedRequestFailsWithoutCostingTheConnection) {
    ann.client.store.saveMyPlayerObject(ann.scope, Json::object({{"x", std::string(200'000, 'x')}}), {},
                                        ann.noteError());
    // Uses the same client right after the refusal, so its answer shows that the connection still
    // stands.
    ann.client.vault.refresh(ann.scope, [&] { ann.heard.push_back("vault"); });
    backend.settle();
    EXPECT_THAT(ann.heard, ElementsAre("Too large", "vault"));
}

TEST_F(ClientTest, OnlyTheWebServiceIsGivenTheToken) {
    // The server asks who is calling before it looks at the picture.
    const std::string path = "/og/shareOutfit.php";
    std::string withToken;
    int withoutToken = 0;
    ann.client.web.postBody(ann.scope, path, "image/jpeg", "no picture", {},
                            [&](const Error& error) { withToken = error.message; });
    // The same path without the token stops at the question of who calls, while the call above got
    // as far as the type of its content, hence 415.
    ann.client.http.fetch(ann.scope, {.url = ann.client.web.url(path), .method = HttpRequest::Method::kPost},
                          [&](const HttpResponse& response) { withoutToken = response.status; });
    backend.settle();
    EXPECT_EQ(withToken, "HTTP status 415");
    EXPECT_THAT(withoutToken, ::testing::AnyOf(401, 403));
}

TEST_F(ClientTest, HttpRefusesLocalFilesAndOversizedAnswers) {
    const auto note = [&](const HttpResponse& response) { ann.heard.push_back(response.error + response.body); };
    ann.client.http.fetch(ann.scope, {.url = "file:///etc/hostname"}, note);
    ann.client.http.fetch(ann.scope, {.url = ann.client.web.url("/cats.txt"), .maxAnswerBytes = 10}, note);
    // The scope of this fetch has ended before settling, so its answer must add no third entry.
    ann.client.http.fetch(Scope(ann.scheduler), {.url = ann.client.web.url("/cats.txt")}, note);
    backend.settle();
    EXPECT_THAT(ann.heard, ElementsAre("Not a web address", "The answer is too large"));
}

}  // namespace
}  // namespace pomvale::net
