#pragma once

#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "protocol/message.h"

namespace pomvale::protocol {

/// The value at `index` if it has type T. A whole number also serves as a `Number`; a `Number` must be finite.
template <class T>
std::optional<T> valueAt(const Message& message, std::size_t index) {
    if (index >= message.values.size()) return std::nullopt;
    const Value& value = message.values[index];
    if constexpr (std::is_same_v<T, Number>) {
        if (const auto* whole = std::get_if<Integer>(&value)) return static_cast<Number>(*whole);
        if (const auto* real = std::get_if<Number>(&value); real && !std::isfinite(*real)) return std::nullopt;
    }
    if (const T* exact = std::get_if<T>(&value)) return *exact;
    return std::nullopt;
}

/// Declares a room message once for game and server: its type and the types of its values (see rooms/).
///
///     inline constexpr Shape<Integer, Text> kAddCoins{"addcoins"};
///     room.send(kAddCoins(5, "SPR"));
///     kAddCoins.match(message, [](Integer amount, const Text& reason) { ... });
///
/// Where one type is an envelope for many messages, `kind` is the text that tells them apart. It is not among the
/// declared values, and stands before the one numbered `kindAt`.
template <class... Types>
struct Shape {
    std::string_view type;
    std::string_view kind = {};
    std::size_t kindAt = 0;

    Message operator()(Types... values) const {
        Message message{std::string(type), {}};
        message.values.reserve(sizeof...(Types) + 1);
        (message.values.emplace_back(std::in_place_type<Types>, std::move(values)), ...);
        if (!kind.empty()) message.values.emplace(message.values.begin() + kindAt, Text(kind));
        return message;
    }

    /// The values, if the message has this shape. Further values are ignored.
    std::optional<std::tuple<Types...>> read(const Message& message) const {
        if (message.type != type) return std::nullopt;
        if (!kind.empty() && valueAt<Text>(message, kindAt) != kind) return std::nullopt;
        return readValues(message, std::index_sequence_for<Types...>{});
    }

    /// Calls `handler` with the values if the message has this shape, and tells whether it had.
    template <class Handler>
    bool match(const Message& message, Handler&& handler) const {
        auto values = read(message);
        if (values) std::apply(handler, *values);
        return values.has_value();
    }

private:
    std::size_t positionOf(std::size_t index) const { return !kind.empty() && index >= kindAt ? index + 1 : index; }

    template <std::size_t... Index>
    std::optional<std::tuple<Types...>> readValues(const Message& message, std::index_sequence<Index...>) const {
        [[maybe_unused]] std::tuple<std::optional<Types>...> found{valueAt<Types>(message, positionOf(Index))...};
        if (!(std::get<Index>(found) && ...)) return std::nullopt;
        return std::tuple<Types...>{std::move(*std::get<Index>(found))...};
    }
};

}  // namespace pomvale::protocol
