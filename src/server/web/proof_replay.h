#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "server/backend.h"
#include "server/runtime/log.h"

namespace pomvale::server {

/// Replays a proof on the backend's replay pool, never on the network thread, and hands what it decided to `then` back
/// on the network thread; `busy` runs there instead when the pool turns the job away. A replay that throws decides
/// nothing. `then` holds the web reply, which belongs to the network thread: the pool's job only carries it, moved.
template <typename Decided>
void replayOnPool(Backend& backend, const std::string& who, std::function<std::optional<Decided>()> replay,
                  std::function<void(std::optional<Decided>)> then, std::function<void()> busy) {
    Loop& loop = backend.loop;
    const Loop::Promise promise = loop.promise();
    const bool queued =
        backend.replays.add(who, [replay = std::move(replay), then = std::move(then), promise, &loop]() mutable {
            std::optional<Decided> decided;
            try {
                decided = replay();
            } catch (const std::exception& fault) {
                logFault(fault);
            }
            loop.fulfil(promise, [then = std::move(then), decided = std::move(decided)] { then(decided); });
        });
    if (!queued) loop.fulfil(promise, std::move(busy));
}

}  // namespace pomvale::server
