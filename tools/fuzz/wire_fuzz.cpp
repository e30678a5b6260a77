// The wire decoders survive any bytes, and what they accept can be encoded and decoded again without a change.

#include <cstdlib>

#include "protocol/wire.h"

namespace {

void check(std::string_view bytes, auto decode) {
    const auto first = decode(bytes);
    if (!first) return;
    const std::string canonical = encode(*first);
    const auto second = decode(canonical);
    if (!second || encode(*second) != canonical) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes, pomvale::protocol::decodeRequest);
    check(bytes, pomvale::protocol::decodeResponse);
    return 0;
}
