/*
 * Holds the two forms that ask for a dog's name. In both, each change of the text goes through
 * countLetters, which updates the counter and enables the button only for a valid name, and the
 * click hands the name to the callback given at construction.
 */
#include "items/pet/pet_panels.h"

#include "protocol/rooms/pet.h"
#include "protocol/utf8.h"

namespace pomvale::items {
namespace {

using protocol::pet::isPetName;
using protocol::pet::kLongestName;

/// The counter, and a button that serves only a name that can be given.
void countLetters(const ui::Input& field, Text& counter, ui::Button& button) {
    counter.setText(std::to_string(protocol::utf8::codePoints(field.text())) + "/" + std::to_string(kLongestName));
    const bool ready = isPetName(field.text());
    button.setEnabled(ready);
    button.alpha = ready ? 1 : theme::kDimmedAlpha;
}

constexpr int kPlateIn = 2;
constexpr int kPlateShown = 8;

}  // namespace

FieldRules petNameRules() {
    return {.maxCharacters = kLongestName, .refused = std::string(protocol::pet::kRefusedInName)};
}

petunpack_w_1258::petunpack_w_1258(Place place, std::function<void(const std::string&)> unpackPet)
    : Clip(std::move(place), kLastFrame), unpackPet_(std::move(unpackPet)) {
    atFrame(kPlateIn, [this] { name_txt_plate.setText(petName); });
    atFrame(kLastFrame, [this] { stop(); });
    loadgr.visible = false;
    name_txt.onChange([this] { changed(); });
    name_txt.onEnter([this] {
        // Enter does what the button does, but only while the button could be clicked. freeClicked
        // hides it, so a second Enter does not send the name again.
        if (free_btn.enabled() && free_btn.visible) freeClicked();
    });
    free_btn.onClick([this] { freeClicked(); });
    changed();
    showFrame(1);
}

void petunpack_w_1258::changed() {
    countLetters(name_txt, letters_txt, free_btn);
}

void petunpack_w_1258::freeClicked() {
    name_txt.editable = false;
    petName = name_txt.text();
    free_btn.visible = false;
    loadgr.visible = true;
    unpackPet_(petName);
}

// The plate grows over frames 2 to 7: at frame 4 its share is 3/6, giving scale 0.8 and alpha 0.5.
// The hint takes over at frame 25 with alpha 0.2 and is full at frame 29.
void petunpack_w_1258::showFrame(int frame) {
    form.visible = frame == 1;
    petname.visible = frame >= kPlateIn && frame < kNotNewFrame;
    const double plate = std::min(1.0, static_cast<double>(frame - kPlateIn + 1) / (kPlateShown - kPlateIn));
    petname.setScale(0.6 + 0.4 * plate);
    petname.alpha = plate;
    hint.visible = frame >= kNotNewFrame;
    hint.alpha = static_cast<double>(frame - kNotNewFrame + 1) / (kLastFrame - kNotNewFrame + 1);
}

rename_w_1278::rename_w_1278(Place place, std::function<void(const std::string&)> renamePet)
    : Panel(std::move(place), {250, 124}), renamePet_(std::move(renamePet)) {
    name_txt.onChange([this] { countLetters(name_txt, letters_txt, name_btn); });
    name_btn.onClick([this] {
        petName = name_txt.text();
        renamePet_(petName);
        visible = false;
    });
    countLetters(name_txt, letters_txt, name_btn);
}

}  // namespace pomvale::items
