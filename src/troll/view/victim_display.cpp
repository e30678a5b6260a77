#include "troll/view/victim_display.h"

#include <algorithm>
#include <cmath>

#include "shell/game_root.h"

namespace pomvale::troll {
namespace {

constexpr Size kSize{212, 62};
constexpr double kPictureSize = 46;
constexpr std::string_view kOriginPath = "localename.php";

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

victim_disp_1561::victim_disp_1561(Place place, shell::GameRoot& root)
    : Panel(std::move(place), kSize, theme::kNightPanel),
      fbpic(at("fbpic", -kSize.width / 2 + 30, 0), root.client.http, kPictureSize),
      name_txt(at("name_txt", -48, -18), theme::kLabel.left()),
      from_txt(at("from_txt", -48, -1), theme::kChat.sized(10)),
      time_txt(at("time_txt", -48, 14), theme::kSmallLabel.left()),
      timebar(at("timebar", 60, 15), {80, 8}, theme::kDanger),
      root_(root) {}

void victim_disp_1561::init(const std::string& uid, const std::string& name) {
    name_txt.setText(name);
    fbpic.load(shell::picByUid(root_, uid));
    root_.client.web.get(*this, kOriginPath, {{"uid", uid}},
                         [this](const std::string& origin) { from_txt.setText("from " + origin); });
}

void victim_disp_1561::updateTime(int secondsLeft) {
    const int s = std::clamp(secondsLeft, 0, kTrollSeconds);
    const int m = s / 60;
    time_txt.setText("You have " + std::to_string(m) + ":" + twoDigits(s - 60 * m));
    timebar_frame_ = static_cast<int>(std::lround(static_cast<double>(kTrollSeconds - s) / kTrollSeconds * kBarFrames));
    timebar.fraction = static_cast<double>(timebar_frame_) / kBarFrames;
}

}  // namespace pomvale::troll
