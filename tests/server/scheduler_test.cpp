// Timed jobs kept in the store, shown on a job kind made for the purpose.

#include "server/backend.h"
#include "server/rooms/room.h"
#include "server/server_fixture.h"
#include "server/store/database.h"
#include "server/store/room_states.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;

constexpr Shape<Text, Integer, Text> kPlan{"plan"};
constexpr Shape<Text> kCancel{"cancel"};

/// Plans a job of the kind "note" for its sender: its key, in how many seconds, and what it notes.
class Planner final : public Room {
public:
    using Room::Room;

private:
    // The delay is added to the server's clock here, so the store holds an absolute time and the
    // job keeps its due time through a restart. The callbacks take their values by copy because
    // the transaction may run after this method has returned.
    void onMessage(Member& sender, const Message& message) override {
        kPlan.match(message, [&](const Text& key, Integer seconds, const Text& note) {
            const ScheduledJob job{"note", key, backend().clock.unixTime() + seconds, note};
            sender.transact([job](Transaction& tx) { scheduled_jobs::add(tx, job); }, [] {}, {});
        });
        kCancel.match(message, [&](const Text& key) {
            sender.transact([key](Transaction& tx) { scheduled_jobs::cancel(tx, "note", key); }, [] {}, {});
        });
    }
};

class SchedulerTest : public ServerTest {
protected:
    // The job kinds have to be in the options before the restart, because jobs that are overdue
    // are run as the server starts.
    SchedulerTest() {
        options.extraRoomTypes = {{.name = "planner", .make = makeRoom<Planner>}};
        // The work writes down the note; what follows on the network thread counts it.
        options.extraJobKinds = {
            {.name = "note",
             .work = [](Transaction& tx,
                        const ScheduledJob& job) { room_states::save(tx, "note " + job.key, job.payload); },
             .done = [this](Backend&, const ScheduledJob& job) { ran.push_back(job.key + "=" + job.payload); }},
            {.name = "broken", .work = [](Transaction&, const ScheduledJob&) { throw Refusal("cannot"); }},
        };
        restart();
    }

    // Reads the state that the job's `work` saved, from the database itself and not through the
    // server. An empty text means that nothing was saved.
    std::string stored(const std::string& key) {
        return Database(folder.path(), false)
            .text("SELECT state FROM room_states WHERE room = ?", "note " + key)
            .value_or("");
    }

    // Belongs to the test and not to the server, so it goes on growing across restarts and would
    // show a job that ran twice.
    std::vector<std::string> ran;
};

TEST_F(SchedulerTest, RunsEachJobOnceWhenDueAlsoAfterARestart) {
    Client ann = player("ann");
    const Channel room = ann.join({"desk", "planner"});
    ann.send(room, kPlan("tea", 10, "early"));
    ann.send(room, kPlan("draw", 30, "13:00"));
    ann.send(room, kPlan("tea", 20, "later"));  // In place of the first.
    ann.send(room, kPlan("walk", 5, "rain"));
    ann.send(room, kCancel("walk"));
    // By now the first "tea" would have run at 10 and "walk" at 5. Silence shows that the one was
    // replaced and the other cancelled.
    server->advance(19s);
    EXPECT_THAT(ran, IsEmpty());
    server->advance(1s);
    EXPECT_THAT(ran, ElementsAre("tea=later"));
    EXPECT_EQ(stored("tea"), "later");

    server.reset();  // Down while the draw falls due.
    // The draw was planned for 30 seconds after the old start, and the clock now begins at 60, so
    // the job is already late.
    options.manualClockStart += std::chrono::minutes(1);
    restart();
    EXPECT_THAT(ran, ElementsAre("tea=later", "draw=13:00")) << "at the start, before any advance";
    restart();
    // Neither another start nor an hour of waiting may run the draw again.
    server->advance(1h);
    EXPECT_THAT(ran, ElementsAre("tea=later", "draw=13:00"));
    EXPECT_EQ(stored("walk"), "");
}

TEST_F(SchedulerTest, AJobThatFailsIsDroppedAndTheOthersRunOn) {
    // The server is down while the jobs are written straight into its database, so it first meets
    // them when it starts.
    server.reset();
    {
        Database db(folder.path(), false);
        Transaction tx{db, 0};
        db.transact([&] {
            // Due at 1 and 2 seconds of Unix time, all are long overdue. The throwing kind and the
            // unregistered one come first, so "z" only runs if neither holds up the queue.
            scheduled_jobs::add(tx, {"broken", "x", 1});
            scheduled_jobs::add(tx, {"unknown", "y", 1});
            scheduled_jobs::add(tx, {"note", "z", 2, "after"});
        });
    }
    restart();
    EXPECT_THAT(ran, ElementsAre("z=after"));
    // The failed jobs are gone from the table too and will not be tried again at the next start.
    EXPECT_EQ(Database(folder.path(), false).integer("SELECT count(*) FROM scheduled_jobs"), 0);
}

}  // namespace
}  // namespace pomvale::server::test
