#pragma once

#include "platform/text/text.h"
#include "ui/theme.h"

namespace pomvale::shell {

/// The game's name in its big, tilted letters, about 250 units wide.
class Logo : public Node {
public:
    explicit Logo(Place place) : Node(std::move(place)) { rotation = -3; }

private:
    static constexpr TextStyle kLetters{.size = 54, .color = theme::kAction, .outline = theme::kInk, .outlineWidth = 5};

    Text shadow{at("", 0, 4), kLetters.colored(theme::kInk), "POMVALE"};
    Text letters{at("txt"), kLetters, "POMVALE"};
};

}  // namespace pomvale::shell
