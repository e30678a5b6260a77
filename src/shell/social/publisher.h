#pragma once

#include <functional>

#include "platform/core/scope.h"
#include "platform/io/encoding.h"

namespace pomvale {
class Image;
}

namespace pomvale::shell {

class GameRoot;

/// How many different items of each category a player owns.
struct InventoryCounts {
    int normals = 0;
    int prems = 0;
    int rares = 0;
    int eventrares = 0;
    int ultrarares = 0;
};

/// Posts the player's pictures and feats to the web service. Every new highscore goes out by itself.
class Publisher {
public:
    /// Called with true once the service has taken the post, and with false when the request fails.
    /// Wrap it in the caller's `guard`.
    using Callback = std::function<void(bool posted)>;

    explicit Publisher(GameRoot& root);

    // A picture's post also tells the player where the picture will show.
    void publishOutfit(const std::string& headline, const std::string& additional, const Image& image, Callback done);
    void publishInventory(const InventoryCounts& counts, const Image& image, Callback done);
    void publishLevel(Callback done);
    void publishScore(double score, Callback done);

private:
    void upload(std::string_view path, Form query, const Image& image, std::string_view gallery, Callback done);
    void publish(std::string_view path, Form query, Callback done);
    Form signedScore(double score) const;

    GameRoot& root_;
    Scope scope_;
};

}  // namespace pomvale::shell
