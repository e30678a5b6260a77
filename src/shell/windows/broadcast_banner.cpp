/*
 * Fetches an announcement as soon as the banner is built, and shows it once a usable answer
 * arrives. The constructor hides the strip and starts the request; `show` checks the text, fills
 * it in and tells the listeners. A failed request leaves the banner hidden and sends no signal.
 */
#include "shell/windows/broadcast_banner.h"

#include "protocol/utf8.h"
#include "protocol/web/service.h"
#include "rules/strings.h"
#include "shell/game_root.h"

namespace pomvale::shell {
namespace {

constexpr double kHeight = 28;
constexpr Size kLinkSize{46, 20};
constexpr double kMargin = 10;
constexpr std::size_t kShortestFile = 3;

}  // namespace

// At a width of 360 the text starts at -170 and is 294 wide, so it ends at 124, short of the link,
// whose centre is at 152.
mrbroadcast_636::mrbroadcast_636(Place place, GameRoot& root, double width)
    : Node(std::move(place)),
      bg(at("bg"), {width, kHeight}, theme::kNightPanel, theme::kSmallRadius),
      broadcast_txt(at("broadcast_txt", kMargin - width / 2, 0), theme::kChat, "",
                    {.width = width - kLinkSize.width - 2 * kMargin, .wrap = true, .height = kHeight - 2}),
      broadcast_hyperlink(at("broadcast_hyperlink", (width - kLinkSize.width - kMargin) / 2, 0), "Chat",
                          {.size = kLinkSize, .color = theme::kSecond}) {
    visible = false;
    const Settings& settings = root.settings;
    broadcast_hyperlink.linkTo(settings.communityChat);

    // An address in the settings takes precedence; an empty one falls back to the path on the
    // game's own web service.
    const std::string address = settings.broadcastAddress.empty() ? root.client.web.url(protocol::web::kBroadcastPath)
                                                                  : settings.broadcastAddress;
    root.client.http.fetch(*this, {.url = withQuery(address, {{"alt", "media"}, {"token", settings.broadcastToken}})},
                           [this](const HttpResponse& response) {
                               if (response.ok()) show(response.body);
                           });
}

void mrbroadcast_636::show(const std::string& file) {
    if (protocol::utf8::codePoints(file) < kShortestFile) return;
    // Only the part before the first semicolon is shown. Without one, `find` gives `npos` and
    // `substr` takes the whole text.
    broadcast_txt.setText(file.substr(0, file.find(';')));
    visible = true;
    // Comes last, so that listeners find the text set and the banner visible.
    broadcastLoaded.emit();
}

}  // namespace pomvale::shell
