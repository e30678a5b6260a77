/*
 * Lays out the main menu as member initialisers that give each control its place, caption and
 * look; what a click does is left to the deriving class. Places come from a few shared row and
 * column constants, so changing one constant moves a whole row or column together. Base members
 * are built before those of a derived class, which is why `MainMenu` can place its busy marks and
 * badge by the positions of these buttons.
 */
#pragma once

#include "shell/common/orchard.h"
#include "shell/screen.h"
#include "ui/button.h"

namespace pomvale::shell {

/// Turns the music on and off. Frame 1 is on, frame 2 off.
class MusicSwitch : public ui::IconButton {
public:
    // The base gets an empty icon, so `show` has to be called once before the switch has a
    // picture, although `on_` already starts as true.
    MusicSwitch(Place place, ui::IconButtonLook look) : IconButton(std::move(place), {}, "Music", look) {}

    // Changes the picture and the reported frame only. It does not touch the music, so the caller
    // must pass the state that the music is really in.
    void show(bool on) {
        on_ = on;
        setIcon(on ? "menu/music_on"_art : "menu/music_off"_art);
    }
    int currentFrame() const override { return on_ ? 1 : 2; }

private:
    bool on_ = true;
};

/// The main menu's scenery and the places of its buttons, in order of importance: the two ways to play, the four
/// everyday windows, the pastimes, and in the margins the display's switches and the links.
class MenuButtons : public Screen {
public:
    using Screen::Screen;

private:
    static constexpr double kMiddle = 452;
    // Five columns, 57 apart, with index 2 on the middle line: `column(0)` is 452 - 114 = 338 and
    // `column(4)` is 452 + 114 = 566.
    static constexpr double column(int index) { return kMiddle + 57 * (index - 2); }
    // The two centres lie 138 apart and `kHalf` is 132 wide, which leaves a gap of 6. Together a
    // pair spans 138 + 132 = 270, the width of the two play buttons, so change these numbers
    // together.
    static constexpr double kLeft = kMiddle - 69;
    static constexpr double kRight = kMiddle + 69;
    static constexpr Size kHalf{132, 35};
    static constexpr double kSwitchRow = 19;
    // Both pastime rows have to stay on the tray, which covers y 249 to 375; moving a row means
    // resizing the tray as well.
    static constexpr double kUpperRow = 275;
    static constexpr double kLowerRow = 335;
    static constexpr double kLinkRow = 418;

    static constexpr ui::IconButtonLook kPastime{.radius = 20, .caption = theme::kSmallCaption};
    static constexpr ui::IconButtonLook kSwitch{.radius = 12, .caption = theme::kTinyCaption};
    static constexpr ui::IconButtonLook kLink{.radius = 12.5, .caption = theme::kLinkLabel};
    static ui::ButtonLook everyday(Art icon) { return {kHalf, theme::kPaper, std::move(icon)}; }

    // The scenery is private and has empty instance names, while the buttons are public and are
    // named exactly like their members.
    Orchard orchard{at("")};
    Picture knoll{at(""), "menu/knoll"_art};
    /// Calms the scenery behind the small captions.
    Shape tray{at(""),
               Drawing().roundRect({307, 249, 290, 126}, theme::kRadius, {.fill = theme::kPaper.withAlpha(0.6)})};

public:
    ui::Button singleplayer_btn{
        at("singleplayer_btn", kMiddle, 82), "Singleplayer", {{270, 56}, theme::kAction, "menu/run"_art}};
    ui::Button multiplayer_btn{
        at("multiplayer_btn", kMiddle, 139), "Multiplayer", {{270, 45}, theme::kSecond, "menu/race"_art}};

    ui::Button shop_btn{at("shop_btn", kLeft, 186), "Shop", everyday("menu/shop"_art)};
    ui::Button items_btn{at("items_btn", kRight, 186), "Items", everyday("menu/items"_art)};
    ui::Button friends_btn{at("friends_btn", kLeft, 227), "Friends", everyday("menu/friends"_art)};
    ui::Button top10_btn{at("top10_btn", kRight, 227), "Top 10", everyday("menu/top10"_art)};

    ui::IconButton a_btn{at("a_btn", column(0), kUpperRow), "menu/awards"_art, "Awards", kPastime};
    ui::IconButton dailychallenges_btn{at("dailychallenges_btn", column(1), kUpperRow), "menu/daily"_art, "Daily",
                                       kPastime};
    ui::IconButton c_btn{at("c_btn", column(2), kUpperRow), "menu/challenges"_art, "Challenges", kPastime};
    ui::IconButton mypet_btn{at("mypet_btn", column(3), kUpperRow), "menu/pet"_art, "My Pet", kPastime};
    ui::IconButton troll_btn{at("troll_btn", column(4), kUpperRow), "menu/troll"_art, "Troll", kPastime};
    ui::IconButton superslots_btn{at("superslots_btn", column(0), kLowerRow), "menu/super_slots"_art, "Super Slots",
                                  kPastime};
    ui::IconButton rareslots_btn{at("rareslots_btn", column(1), kLowerRow), "menu/rare_slots"_art, "Rare Slots",
                                 kPastime};
    ui::IconButton events_btn{at("events_btn", column(2), kLowerRow), "menu/events"_art, "Events", kPastime};
    ui::IconButton rg_btn{at("rg_btn", column(3), kLowerRow), "menu/code_chest"_art, "Code Chest", kPastime};
    ui::IconButton gc_btn{at("gc_btn", column(4), kLowerRow), "menu/gift_code"_art, "Gift Code", kPastime};

    ui::IconButton enlarge_btn{at("enlarge_btn", column(0), kSwitchRow), "menu/enlarge"_art, "Enlarge", kSwitch};
    ui::IconButton f_btn{at("f_btn", column(1), kSwitchRow), "menu/fullscreen"_art, "Full Screen", kSwitch};
    ui::IconButton q_btn{at("q_btn", column(2), kSwitchRow), "menu/quality"_art, "Quality", kSwitch};
    // Sits in the row of plain switches but has its own type, because its picture follows a state.
    MusicSwitch music_switch{at("music_switch", column(3), kSwitchRow), kSwitch};
    ui::IconButton settings{at("settings", column(4), kSwitchRow), "menu/settings"_art, "Settings", kSwitch};

    ui::IconButton invite_kun{at("invite_kun", column(0), kLinkRow), "menu/invite"_art, "Invite", kLink};
    ui::IconButton pv_btn{at("pv_btn", column(1), kLinkRow), "menu/chat"_art, "Chat", kLink};
    ui::IconButton forum_btn{at("forum_btn", column(2), kLinkRow), "menu/forum"_art, "Forum", kLink};
    ui::IconButton otherstuff_btn{at("otherstuff_btn", column(3), kLinkRow), "menu/videos"_art, "Videos", kLink};
    ui::IconButton likeorvin{at("likeorvin", column(4), kLinkRow), "menu/like"_art, "Like", kLink};
};

}  // namespace pomvale::shell
