#pragma once

#include "platform/display/stage.h"
#include "platform/text/text_layout.h"

namespace pomvale {

/// What a text field lets the player enter.
struct FieldRules {
    std::size_t maxCharacters = 256;
    /// When not empty, only these characters.
    std::string allowed;
    /// Never these characters.
    std::string refused;
    /// Shows dots, and keeps its text from the clipboard.
    bool masked = false;
    /// Wraps over several lines instead of scrolling sideways. Enter never adds a line.
    bool wrap = false;
};

/// An editable text with caret, selection and clipboard, in a box centred on the node. It paints no frame.
class TextField : public Focusable {
public:
    TextField(Place place, Size size, TextStyle style, Color selection, FieldRules rules);

    const std::string& text() const { return text_; }
    /// Puts the caret at the end. The rules and `onChange` are for the player's edits only.
    void setText(std::string text);
    void focus() { stage().setFocus(this); }
    bool focused() const { return stage().focus() == this; }
    /// A field that is not editable takes no focus.
    bool editable = true;

    void onChange(Action handler) { changed_ = std::move(handler); }
    void onEnter(Action handler) { entered_ = std::move(handler); }
    void onFocus(std::function<void(bool focused)> handler) { focusMoved_ = std::move(handler); }

    std::optional<std::string> textContent() const override { return shownText(); }
    void handle(Gesture gesture) override;
    bool acceptsFocus() const override { return editable; }
    void focusChanged(bool focused) override;
    void handleKey(const KeyEvent& event) override;
    void handleText(std::string_view text) override;

private:
    /// The clipped window on the text.
    struct View : Node {
        View(Place place, const TextField& field) : Node(std::move(place)), field(field) {}
        void paint(Canvas& canvas) const override { field.paintText(canvas); }

        const TextField& field;
    };

    std::string shownText() const;
    void paintText(Canvas& canvas) const;
    void layOut();
    std::size_t lastStop() const { return layout_.stops.size() - 1; }
    std::size_t byteAt(std::size_t stop) const;
    std::size_t stopNear(Point inText) const;
    std::size_t wordEdge(int direction) const;
    void moveCaret(std::size_t stop, bool selecting);
    bool handleMovement(const KeyEvent& event);
    void handleShortcut(Key key);
    std::pair<std::size_t, std::size_t> selectedBytes() const;
    void replaceSelection(std::string_view text);

    Rect box_;
    TextStyle style_;
    Color selectionColor_;
    FieldRules rules_;
    std::string text_;
    TextLayout layout_;
    /// Indexes into the layout's stops. The selection lies between the two.
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    /// Where the text's top left corner lies in the field.
    Point origin_;
    bool caretLit_ = false;
    bool dragging_ = false;
    Millis lastPress_ = -1h;
    Timer blink_;
    Action changed_;
    Action entered_;
    std::function<void(bool)> focusMoved_;
    View view_{at(""), *this};
};

}  // namespace pomvale
