/*
 * Decides what becomes of a typed line, and builds the markup in which a member's line is shown.
 * Judging only returns a verdict and leaves acting on it to the caller. A shown line takes the
 * name's colour from the skin, and the text's colour from the role first and the skin second.
 */
#include "shell/chat/chat_rules.h"

#include <algorithm>

#include "platform/text/markup.h"
#include "protocol/permission.h"
#include "protocol/rooms/lobby.h"
#include "rules/numbers.h"
#include "rules/strings.h"
#include "shell/chat/name_color.h"

namespace pomvale::shell {
namespace {

namespace permission = protocol::permission;

/// They are barred inside longer words too.
constexpr std::string_view swear_words[] = {
    "fuck",       "spast", "spasst", "idiot",   "retard", "anal",    "depp",   "arsch",  "fick", "behindert",
    "schwuchtel", "maul",  "fresse", "pfosten", "fag",    "fett",    "penner", "bitch",  "cunt", "fotze",
    "muschi",     "penis", "homo",   "vagina",  "mongo",  "wichser", "wixer",  "wixxer", "hure", "nutte"};

constexpr Color kHelperText{0x00CC99};
constexpr Color kRoleText{0x00FFFF};
constexpr Color kTrustedText{0x4AFF00};

bool swears(std::string_view text) {
    // Only the text is lowered, so the words in the list must be in lower case. "Confetti" counts
    // as swearing, since it contains "fett".
    const std::string lowered = lowerCase(text);
    return std::ranges::any_of(swear_words, [&](std::string_view word) { return lowered.find(word) != lowered.npos; });
}

Color textColorOf(const ChatSender& sender) {
    if (sender.role == permission::kHelper) return kHelperText;
    // Any role above 0 decides before the skin does, so "trustedskin2" colours the text only of
    // members without one.
    if (sender.role > 0) return kRoleText;
    if (sender.skin == "trustedskin2") return kTrustedText;
    return sender.skin == "helperskin" ? kHelperText : theme::kWhite;
}

}  // namespace

ChatVerdict judgeChatLine(std::string_view text, int permission, bool sendchatok) {
    // Tested first, so that a staff command goes through even while the chat is locked.
    if (permission::isStaff(permission) && text.starts_with('/')) return ChatVerdict::kCommand;
    if (!protocol::lobby::mayWrite(permission, text) || !sendchatok) return ChatVerdict::kDropped;
    // Only a line that could be sent gets this far, so swearing in a locked chat is just dropped.
    return swears(text) ? ChatVerdict::kSwearing : ChatVerdict::kSent;
}

std::string chatLineOf(const ChatSender& sender, std::string_view text) {
    const Color color = textColorOf(sender);
    std::string line = coloredMarkup(std::string(sender.name) + ": ", nameColorOf(sender.skin));
    if (sender.role == permission::kNormal) return line + coloredMarkup(text, color);
    // Written out again run by run, so that a tag left open cannot reach the lines of others.
    for (const TextRun& run : parseMarkup(text)) {
        // A run with a colour of its own keeps it, and the others take the sender's.
        const std::string colored = coloredMarkup(run.text, run.color.value_or(color));
        line += run.size ? "<font size='" + numberText(*run.size) + "'>" + colored + "</font>" : colored;
    }
    return line;
}

}  // namespace pomvale::shell
