#pragma once

#include <random>

#include "server/jobs/scheduler.h"
#include "server/logins.h"
#include "server/online_players.h"
#include "server/options.h"
#include "server/rooms/match_bookings.h"
#include "server/rooms/match_wagers.h"
#include "server/rooms/room_directory.h"
#include "server/runtime/clock.h"
#include "server/runtime/hashing_pool.h"
#include "server/runtime/loop.h"
#include "server/store/store.h"

namespace pomvale::server {

/// The services that sessions, rooms and web paths share. All of them belong to the network thread.
struct Backend {
    Backend(const Options& options, Transport& transport);

    /// Ahead of any login: ends what a stop cut short, opens the resident rooms, and runs the jobs that fell due while
    /// the server was down. Then calls `done`.
    void start(Task done);

    const Options& options;
    /// The dice of the rooms. Anything secret comes from runtime/secrets.h instead.
    std::mt19937_64 random;
    Loop loop;
    Clock clock;
    OnlinePlayers online;
    Store store;
    Scheduler scheduler;
    Logins logins;
    /// Replays the proofs of runs, taking the accounts in turn as the hashing of logins takes the addresses.
    HashingPool replays;
    MatchBookings matches{clock};
    MatchWagers wagers;
    RoomDirectory rooms;
};

}  // namespace pomvale::server
