/*
 * Answers the staff and server messages of the room: each matcher in handle acts on its own kind
 * and other messages pass untouched. Sounds are downloaded first and then play on a channel kept
 * here, so that a stop message or leaving can end them.
 */
#include "marketplace/staff_line.h"

#include "marketplace/marketplace.h"
#include "protocol/rooms/marketplace.h"
#include "shell/game_root.h"

namespace pomvale::marketplace {
namespace {

namespace wire = protocol::marketplace;
using protocol::Text;

bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

StaffLine::StaffLine(Node& screen, shell::GameRoot& root, Marketplace& marketplace)
    : TradingPart(screen), root_(root), mp_(marketplace) {}

void StaffLine::enter() {
    modSoundChannel = {};
}

void StaffLine::handle(const protocol::Message& message) {
    wire::kPlayAudio.match(message, [this](const Text& address) { playAudio(address); });
    wire::kStopAudio.match(message, [this] { modSoundChannel.stop(); });
    wire::kSuspense.match(message, [this] { mp_.suspend(); });
    wire::kAlert.match(message, [this](const Text& text) { root_.alert(text); });
    wire::kGiveItem.match(message, [this](const Text& item) {
        if (root_.features.items.showItemReceived) root_.features.items.showItemReceived(item);
    });
}

void StaffLine::leave() {
    // The Back button calls this directly and the screen's own leave calls it too, so it may run
    // twice for one visit.
    modSoundChannel.stop();
}

void StaffLine::playAudio(const std::string& address) {
    if (!isWebAddress(address)) return;
    // The music stops before the download starts, and stays off even if the download fails.
    root_.sounds.musicChannel().stop();
    root_.client.http.fetch(screen(), {.url = address}, [this](const HttpResponse& answer) {
        if (!answer.ok()) return;
        // Ends the previous sound while its channel is still held, as the next line overwrites it.
        modSoundChannel.stop();
        modSoundChannel = root_.sounds.playDownloaded(answer.body);
    });
}

}  // namespace pomvale::marketplace
