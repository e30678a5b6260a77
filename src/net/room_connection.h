#pragma once

#include <memory>
#include <string>

#include "platform/core/signal.h"
#include "protocol/shape.h"

namespace pomvale::net {

/// Hands the messages of a room to listeners, each of which lasts as long as its scope.
class MessageSource {
public:
    using Handler = std::function<void(const protocol::Message&)>;

    /// Listens to every message.
    virtual Life onMessage(const Scope& scope, Handler handler) = 0;

    /// Listens to the messages of one shape:
    ///
    ///     room.on(*this, protocol::core::kAlert, [this](const std::string& text) { ... });
    template <class... Types, class ShapeHandler>
    Life on(const Scope& scope, const protocol::Shape<Types...>& shape, ShapeHandler handler) {
        return onMessage(scope, [shape, handler](const protocol::Message& message) { shape.match(message, handler); });
    }

protected:
    ~MessageSource() = default;
};

/// The player's place in one backend room. Whoever holds it is in the room: destroying it or assigning to it leaves.
/// One that was never joined, or has ended, is harmless: it sends nothing and nothing arrives.
class RoomConnection final : public MessageSource {
public:
    struct State;

    RoomConnection() = default;
    explicit RoomConnection(std::shared_ptr<State> state) : state_(std::move(state)) {}
    RoomConnection(RoomConnection&&) = default;
    RoomConnection& operator=(RoomConnection&& other) noexcept;
    ~RoomConnection() { disconnect(); }

    bool connected() const;
    std::string roomId() const;

    void send(protocol::Message message) const;
    Life onMessage(const Scope& scope, Handler handler) override;
    /// Runs when the room puts the player out or the server is lost; never for the player's own `disconnect`.
    Life onDisconnect(const Scope& scope, Action handler);

    /// Leaves the room. What was sent before still arrives there; what is on its way here is dropped.
    void disconnect();

private:
    std::shared_ptr<State> state_;
};

}  // namespace pomvale::net
