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
    /// The banner's text; under three characters it stays hidden.
    std::string broadcast;
    /// The wait imposed after five wrong passwords in a row. It doubles with each further one.
    std::chrono::milliseconds wrongPasswordDelay{2000};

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
    /// Offered beside the game's own.
    std::vector<RoomType> extraRoomTypes;
    std::vector<JobKind> extraJobKinds;

    /// Quick and repeatable: seeded, on the manual clock, with cheap hashing and no waiting for the disk.
    static Options forTests(std::filesystem::path dataDir) {
        return {.dataDir = std::move(dataDir),
                .seed = 1,
                .cheapPasswordHashing = true,
                .waitForDisk = false,
                .manualClock = true};
    }
};

}  // namespace pomvale::server
