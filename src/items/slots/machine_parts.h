#pragma once

#include "platform/display/clip.h"
#include "ui/button.h"
#include "ui/panel.h"

// What the super slots are built of.
namespace pomvale::items {

/// A reel: at rest on frame 1, turning on frame 2, stopped on frame 3.
class spin_slot_1511 : public Clip {
public:
    /// The frames of one turn of the strip.
    static constexpr int kTurnFrames = 14;

    spin_slot_1511(Place place, int symbol);

    void turn(int fromFrame);
    void stopOn(int symbol);
    void paint(Canvas& canvas) const override;

private:
    /// The symbols, one above the other. Stopped, it shows the neighbours of `symbol`.
    class Strip : public Clip {
    public:
        explicit Strip(Place place);
        void paint(Canvas& canvas) const override;

        Flipbook symbol;
    };

    Strip inner{at("inner")};
    Shape glass{at("")};
};

/// The bulbs round the reels. They chase each other while the reels turn, and flash from frame 2 on for a win.
class WinLights : public Clip {
public:
    WinLights(Place place, Size ring);

    bool chasing = false;
    void paint(Canvas& canvas) const override;

private:
    std::vector<Point> bulbs_;
    std::size_t ticks_ = 0;
};

/// A bet to choose. Frame 2 is chosen.
class BetChip : public ui::Pressable {
public:
    BetChip(Place place, int bet);

    const int bet;
    void choose(bool chosen);
    int currentFrame() const override { return chosen_ ? 2 : 1; }
    void paint(Canvas& canvas) const override;

private:
    void stateChanged() override { face_.y = faceOffset(); }

    bool chosen_ = false;
    Picture face_;
    Text label_;
};

/// Lists what each symbol pays.
class PayTable : public ui::Panel {
public:
    explicit PayTable(Place place);

    /// Lights up the row of a symbol; 0 for none.
    void highlight(int symbol);

private:
    Shape light_;
    Text heading_{at("", 0, -121), theme::kSmall, "3 alike pay"};
    Text footnote_{at("", 0, 116), theme::kCaption, "A pair returns\nyour bet"};
};

}  // namespace pomvale::items
