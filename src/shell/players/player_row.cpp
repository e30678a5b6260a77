/*
 * Shows one player as a row and reacts to the pointer on it. `setup` stores the player and derives
 * the badge, name style, background and mute mark from it; the pointer handlers then work from
 * that stored player. Mutes are kept in the root by user id, so they do not depend on the row.
 */
#include "shell/players/player_row.h"

#include "protocol/permission.h"
#include "shell/game_root.h"
#include "ui/theme.h"

namespace pomvale::shell {
namespace {

constexpr double kNameLeft = 26;
/// Kept free at the right for the marks and buttons.
constexpr double kButtonRoom = 42;

constexpr std::string_view kFigureSkin = "pomvale";
constexpr std::string_view kDarkSkins[] = {"valueskin", "fameskin", "blackskin", "radioskin", "fireskin", "twitchskin"};
constexpr TextStyle kName = theme::kRowText.left();
constexpr TextStyle kLightName = theme::kLightRowText.left();

bool isTrusted(std::string_view skin) {
    return skin == "trustedskin" || skin == "trustedskin2";
}

/// Empty for a player without a role.
Art roleBadgeOf(const ListedPlayer& player) {
    // The skin is asked before the permission, so a moderator in a trusted skin gets the trusted
    // badge.
    if (isTrusted(player.skin)) return "badges/trusted"_art;
    if (player.skin == "helperskin") return "badges/helper"_art;
    switch (player.mp_permissions) {
        case protocol::permission::kAdmin: return "badges/admin"_art;
        case protocol::permission::kModerator: return "badges/mod"_art;
        case protocol::permission::kHelper: return "badges/helper"_art;
        case protocol::permission::kVip: return "badges/vip"_art;
        default: return {};
    }
}

TextStyle nameStyleOf(std::string_view skin) {
    // Has to come first, as the trusted skins are not among `kDarkSkins` and would otherwise get
    // the plain style.
    if (isTrusted(skin)) return kLightName.colored(theme::kTrustedName);
    return catalog::contains(kDarkSkins, skin) ? kLightName : kName;
}

}  // namespace

listplayer_mc::pbg_664::pbg_664(Place place, Rect area)
    : SkinBackground(std::move(place), area),
      portrait(at("", area.right() - 32, 0), area.height),
      trustinfo(at("trustinfo", area.x + kNameLeft, 0), kLightName, "Trusted trader") {
    portrait.visible = trustinfo.visible = false;
}

listplayer_mc::listplayer_mc(Place place, GameRoot& root, double width)
    : Node(std::move(place)),
      root_(root),
      box_(Rect::centred({width, kHeight})),
      name_txt(at("name_txt", box_.x + kNameLeft, 0), kName, "", {.width = width - kNameLeft - kButtonRoom}) {
    rdy_to_play.visible = fb_btn.visible = mute_btn.visible = mutedsym.visible = false;
    // The hover area has no picture of its own, so its extent is set to the whole row.
    ovbtn.hitArea = box_;
    // The buttons lie on the hover area, so the pointer may come and go by way of any of them.
    for (Node* part : std::initializer_list<Node*>{&ovbtn, &fb_btn, &mute_btn, &mutedsym}) {
        part->onOver([this] { followPointer(); });
        part->onOut([this] { followPointer(); });
    }
    fb_btn.onPress([this] { pressed(); });
    mute_btn.onPress([this] { mutepressed(); });
    mutedsym.onPress([this] { mutepressed(); });
}

void listplayer_mc::setup(ListedPlayer player) {
    player_ = std::move(player);
    name_txt.setText(player_.fb_name);
    name_txt.setStyle(nameStyleOf(player_.skin));
    const bool ranked = player_.mp_permissions == protocol::permission::kNormal;
    // A player with any other permission gets the neutral level 1 without prestige, so the real
    // level does not show. The role's art is set afterwards to have the last word; without a role
    // the level badge stays.
    ranked ? level_disp.setLevel(player_.level, player_.prestige) : level_disp.setLevel(1, 0);
    if (const Art role = roleBadgeOf(player_)) level_disp.art = role;
    bg.setSkin(player_.skin);
    bg.portrait.visible = player_.skin == kFigureSkin;
    if (bg.portrait.visible) bg.portrait.stick.setOutfit(player_.outfit, root_.random);
    mutedsym.visible = root_.chat_mutes[player_.fb_uid];
}

// Works out the state from the pointer's position rather than from the event, so moving from the
// row onto one of its buttons does not hide them.
void listplayer_mc::followPointer() {
    const bool over = box_.contains(pointer());
    fb_btn.visible = mute_btn.visible = over && !player_.fb_uid.empty();
    bg.trustinfo.visible = over && isTrusted(player_.skin);
    // The name and the trust text start at the same spot, so only one of them may show.
    name_txt.visible = !bg.trustinfo.visible;
}

// The mark's visibility is itself the state that gets flipped, then copied to the root's table.
// `setup` reads it back from there.
void listplayer_mc::mutepressed() {
    mutedsym.visible = !mutedsym.visible;
    root_.chat_mutes[player_.fb_uid] = mutedsym.visible;
}

void listplayer_mc::pressed() {
    // With Ctrl held, the button copies the user id instead of asking for the profile, which goes
    // by name.
    if (root_.ctrl_pressed) {
        stage().desktop().copyToClipboard(player_.fb_uid);
    } else {
        root_.social.getpinfo(player_.fb_name);
    }
}

}  // namespace pomvale::shell
