/*
 * Shows the group that waits for a game, one slot per possible racer. The players' entries are
 * kept in order of arrival, and entry i is always drawn in slot i, so a departure redraws the
 * slots to close the gap. The two buttons report to the matchmaking, while the add, remove, ready
 * and tick calls bring changes in. Once the opening animation has ended, pointer movement fades
 * the panel in and out.
 */
#include "multiplayer/lobby/group_panel.h"

#include "multiplayer/lobby/matchmaking.h"
#include "multiplayer/rooms/zone_art.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

constexpr const char* kWaiting = "Waiting for more players...";
constexpr double kFirstSlotY = -60;
// Added once per slot, from -60 downwards: the four rows stand at -60, -32, -4 and 24.
constexpr double kSlotPitch = 28;
constexpr double kRowWidth = 228;
constexpr Point kRowAt{-16, 0};
constexpr Point kMarkAt{118, 0};
constexpr int kMarkFrames = 6;
constexpr Millis kOpening = 1s;
constexpr Millis kFade = 1s;
constexpr double kFadedAlpha = 0.4;
constexpr Paint kFreePlace{.fill = theme::kPaperShade};

}  // namespace

currentLobbyGame_mc::Slot::Slot(Place place, shell::GameRoot& root, int number)
    : Node(std::move(place)),
      outline(at("", kRowAt), {kRowWidth, shell::listplayer_mc::kHeight}, kFreePlace, 3),
      socket(at("", kMarkAt), Drawing().circle({}, 10, kFreePlace)),
      row(at("p" + std::to_string(number), kRowAt), root, kRowWidth),
      mark(at("rdy" + std::to_string(number), kMarkAt), kMarkFrames) {
    show(nullptr);
}

// Null shows the free place. The row and the outline are never visible together, and the mark is
// set without the pop that playerIsReady gives it.
void currentLobbyGame_mc::Slot::show(const Entry* entry) {
    outline.visible = !entry;
    row.visible = entry;
    if (entry) row.setup(entry->pdata);
    mark.show(entry && entry->ready2play);
}

currentLobbyGame_mc::currentLobbyGame_mc(Place place, shell::GameRoot& root, Matchmaking& matchmaking,
                                         const protocol::GameType& type)
    : Window(std::move(place), {.title = std::string(type.title), .size = {292, 248}, .closeName = ""}), root_(root) {
    for (int index = 0; std::cmp_less(index, protocol::kMaxRacers); ++index)
        slots_.push_back(&add<Slot>("", {0, kFirstSlotY + kSlotPitch * index}, root, index + 1));
    gtitle.art = emblemOf(type);
    time_txt.setText(kWaiting);
    ready_txt.visible = false;
    rdy_btn.onRelease([this, &matchmaking] {
        // Swaps the button for the text, so readiness can be reported only once.
        rdy_btn.visible = false;
        ready_txt.visible = true;
        matchmaking.CLG_ready();
    });
    leave_btn.onRelease([&matchmaking] { matchmaking.CLG_leave(); });

    root.sounds.play("popupsound"_sound);
    setScale(0);
    // Runs when the opening tween is done. Fading starts only then, and hovered_ takes the
    // pointer's real place first, so the first move fades only if the pointer has crossed the
    // edge.
    const auto opened = [this] {
        hovered_ = box().contains(pointer());
        stage().pointerMoved.connect(*this, [this](const PointerEvent&) { fadeWithPointer(); });
    };
    tween({{scaleX, 1}, {scaleY, 1}}, kOpening, {.ease = easeOutElastic, .done = opened});
}

void currentLobbyGame_mc::addPlayer(const LobbyPlayer& player, bool ready2play) {
    // Also keeps the slot index below in range.
    if (players.size() == slots_.size() || entryOf(player.mp_id) != players.end()) return;
    Entry& entry = players.emplace_back(Entry{rowOf(player), ready2play});
    // These rows have no buttons, and their badges no prestige.
    entry.pdata.fb_uid.clear();
    entry.pdata.prestige = 0;
    slots_[players.size() - 1]->show(&entry);
}

void currentLobbyGame_mc::removePlayer(protocol::Integer id) {
    const auto leaver = entryOf(id);
    if (leaver == players.end()) return;
    players.erase(leaver);
    // Every slot is redrawn: if the second of three leaves, the third moves up to slot two and
    // slot three turns free.
    for (std::size_t index = 0; index < slots_.size(); ++index)
        slots_[index]->show(index < players.size() ? &players[index] : nullptr);
    time_txt.setText(kWaiting);
}

void currentLobbyGame_mc::playerIsReady(protocol::Integer id) {
    const auto entry = entryOf(id);
    if (entry == players.end()) return;
    entry->ready2play = true;
    // The entry's position is also its slot's index.
    slots_[entry - players.begin()]->mark.pop();
    root_.sounds.play("blub2"_sound);
}

void currentLobbyGame_mc::tick(protocol::Integer seconds) {
    root_.sounds.play("sds"_sound);
    time_txt.setText("Game will start in " + std::to_string(seconds) + " seconds...");
}

auto currentLobbyGame_mc::entryOf(protocol::Integer id) -> std::vector<Entry>::iterator {
    return std::ranges::find(players, id, [](const Entry& entry) { return entry.pdata.mp_id; });
}

void currentLobbyGame_mc::fadeWithPointer() {
    const bool over = box().contains(pointer());
    // exchange stores the new state and returns the old, so a tween starts only on crossing the
    // edge and not on each move.
    if (std::exchange(hovered_, over) != over) tween({{alpha, over ? 1 : kFadedAlpha}}, kFade);
}

}  // namespace pomvale::multiplayer
