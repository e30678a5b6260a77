#pragma once

#include "platform/display/clip.h"
#include "ui/button.h"
#include "ui/input.h"
#include "ui/panel.h"

namespace pomvale::items {

/// What a pet's name field takes: a character that no name may hold is dropped as it is typed, so that the counter
/// and the button agree.
FieldRules petNameRules();

/// The naming of a new dog, shown beside its cage. Frame 1 is the entry; played on, the chosen name comes up on a plate
/// and the panel tells how to let the dog out, and it stops on its last frame.
class petunpack_w_1258 : public Clip {
public:
    petunpack_w_1258(Place place, std::function<void(const std::string&)> unpackPet);

    static constexpr int kLastFrame = 29;
    /// Played from here, the name plate is skipped.
    static constexpr int kNotNewFrame = 25;

    std::string petName;

    ui::Panel form{at("form", 0, 0), {250, 124}};
    Text title{form.at("", 0, -42), theme::kHeading, "Your dog needs a name!"};
    ui::Input name_txt{form.at("name_txt", -22, -6), {.size = {150, 30}, .hint = "Name"}, petNameRules()};
    Text letters_txt{form.at("letters_txt", 80, -6), theme::kCaption, "0/10"};
    ui::Button free_btn{form.at("free_btn", 0, 36), "Let me out!", {.size = {130, 30}}};
    ui::Spinner loadgr{form.at("loadgr", 0, 36)};

    ui::Panel petname{at("petname", 0, -8), {190, 52}, theme::kCard};
    Text name_txt_plate{petname.at("name_txt", 0, 2), theme::kTitle.colored(theme::kAction)};
    Text hint{at("hint", 0, 40), theme::kLabel, "Pick up the cage and set it down gently!"};

protected:
    void showFrame(int frame) override;

private:
    void changed();
    void freeClicked();

    std::function<void(const std::string&)> unpackPet_;
};

/// Asks for a name when the dog has none.
class rename_w_1278 : public ui::Panel {
public:
    rename_w_1278(Place place, std::function<void(const std::string&)> renamePet);

    std::string petName;

    Text title{at("", 0, -42), theme::kHeading, "What is your dog called?"};
    ui::Input name_txt{at("name_txt", -22, -6), {.size = {150, 30}, .hint = "Name"}, petNameRules()};
    Text letters_txt{at("letters_txt", 80, -6), theme::kCaption, "0/10"};
    ui::Button name_btn{at("name_btn", 0, 36), "Name it", {.size = {110, 30}}};

private:
    std::function<void(const std::string&)> renamePet_;
};

}  // namespace pomvale::items
