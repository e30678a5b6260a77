#pragma once

#include "platform/display/drawing_memo.h"
#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "ui/theme.h"

namespace pomvale::ui {

/// What all buttons share: the four states and the hand cursor. Derive from it for a button with a look of its own,
/// and wire any of them with `onPress`, `onRelease` or `onClick`.
class Pressable : public Node {
public:
    enum class State { Rest, Hover, Pressed, Dimmed };

    explicit Pressable(Place place);

    /// A button that is not enabled is dimmed and takes no input.
    void setEnabled(bool enabled);
    bool enabled() const { return state_ != State::Dimmed; }
    State state() const { return state_; }
    /// A click opens the link. The button is dimmed when the address is not set.
    void linkTo(const std::string& address, Gesture gesture = Gesture::Click);

    void handle(Gesture gesture) override;

protected:
    virtual void stateChanged() {}
    /// How far a face rises or sinks in the present state.
    double faceOffset() const;
    /// `color` as it shows in the present state.
    Color faceColor(Color color) const;

private:
    void setState(State state);

    State state_ = State::Rest;
};

struct ButtonLook {
    Size size{96, 30};
    /// Paper gets dark lettering, any other colour white.
    Color color = theme::kAction;
    /// Shown before the label.
    Art icon;
};

/// A labelled button, centred on its position. The lettering follows its height.
class Button : public Pressable {
public:
    Button(Place place, std::string text, ButtonLook look = {});

    void setLabel(std::string text);
    /// For a tab or a choice that is selected.
    void setColor(Color color);
    void paint(Canvas& canvas) const override;

protected:
    void stateChanged() override;

private:
    struct FaceLook {
        Rect box;
        Color color, face;
        bool pressed;
        bool operator==(const FaceLook&) const = default;
    };

    ButtonLook look_;
    Text label_;
    DrawingMemo<FaceLook> face_;
};

struct IconButtonLook {
    double radius = 18;
    Color color = theme::kPaper;
    TextStyle caption = theme::kSmall;
};

/// A round button with a picture, and a caption beneath it.
class IconButton : public Pressable {
public:
    IconButton(Place place, Art icon, std::string caption = "", IconButtonLook look = {});

    void setIcon(Art icon) { icon_ = std::move(icon); }
    void setCaption(std::string text) { caption_.setText(std::move(text)); }
    void paint(Canvas& canvas) const override;

private:
    struct FaceLook {
        Point centre;
        Color face;
        double radius;
        bool operator==(const FaceLook&) const = default;
    };

    Art icon_;
    IconButtonLook look_;
    Text caption_;
    DrawingMemo<FaceLook> face_;
};

/// The red cross of a window.
class CloseButton : public IconButton {
public:
    explicit CloseButton(Place place)
        : IconButton(std::move(place), "ui/cross"_art, "", {.radius = 13, .color = theme::kDanger}) {}
};

/// A box to tick, with its label to the right. A press toggles it. Frame 1 is ticked, frame 2 clear.
class CheckBox : public Pressable {
public:
    CheckBox(Place place, std::string label, TextStyle style = theme::kBody);

    bool ticked = false;

    int currentFrame() const override { return ticked ? 1 : 2; }
    void handle(Gesture gesture) override;
    void paint(Canvas& canvas) const override;

private:
    Text label_;
};

}  // namespace pomvale::ui
