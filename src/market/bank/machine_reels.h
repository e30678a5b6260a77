#pragma once

#include "market/bank/reel_set.h"
#include "platform/display/picture.h"

// What a slot machine of the market room shows on its own face, for everyone in the room: its lever, its three
// reels turning through each spin that someone plays at it, and its light, which blinks and flashes on a win.
namespace pomvale::market {

class MachineReels : public Node {
public:
    /// `machine` is the machine's number, which picks its pictures.
    MachineReels(Place place, int machine, Random& random);

    void spin(const std::array<std::string, 3>& results);
    /// The spin's sounds go out here, to be played from the machine's place in the room.
    std::function<void(const SoundName&)>& sound() { return reels_.sound; }
    bool winning() const { return winFrames_ > 0; }

    Picture lever{at("lever", 17.5, -14), "market/objects/slot_lever"_art};
    figure::outfit_disp slt1{at("slt1", -8, -32), 7};
    figure::outfit_disp slt2{at("slt2", 0, -32), 7};
    figure::outfit_disp slt3{at("slt3", 8, -32), 7};
    Shape animlabel{at("animlabel", 0, -55)};

private:
    void blink();

    ReelSet reels_{*this, {&slt1, &slt2, &slt3}, 7};
    int frame_;
    int winFrames_ = 0;
};

}  // namespace pomvale::market
