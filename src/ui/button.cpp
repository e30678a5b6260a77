/*
 * Draws the game's buttons and tracks how the pointer is acting on them. Gestures enter through
 * handle, which updates the state before passing the gesture on to the node's handlers. Painting
 * then derives the face's colour and offset from that state. Button also moves its label through
 * stateChanged, while the round button and the check box read the state just when they paint.
 */
#include "ui/button.h"

#include "platform/display/stage.h"

namespace pomvale::ui {
namespace {

constexpr double kIconShare = 0.6;
constexpr double kIconGap = 4;
constexpr double kLabelMargin = 6;
constexpr double kCheckBoxSide = 16;

Color shadeOf(Color face) {
    return face == theme::kPaper ? theme::kPaperShade : face.mixed(theme::kInk, 0.2);
}

// The strip of darker shade left visible under the face. A height of 30 gives 3.33, and from 36
// upwards it stays at 4.
double lipOf(const ButtonLook& look) {
    return std::min(4.0, look.size.height / 9);
}

// Width taken from the label by the icon and its gap: 18 + 4 = 22 at height 30, and 0 without an
// icon.
double iconRoom(const ButtonLook& look) {
    return look.icon ? look.size.height * kIconShare + kIconGap : 0;
}

// At height 30 the lettering is 13.2 and its outline about 1.53. Paper and white faces take the
// body style instead, capped at 15, and return before the outline is set.
TextStyle labelStyle(const ButtonLook& look) {
    const double size = std::clamp(look.size.height * 0.44, 10.0, 23.0);
    if (look.color == theme::kPaper || look.color == theme::kWhite) return theme::kBody.sized(std::min(size, 15.0));
    TextStyle style = theme::kLabel.sized(size);
    style.outlineWidth = 0.8 + size / 18;
    return style;
}

}  // namespace

Pressable::Pressable(Place place) : Node(std::move(place)) {
    blocksPointer = true;
    cursor = Cursor::Hand;
}

void Pressable::setEnabled(bool enable) {
    // Without this return, enabling a button that is already enabled would throw it back from
    // Hover or Pressed to Rest.
    if (enable == enabled()) return;
    alpha = enable ? 1 : theme::kDimmedAlpha;
    cursor = enable ? Cursor::Hand : Cursor::Arrow;
    setState(enable ? State::Rest : State::Dimmed);
}

void Pressable::linkTo(const std::string& address, Gesture gesture) {
    setEnabled(Desktop::isLink(address));
    on(gesture, [this, address] { stage().desktop().openLink(address); });
}

// A dimmed button returns before Node::handle, so its handlers do not run. Click leaves the state
// alone, and gestures other than Press, Out and Click give Hover. The state is set before the
// handlers run, so a handler that disables the button has the last word.
void Pressable::handle(Gesture gesture) {
    if (!enabled()) return;
    if (gesture == Gesture::Press) stage().buttonPressed.emit();
    if (gesture != Gesture::Click) {
        setState(gesture == Gesture::Press ? State::Pressed : gesture == Gesture::Out ? State::Rest : State::Hover);
    }
    Node::handle(gesture);
}

void Pressable::setState(State state) {
    state_ = state;
    stateChanged();
}

double Pressable::faceOffset() const {
    return state_ == State::Hover ? -1 : state_ == State::Pressed ? 1.5 : 0;
}

Color Pressable::faceColor(Color color) const {
    if (state_ == State::Hover) return color.mixed(theme::kWhite, color == theme::kPaper ? 1 : 0.25);
    return state_ == State::Pressed ? shadeOf(color) : color;
}

Button::Button(Place place, std::string text, ButtonLook look)
    : Pressable(std::move(place)),
      look_(std::move(look)),
      label_(at("label", iconRoom(look_) / 2, 0), labelStyle(look_), std::move(text),
             {.width = look_.size.width - iconRoom(look_) - 2 * kLabelMargin}) {
    hitArea = Rect::centred(look_.size);
    // Puts the label at its resting height straight away, since no state change has happened yet.
    // The qualified name makes plain that no derived override runs during construction.
    Button::stateChanged();
}

void Button::setLabel(std::string text) {
    label_.setText(std::move(text));
}

void Button::setColor(Color color) {
    look_.color = color;
    label_.setStyle(labelStyle(look_));
}

void Button::stateChanged() {
    // Centres the lettering on the face, leaving out the lip below it, and lets it rise and sink
    // with the face.
    label_.y = faceOffset() - lipOf(look_) / 2;
}

void Button::paint(Canvas& canvas) const {
    const Rect box = Rect::centred(look_.size, {0, faceOffset()});
    const double radius = std::min(theme::kRadius, box.height * 0.3);
    const Color face = faceColor(look_.color);
    const bool pressed = state() == State::Pressed;
    // The key has to cover whatever the drawing depends on. Radius and lip follow from the box's
    // height, so they need no field, but a new independent input must join FaceLook.
    canvas.draw(face_.get({box, look_.color, face, pressed}, [&] {
        Drawing drawing;
        drawing.roundRect(box, radius, {.fill = shadeOf(look_.color)});
        drawing.roundRect({box.x, box.y, box.width, box.height - lipOf(look_) - 1}, radius, {.fill = face});
        if (!pressed) {
            const double shine = box.y + 1.5 + lipOf(look_) * 0.8;
            drawing.line({box.x + radius, shine}, {box.right() - radius, shine}, face.mixed(theme::kWhite, 0.4), 2);
        }
        return std::move(drawing.roundRect(box, radius, {.stroke = theme::kInk, .width = theme::kOutline}));
    }));

    if (!look_.icon) return;
    const double side = box.height * kIconShare;
    const double labelWidth = label_.size().width;
    // Centres icon and label as a pair. At height 30 with a label 40 wide, the label's centre is
    // at 11 and the icon's at -22, so they span -31 to -13 and -9 to 31. With an empty label the
    // icon stands in the middle.
    const Point centre{labelWidth > 0 ? -(labelWidth + kIconGap) / 2 : 0, label_.y};
    canvas.draw(look_.icon, Transform::fitting(look_.icon.bounds(), Rect::centred({side, side}, centre)));
}

IconButton::IconButton(Place place, Art icon, std::string caption, IconButtonLook look)
    : Pressable(std::move(place)),
      icon_(std::move(icon)),
      look_(look),
      caption_(at("label", 0, look.radius + 2 + look.caption.size * 0.7), look.caption, std::move(caption)) {}

void IconButton::paint(Canvas& canvas) const {
    const Point centre{0, faceOffset()};
    const Color face = faceColor(look_.color);
    canvas.draw(face_.get({centre, face, look_.radius}, [&] {
        return Drawing().circle(centre, look_.radius, {face, theme::kInk});
    }));
    // A square of 1.3 radii has a half diagonal of about 0.92 radii, so the icon's corners stay
    // within the disc.
    const double side = look_.radius * 1.3;
    if (icon_) canvas.draw(icon_, Transform::fitting(icon_.bounds(), Rect::centred({side, side}, centre)));
}

CheckBox::CheckBox(Place place, std::string label, TextStyle style)
    : Pressable(std::move(place)), label_(at("label", kCheckBoxSide - 2, 0), style.left(), std::move(label)) {}

void CheckBox::handle(Gesture gesture) {
    // Toggled before the base class runs the handlers, so a press handler reads the new value. The
    // base checks enabled() too late to protect this line, hence the check here.
    if (gesture == Gesture::Press && enabled()) ticked = !ticked;
    Pressable::handle(gesture);
}

void CheckBox::paint(Canvas& canvas) const {
    const Rect box = Rect::centred({kCheckBoxSide, kCheckBoxSide}, {0, faceOffset() / 2});
    canvas.draw(Drawing().roundRect(box, 4, {faceColor(ticked ? theme::kSecond : theme::kPaper), theme::kInk}));
    if (ticked) canvas.draw("ui/tick"_art, Transform::placing(box.centre(), 0, 0.65));
}

}  // namespace pomvale::ui
