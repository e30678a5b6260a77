/*
 * Lists, loads and saves levels through the web service. loadSaves fetches the list, and save_rec
 * fills both sets of cards from it and connects their clicks, so no card reacts before the list
 * has come. A click on a load card puts the saved text into the draft. A click on a save card goes
 * to selectSlot, which asks before it overwrites, and then to saveToSlot. Cards are locked while a
 * level is being loaded or saved.
 */
#include "levels/editor/save_slots.h"

#include "levels/editor/draft.h"
#include "rules/strings.h"
#include "shell/game_root.h"

namespace pomvale::levels {
namespace {

using namespace protocol::levels;

constexpr int kMostTries = 5;
constexpr Millis kRetryDelay = 1000ms;
/// An answer up to this long is no list.
constexpr std::size_t kNoSaves = 3;

/// The time in a list entry "id:time", or in the answer "ok:time".
double timeIn(std::string_view text) {
    // "7:1500" gives 1500; a text without a colon, or without a number after it, gives 0.
    const std::vector<std::string> fields = split(text, ":");
    return fields.size() > 1 ? parseLeadingInteger(fields[1]).value_or(0) : 0;
}

}  // namespace

SaveSlots::SaveSlots(Place place, shell::GameRoot& root, Draft& draft)
    : Node(std::move(place)), root_(root), draft_(draft) {
    savedisp.visible = loaddisp.visible = overwrite_w.visible = false;
    loaddisp.createlevel_btn.onClick([this] { loaddisp.visible = false; });
    overwrite_w.cancel_btn.onClick([this] { overwrite_w.visible = false; });
    overwrite_w.ok_btn.onClick([this] {
        overwrite_w.visible = false;
        selectSlot(overwrite_i, true);
    });
}

void SaveSlots::loadSaves(std::function<void(bool)> done) {
    root_.client.web.get(
        *this, kSaveListPath, {{protocol::web::kAccessTokenKey, root_.access_token}},
        [this, done](const std::string& list) {
            save_rec(list);
            done(true);
        },
        [this, done](const net::Error&) {
            // The count is kept across the retries: each of the first four failures waits a second
            // and asks again, and the fifth reports false.
            if (++tries == kMostTries) return done(false);
            after(kRetryDelay, [this, done] { loadSaves(done); });
        });
}

void SaveSlots::save_rec(const std::string& list) {
    const std::vector<std::string> saves = list.size() > kNoSaves ? split(list, ";") : std::vector<std::string>();
    for (int index = 0; index < kSaveSlots; ++index) {
        saveslot_958& toSave = savedisp.slots[index];
        saveslot_958& toLoad = loaddisp.slots[index];
        // Connected before the check for a free slot, because an empty slot can be saved into as
        // well.
        toSave.onClick([this, index] { selectSlot(index); });
        // With two saves in the list, cards 0 and 1 can be loaded, while card 2 is disabled here
        // and labelled free in the save row.
        toLoad.setEnabled(index < std::ssize(saves));
        if (!toLoad.enabled()) {
            toSave.label_txt.setText("Free Slot");
            continue;
        }
        toSave.showSave(index, timeIn(saves[index]));
        toLoad.showSave(index, timeIn(saves[index]));
        // The id is copied into the handler, since the list is gone by the time of the click.
        toLoad.onClick([this, index, id = split(saves[index], ":").front()] { loadSlot(index, id); });
    }
    if (saves.empty()) loaddisp.hint.setText("You have no saved levels yet");
    loaddisp.visible = true;
}

void SaveSlots::loadSlot(int index, const std::string& id) {
    const auto setBusy = [this, index](bool busy) {
        loaddisp.slots[index].setBusy(busy);
        loaddisp.createlevel_btn.pointerEnabled = !busy;
        for (saveslot_958& slot : loaddisp.slots) slot.pointerEnabled = !busy;
    };
    setBusy(true);
    root_.client.web.get(
        *this, kLoadPath, {{protocol::web::kAccessTokenKey, root_.access_token}, {kSaveIdKey, id}},
        [this](const std::string& text) {
            draft_.load(text);
            loaddisp.visible = false;
        },
        [this, setBusy](const net::Error&) {
            root_.alert("Could not load level\nPlease retry");
            setBusy(false);
        });
}

void SaveSlots::selectSlot(int index, bool force) {
    // An occupied slot is only noted here. The OK button calls again with force, which skips this
    // check; without it the prompt would keep coming back.
    if (savedisp.slots[index].occupied() && !force) {
        overwrite_i = index;
        overwrite_w.visible = true;
        return;
    }
    // All cards are locked so that one save runs at a time, and the mark of the last save goes
    // away.
    for (saveslot_958& slot : savedisp.slots) {
        slot.saved.visible = false;
        slot.pointerEnabled = false;
    }
    savedisp.slots[index].setBusy(true);
    saveToSlot(index);
}

void SaveSlots::saveToSlot(int index) {
    // Shared by a failed request and an answer that does not start with ok. The handlers hold
    // copies of it, because this method has returned by then.
    const auto saved_err = [this] {
        root_.alert("Could not save level to server\nPlease retry");
        reactivateSaves();
    };
    root_.client.web.post(
        *this, kSavePath,
        {{protocol::web::kAccessTokenKey, root_.access_token},
         {kSaverNameKey, root_.account.fbname},
         {kSlotKey, std::to_string(index)},
         {kLevelDataKey, draft_.text()}},
        [this, index, saved_err](const std::string& answer) {
            if (!answer.starts_with("ok")) return saved_err();
            savedisp.slots[index].showSave(index, timeIn(answer));
            savedisp.slots[index].saved.visible = true;
            reactivateSaves();
        },
        [saved_err](const net::Error&) { saved_err(); });
}

void SaveSlots::reactivateSaves() {
    for (saveslot_958& slot : savedisp.slots) {
        slot.pointerEnabled = true;
        slot.setBusy(false);
    }
}

}  // namespace pomvale::levels
