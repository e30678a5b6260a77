#include "server/backend.h"

namespace pomvale::server {
namespace {

std::vector<RoomType> offeredRoomTypes(const Options& options) {
    std::vector<RoomType> types = roomTypes();
    types.insert(types.end(), options.extraRoomTypes.begin(), options.extraRoomTypes.end());
    return types;
}

}  // namespace

Backend::Backend(const Options& options, Transport& transport)
    : options(options),
      random(options.seed ? *options.seed : std::random_device()()),
      loop(transport),
      clock(options, transport, loop),
      store(options, loop, clock, [this](AccountId account, const auto& vault) { online.sendVault(account, vault); }),
      logins(*this, options),
      rooms(*this, offeredRoomTypes(options)) {}

}  // namespace pomvale::server
