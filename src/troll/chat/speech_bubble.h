#pragma once

#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "ui/theme.h"

namespace pomvale::troll {

/// A one-line speech bubble whose tail points down at its anchor. How it grows with its text tells the kinds apart;
/// each shows the line with `init` and lifts for a moment with `pop`.
class SpeechBubble : public Node {
public:
    /// Moves up by this, and back down a moment later.
    static constexpr double kPopLift = 3;
    /// A longer line shrinks, and at last ends in an ellipsis.
    static constexpr double kLongestLine = 200;

    void init(const std::string& text);
    void pop();
    /// Sets where the bubble rests, also in the middle of a pop.
    void rest(double atY) {
        restY_ = atY;
        if (!drop_.active()) y = atY;
    }
    std::string text() const { return msg_txt.text(); }

protected:
    enum class Growth { Left, Right, Centre };

    SpeechBubble(Place place, Growth growth);

private:
    void paint(Canvas& canvas) const override;

    Growth growth_;
    Rect box_;
    Timer drop_;
    double restY_ = 0;

public:
    Text msg_txt{at("msg_txt", 0, -24), theme::kBody.left(), "", {.width = kLongestLine}};
};

/// Grows to the left of its anchor, for a speaker on the right.
class speakigbubble_1576 : public SpeechBubble {
public:
    explicit speakigbubble_1576(Place place) : SpeechBubble(std::move(place), Growth::Left) {}
};

/// Grows to the right of its anchor, for a speaker on the left.
class speakigbubblecopy_1586 : public SpeechBubble {
public:
    explicit speakigbubblecopy_1586(Place place) : SpeechBubble(std::move(place), Growth::Right) {}
};

/// Stays centred on its anchor.
class speakingbubble2_1580 : public SpeechBubble {
public:
    explicit speakingbubble2_1580(Place place) : SpeechBubble(std::move(place), Growth::Centre) {}
};

}  // namespace pomvale::troll
