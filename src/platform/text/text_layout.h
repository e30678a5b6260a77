#pragma once

#include <span>

#include "platform/display/art.h"
#include "platform/text/markup.h"
#include "platform/text/text_style.h"

namespace pomvale {

inline constexpr double kLineHeight = 1.25;

/// A text shaped and broken into lines. Its top lies at y 0, and the side given by the alignment at x 0.
struct TextLayout {
    struct Line {
        /// Each line is a graphic of its own, so only the lines in view of a long text are ever painted.
        Art art;
        Rect box;
    };
    /// A place where the caret can stand.
    struct Stop {
        std::size_t byte;
        std::size_t line;
        double x;
    };

    std::vector<Line> lines;
    std::vector<Stop> stops;
    Size size;
};

struct LayoutOptions {
    /// 0 breaks lines only at line feeds.
    double wrapWidth = 0;
    /// Multiplies every font size.
    double scale = 1;
    bool withStops = false;
};

/// A text beyond some ten thousand bytes is cut off, with an ellipsis.
TextLayout layOutText(std::span<const TextRun> runs, const TextStyle& style, LayoutOptions options = {});

}  // namespace pomvale
