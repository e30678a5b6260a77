#pragma once

#include "marketplace/trading_part.h"
#include "platform/audio/mixer.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::marketplace {

class Marketplace;

/// What the room's staff and server tell the player outside the chat: a sound to hear on the moderator's channel, an
/// alert, an item handed over, and the end of a suspended account's visit.
class StaffLine : public TradingPart {
public:
    StaffLine(Node& screen, shell::GameRoot& root, Marketplace& marketplace);

    void enter() override;
    void handle(const protocol::Message& message) override;
    void leave() override;

private:
    void playAudio(const std::string& address);

    shell::GameRoot& root_;
    Marketplace& mp_;
    SoundChannel modSoundChannel;
};

}  // namespace pomvale::marketplace
