#pragma once

#include "platform/display/color.h"

namespace pomvale {

enum class Align { Left, Centre, Right };

/// No text is set smaller than this.
inline constexpr double kSmallestText = 9;

/// How a text looks. The theme has the styles; `theme::kBody.left()` derives one from another.
struct TextStyle {
    double size = 12;
    Color color{0x000000};
    /// Which part of the text lies on the node's x.
    Align align = Align::Centre;
    bool bold = true;
    Color outline;
    double outlineWidth = 0;

    constexpr TextStyle left() const { return with(&TextStyle::align, Align::Left); }
    constexpr TextStyle right() const { return with(&TextStyle::align, Align::Right); }
    constexpr TextStyle colored(Color other) const { return with(&TextStyle::color, other); }
    constexpr TextStyle sized(double other) const { return with(&TextStyle::size, other); }
    constexpr bool operator==(const TextStyle&) const = default;

private:
    template <typename Value>
    constexpr TextStyle with(Value TextStyle::*field, Value value) const {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }
};

/// The room that a text has.
struct TextBox {
    /// 0 is no limit. A line that is too long shrinks and at last ends in an ellipsis, unless it may wrap.
    double width = 0;
    bool wrap = false;
    /// The text hangs from the node's y instead of being centred on it.
    bool top = false;
    /// A wrapped text shrinks to stay within this height. 0 is no limit.
    double height = 0;
};

}  // namespace pomvale
