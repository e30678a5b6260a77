#pragma once

#include "ui/button.h"
#include "ui/panel.h"
#include "ui/theme.h"

// The small pieces of the results panel.
namespace pomvale::run {

/// Shows a node by letting it spring up from nothing, after `delay`.
void springIn(Node& node, Millis delay = 0ms);

/// A small card with a caption. Until its number, named `valueName`, comes in it holds a faint dash,
/// so that the card never stands empty; the number then counts up to its value.
class ResultTile : public ui::Panel {
public:
    ResultTile(Place place, std::string caption, std::string valueName);

    /// Counts from 0 to `value`, each step written after `prefix`.
    void countTo(double value, std::string prefix = "");

private:
    void showCount(double count);

    Text caption_;
    Text value_;
    std::string prefix_;
    double target_ = 0;
    int step_ = 0;
    Timer counting_;
};

/// A button that tells its state as a frame: 1 at rest, 2 under the pointer, 3 pressed.
class ClipButton : public ui::Button {
public:
    using Button::Button;

    int currentFrame() const override { return state() == State::Hover ? 2 : state() == State::Pressed ? 3 : 1; }
};

/// A red burst that is slapped on the panel for a new record.
class RecordStamp : public Node {
public:
    RecordStamp(Place place, std::string text, double tilt);

    void stamp();
    int currentFrame() const override { return visible ? 2 : 1; }

private:
    Picture burst_{at("burst"), "hud/burst"_art};
    Text text_{at("text", 0, -1), theme::kSmallLabel, "", {.width = 72, .wrap = true}};
};

/// The coins that the run has earned.
class CoinAward : public Node {
public:
    explicit CoinAward(Place place);

    void show(int coins);

private:
    Text txt{at("txt", 13, 0), theme::kGain};
    Picture coin_{at("coin"), "ui/coin"_art, {22, 22}};
};

}  // namespace pomvale::run
