/*
 * Builds one line of chat markup from two colours chosen apart: the name's from the sender's skin,
 * the text's from the sender's permission number. The permission is tested first, so the ramp skin
 * changes the name only for a sender without a positive one. No state is kept between lines.
 */
#include "market/chat_lines.h"

#include "catalog/name_colours.h"
#include "platform/text/markup.h"
#include "shell/chat/colorize_name.h"
#include "shell/chat/name_color.h"

namespace pomvale::market {
namespace {

constexpr Color kOwnColourText{0xFCFF23};
constexpr Color kHelperText{0xFFFF56};
constexpr Color kStaffText{0x00FFFF};
constexpr Color kPlainText{0xFFFFFF};
constexpr std::string_view kRampSkin = "donatorskin";
constexpr int kOwnColour = 4, kHelper = 3;

}  // namespace

std::string chatLineOf(const protocol::market::PlayerRecord& sender, std::string_view text) {
    // The skin's colour as it is; on the dark logs a dark one stands on a light plate to be read.
    const Color nameColour = Color::parse(catalog::nameColourOrRed(sender.skin)).value_or(kPlainText);
    const auto plainName = [&] {
        return coloredMarkup(sender.fbname + ":", nameColour, shell::plateForNight(nameColour)) +
               coloredMarkup(" ", nameColour);
    };
    std::string name;
    Color textColour = kPlainText;
    // 4 and 3 are tested before the general test for more than 0, which would otherwise take them
    // too; 1, 2 and 5 end up in the staff colour.
    if (sender.mp_permissions == kOwnColour) {
        name = plainName(), textColour = kOwnColourText;
    } else if (sender.mp_permissions == kHelper) {
        name = plainName(), textColour = kHelperText;
    } else if (sender.mp_permissions > 0) {
        name = plainName(), textColour = kStaffText;
    } else if (sender.skin == kRampSkin && !sender.fbname.empty()) {
        name = shell::colorizeName(sender.fbname, sender.skin);
    } else {
        name = plainName();
    }
    return name + coloredMarkup(text, textColour);
}

}  // namespace pomvale::market
