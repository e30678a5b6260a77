#pragma once

#include "ui/scroll_bar.h"

namespace pomvale::ui {

/// A clipped view on taller content, scrolled by its bar or the wheel. Its position is its top left corner. The bar
/// takes the rightmost `kBarRoom` units, and shows only when there is something to scroll.
class ScrollView : public Node {
public:
    static constexpr double kBarRoom = 15;

    ScrollView(Place place, Size size, std::string contentName = "content");

    Size size() const { return size_; }
    /// Takes another size, its top left corner kept.
    void resize(Size size);
    double contentWidth() const { return size_.width - kBarRoom; }
    void setContentHeight(double height);
    double contentHeight() const { return contentHeight_; }
    double offset() const { return -content.y; }
    void scrollTo(double offset);
    void scrollToEnd() { scrollTo(contentHeight_); }

    bool handleWheel(double notches) override;

    Node content;
    scrollbarcopy2_1102 scr;

protected:
    /// How far the content can be scrolled.
    double range() const { return std::max(0.0, contentHeight_ - size_.height); }

private:
    Size size_;
    double contentHeight_ = 0;
};

struct ListLook {
    Size size;
    /// From the centre of one cell to that of the next. A width of 0 gives one column of rows.
    Size pitch;
    /// What the list says while it has nothing.
    std::string empty;
    TextStyle emptyStyle = theme::kBody.colored(theme::kMuted);
};

/// A scrolling list or grid. Each cell is a node that is centred on its position.
class List : public ScrollView {
public:
    List(Place place, ListLook look);

    template <typename Cell, typename... Arguments>
    Cell& append(std::string name, Arguments&&... arguments) {
        Cell& cell = content.add<Cell>(std::move(name), centreOf(count()), std::forward<Arguments>(arguments)...);
        fit();
        return cell;
    }
    void clear();
    /// Closes the gaps after cells were removed or put in another order.
    void arrange();
    std::size_t count() const { return content.children().size(); }

    Text empty_txt;

private:
    Point centreOf(std::size_t index) const;
    void fit();

    Size pitch_;
    std::size_t columns_;
};

/// A wrapped text that scrolls when it is long.
class TextArea : public ScrollView {
public:
    /// With `centred`, a short text stands in the middle instead of at the top.
    TextArea(Place place, Size size, TextStyle style, bool centred = false);

    void setText(std::string text);
    void setMarkup(std::string_view markup);
    std::string text() const { return text_.text(); }
    std::optional<std::string> textContent() const override { return text(); }
    /// Takes another size and lays the text out afresh at its width.
    void resize(Size size);

private:
    void fit();

    Text text_;
    bool centred_;
};

/// The lines of a chat, for the night colour. It keeps the latest ones, and scrolls to its end after each.
class ChatLog : public TextArea {
public:
    ChatLog(Place place, Size size) : TextArea(std::move(place), size, theme::kChat) {}

    /// Whatever a player wrote goes through `escapeMarkup` or `coloredMarkup` first.
    void addLine(std::string markup);
    void clear();
    bool empty() const { return lines_.empty(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace pomvale::ui
