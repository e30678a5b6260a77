#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "protocol/names.h"
#include "server/jobs/job_kind.h"
#include "server/rooms/room_type.h"

namespace pomvale::server {

/// How a server is set up. The defaults suit the server inside the game; settings_file.h reads the operator's choices.
struct Options {
    /// More new accounts a day than any test makes from one address.
    static constexpr int kManyAccounts = 1'000'000;

    /// The folder of the database; made if missing.
    std::filesystem::path dataDir;

    std::string host = "127.0.0.1";
    /// 0 picks a free port.
    std::uint16_t port = 0;
    /// With both files (PEM) the server speaks TLS only.
    std::filesystem::path tlsCertificate, tlsKey;
    /// Without TLS, an address other than loopback is refused unless this is set.
    bool allowPlaintext = false;

    std::string gameId{protocol::kDefaultGameId};
    /// Games of another version are told that they are outdated.
    std::string gameVersion{protocol::kGameVersion};
    /// Whether the first login of an unknown name makes the account.
    bool openRegistration = true;
    std::string scoreSalt{protocol::kDefaultScoreSalt};
    std::string challengeSalt{protocol::kDefaultChallengeSalt};
    std::string challengeResultSalt{protocol::kDefaultChallengeResultSalt};
    /// The banner's text; under three characters it stays hidden.
    std::string broadcast;
    /// The wait imposed after five wrong passwords in a row. It doubles with each further one.
    std::chrono::milliseconds wrongPasswordDelay{2000};
    /// The accounts that first logins from one address may make within 24 hours. The operator's `password` makes any.
    int newAccountsPerAddress = 5;
    /// For how long an address from which a name has logged in is spared the lock that wrong passwords from anywhere
    /// put on that name. There it meets only the wait of its own wrong passwords.
    std::chrono::days knownAddressFor{28};
    /// The levels that one account may publish in a day, and in all.
    int levelsPerDay = 10;
    int levelsPerAccount = 200;
    /// The request bodies that may be held at once, all connections together, while they arrive. Beyond it a request
    /// is turned away as busy.
    std::size_t maxBufferedRequestBytes = 64 * 1024 * 1024;
    /// Connections from one address at a time, web requests and games together.
    std::size_t maxConnectionsPerAddress = 64;
    /// The threads that read, frame and write the connections; 0 takes the cores there are, up to 4. With one, the
    /// connections share the network thread.
    std::size_t ioThreads = 0;
    /// How long the market rooms' screens show one picture before they turn to the next; 0 keeps the first.
    std::chrono::milliseconds screenPictureEvery{45'000};

    // ---- For tests and benchmarks.

    /// Makes the rooms' dice repeatable. Tokens, salts and codes never depend on it.
    std::optional<std::uint64_t> seed;
    /// Argon2id at its lowest cost: microseconds instead of a tenth of a second.
    bool cheapPasswordHashing = false;
    /// When false, commits do not wait for the disk. They still survive the process, though not a power cut.
    bool waitForDisk = true;
    /// Time stands still at `manualClockStart` (Unix time) until `Server::advance` moves it.
    bool manualClock = false;
    std::chrono::seconds manualClockStart{1'700'000'000};
    /// Plays the market rooms' races and auctions at `market::kQuickGames`, so that a test on the wall clock need not
    /// sit through the game's countdowns.
    bool quickMarketGames = false;
    /// Offered beside the game's own.
    std::vector<RoomType> extraRoomTypes;
    std::vector<JobKind> extraJobKinds;

    /// Quick and repeatable: seeded, on the manual clock, with cheap hashing and no waiting for the disk. All of a
    /// suite's players come from loopback, so it makes as many accounts there as it likes.
    static Options forTests(std::filesystem::path dataDir) {
        return {.dataDir = std::move(dataDir),
                .newAccountsPerAddress = kManyAccounts,
                .seed = 1,
                .cheapPasswordHashing = true,
                .waitForDisk = false,
                .manualClock = true};
    }
};

}  // namespace pomvale::server
