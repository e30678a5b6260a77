#pragma once

#include <functional>

#include "ui/input.h"

namespace pomvale::troll {

/// The one-line chat of a finished troll. Enter anywhere sends what was typed and empties the field; an empty field
/// sends nothing. Until the player types, the field shows who the chat is with.
class ChatField : public ui::Input {
public:
    /// Also the most that the troll room passes on.
    static constexpr std::size_t kLongestLine = 120;

    ChatField(Place place, double width, std::string prompt);

    /// Takes each line that the player sends. With none, Enter does nothing.
    std::function<void(const std::string& line)> sent;
};

}  // namespace pomvale::troll
