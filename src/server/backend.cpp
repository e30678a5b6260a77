#include "server/backend.h"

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

}  // namespace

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
      rooms(*this, offeredRoomTypes(options)) {}

void Backend::start(Task done) {
    store.transact(wagers::closeAll);
    rooms.openResidentRooms([this, done = std::move(done)] { scheduler.start(done); });
}

}  // namespace pomvale::server
