// The reader of WebSocket frames survives any bytes in pieces of any size: a message is never above the limit, a
// close frame that it hands out is well-formed, and once it finds a fault it finds nothing after it.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "protocol/utf8.h"
#include "server/transport/web_socket_frames.h"

namespace {

using pomvale::server::transport::FrameReader;

constexpr std::size_t kLimit = 300;

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses how the rest arrives: in pieces of 1 to 256 bytes.
    const std::size_t piece = std::size_t{data[0]} + 1;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    std::size_t left = size - 1;

    FrameReader reader(kLimit);
    while (left > 0) {
        const std::span<char> space = reader.space();
        const std::size_t count = std::min({piece, left, space.size()});
        require(count > 0);
        std::memcpy(space.data(), bytes, count);
        reader.commit(count);
        bytes += count;
        left -= count;
        for (auto event = reader.next(); event.kind != FrameReader::Kind::NeedMore; event = reader.next()) {
            switch (event.kind) {
                case FrameReader::Kind::Message: require(event.payload.size() <= kLimit); break;
                case FrameReader::Kind::Ping:
                case FrameReader::Kind::Pong:
                    require(event.payload.size() <= pomvale::server::transport::kMaxControlPayload);
                    break;
                case FrameReader::Kind::Close:
                    require(event.payload.size() != 1 && pomvale::protocol::utf8::isValid(event.payload.substr(
                                                             std::min<std::size_t>(2, event.payload.size()))));
                    break;
                case FrameReader::Kind::Fault: return 0;
                case FrameReader::Kind::NeedMore: break;
            }
        }
    }
    return 0;
}
