#pragma once

#include "platform/display/node.h"

namespace pomvale {
class Http;
}

namespace pomvale::shell {

class GameRoot;

/// A player's picture from the web, framed in a square that is centred on its position. It shows a silhouette until
/// a picture arrives; one that fails to load, is broken or is oversized changes nothing.
class profile_pic_811 : public Node {
public:
    profile_pic_811(Place place, Http& http, double size = 50);

    /// Of several loads, the last to finish stays.
    void load(const std::string& address);

    /// 1 is the silhouette, 2 a loaded picture.
    int currentFrame() const override { return picture_ ? 2 : 1; }
    void paint(Canvas& canvas) const override;

private:
    Http& http_;
    Rect box_;
    Art picture_;
};

/// Where the web service keeps the picture of the player of that name.
std::string profileAddress(const GameRoot& root, std::string_view name);

// The social network's graph interface, for which the web service stands in unless the settings name another.
std::string picByUid(const GameRoot& root, std::string_view uid);
/// `recname` is not called when the look-up fails.
void getNameByUid(GameRoot& root, const Scope& scope, std::string_view uid,
                  std::function<void(const std::string& name)> recname);
/// The user's page on the social network; empty when the settings name none.
std::string profilePageOf(const GameRoot& root, std::string_view uid);

}  // namespace pomvale::shell
