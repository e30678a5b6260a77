#pragma once

#include "platform/display/clip.h"
#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "rules/sim/core/events.h"

namespace pomvale::run {

/// A cheer that springs up at a point, floats off and fades. There is one of each: a new cheer restarts it.
class Popup : public Clip {
public:
    /// It has faded by `moveFrame`, and then leaves the stage.
    Popup(Place place, int moveFrame);

    void popAt(Point point);

    Node inner{at("inner")};

private:
    void showFrame(int frame) override;

    int moveFrame_;
};

class boxjump_895 : public Popup {
public:
    explicit boxjump_895(Place place);

private:
    Picture burst_;
    Text label_;
    Text xp_;
};

class combo_popup_896 : public Popup {
public:
    explicit combo_popup_896(Place place);

    Text txt;
    Text xp;
};

class xp_popup_898 : public Popup {
public:
    explicit xp_popup_898(Place place);

    Text xp;
};

/// The popups for a runner's feats, over a solo run or a race.
class FeatPopups : public Node {
public:
    using Node::Node;

    void show(const sim::event::BoxJumped& jump);
    void show(const sim::event::BoxKicked& kick);

private:
    boxjump_895 boxjump{at("boxjump")};
    combo_popup_896 combo{at("combo")};
    xp_popup_898 plusxp{at("plusxp")};
};

}  // namespace pomvale::run
