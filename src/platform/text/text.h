#pragma once

#include "platform/display/node.h"
#include "platform/text/text_layout.h"

namespace pomvale {

/// Shows a text, centred vertically on the node's position and aligned on it as its style says. It is laid out only
/// when it is first needed, so setting it often, or in a row that is out of view, is cheap.
class Text : public Node {
public:
    Text(Place place, TextStyle style, std::string text = "", TextBox box = {});

    /// Plain text: nothing in it is markup.
    void setText(std::string text);
    void setNumber(double value);
    void setMarkup(std::string_view markup);
    /// The text without its markup.
    std::string text() const;

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setBox(TextBox box);
    void setColor(Color color) { setStyle(style_.colored(color)); }
    Size size() const { return layout().size; }

    void paint(Canvas& canvas) const override;
    std::optional<std::string> textContent() const override { return text(); }

private:
    void setRuns(std::vector<TextRun> runs);
    const TextLayout& layout() const;

    TextStyle style_;
    TextBox box_;
    std::vector<TextRun> runs_;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace pomvale
