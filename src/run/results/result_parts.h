#pragma once

#include "platform/display/clip.h"
#include "platform/display/picture.h"
#include "platform/text/text.h"

namespace pomvale {
class Mixer;
}

// The small pieces of the results panel.
namespace pomvale::run {

/// Shows a node by letting it spring up from nothing.
void springIn(Node& node);

/// One line of the results: a label on the left and a number on the right.
class ResultRow : public Node {
public:
    ResultRow(Place place, std::string label, std::string valueName);

    Text value;

private:
    Text label_;
};

/// The player's XP, ticking up by one a frame.
class xp_disp_mc_928 : public ResultRow {
public:
    explicit xp_disp_mc_928(Place place) : ResultRow(std::move(place), "XP", "xp_txt") {}

    void countUp(double from, double to, Mixer& mixer);

private:
    double oldxp = 0;
    Timer counting_;
};

/// A red burst that is slapped on the panel for a new record.
class RecordStamp : public Node {
public:
    RecordStamp(Place place, std::string text, double tilt);

    void stamp();
    int currentFrame() const override { return visible ? 2 : 1; }

private:
    Picture burst_;
    Text text_;
};

/// The coins that the run has earned.
class CoinAward : public Node {
public:
    explicit CoinAward(Place place);

    void show(int coins);

private:
    Text txt;
    Picture coin_;
};

}  // namespace pomvale::run
