#pragma once

#include <string>
#include <vector>

#include "platform/display/picture.h"
#include "ui/input.h"
#include "ui/scroll_view.h"
#include "ui/theme.h"

namespace pomvale::marketplace {

/// The trading screen's one chat: public lines, or for a trade the private talk with the partner, which stands in for
/// the public text until it ends. A click on the lines makes the box tall or short again; it grows upwards from its
/// lower edge. The short and the tall log hold the same lines, and one of them shows.
class chat_w_1083 : public Node {
public:
    static constexpr double kWidth = 450;
    static constexpr double kShortText = 80, kTallText = 306;

    explicit chat_w_1083(Place place);

    /// A line of markup, shown at the end.
    void addLine(std::string markup);
    /// The lines now shown, as markup.
    const std::vector<std::string>& lines() const { return lines_; }
    /// Shows these lines in place of the present ones.
    void setLines(std::vector<std::string> lines);
    void toggleSize();
    bool enlarged() const { return enlarged_; }
    int currentFrame() const override { return enlarged_ ? 2 : 1; }

private:
    void layOut();

    std::vector<std::string> lines_;
    bool enlarged_ = false;

public:
    /// Below the lines lies room for the screen's input line.
    static constexpr double kInputRoom = 34;

    Shape bg{at("bg")};
    ui::ChatLog chat_txt{at("chat_txt"), {kWidth - 20, kShortText}};
    ui::ChatLog tall_txt{at("tall_txt"), {kWidth - 20, kTallText}};
    Text empty_txt{at("empty_txt"), theme::kBody.colored(theme::kWhite.withAlpha(0.5)), "No messages yet"};
};

}  // namespace pomvale::marketplace
