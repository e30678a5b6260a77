/*
 * Fills a card with a person's picture, name and origin, and keeps its countdown up to date. init
 * sets the name at once, while the origin line is filled later, when the web request answers.
 * updateTime keeps no clock of its own: its caller passes the seconds left.
 */
#include "troll/view/victim_display.h"

#include <algorithm>
#include <cmath>

#include "protocol/rooms/troll.h"
#include "shell/game_root.h"

namespace pomvale::troll {
namespace {

constexpr Size kSize{212, 72};
constexpr double kPictureSize = 46;
constexpr std::string_view kOriginPath = "localename.php";
constexpr int kTrollSeconds = static_cast<int>(protocol::troll::kTimeLimitSeconds);

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

victim_disp_1561::victim_disp_1561(Place place, shell::GameRoot& root)
    : Panel(std::move(place), kSize, theme::kNightPanel),
      fbpic(at("fbpic", -kSize.width / 2 + 30, 0), root.client.http, kPictureSize),
      name_txt(at("name_txt", -48, -22), theme::kLabel.left()),
      from_txt(at("from_txt", -48, -7), theme::kChatSmall),
      time_txt(at("time_txt", -48, 8), theme::kSmallLabel.left()),
      timebar(at("timebar", 26, 23), {148, 8}),
      root_(root) {}

void victim_disp_1561::init(const std::string& uid, const std::string& name) {
    name_txt.setText(name);
    fbpic.load(shell::picByUid(root_, uid));
    root_.client.web.get(*this, kOriginPath, {{"uid", uid}},
                         [this](const std::string& origin) { from_txt.setText("from " + origin); });
}

void victim_disp_1561::updateTime(int secondsLeft) {
    // Text and bar share this clamped value, so a late or negative count reads 0:00 with a full
    // bar. For 65 seconds, m is 1 and the remainder 5 is padded, giving "1:05".
    const int s = std::clamp(secondsLeft, 0, kTrollSeconds);
    const int m = s / 60;
    time_txt.setText("You have " + std::to_string(m) + ":" + twoDigits(s - 60 * m));
    timebar.show(
        static_cast<int>(std::lround(static_cast<double>(kTrollSeconds - s) / kTrollSeconds * TimeBar::kFrames)));
}

}  // namespace pomvale::troll
