#include "shell/social/profile_picture.h"

#include "platform/paint/image.h"
#include "protocol/web/profiles.h"
#include "shell/game_root.h"
#include "ui/theme.h"

namespace pomvale::shell {
namespace {

// 1,048,576 bytes, the limit handed to the fetch for one picture.
constexpr std::size_t kMostPictureBytes = 1 << 20;
constexpr double kFrameRadius = 3;

std::string graphAddress(const GameRoot& root, std::string_view uid) {
    const std::string& host = root.settings.graphHost.empty() ? root.client.web.host() : root.settings.graphHost;
    return host + std::string(protocol::profiles::kGraphFolder) + pathSegment(uid);
}

}  // namespace

profile_pic_811::profile_pic_811(Place place, Http& http, double size)
    : Node(std::move(place)), http_(http), box_(Rect::centred({size, size})) {}

void profile_pic_811::load(const std::string& address) {
    // The node is the request's scope, so restarting the node drops an answer still on its way.
    http_.fetch(*this, {.url = address, .maxAnswerBytes = kMostPictureBytes}, [this](const HttpResponse& answer) {
        if (!answer.ok()) return;
        if (const auto image = Image::decode(answer.body)) picture_ = image->art();
    });
}

void profile_pic_811::paint(Canvas& canvas) const {
    const Art shown = picture_ ? picture_ : "social/no_picture"_art;
    canvas.draw(shown, Transform::fitting(shown.bounds(), box_));
    // Drawn last, so that the frame lies over the picture's edge.
    canvas.draw(Drawing().roundRect(box_, kFrameRadius, {.stroke = theme::kInk, .width = theme::kOutline}));
}

std::string profileAddress(const GameRoot& root, std::string_view name) {
    using namespace protocol::profiles;
    // The id and the suffix go through pathSegment together and form one segment beneath the
    // folder.
    return root.client.web.url(std::string(kPictureFolder) +
                               pathSegment(protocol::userIdOf(name) + std::string(kPictureSuffix)));
}

std::string picByUid(const GameRoot& root, std::string_view uid) {
    return graphAddress(root, uid) + std::string(protocol::profiles::kGraphPictureSuffix);
}

void getNameByUid(GameRoot& root, const Scope& scope, std::string_view uid,
                  std::function<void(const std::string& name)> recname) {
    using namespace protocol::profiles;
    const Form query{{kFieldsKey, kNameField}, {protocol::web::kAccessTokenKey, root.access_token}};
    root.client.http.fetch(scope, {.url = withQuery(graphAddress(root, uid), query)},
                           [recname = std::move(recname)](const HttpResponse& answer) {
                               const Json user = JSONParse(answer.body);
                               if (answer.ok() && user.isObject()) recname(user[kNameField].text());
                           });
}

std::string profilePageOf(const GameRoot& root, std::string_view uid) {
    const std::string& page = root.settings.profilePage;
    // Nothing is put between the two, so the page in the settings must end with its own separator.
    return page.empty() || uid.empty() ? "" : page + pathSegment(uid);
}

}  // namespace pomvale::shell
