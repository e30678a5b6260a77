/*
 * Walks a table that ties each key of the file to a string member of Settings, starting from a
 * default Settings and letting the reader write into it. Addresses are checked as they are read,
 * the token alphabet after all keys, and `finish` closes the reading before the result is
 * returned.
 */
#include "app/settings_file.h"

#include <algorithm>

#include "server/settings_reader.h"

namespace pomvale::app {
namespace {

using shell::Settings;

// Text is taken as it stands; an address must be empty or begin with a web scheme.
enum class Form { kText, kAddress };

// The member pointer lets one loop fill every setting, so a new string setting needs a row in the
// table and no code of its own.
struct Entry {
    std::string_view key;
    std::string Settings::*field;
    Form form;
};

constexpr Entry kEntries[] = {
    {"variant", &Settings::variant, Form::kText},
    {"server", &Settings::server, Form::kAddress},
    {"host", &Settings::host, Form::kAddress},
    {"game_id", &Settings::gameId, Form::kText},
    {"score_salt", &Settings::scoreSalt, Form::kText},
    {"challenge_salt", &Settings::challengeSalt, Form::kText},
    {"challenge_result_salt", &Settings::challengeResultSalt, Form::kText},
    {"token_alphabet", &Settings::tchars, Form::kText},
    {"matrix_skin_user", &Settings::matrixSkinUser, Form::kText},
    {"developer_name", &Settings::developerName, Form::kText},
    {"graph_host", &Settings::graphHost, Form::kAddress},
    {"broadcast_address", &Settings::broadcastAddress, Form::kAddress},
    {"broadcast_token", &Settings::broadcastToken, Form::kText},
    {"daily_challenges", &Settings::dailyChallenges, Form::kAddress},
    {"community_chat", &Settings::communityChat, Form::kAddress},
    {"profile_page", &Settings::profilePage, Form::kAddress},
    {"person_page", &Settings::personPage, Form::kAddress},
    {"video_channel", &Settings::videoChannel, Form::kAddress},
    {"forum_host", &Settings::forumHost, Form::kAddress},
    {"canvas_page", &Settings::canvasPage, Form::kAddress},
};

}  // namespace

Settings readSettings(const std::string& file) {
    server::SettingsReader reader(file);
    Settings settings;
    for (const auto& [key, field, form] : kEntries) {
        // A reference into `settings`, so whatever the reader stores lands in the result directly.
        std::string& value = settings.*field;
        reader.read(key, value);
        if (form == Form::kAddress && !value.empty() && !value.starts_with("http://") &&
            !value.starts_with("https://")) {
            reader.fail(fmt::format("{} must begin with http:// or https://", key));
        }
    }
    // The default alphabet is the measure: any reordering of it passes, while a missing, repeated
    // or foreign character fails. Were it "abc", "cab" would pass and "aab" would not.
    if (!std::ranges::is_permutation(settings.tchars, Settings().tchars)) {
        reader.fail("token_alphabet must hold each of the 62 letters and digits once");
    }
    reader.finish();
    return settings;
}

}  // namespace pomvale::app
