#pragma once

#include <map>
#include <optional>
#include <string>

#include "protocol/names.h"

namespace pomvale::shell {

/// What the settings file can change. packaging/pomvale.toml explains each; app/settings_file.cpp reads them.
struct Settings {
    std::string variant = "PC";
    std::string server;
    std::string host;
    std::string gameId{protocol::kDefaultGameId};
    std::string scoreSalt{protocol::kDefaultScoreSalt};
    std::string challengeSalt{protocol::kDefaultChallengeSalt};
    std::string challengeResultSalt{protocol::kDefaultChallengeResultSalt};
    std::string tchars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string developerName = "Pomvale Dev";
    std::string matrixSkinUser;

    // Addresses of other services. Where one is empty, the game's own web service stands in.
    std::string graphHost;
    std::string broadcastAddress;
    std::string broadcastToken;
    /// The full address of the daily challenges' list.
    std::string dailyChallenges;

    // Links. The button of one that is not set is dimmed.
    std::string communityChat;
    std::string personPage;
    /// Followed by a user id, it is that user's page on the social network.
    std::string profilePage;
    std::string videoChannel;
    std::string forumHost;
    std::string canvasPage;

    bool operator==(const Settings&) const = default;
};

/// The texts that a hosting page, or `--param`, hands to the game.
struct PageParameters {
    std::map<std::string, std::string> values;

    /// The parameter's value, also when that is empty.
    std::optional<std::string> find(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    std::string text(const std::string& name) const { return find(name).value_or(""); }
    /// Given and not empty.
    bool present(const std::string& name) const { return !text(name).empty(); }
};

}  // namespace pomvale::shell
