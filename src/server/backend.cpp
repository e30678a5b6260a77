/*
 * Builds the shared services and wires them together, then starts them in order. The store reports
 * changed vaults to the online players and new jobs to the scheduler through callbacks into this
 * object.
 */
#include "server/backend.h"

#include <algorithm>
#include <thread>

#include "server/store/wagers.h"

namespace pomvale::server {
namespace {

std::vector<RoomType> offeredRoomTypes(const Options& options) {
    std::vector<RoomType> types = roomTypes();
    types.insert(types.end(), options.extraRoomTypes.begin(), options.extraRoomTypes.end());
    return types;
}

std::vector<JobKind> offeredJobKinds(const Options& options) {
    std::vector<JobKind> kinds = jobKinds();
    kinds.insert(kinds.end(), options.extraJobKinds.begin(), options.extraJobKinds.end());
    return kinds;
}

/// A replay takes a few milliseconds a minute of run; two threads leave the cores to the rest.
std::size_t replayThreads() {
    constexpr unsigned kMostThreads = 2;
    // The hardware may report 0 when it cannot tell, which still gives one thread; 8 cores give
    // two.
    return std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads);
}
constexpr std::size_t kProofsWaitingPerAccount = 4;
constexpr std::size_t kProofsWaiting = 1024;

}  // namespace

// Members are built in the order of the header, so the store exists before the scheduler that its
// callback uses: no job may be reported until construction is over. `options` is kept by reference
// and must outlive the backend.
Backend::Backend(const Options& options, Transport& transport)
    : options(options),
      random(options.seed ? *options.seed : std::random_device()()),
      loop(transport),
      clock(options, transport, loop),
      store(
          options, loop, clock, [this](AccountId account, const auto& vault) { online.sendVault(account, vault); },
          [this](UnixTime due) { scheduler.jobAdded(due); }),
      scheduler(*this, offeredJobKinds(options)),
      logins(*this, options),
      replays({.threads = replayThreads(), .perAddress = kProofsWaitingPerAccount, .total = kProofsWaiting}),
      rooms(*this, offeredRoomTypes(options)) {}

void Backend::start(Task done) {
    // Queued first, so that old wagers are closed before the rooms open and the due jobs run.
    store.transact(wagers::closeAll);
    rooms.openResidentRooms([this, done = std::move(done)] { scheduler.start(done); });
}

}  // namespace pomvale::server
